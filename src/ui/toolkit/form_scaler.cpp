/*
 * Converts between pixels and twips and drives a Resizer over a Qt window. scaleWindow measures
 * the window's outer frame, its area's inner size and each collected control in twips, then hands
 * them to scalefrm. It applies the returned geometries to the widgets in the order they were
 * collected, and then passes the measurements taken before scaling to savefrm. While the resizer
 * is busy, a call to scaleWindow returns at once, so calls made during the moves do nothing.
 */
#include "ui/toolkit/form_scaler.h"

#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace teebrook {

// 1440 twips to the inch, at 96 dpi when the widget reports none: 1440 / 96 = 15 twips per pixel,
// and 10 at 144 dpi.
double twipsPerPixelX(const QWidget* w) {
  return 1440.0 / (w->logicalDpiX() > 0 ? w->logicalDpiX() : 96);
}
double twipsPerPixelY(const QWidget* w) {
  return 1440.0 / (w->logicalDpiY() > 0 ? w->logicalDpiY() : 96);
}

namespace {

// Rounds to the nearest pixel. At 15 twips per pixel, 1440 twips give 96 pixels and 7 twips give
// 0.
int px(long twips, double perPixel) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / perPixel));
}
long tw(int pixels, double perPixel) {
  return std::lround(pixels * perPixel);
}

struct Scaled {
  QWidget* widget;
  QString name;
};

// The controls that the scaling moves: every child of the area and of the plain containers in it,
// the pages of a tab control included. Widgets without a name are known by their container's name
// and their place among its unnamed children, so that labels move with their boxes. Left out: the
// inner parts of Qt's own controls, widgets that a layout places, and separate windows.
void collectControls(QWidget* container, const QString& path, QList<Scaled>& out) {
  // Counted per container in the order of its children, so the third unnamed child of "Rule" is
  // known as "Rule#2".
  int unnamed = 0;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || qobject_cast<QMenu*>(w)) continue;
    QString name = w->objectName();
    if (name.startsWith(QStringLiteral("qt_"))) continue;
    // A layout sets the geometry of the widgets it manages, so the scaling leaves them alone.
    if (container->layout() && container->layout()->indexOf(w) >= 0) continue;
    if (name.isEmpty()) name = path + QStringLiteral("#") + QString::number(unnamed++);
    out.push_back({w, name});
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int p = 0; p < tabs->count(); ++p) {
        QWidget* page = tabs->widget(p);
        // A page without a name takes the tab control's name, e.g. "tabs.page0" for the first page
        // of "tabs".
        collectControls(page,
                        page->objectName().isEmpty() ? name + QStringLiteral(".page") + QString::number(p)
                                                     : page->objectName(),
                        out);
      }
    } else if (isPlainContainer(w)) {
      collectControls(w, name, out);
    }
  }
}

ControlGeometry geometryOf(const Scaled& c, double tx, double ty) {
  // A control array element such as "Text1(3)" gives the name "Text1" and index 3. "Text1" alone
  // does not match and keeps its whole name.
  static const QRegularExpression arrayName(QStringLiteral("^(.*)\\((\\d+)\\)$"));
  ControlGeometry g;
  const auto m = arrayName.match(c.name);
  if (m.hasMatch()) {
    g.name = m.captured(1).toStdString();
    g.index = m.captured(2).toInt();
    g.inArray = true;
  } else {
    g.name = c.name.toStdString();
  }
  const QRect r = c.widget->geometry();
  g.left = tw(r.x(), tx);
  g.top = tw(r.y(), ty);
  g.width = tw(r.width(), tx);
  g.height = tw(r.height(), ty);
  return g;
}

}  // namespace

// Example: at 96 dpi a reference height of 5400 twips is 360 pixels. A screen 1000 pixels high
// gives 500 / 360 ≈ 1.39, and a screen 600 high gives 300 / 360, which is raised to 1.0.
double openingZoom(const QScreen& screen, long referenceHeightTwips) {
  const double dpi = screen.logicalDotsPerInchY() > 0 ? screen.logicalDotsPerInchY() : 96;
  const double designPixels = referenceHeightTwips * dpi / 1440.0;
  return designPixels > 0 ? std::max(1.0, screen.availableGeometry().height() / 2.0 / designPixels) : 1.0;
}

bool isPlainContainer(const QWidget* w) {
  // The comparison is exact, so a QLabel or other subclass of QFrame is not a container, while a
  // QGroupBox of any subclass is.
  const QMetaObject* m = w->metaObject();
  return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
         qobject_cast<const QGroupBox*>(w);
}

void placeTwips(QWidget* control, long left, long top, long width, long height) {
  const double tx = twipsPerPixelX(control), ty = twipsPerPixelY(control);
  control->setGeometry(px(left, tx), px(top, ty), px(width, tx), px(height, ty));
}

void scaleWindow(Resizer& resizer, QWidget* window, QWidget* area) {
  if (resizer.busy()) return;
  const double tx = twipsPerPixelX(window), ty = twipsPerPixelY(window);
  WindowGeometry w;
  w.name = window->objectName().toStdString();
  const QRect outer = window->frameGeometry();
  // A minimized window is recorded with top 30000 instead of its position.
  w.top = window->isMinimized() ? 30000 : tw(outer.y(), ty);
  w.left = tw(outer.x(), tx);
  w.height = tw(outer.height(), ty);
  w.width = tw(outer.width(), tx);
  w.innerHeight = tw(area->height(), ty);
  w.innerWidth = tw(area->width(), tx);
  QList<Scaled> widgets;
  collectControls(area, QString::fromStdString(w.name), widgets);
  std::vector<ControlGeometry> controls;
  controls.reserve(static_cast<std::size_t>(widgets.size()));
  for (const Scaled& c : widgets) controls.push_back(geometryOf(c, tx, ty));
  const std::vector<ControlGeometry> scaled = resizer.scalefrm(w, controls);
  // Busy while the controls move, so any scaleWindow call made meanwhile returns at once.
  resizer.setBusy(true);
  for (std::size_t i = 0; i < scaled.size(); ++i) {
    const ControlGeometry& g = scaled[i];
    widgets[static_cast<qsizetype>(i)].widget->setGeometry(px(g.left, tx), px(g.top, ty), px(g.width, tx),
                                                           px(g.height, ty));
  }
  resizer.setBusy(false);
  resizer.savefrm(w, controls);
}

}  // namespace teebrook
