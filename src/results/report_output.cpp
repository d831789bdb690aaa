/*
 * Implements the printer page model, the display grid and the Report that drives both. PagePrinter
 * tracks a vertical position in lines and a column in characters, and opens lines only when text
 * arrives, so a line begun past the page height moves to a fresh sheet. pagechk and newPage break
 * pages at a bottom the report chooses. GridModel keeps a header row plus data rows and remembers
 * the highest row written, so the text and CSV exports stop there. Report forwards print calls to
 * one PagePrinter, writes cells into a grid shared with the channel, and prnclose retries printing
 * until the printer accepts or the user cancels.
 */
#include "results/report_output.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

#include "data/utilities.h"

namespace teebrook {

// Any document not yet released is discarded; beginLine also calls this when the printer is
// closed, so output after release starts a new document.
void PagePrinter::prnopen() {
  doc_ = PrinterDocument{};
  doc_.addPage();
  lineOpen_ = false;
  open_ = true;
  bold_ = false;
  position_ = kFirstLine;
  column_ = 1;
}

void PagePrinter::text(std::string_view utf8) {
  // Columns count characters, not bytes.
  int columns = 0;
  // Every byte that is not a UTF-8 continuation byte (10xxxxxx) counts as one column, so "é", two
  // bytes, advances the column by 1.
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++columns;
  }
  append(utf8, columns);
}

void PagePrinter::append(std::string_view utf8, int columns) {
  // Empty text opens no line, so it cannot leave an empty line on the page.
  if (utf8.empty()) return;
  if (!lineOpen_) beginLine();
  doc_.pages.back().addRun(utf8, bold_);
  column_ += columns;
}

void PagePrinter::tab(int column) {
  // A line already past the target ends, and padding restarts from column 1; e.g. at column 30,
  // tab(20) ends the line and writes 19 spaces. At exactly the target nothing is written.
  if (column_ > column) {
    endLine();
  }
  static constexpr std::string_view kSpaces =
      "                                                                ";
  // Padding goes in chunks no longer than kSpaces, so any distance is reached with a few appends.
  while (column_ < column) {
    const int n = std::min(column - column_, static_cast<int>(kSpaces.size()));
    append(kSpaces.substr(0, static_cast<std::size_t>(n)), n);
  }
}

void PagePrinter::beginLine() {
  if (!open_) prnopen();
  // A line that would not fit above the bottom edge goes on to the next sheet, as on paper.
  if (position_ >= kPageHeight) {
    addPage();
    position_ = kFirstLine;
  }
  doc_.pages.back().addLine();
  lineOpen_ = true;
}

void PagePrinter::endLine() {
  // An endLine on a line never begun still adds an empty line, which is how blank lines are
  // printed.
  if (!lineOpen_) beginLine();
  lineOpen_ = false;
  column_ = 1;
  ++position_;
}

void PagePrinter::addPage() {
  if (!lineOpen_) {
    doc_.addPage();
    return;
  }
  // The open line ends on the new page.
  PrintedPage& from = doc_.pages.back();
  // The runs are copied before the line is removed, then rebuilt with their bold flags on the new
  // page.
  const std::vector<Run> runs = from.line(from.lineCount() - 1).runs();
  from.removeLastLine();
  PrintedPage& to = doc_.addPage();
  to.addLine();
  for (const Run& r : runs) to.addRun(r.text, r.bold);
}

PrinterDocument PagePrinter::release() {
  open_ = false;
  lineOpen_ = false;
  PrinterDocument d = std::move(doc_);
  // The moved-from member is reset so it is left in a known empty state.
  doc_ = PrinterDocument{};
  return d;
}

void PagePrinter::pagechk(int bottom, const std::string& header1, const std::string& header2) {
  // At or below the bottom, position restarts at kFirstLine, and the blank line and two headers
  // leave it at kFirstLine + 3.
  if (position_ < bottom) return;
  addPage();
  position_ = kFirstLine;
  endLine();  // one empty line
  bold_ = true;
  text(header1);
  endLine();
  text(header2);
  endLine();
  // Bold is switched off afterwards rather than restored, so a report printing bold must set it
  // again.
  bold_ = false;
}

void PagePrinter::pagechk(int bottom) {
  if (position_ < bottom) return;
  newPage(kFirstLine);
  endLine();
}

void PagePrinter::newPage(int position) {
  // Unlike pagechk, an open line is ended first, so it stays on the old page instead of moving.
  finish();
  addPage();
  position_ = position;
}

void PagePrinter::finish() {
  if (lineOpen_) endLine();
}

void GridModel::setgrid(int playerCount, Mode mode) {
  // Three rows per player, at least 19: 10 players give 30 rows, 5 players give 19.
  rows.assign(static_cast<std::size_t>(std::max(3 * playerCount, 19)), {});
  auto& h = rows[0];
  h = {"GR", "NT", "Player's Name", "IC", "GR", "HC", "NT"};
  if (mode == Mode::RoundRobin) {
    h[0] = "PT";
    h[1] = "TP";
  } else if (mode == Mode::Groups) {
    h[0].clear();
    h[1].clear();
  }
  lastWritten = 0;
}

void GridModel::cell(int row, int column, const std::string& text) {
  // Negative rows and columns outside 0 to 6 are ignored without notice.
  if (row < 0 || column < 0 || column >= kColumns) return;
  if (static_cast<std::size_t>(row) >= rows.size()) rows.resize(static_cast<std::size_t>(row) + 1);
  rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
  lastWritten = std::max(lastWritten, row);
}

std::string GridModel::text() const {
  std::ostringstream out;
  writeText(out);
  return std::move(out).str();
}

void GridModel::writeText(std::ostream& out) const {
  out << caption << '\n';
  for (int r = 0; r <= lastWritten && r < static_cast<int>(rows.size()); ++r) {
    const auto& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < kColumns; ++c) {
      if (c) out << '\t';
      out << row[static_cast<std::size_t>(c)];
    }
    out << '\n';
  }
}

std::string GridModel::csv() const {
  std::ostringstream out;
  writeCsv(out);
  return std::move(out).str();
}

void GridModel::writeCsv(std::ostream& out) const {
  for (int r = 0; r <= lastWritten && r < static_cast<int>(rows.size()); ++r) {
    const auto& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < kColumns; ++c) {
      if (c) out << ',';
      const std::string& cell = row[static_cast<std::size_t>(c)];
      // A cell is quoted when it holds a comma, quote, CR or LF, or begins or ends with a space;
      // inner quotes are doubled, so a"b becomes "a""b".
      if (cell.find_first_of(",\"\n\r") == std::string::npos &&
          (cell.empty() || (cell.front() != ' ' && cell.back() != ' '))) {
        out << cell;
      } else {
        out << '"';
        for (char ch : cell) {
          if (ch == '"') out << '"';
          out << ch;
        }
        out << '"';
      }
    }
    out << "\r\n";
  }
}

void Report::gridopen(const std::string& caption) {
  // Each gridopen resizes from countPlayers and rewrites the header, clearing any earlier report's
  // rows.
  grid_->setgrid(countPlayers(s_), mode_);
  grid_->caption = caption;
  // The channel receives the shared pointer, so the window keeps the grid after this Report is
  // gone.
  channel_.gridopen(grid_);
}

void Report::gridcell(int row, int column, const std::string& text) {
  grid_->cell(row, column, text);
  channel_.gridcell(row, column);
}

void Report::prnclose() {
  printer_.finish();  // a line still open ends with the document
  printDocument(s_, channel_, printer_.release());
}

namespace {
// Tries the printer until it takes the document, asking " Check Printer! " after each failure.
template <typename Print>
bool untilPrinted(State& s, Print print) {
  // Any answer other than Ok ends the loop with false, and the document stays unprinted.
  while (!print()) {
    if (s.platform.feedback.ask("", " Check Printer! ", Buttons::OkCancel, Icon::None) != Answer::Ok)
      return false;
  }
  return true;
}
}  // namespace

bool printDocument(State& s, ReportChannel& channel, const PrinterDocument& document) {
  return untilPrinted(s, [&] { return channel.print(document); });
}

bool printDocument(State& s, ReportChannel& channel, PrinterDocument&& document) {
  return untilPrinted(s, [&] { return channel.printOwned(document); });
}

void Report::titleBlock(const std::string& subtitle, const std::string& h1, const std::string& h2,
                        int headingIndent) {
  // Four lines from the top of the first page: no report's page check can fall among them.
  prnopen();
  prnbold(true);
  prnline(std::string(static_cast<std::size_t>(headingIndent), ' ') + reportHeading());
  prnline(subtitle);
  prnline(h1);
  prnline(h2);
  prnbold(false);
}

FlightChoice flightChoice(const std::string& shownText, const std::vector<PlayerRecord>& players) {
  FlightChoice f;
  const std::string t = trim(shownText);
  if (t == "Total Field") {
    f.label = " Total Field";
  } else if (t == "All Flights") {
    f.all = true;
    f.label = " All Flights";
    // The highest flight is taken over every record; an empty list gives 0.
    for (const auto& p : players) f.highest = std::max<int>(f.highest, p.flight);
  } else {
    f.one = static_cast<int>(val(t));
    f.label = "  Flight" + numtext(static_cast<long long>(f.one));
  }
  return f;
}

const PlayerRecord* recordOf(const std::vector<PlayerRecord>& players, int record) {
  // Record numbers count from 1: record 1 is players[0].
  if (record < 1 || record > static_cast<int>(players.size())) return nullptr;
  return &players[static_cast<std::size_t>(record - 1)];
}

std::string reportDate(State& s) {
  return longDateText(s.platform.clock.today());
}

std::string reportHeading() {
  return upperCase(ttltxt(""));
}

}  // namespace teebrook
