#pragma once
// Player and course lists carry each entry's record number in its last five characters, far to the
// right of the name. The lists show only the name: the number stays in the entry's text, where the
// windows read it back, but it is never drawn.
#include <QAbstractItemView>
#include <QComboBox>
#include <QString>

namespace teebrook {

// The part of a list entry that a user sees: the entry without its record number and the blanks
// before it; any other text as it is.
QString visibleEntry(const QString& text);

// Draws the entries of a list or drop-down list without their record numbers.
void hideEntryNumbers(QAbstractItemView* list);
void hideEntryNumbers(QComboBox* combo);

}  // namespace teebrook
