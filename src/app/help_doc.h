#pragma once
// A program's help as data: --help prints it as text and the manual page is made from the same data,
// so the two never disagree.
#include <string>
#include <vector>

namespace teebrook {

struct HelpItem {
  std::string term;  // an option or a command with its arguments; lines split at '\n'
  std::string text;  // what it does
};

struct HelpSection {
  std::string title;  // "Options", "Players", ...
  std::vector<HelpItem> items;
  std::string text;  // a paragraph after the items, if any
};

struct HelpDoc {
  std::string program;      // "teebrook-cli"
  std::string summary;      // one line for the manual page's NAME
  std::string synopsis;     // after the program's name
  std::string description;  // paragraphs separated by blank lines
  std::vector<HelpSection> sections;
  std::vector<HelpItem> exitStatus;
  std::string files;
  std::vector<std::string> seeAlso;  // other manual pages, "teebrook(1)"
};

// The text of --help.
std::string helpText(const HelpDoc& doc);

// The manual page in roff (man macros), section 1.
std::string manPage(const HelpDoc& doc, const std::string& version, const std::string& date);

}  // namespace teebrook
