// Entry point of bvsudoku-cli; the tool itself is BvCliMain.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "BvCli.h"

int main(int argc, char** argv) {
    try {
        std::ios::sync_with_stdio(false);
        const std::vector<std::string> args(argv + 1, argv + argc);
        return BvCliMain(args, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "bvsudoku-cli: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "bvsudoku-cli: unexpected error\n";
    }
    return 1;
}
