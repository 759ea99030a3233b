/*
 * Checks only argv[1] against --help, -h and --version, prints the usage or the version line, and
 * returns the exit status, or nothing so the program goes on.
 */
#include "BVCommandLine.h"

#include <cstdio>
#include <cstring>

#include "BVBuildInfo.h"

std::optional<int> BVAnswerInfoOption(int argc, char** argv, const char* Program,
                                      const char* Usage) {
    if (argc < 2 || argv[1] == nullptr) {
        return std::nullopt;
    }
    const char* const option = argv[1];
    if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
        std::fputs(Usage, stdout);
    } else if (std::strcmp(option, "--version") == 0) {
        std::printf("%s (Brevikon Sudoku) %s\n", Program, BV_VERSION_STRING);
    } else {
        return std::nullopt;
    }
    // Flushing here lets a closed or full standard output turn into status 1 instead of being lost
    // at exit.
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
