/*
 * Shows one series of a player's history as a graph. `GraphView` keeps its own copy of a
 * `GraphPlot` and paints it on white with `paintGraph`. `GraphWindow` holds the player and the
 * current series. `open` stores the player and shows series 1. The spin button asks `stepSeries`
 * for the series after the current one, and `spinvl` sets the caption and a new plot from it.
 */
#include "players/graph_window.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "ui/toolkit/form_scaler.h"
#include "ui/toolkit/graph_painter.h"
#include "ui/toolkit/spin_button.h"

namespace teebrook {

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
  // `paintEvent` covers the whole area with white, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphView::setPlot(const GraphPlot& plot) {
  plot_ = plot;
  // The repaint is only scheduled, and it uses the stored copy.
  update();
}

void GraphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  paintGraph(painter, QRectF(rect()), plot_);
}

GraphWindow::GraphWindow(State& state, Resizer& resizer)
    : frame_(new WindowFrame(this, state, resizer, 7200, 4680, 250)) {
  setObjectName(QStringLiteral("graf"));
  setWindowTitle(QStringLiteral("Form1"));
  auto* box = new QFrame(this);
  box->setObjectName(QStringLiteral("SSPanel1"));
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  placeTwips(box, 120, 120, 6960, 3840);
  graph_ = new GraphView(box);
  graph_->setObjectName(QStringLiteral("Graph1"));
  placeTwips(graph_, 60, 60, 6840, 3720);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("pan3"));
  caption_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  caption_->setAlignment(Qt::AlignCenter);
  placeTwips(caption_, 120, 4110, 3600, 375);
  auto* spin = new SpinButton(this);
  spin->setObjectName(QStringLiteral("SpinButton1"));
  placeTwips(spin, 3840, 4050, 300, 480);
  // The step starts from `series_`, so the series shown is the one it moves from.
  connect(spin, &SpinButton::stepped, this, [this](int d) { spinvl(stepSeries(series_, d)); });
  auto* exit = new QPushButton(QStringLiteral("&Exit"), this);
  exit->setObjectName(QStringLiteral("cmd2"));
  placeTwips(exit, 5640, 4080, 1440, 420);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  frame_->finish();
}

void GraphWindow::open(const PlayerRecord& player) {
  player_ = player;
  // `player_` is set first because `graphPlot` draws from it.
  spinvl(1);
  frame_->centre();
}

void GraphWindow::spinvl(int series) {
  series_ = series;
  caption_->setText(QString::fromStdString(seriesCaption(series)));
  graph_->setPlot(graphPlot(player_, series));
}

}  // namespace teebrook
