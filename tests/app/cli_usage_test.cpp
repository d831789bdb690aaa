// The help is the source of the manual page: it must name every command the program has.
#include <gtest/gtest.h>

#include "app/cli_commands.h"
#include "app/cli_usage.h"
#include "support/cli_runner.h"

namespace teebrook::cli {
namespace {

TEST(CliUsage, HelpNamesEveryCommand) {
  for (const auto& [name, command] : allCommands()) {
    bool listed = false;
    for (const HelpSection& section : cliHelp().sections) {
      for (const HelpItem& item : section.items)
        listed = listed || item.term.rfind(name + " ", 0) == 0 || item.term == name;
    }
    EXPECT_TRUE(listed) << name << " is missing from the help";
  }
}

TEST(CliUsage, HelpAndVersionNeedNoDataFolder) {
  const auto help = test::runCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, helpText(cliHelp()));
  const auto version = test::runCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("teebrook-cli ", 0), 0u) << version.out;
}

}  // namespace
}  // namespace teebrook::cli
