#pragma once
// Mailing and handicap labels on the seven label stocks: which players, the text of each label, and
// the printed sheets laid out so that every row of labels sits on a row of the stock.
#include <array>
#include <string>
#include <vector>

#include "data/state.h"
#include "listings/player_selection.h"
#include "results/report_output.h"

namespace teebrook {

enum class LabelLayout { TwoAcross, OneAcross, ThreeAcross };

// One label stock of the "Label Sizes" list. The printed page has 6 lines an inch (60 to the page
// model's height), so a label row of 1 inch takes 6 lines.
struct LabelStock {
  const char* entry;  // as the list shows it
  LabelLayout layout;
  int linesPerRow;  // lines from one row of labels to the next
  int rowsPerPage;  // rows on a cut sheet; 0 for continuous stock, which has no page breaks
  // The stock itself, in inches: the top edge of the first row and the left edge of the first
  // column on the sheet, the distance between the left edges of neighbouring columns, and the
  // sheet (the carrier's width and one fan-fold for continuous stock).
  double top, left, columnPitch, sheetWidth, sheetHeight;
};

// 4"x1" two across (20 to a letter sheet), 4"x1.33" (14), 4"x1.5" (14), 2.6"x1" three across (30),
// and the one-across continuous stocks with 1", 1.33" and 1.5" from label to label.
inline constexpr std::array<LabelStock, 7> kLabelStocks = {{
    {"4\"x1\"x2 Page", LabelLayout::TwoAcross, 6, 10, 0.5, 0.15625, 4.1875, 8.5, 11},
    {"4\"x1.33\"x2 Page", LabelLayout::TwoAcross, 8, 7, 5.0 / 6, 0.15625, 4.1875, 8.5, 11},
    {"4\"x1.5\"x2 Page", LabelLayout::TwoAcross, 9, 7, 0.25, 0.15625, 4.1875, 8.5, 11},
    {"2.6\"x1\"x3 Page", LabelLayout::ThreeAcross, 6, 10, 0.5, 0.1875, 2.75, 8.5, 11},
    {"3-4\"x1\" Cont.", LabelLayout::OneAcross, 6, 0, 0, 0, 0, 4, 11},
    {"3-4\"x1.33\" Cont.", LabelLayout::OneAcross, 8, 0, 0, 0, 0, 4, 11},
    {"3-4\"x1.5\" Cont.", LabelLayout::OneAcross, 9, 0, 0, 0, 0, 4, 11},
}};

// The lines of one label, in the tournament file's code page.
using LabelText = std::vector<std::string>;

enum class LabelKind { Mailing, Handicap };

struct LabelRequest {
  LabelKind kind = LabelKind::Mailing;
  int stock = 0;  // position in kLabelStocks
  PlayerSelection select;
};

// Mailing labels: name, street, city and zip code of the selected players in nameOrder. A player
// without a last name or without a street gets none.
std::vector<LabelText> mailingLabels(const std::vector<PlayerRecord>& players,
                                     const std::vector<int>& nameOrder, const PlayerSelection& selection);

// Handicap labels of the grouped players in slot order ("Single Player": that player only): group
// and tee time, name, handicap; on three-across stock the handicap shares the first line. The tee
// times are those of the group list: a start time or interval of 0 is read as its default.
std::vector<LabelText> handicapLabels(const std::vector<PlayerRecord>& players,
                                      const SettingsRecord& settings, const PlayerSelection& selection,
                                      bool threeAcross);

// The labels laid out on the stock, in rows of two, one or three.
PrinterDocument labelSheets(const std::vector<LabelText>& labels, int stock);

// Where the printed lines of a stock lie on the paper: row r of labels on row r of the stock.
SheetLayout labelSheet(int stock);

// Prints the labels; false, with a beep, when no player gets one (nothing goes to the printer).
bool printLabels(State& s, ReportChannel& channel, const LabelRequest& r);

}  // namespace teebrook
