// bvsudoku-cli: generate, solve and check puzzles from a terminal.
//
// The whole tool is this one function so that tests run it in-process with
// string streams. Exit status: 0 success, 1 when any puzzle failed (could not
// be read, solved or generated, or a check found it unsound), 2 on bad usage.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Args are the command-line arguments without the program name.
int BvCliMain(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out,
              std::ostream& Err);
