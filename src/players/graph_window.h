#pragma once
// The graph window `graf`: one series of the selected player's history as a line graph of 20
// points, the spin button stepping through the five series.
#include <QLabel>
#include <QWidget>

#include "data/state.h"
#include "players/history_graph.h"
#include "ui/toolkit/resizer.h"
#include "ui/toolkit/window_frame.h"

namespace teebrook {

// `Graph1`: draws a plot with the painter that also writes the graph as an image.
class GraphView : public QWidget {
  Q_OBJECT
 public:
  explicit GraphView(QWidget* parent);
  void setPlot(const GraphPlot& plot);
  const GraphPlot& plot() const { return plot_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GraphPlot plot_;
};

class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  GraphWindow(State& state, Resizer& resizer);
  WindowFrame* frame() const { return frame_; }
  // Opening for a player: series 1.
  void open(const PlayerRecord& player);
  // Shows a series (1 to 5).
  void spinvl(int series);
  int series() const { return series_; }
  GraphView* graph() const { return graph_; }

 private:
  WindowFrame* frame_;
  GraphView* graph_;
  QLabel* caption_;
  PlayerRecord player_;
  int series_ = 1;
};

}  // namespace teebrook
