#include "listings/labels.h"

#include <algorithm>

#include "data/utilities.h"
#include "players/groupings.h"

namespace teebrook {
namespace {

// How a layout puts its labels on a row: how many across, the width of a label's text, the blanks
// between two labels, the blanks before the first, and the line of the page where the first row
// starts.
struct RowShape {
  int across, width, gap, indent, firstRowLine;
  int columnChars() const { return width + gap; }  // from one label's text to the next one's
};

RowShape shapeOf(LabelLayout layout) {
  switch (layout) {
    case LabelLayout::TwoAcross:
      return {2, 32, 10, 2, 1};
    case LabelLayout::ThreeAcross:
      return {3, 28, 1, 2, 2};
    case LabelLayout::OneAcross:
      break;
  }
  return {1, 32, 0, 3, 1};
}

const LabelStock& stockOf(int stock) {
  return kLabelStocks[static_cast<std::size_t>(
      std::clamp(stock, 0, static_cast<int>(kLabelStocks.size()) - 1))];
}

// A label's line in its column: leading blanks removed, then padded or cut to the width, so that
// every label keeps its own column whatever the label beside it holds.
std::string column(std::string_view text, int width) {
  const auto start = text.find_first_not_of(' ');
  std::string s(start == std::string_view::npos ? std::string_view() : text.substr(start));
  s.resize(static_cast<std::size_t>(width), ' ');
  return s;
}

std::string name(const PlayerRecord& p) {
  return p.firstName.trimmedRaw() + " " + p.lastName.trimmedRaw();
}

}  // namespace

std::vector<LabelText> mailingLabels(const std::vector<PlayerRecord>& players,
                                     const std::vector<int>& nameOrder, const PlayerSelection& selection) {
  std::vector<LabelText> labels;
  for (int record : selectPlayers(players, nameOrder, selection, true)) {
    const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
    // Only an empty street keeps a player off the labels: "#4 ELM ST" is an address too.
    if (p.lastName.empty() || p.street.empty()) continue;
    labels.push_back({name(p), p.street.trimmedRaw(), p.cityStateProv.trimmedRaw(), p.zipCode.trimmedRaw()});
  }
  return labels;
}

std::vector<LabelText> handicapLabels(const std::vector<PlayerRecord>& players,
                                      const SettingsRecord& settings, const PlayerSelection& selection,
                                      bool threeAcross) {
  SettingsRecord times = settings;
  teeTimeDefaults(times);
  std::vector<int> grouped;
  for (int record : recordOrder(players)) {
    const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
    if (p.groupSlot > 0 && (selection.which != Which::SinglePlayer || record == selection.player))
      grouped.push_back(record);
  }
  // Slot order; players sharing a slot keep record order.
  std::stable_sort(grouped.begin(), grouped.end(), [&](int a, int b) {
    return players[static_cast<std::size_t>(a - 1)].groupSlot <
           players[static_cast<std::size_t>(b - 1)].groupSlot;
  });
  std::vector<LabelText> labels;
  labels.reserve(grouped.size());
  for (int record : grouped) {
    const PlayerRecord& p = players[static_cast<std::size_t>(record - 1)];
    const std::string group = "GROUP #" + fmtint(p.groupNumber, 3) + " " +
                              ampmtime(teeOffTime(p.groupNumber, times.teeInterval, times.startTime));
    const std::string handicap = std::to_string(p.handicap);
    if (threeAcross) {
      labels.push_back({group + " HC:" + handicap, name(p)});
    } else {
      labels.push_back({group, name(p), "HANDICAP " + handicap, ""});
    }
  }
  return labels;
}

SheetLayout labelSheet(int stock) {
  const LabelStock& st = stockOf(stock);
  const RowShape shape = shapeOf(st.layout);
  SheetLayout sheet;
  sheet.width = st.sheetWidth;
  sheet.height = st.sheetHeight;
  sheet.linePitch = 1.0 / 6;
  if (st.layout == LabelLayout::OneAcross) {
    // A fan-fold of continuous stock holds whole labels; each label's first line starts on its top edge.
    sheet.charPitch = 0.1;
    const int labelsPerSheet = static_cast<int>(st.sheetHeight * 6) / st.linesPerRow;
    sheet.linesPerSheet = labelsPerSheet * st.linesPerRow;
    sheet.height = sheet.linesPerSheet * sheet.linePitch;
    sheet.top = -shape.firstRowLine * sheet.linePitch;
    return sheet;
  }
  // Column 1 lies on the left edge of the first label and the characters are spaced so that the
  // next label's text starts as far into its label; row r starts on the stock's row r.
  sheet.charPitch = st.columnPitch / shape.columnChars();
  sheet.left = st.left;
  sheet.top = st.top - shape.firstRowLine * sheet.linePitch;
  return sheet;
}

PrinterDocument labelSheets(const std::vector<LabelText>& labels, int stock) {
  const LabelStock& st = stockOf(stock);
  const RowShape shape = shapeOf(st.layout);
  PrinterDocument doc;
  doc.fontPoints = 11;
  doc.firstLine = st.layout == LabelLayout::OneAcross ? shape.firstRowLine : 0;
  doc.sheet = labelSheet(stock);
  doc.addPage();
  const auto line = [&](std::string ansi) {
    ansi.erase(ansi.find_last_not_of(' ') + 1);
    PrintedPage& page = doc.pages.back();
    page.addLine();
    if (!ansi.empty()) page.addRun(ansiToUtf8(ansi), false);
  };
  std::size_t textLines = 0;
  for (const LabelText& l : labels) textLines = std::max(textLines, l.size());
  const auto across = static_cast<std::size_t>(shape.across);
  const std::size_t rows = (labels.size() + across - 1) / across;
  for (std::size_t row = 0; row < rows; ++row) {
    if (st.rowsPerPage > 0 && row % static_cast<std::size_t>(st.rowsPerPage) == 0) {
      if (row > 0) doc.addPage();
      for (int k = 0; k < shape.firstRowLine; ++k) line("");
    }
    int printed = 0;
    if (st.layout == LabelLayout::OneAcross) {
      line("");  // each continuous label opens with a blank line
      ++printed;
    }
    for (std::size_t t = 0; t < textLines; ++t) {
      std::string text(static_cast<std::size_t>(shape.indent), ' ');
      for (std::size_t c = 0; c < across; ++c) {
        const std::size_t k = row * across + c;
        if (c > 0) text += std::string(static_cast<std::size_t>(shape.gap), ' ');
        text += column(k < labels.size() && t < labels[k].size() ? labels[k][t] : std::string(), shape.width);
      }
      line(text);
      ++printed;
    }
    for (; printed < st.linesPerRow; ++printed) line("");
  }
  return doc;
}

bool printLabels(State& s, ReportChannel& channel, const LabelRequest& r) {
  const std::vector<PlayerRecord> players = readPlayers(s);
  s.playerCount = static_cast<int>(players.size());
  const bool threeAcross = stockOf(r.stock).layout == LabelLayout::ThreeAcross;
  const std::vector<LabelText> labels = r.kind == LabelKind::Mailing
                                            ? mailingLabels(players, recordsOf(s.nameOrder), r.select)
                                            : handicapLabels(players, s.settings, r.select, threeAcross);
  if (labels.empty()) {
    // Nothing to print: no blank sheet of labels goes through the printer.
    s.platform.feedback.beep();
    return false;
  }
  s.platform.feedback.busy(true);
  printDocument(s, channel, labelSheets(labels, r.stock));
  s.platform.feedback.busy(false);
  return true;
}

}  // namespace teebrook
