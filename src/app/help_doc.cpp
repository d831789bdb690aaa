/*
 * Renders one HelpDoc two ways: helpText gives plain text for a terminal and manPage gives roff
 * with the man macros. Both walk the same parts in the same order: description, then each
 * section's items followed by its closing paragraph, then the exit status. The manual page also
 * adds FILES and SEE ALSO. Multi-line fields are cut into lines by lines(), and in the manual page
 * every line of document text goes through roff() so that it can't be read as a request or an
 * escape.
 */
#include "app/help_doc.h"

#include <cctype>
#include <sstream>

namespace teebrook {
namespace {

// The column where a short term's text starts, counting the two-space indent: "--demo" (6
// characters) is followed by 22 - 2 - 6 = 14 spaces, so its text starts at column 22.
constexpr std::size_t kTermWidth = 22;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // getline drops each '\n', so an empty text yields no lines and a trailing newline adds no empty
  // last line.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Text set in roff: a leading dot or quote would be a request, a backslash an escape, and a minus
// sign in an option must stay a minus.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // Only the first character matters because each line is passed in separately; "\&" is a
  // zero-width character, so the dot or quote no longer starts the line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void textItem(std::ostream& out, const HelpItem& item) {
  const std::vector<std::string> term = lines(item.term);
  for (std::size_t i = 0; i < term.size(); ++i) {
    out << (i == 0 ? "  " : "    ") << term[i];
    // Only a term of one line that is under 20 characters shares its line with the text; longer or
    // multi-line terms end their line, and the text follows below indented by eight spaces.
    if (i + 1 == term.size() && term.size() == 1 && term[i].size() + 2 < kTermWidth) {
      out << std::string(kTermWidth - 2 - term[i].size(), ' ') << item.text << '\n';
      return;
    }
    out << '\n';
  }
  for (const std::string& l : lines(item.text)) out << "        " << l << '\n';
}

// A blank line starts a new paragraph. The first line gets its own .PP unless it is itself blank,
// which has already written one; after the first line, non-blank lines are written as they are.
void manParagraphs(std::ostream& out, const std::string& text) {
  bool first = true;
  for (const std::string& l : lines(text)) {
    if (l.empty()) {
      out << ".PP\n";
    } else {
      if (first) out << ".PP\n";
      out << roff(l) << '\n';
    }
    first = false;
  }
}

// One tagged paragraph per item: each line of the term in bold, with .br between term lines, then
// the text lines as its body.
void manItem(std::ostream& out, const HelpItem& item) {
  const std::vector<std::string> term = lines(item.term);
  out << ".TP\n";
  for (std::size_t i = 0; i < term.size(); ++i) {
    if (i > 0) out << ".br\n";
    out << ".B " << roff(term[i]) << '\n';
  }
  for (const std::string& l : lines(item.text)) out << roff(l) << '\n';
}

}  // namespace

std::string helpText(const HelpDoc& doc) {
  std::ostringstream out;
  out << "Usage: " << doc.program << ' ' << doc.synopsis << '\n' << doc.description << '\n';
  for (const HelpSection& s : doc.sections) {
    out << '\n' << s.title << ":\n";
    for (const HelpItem& item : s.items) textItem(out, item);
    for (const std::string& l : lines(s.text)) out << "  " << l << '\n';
  }
  if (!doc.exitStatus.empty()) {
    out << "\nExit status:\n";
    // Exit codes are short, so term and text share one line with two spaces between and no column
    // alignment.
    for (const HelpItem& item : doc.exitStatus) out << "  " << item.term << "  " << item.text << '\n';
  }
  return out.str();
}

std::string manPage(const HelpDoc& doc, const std::string& version, const std::string& date) {
  std::ostringstream out;
  // The .TH fields are the name in capitals, section 1, the date, the source as "program version",
  // and the manual's title.
  out << ".TH " << upper(doc.program) << " 1 \"" << date << "\" \"" << doc.program << ' ' << version
      << "\" \"User Commands\"\n";
  out << ".SH NAME\n" << roff(doc.program) << " \\- " << roff(doc.summary) << '\n';
  out << ".SH SYNOPSIS\n.B " << roff(doc.program) << '\n' << roff(doc.synopsis) << '\n';
  out << ".SH DESCRIPTION\n";
  manParagraphs(out, doc.description);
  for (const HelpSection& s : doc.sections) {
    out << ".SH " << upper(s.title) << '\n';
    for (const HelpItem& item : s.items) manItem(out, item);
    if (!s.text.empty()) manParagraphs(out, s.text);
  }
  if (!doc.exitStatus.empty()) {
    out << ".SH \"EXIT STATUS\"\n";
    for (const HelpItem& item : doc.exitStatus) manItem(out, item);
  }
  if (!doc.files.empty()) {
    out << ".SH FILES\n";
    manParagraphs(out, doc.files);
  }
  if (!doc.seeAlso.empty()) {
    out << ".SH \"SEE ALSO\"\n";
    for (std::size_t i = 0; i < doc.seeAlso.size(); ++i) {
      const std::string& page = doc.seeAlso[i];
      // Splitting at '(' lets .BR set the page name in bold and the section in roman; every entry
      // except the last gets a comma.
      const auto paren = page.find('(');
      out << ".BR " << roff(page.substr(0, paren)) << ' ' << page.substr(paren)
          << (i + 1 < doc.seeAlso.size() ? " ," : "") << '\n';
    }
  }
  return out.str();
}

}  // namespace teebrook
