// Times Solve over a file of puzzles and checks every answer.
//
//   bv_solve_bench FILE [ROUNDS]
//
// FILE holds one puzzle per line: 81 characters row by row, '1'..'9' for a
// given and '.' or '0' for an empty cell; lines starting with '#' and blank
// lines are skipped, and a CR before the line end is tolerated. Each puzzle is
// solved on a fresh model; the time per puzzle covers creating the model,
// entering the givens and Solve, as a solver of another program would spend
// it on reading a puzzle into its board and solving it. With ROUNDS > 1 every
// puzzle is timed that many times and its fastest round counts.
//
// Prints the number of puzzles, the median, the 99th percentile and the
// maximum time per puzzle, and the sum; the last line is machine-readable.
// Exits with 1 when a result is not a valid solution of its puzzle.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CvSudoku.h"
#include "CvSudokuSolve.h"

namespace {

bool ReadPuzzles(const char* FileName, std::vector<std::string>& Puzzles) {
    std::ifstream in(FileName);
    if (!in) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.size() < 81) {
            std::cerr << "skipped a short line: " << line << "\n";
            continue;
        }
        Puzzles.push_back(line.substr(0, 81));
    }
    return true;
}

int Given(char ch) {
    return (ch >= '1' && ch <= '9') ? ch - '0' : 0;
}

// Empty when the model holds a valid solution of Puzzle, else why not.
std::string Check(const TCvSudokuBase& Sudoku, const std::string& Puzzle) {
    if (Sudoku.EmptyCount() != 0) {
        return "not full";
    }
    if (BreaksRule(Sudoku)) {
        return "breaks a rule";
    }
    for (int i = 0; i < 81; ++i) {
        const int given = Given(Puzzle[static_cast<std::size_t>(i)]);
        if (given != 0 && Sudoku.GetCell(i / 9 + 1, i % 9 + 1).Number != given) {
            return "changed a given";
        }
    }
    return {};
}

double Percentile(const std::vector<double>& Sorted, double P) {
    // Nearest rank.
    const auto rank =
        static_cast<std::size_t>(P / 100.0 * static_cast<double>(Sorted.size()) + 0.5);
    return Sorted[std::min(Sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bv_solve_bench FILE [ROUNDS]\n";
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    std::vector<std::string> puzzles;
    if (!ReadPuzzles(argv[1], puzzles) || puzzles.empty()) {
        std::cerr << "no puzzles read from " << argv[1] << "\n";
        return 2;
    }

    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    micros.reserve(puzzles.size());
    int failures = 0;
    std::size_t slowest = 0;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const std::string& puzzle = puzzles[k];
        double best = 0;
        for (int round = 0; round < rounds; ++round) {
            std::string problem;
            const auto start = Clock::now();
            TCvSudoku sudoku;
            for (int i = 0; i < 81; ++i) {
                sudoku.GetCell(i / 9 + 1, i % 9 + 1).Number =
                    Given(puzzle[static_cast<std::size_t>(i)]);
            }
            try {
                sudoku.Solve();
            } catch (const std::exception& e) {
                problem = e.what();
            }
            const auto stop = Clock::now();
            if (problem.empty()) {
                problem = Check(sudoku, puzzle);
            }
            if (!problem.empty()) {
                if (round == 0) {
                    std::cerr << "puzzle " << k + 1 << " " << puzzle << ": " << problem << "\n";
                    ++failures;
                }
            }
            const double us = std::chrono::duration<double, std::micro>(stop - start).count();
            best = round == 0 ? us : std::min(best, us);
        }
        micros.push_back(best);
        if (best > micros[slowest]) {
            slowest = k;
        }
    }

    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double us : micros) {
        total += us;
    }
    const double median = Percentile(sorted, 50);
    const double p99 = Percentile(sorted, 99);
    const double maximum = sorted.back();
    std::printf("%zu puzzles from %s, %d invalid\n", puzzles.size(), argv[1], failures);
    std::printf(
        "per puzzle: median %.1f us, 99th percentile %.1f us, maximum %.1f us (puzzle %zu)\n",
        median, p99, maximum, slowest + 1);
    std::printf("sum %.3f ms\n", total / 1000.0);
    std::printf("median_us=%.3f p99_us=%.3f max_us=%.3f sum_ms=%.3f count=%zu invalid=%d\n", median,
                p99, maximum, total / 1000.0, puzzles.size(), failures);
    return failures == 0 ? 0 : 1;
}
