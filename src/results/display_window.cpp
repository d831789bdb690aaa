/*
 * Shows a GridModel in a read-only table and lets the user take its rows out as CSV.
 * GridTableModel adapts the grid: grid row 0 is the column header, and grid row n is table row n -
 * 1. shownRows_ counts the data rows the view knows about, so cellWritten can announce newly grown
 * rows before it signals a changed cell. DisplayWindow owns the view and model. showGrid swaps in
 * a grid, retitles the window and raises it, and a context menu copies or saves the CSV.
 */
#include "results/display_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>

#include "data/data_files.h"
#include "ui/toolkit/form_scaler.h"

namespace teebrook {

void GridTableModel::setGrid(std::shared_ptr<GridModel> grid) {
  beginResetModel();
  grid_ = std::move(grid);
  // One less than the grid's row count, because row 0 is the header.
  shownRows_ = grid_ ? static_cast<int>(grid_->rows.size()) - 1 : 0;
  endResetModel();
}

// row is in grid terms. Rows the grid has grown are inserted first: with shownRows_ 3 and a grid
// of 6 rows, table rows 3 to 4 are inserted, and then the cell at table row row - 1 is signalled.
void GridTableModel::cellWritten(int row, int column) {
  if (!grid_ || row < 0) return;
  if (row == 0) {  // a report's own column header
    emit headerDataChanged(Qt::Horizontal, column, column);
    return;
  }
  const int rows = static_cast<int>(grid_->rows.size()) - 1;
  if (rows > shownRows_) {
    beginInsertRows({}, shownRows_, rows - 1);
    shownRows_ = rows;
    endInsertRows();
  }
  const QModelIndex at = index(row - 1, column);
  emit dataChanged(at, at);
}

// A flat table: a valid parent has no children.
int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}
int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : GridModel::kColumns;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!grid_ || role != Qt::DisplayRole || !index.isValid()) return {};
  // The + 1 skips the header row. Rows beyond the grid show nothing.
  const auto row = static_cast<std::size_t>(index.row() + 1);
  if (row >= grid_->rows.size()) return {};
  return QString::fromStdString(grid_->rows[row][static_cast<std::size_t>(index.column())]);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!grid_ || role != Qt::DisplayRole || orientation != Qt::Horizontal || grid_->rows.empty()) return {};
  return QString::fromStdString(grid_->rows[0][static_cast<std::size_t>(section)]);
}

DisplayWindow::DisplayWindow(State& state, Resizer& resizer)
    : state_(state),
      view_(new QTableView(this)),
      frame_(new WindowFrame(this, state, resizer, 7200, 4905, 200)) {
  setObjectName(QStringLiteral("disp"));
  setWindowTitle(QStringLiteral("Display"));
  view_->setObjectName(QStringLiteral("Grid1"));
  view_->setModel(&model_);
  view_->verticalHeader()->hide();
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  placeTwips(view_, 120, 120, 6975, 4695);
  // Widths and heights are given in twips and divided by twips per pixel: 1440 twips at 15 twips
  // per pixel gives 96 pixels.
  const double tx = twipsPerPixelX(this), ty = twipsPerPixelY(this);
  for (int c = 0; c < GridModel::kColumns; ++c) {
    view_->setColumnWidth(c, static_cast<int>(GridModel::kWidths[static_cast<std::size_t>(c)] / tx));
  }
  view_->horizontalHeader()->setFixedHeight(static_cast<int>(255 / ty));
  view_->verticalHeader()->setDefaultSectionSize(static_cast<int>(230 / ty));
  // Lets the computed row height take effect even when it comes out very small.
  view_->verticalHeader()->setMinimumSectionSize(1);
  // What users of a results grid expect: take the rows elsewhere.
  connect(view_, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Copy as CSV"), this, &DisplayWindow::copyCsv);
    menu.addAction(QStringLiteral("&Save as CSV..."), this, [this] {
      const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as CSV"),
                                                        windowTitle() + QStringLiteral(".csv"),
                                                        QStringLiteral("CSV files (*.csv)"));
      std::string why;
      // A cancelled dialog returns an empty path, and nothing is written. The message appears only
      // when the save fails.
      if (!path.isEmpty() && !saveCsv(path, why)) {
        state_.platform.feedback.message("The file could not be written: " + why, "Attention", Icon::Warning);
      }
    });
    // The signal gives a point in viewport coordinates, so it is mapped to the screen before the
    // menu opens there.
    menu.exec(view_->viewport()->mapToGlobal(at));
  });
  frame_->finish();
  frame_->centre();
}

void DisplayWindow::showGrid(std::shared_ptr<GridModel> grid) {
  setWindowTitle(QString::fromStdString(grid->caption));
  model_.setGrid(std::move(grid));
  show();
  raise();
}

void DisplayWindow::copyCsv() {
  // Without a grid, the clipboard is left alone.
  if (const GridModel* g = model_.grid())
    QApplication::clipboard()->setText(QString::fromStdString(g->csv()));
}

bool DisplayWindow::saveCsv(const QString& path, std::string& error) {
  const GridModel* g = model_.grid();
  // False when no grid has been shown.
  if (!g) return false;
  // Written whole beside its place, and never over a data file.
  return writeOutputFile(state_.dataFolder, path.toStdString(), g->csv(), error);
}

}  // namespace teebrook
