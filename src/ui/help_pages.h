#pragma once
// The program's help pages, compiled into the program: register them before the help window shows one.

namespace teebrook {

void registerHelpPages();

}  // namespace teebrook
