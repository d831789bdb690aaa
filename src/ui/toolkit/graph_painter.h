#pragma once
// Draws the history graph with QPainter, for the graph window and for images written without a
// screen (PNG through QImage, SVG through QSvgGenerator), so both show the same picture.
#include <QPainter>
#include <QRectF>
#include <QString>
#include <string>

#include "data/line_graph.h"

namespace teebrook {

// The value axis on the left with a grid line at every tick, the points 1 to 20 along the bottom,
// and the line through the 20 values with a marker on each. A title, when given, heads the picture.
void paintGraph(QPainter& painter, const QRectF& area, const GraphPlot& plot, const QString& title = {});

// Where point i (0 for point 1, the oldest) lies when the graph fills the area, drawn in the font.
QPointF graphPointAt(const QFont& font, const QRectF& area, const GraphPlot& plot, int i,
                     const QString& title = {});

// The colour of the line and its markers.
QColor graphLineColour();

// The size in pixels of a graph written as an image, and its font.
inline constexpr int kGraphImageWidth = 800, kGraphImageHeight = 500;
QFont graphImageFont();

// Writes the graph as an image, PNG or SVG by the path's extension, replacing the file whole. False
// with the reason when it cannot be written.
bool writeGraphImage(const std::string& path, const GraphPlot& plot, const QString& title,
                     std::string& error);

}  // namespace teebrook
