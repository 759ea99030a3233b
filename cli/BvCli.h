// bvsudoku-cli: generate, solve and check puzzles from a terminal.
//
// The whole tool is this one function so that tests run it in-process with
// string streams. Exit status: 0 success, 1 when any puzzle failed (could not
// be read, solved or generated, or a check found it unsound), 2 on bad usage.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// A command that needs more than the engine, which the program adds when it
// is built with it (the booklet's PDF needs Qt Gui; the other commands stay
// free of Qt). Run gets the whole argument list, the command's name first,
// and may raise bvcli::EUsage (BvCliOptions.h) for a usage error.
struct TBvCliCommand {
    std::string Name;
    std::string Summary;  // the line in the command list
    std::function<int(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err)>
        Run;
};

// Args are the command-line arguments without the program name.
int BvCliMain(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out,
              std::ostream& Err, const std::vector<TBvCliCommand>& Extra = {});
