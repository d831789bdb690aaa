/*
 * Lays out and draws the history graph in a given rectangle with the painter's font. Both
 * paintGraph and graphPointAt get the plotting rectangle from plotArea. With the same font, area,
 * plot and title, a point from graphPointAt therefore lies where paintGraph drew its marker.
 * writeGraphImage paints the same picture on an SVG generator or an RGB image and gathers the
 * bytes in memory. It then hands them to fileio::replaceFile.
 */
#include "ui/toolkit/graph_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QSvgGenerator>
#include <cmath>

#include "data/file_io.h"

namespace teebrook {
namespace {

// kAxis also draws the grid line at zero, so the zero line stands out from the grey ones.
const QColor kAxis(0, 0, 0), kGrid(210, 210, 210), kLine(0, 0, 160);
constexpr double kMarkerRadius = 3.5;

// Up to ten significant digits without trailing zeros: 2.5 gives "2.5" and 10 gives "10".
QString number(double v) {
  return QString::number(v, 'g', 10);
}

// The rectangle the values are plotted in: room on the left for the value labels, below for the
// point numbers and above for the title.
QRectF plotArea(const QFontMetricsF& fm, const QRectF& area, const GraphPlot& plot, const QString& title) {
  double labelWidth = 0;
  // The bound of high plus half a step keeps the top tick despite rounding. With low 0, high 1 and
  // step 0.1, ten additions give 0.9999999999999999, which still passes.
  for (double v = plot.low; v <= plot.high + plot.step / 2; v += plot.step)
    labelWidth = std::max(labelWidth, fm.horizontalAdvance(number(v)));
  // Without a title, half a line and 4 pixels. With one, two lines and 8 pixels, to match the
  // title box drawn two lines high from 4 pixels below the area's top.
  const double top = title.isEmpty() ? fm.height() / 2 + 4 : fm.height() * 2 + 8;
  const double left = labelWidth + 12, bottom = fm.height() + 10, right = 12;
  return area.adjusted(left, top, -right, -bottom);
}

double yOf(const QRectF& r, const GraphPlot& plot, double v) {
  const double span = plot.high - plot.low;
  // When high equals low, every value lies on the bottom edge.
  return r.bottom() - (span > 0 ? (v - plot.low) / span : 0) * r.height();
}

double xOf(const QRectF& r, int i) {
  // Each point sits in the middle of its slot. At width 200 with 20 points, each slot is 10
  // pixels, so point 0 is at left + 5 and point 19 at left + 195.
  return r.left() + (i + 0.5) * r.width() / kHistory;
}

}  // namespace

QColor graphLineColour() {
  return kLine;
}

QPointF graphPointAt(const QFont& font, const QRectF& area, const GraphPlot& plot, int i,
                     const QString& title) {
  const QRectF r = plotArea(QFontMetricsF(font), area, plot, title);
  // i indexes plot.points directly, so it must be from 0 to kHistory − 1.
  return {xOf(r, i), yOf(r, plot, plot.points[static_cast<std::size_t>(i)])};
}

void paintGraph(QPainter& painter, const QRectF& area, const GraphPlot& plot, const QString& title) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF fm(painter.font());
  const QRectF r = plotArea(fm, area, plot, title);
  if (!title.isEmpty()) {
    painter.save();
    QFont heading = painter.font();
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(kAxis);
    painter.drawText(QRectF(area.left(), area.top() + 4, area.width(), fm.height() * 2),
                     Qt::AlignHCenter | Qt::AlignVCenter, title);
    painter.restore();
  }
  // Value axis: a grid line and a label at every tick.
  for (double v = plot.low; v <= plot.high + plot.step / 2; v += plot.step) {
    const double y = yOf(r, plot, v);
    painter.setPen(QPen(v == 0 ? kAxis : kGrid, 1));
    painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    painter.setPen(kAxis);
    painter.drawText(QRectF(area.left(), y - fm.height() / 2, r.left() - area.left() - 6, fm.height()),
                     Qt::AlignRight | Qt::AlignVCenter, number(v));
  }
  painter.setPen(QPen(kAxis, 1));
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  // Point numbers; every other one when the graph is too narrow for all twenty.
  const double slot = r.width() / kHistory;
  // When the widest label, "20", plus 4 pixels does not fit its slot, only every other label is
  // drawn.
  const int every = fm.horizontalAdvance(QStringLiteral("20")) + 4 > slot ? 2 : 1;
  for (int i = 0; i < kHistory; ++i) {
    // With every = 2, the labels are 1 and then 2, 4, 6 and so on up to 20. Point 1 is kept for
    // the start of the axis.
    if ((i + 1) % every != 0 && i != 0) continue;
    painter.drawText(QRectF(xOf(r, i) - slot, r.bottom() + 4, slot * 2, fm.height()), Qt::AlignHCenter,
                     QString::number(i + 1));
  }
  // The line through the values, a marker on each.
  QPolygonF line;
  for (int i = 0; i < kHistory; ++i)
    line << QPointF(xOf(r, i), yOf(r, plot, plot.points[static_cast<std::size_t>(i)]));
  painter.setPen(QPen(kLine, 2));
  painter.drawPolyline(line);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLine);
  // The markers are drawn after the line, so they lie on top of it.
  for (const QPointF& p : line) painter.drawEllipse(p, kMarkerRadius, kMarkerRadius);
  painter.restore();
}

QFont graphImageFont() {
  QFont font(QStringLiteral("Arial"));  // Liberation Sans where Arial is not installed
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  return font;
}

bool writeGraphImage(const std::string& path, const GraphPlot& plot, const QString& title,
                     std::string& error) {
  const QString name = QString::fromStdString(path);
  const QRectF area(0, 0, kGraphImageWidth, kGraphImageHeight);
  const QFont font = graphImageFont();
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  // The extension is checked without regard to case, so "graph.SVG" becomes an SVG. Any other
  // path, even one without an extension, becomes a PNG.
  if (name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(QSize(kGraphImageWidth, kGraphImageHeight));
    svg.setViewBox(area);
    svg.setTitle(title);
    QPainter painter(&svg);
    painter.setFont(font);
    painter.fillRect(area, Qt::white);
    paintGraph(painter, area, plot, title);
  } else {
    QImage image(kGraphImageWidth, kGraphImageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setFont(font);
      paintGraph(painter, area, plot, title);
    }
    // The PNG is encoded into memory. A failure there reports the path and writes nothing.
    if (!image.save(&bytes, "PNG")) {
      error = "cannot make the image for " + path;
      return false;
    }
  }
  // Written beside the file and renamed over it, so a failure leaves no half image.
  const QByteArray& data = bytes.data();
  return fileio::replaceFile(path,
                             std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                       static_cast<std::size_t>(data.size())),
                             error);
}

}  // namespace teebrook
