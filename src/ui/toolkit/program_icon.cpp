/*
 * Draws the program icon as vector shapes on a 48-unit square, scaled to each pixel size, so every
 * size is drawn afresh rather than shrunk from one bitmap. The green, the hole, the pin and the
 * flag are painted in that order, each over the one before.
 */
#include "ui/toolkit/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace teebrook {
namespace {

QPixmap drawIcon(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The shapes are laid out on a 48-by-48 grid; at size 16 the scale is 1/3, so the green's
  // 42-unit width becomes 14 pixels.
  p.scale(size / 48.0, size / 48.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(34, 139, 34));
  p.drawEllipse(QRectF(3, 31, 42, 14));  // the green
  p.setBrush(QColor(20, 90, 20));
  p.drawEllipse(QRectF(22, 36, 6, 3));  // the hole
  p.setPen(QPen(QColor(60, 60, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(25, 37), QPointF(25, 4));  // the pin
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 0, 0));
  p.drawPolygon(QPolygonF({QPointF(26, 4), QPointF(43, 10), QPointF(26, 16)}));  // the flag
  return pm;
}

}  // namespace

QIcon programIcon() {
  QIcon icon;
  // Seven pixmaps, from 16 to 256 pixels, go into one icon, from which Qt chooses by the size
  // asked for.
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawIcon(size));
  return icon;
}

}  // namespace teebrook
