#pragma once
// The main window's player list as a model over the entries the core gives: a league of any size is
// handed over in one step, and only the rows on screen are turned into text.
#include <QAbstractListModel>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace teebrook {

class PlayerListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void setEntries(std::vector<std::string> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
  }
  void clear() { setEntries({}); }
  // The entry of a row as the core gave it ("NAME ... record"), empty for a row that is not there.
  std::string entry(const QModelIndex& index) const {
    return index.isValid() && index.row() < rowCount() ? entries_[static_cast<std::size_t>(index.row())]
                                                       : std::string();
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return QString::fromStdString(entries_[static_cast<std::size_t>(index.row())]);
  }

 private:
  std::vector<std::string> entries_;
};

}  // namespace teebrook
