// Entry point of bvsudoku-cli; the tool itself is BvCliMain.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "BvCli.h"

namespace {

#ifdef BV_CLI_BOOKLET
// The booklet command draws with Qt Gui, which the other commands do not
// need: it is a program of its own, bvsudoku-cli-booklet, which this one
// runs in its place. It sits beside this program in the build and in
// BV_CLI_BOOKLET_DIR (relative to this program's folder) once installed.
std::filesystem::path BookletProgram() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "bvsudoku-cli-booklet", folder / BV_CLI_BOOKLET_DIR / "bvsudoku-cli-booklet"}) {
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

int RunBooklet(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    const std::filesystem::path program = BookletProgram();
    if (program.empty()) {
        Err << "bvsudoku-cli: the booklet command is not installed (bvsudoku-cli-booklet is "
               "missing)\n";
        return 1;
    }
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    std::vector<std::string> rest(Args.begin() + 1, Args.end());
    for (std::string& arg : rest) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    Out.flush();
    Err.flush();
    std::fflush(nullptr);
    ::execv(name.c_str(), argv.data());
    Err << "bvsudoku-cli: cannot run " << name << ": " << std::strerror(errno) << '\n';
    return 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // A write cut off by the file-size limit then fails with an error that
    // is reported (and its temporary file removed) instead of ending the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        std::ios::sync_with_stdio(false);
        const std::vector<std::string> args(argv + 1, argv + argc);
        std::vector<TBvCliCommand> extra;
#ifdef BV_CLI_BOOKLET
        extra.push_back(
            {"booklet", "write new puzzles and their solutions as a PDF booklet", RunBooklet});
#endif
        return BvCliCloseStandardOutput(BvCliMain(args, std::cin, std::cout, std::cerr, extra));
    } catch (const std::exception& e) {
        std::cerr << "bvsudoku-cli: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "bvsudoku-cli: unexpected error\n";
    }
    return 1;
}
