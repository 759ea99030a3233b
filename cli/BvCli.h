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

// Args are the command-line arguments without the program name. Output that
// cannot be written (a full disk, the file-size limit, a closed pipe's error)
// makes the exit status 1, with a message on Err.
int BvCliMain(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out,
              std::ostream& Err, const std::vector<TBvCliCommand>& Extra = {});

// Writes out and closes the program's standard output; when that fails, says
// so on standard error and returns 1 in place of a Code of 0. main's last call.
int BvCliCloseStandardOutput(int Code);

// Says on Err that the output could not be written (with errno's reason when
// there is one) and returns the exit status for it.
int BvCliOutputFailed(std::ostream& Err);
