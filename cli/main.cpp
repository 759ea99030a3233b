// Entry point of bvsudoku-cli; the tool itself is BvCliMain.
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "BvCli.h"
#ifdef BV_CLI_BOOKLET
#include "BvCliBooklet.h"
#endif

int main(int argc, char** argv) {
    // A write cut off by the file-size limit then fails with an error that
    // is reported (and its temporary file removed) instead of ending the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        std::ios::sync_with_stdio(false);
        const std::vector<std::string> args(argv + 1, argv + argc);
        std::vector<TBvCliCommand> extra;
#ifdef BV_CLI_BOOKLET
        extra.push_back(BvCliBookletCommand());
#endif
        return BvCliCloseStandardOutput(BvCliMain(args, std::cin, std::cout, std::cerr, extra));
    } catch (const std::exception& e) {
        std::cerr << "bvsudoku-cli: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "bvsudoku-cli: unexpected error\n";
    }
    return 1;
}
