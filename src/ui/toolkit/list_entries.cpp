/*
 * Hides a list entry's trailing record number only when the entry is drawn. visibleEntry removes
 * the number. EntryDelegate applies it to each item's display text in a list view or in a
 * drop-down's popup. ComboEntryPainter repaints the closed drop-down with the shortened text
 * instead. The items themselves keep the full entry, so the text read back from the list or the
 * model still ends in the number.
 */
#include "ui/toolkit/list_entries.h"

#include <QEvent>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace teebrook {
namespace {

class EntryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& value, const QLocale& locale) const override {
    return visibleEntry(QStyledItemDelegate::displayText(value, locale));
  }
};

// The closed drop-down list draws its current entry itself.
class ComboEntryPainter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* combo = qobject_cast<QComboBox*>(watched);
    // Returning false leaves the paint to Qt, for editable boxes and for other events.
    if (!combo || event->type() != QEvent::Paint || combo->isEditable()) return false;
    const QString shown = visibleEntry(combo->currentText());
    // Text without a record number is painted the normal way.
    if (shown == combo->currentText()) return false;
    QStylePainter painter(combo);
    painter.setPen(combo->palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = false;
    opt.frame = combo->hasFrame();
    opt.currentText = shown;
    opt.currentIcon = combo->itemIcon(combo->currentIndex());
    opt.iconSize = combo->iconSize();
    opt.subControls = QStyle::SC_All;
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    return true;
  }
};

}  // namespace

QString visibleEntry(const QString& text) {
  // A player entry ends in 50 blanks and the number, a course entry in 20; both with a blank or a
  // minus sign before the digits.
  static const QRegularExpression entry(QStringLiteral("^(.*\\S)? {20,}-?\\d+$"));
  const auto m = entry.match(text);
  return m.hasMatch() ? m.captured(1) : text;
}

void hideEntryNumbers(QAbstractItemView* list) {
  // A list with a delegate of another class keeps that delegate.
  if (list->itemDelegate() && list->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject)
    return;
  list->setItemDelegate(new EntryDelegate(list));
}

void hideEntryNumbers(QComboBox* combo) {
  // The delegate covers the popup and the filter covers the closed box, both as children of the
  // combo box.
  combo->setItemDelegate(new EntryDelegate(combo));
  combo->installEventFilter(new ComboEntryPainter(combo));
}

}  // namespace teebrook
