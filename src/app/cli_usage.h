#pragma once
// The help of teebrook-cli. It is the one source of the command list: --help prints it and the manual
// page is made from it, so every command is listed here.
#include "app/help_doc.h"

namespace teebrook::cli {

inline constexpr const char* kUsageLine =
    "usage: teebrook-cli [--data DIR] [--date MM-DD-YYYY] [--seed N] COMMAND [ARGS]\n"
    "       (teebrook-cli --help lists the commands)\n";

const HelpDoc& cliHelp();

}  // namespace teebrook::cli
