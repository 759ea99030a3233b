// The two options every program of the game answers without opening a
// window: --help (or -h) prints Usage, --version the release number, both on
// standard output. They count only as the first argument, so that a puzzle
// file that happens to be named like an option can still be opened after "--".
#pragma once

#include <optional>

// The exit status when argv[1] was one of the options (0, or 1 when standard
// output could not be written); nothing when the program should go on.
std::optional<int> BVAnswerInfoOption(int argc, char** argv, const char* Program,
                                      const char* Usage);
