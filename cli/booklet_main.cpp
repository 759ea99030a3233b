// bvsudoku-cli-booklet: the booklet command in a program of its own. It is
// the tool's only part that draws with Qt Gui; bvsudoku-cli runs it for
// 'bvsudoku-cli booklet ...', so that the other commands start without
// loading Qt. Its arguments are those that follow 'booklet'.
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "BvCli.h"
#include "BvCliBooklet.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        std::ios::sync_with_stdio(false);
        std::vector<std::string> args{"booklet"};
        args.insert(args.end(), argv + 1, argv + argc);
        return BvCliCloseStandardOutput(
            BvCliMain(args, std::cin, std::cout, std::cerr, {BvCliBookletCommand()}));
    } catch (const std::exception& e) {
        std::cerr << "bvsudoku-cli: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "bvsudoku-cli: unexpected error\n";
    }
    return 1;
}
