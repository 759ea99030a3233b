// Our solver and generator against qqwing's, linked into one program.
//
//   bv_solve_bench [--passes N] [--generate N] [--seed S] FILE...
//
// Solving: each FILE holds one puzzle per line (81 characters, '1'..'9' a
// given, '.' or '0' an empty cell; '#' lines, blank lines and a CR before the
// line end are skipped). Every pass solves each puzzle once with each
// solver, the two interleaved puzzle by puzzle and the one that goes first
// alternating, so that neither profits from the other's warm caches more
// often. A time covers setting up the board (a fresh model, or a fresh
// qqwing board, taking the 81 numbers) and solving to the first solution,
// measured as this thread's processor time (CLOCK_THREAD_CPUTIME_ID), which
// other work on the machine does not stretch. Per puzzle and solver the
// median over the passes counts; qqwing guesses in a random order, so its
// median is its typical time, not its luckiest. Reported per file: median,
// 99th percentile and maximum over the puzzles for both, and ours / qqwing.
// Every answer is checked: ours must be qqwing's solution (the benchmark
// puzzles have one) or, where qqwing finds none, a full grid that keeps the
// rules and the givens.
//
// Generation (--generate N, N puzzles per level): processor time per puzzle,
// retries of Generate included as its callers retry, our median per level
// from a fixed seed; qqwing's median per difficulty (generating and rating
// until a puzzle of that difficulty comes, as its --difficulty option does)
// and for "any" difficulty (one generatePuzzle).
//
// Rating (--rate): the technique solver's rating of each puzzle of each FILE,
// once per puzzle (it is deterministic), as this thread's processor time:
// median, 99th percentile and maximum per file, the highest rating seen and
// how many puzzles the technique set could not finish ("beyond").
//
// Exits with 1 when an answer is wrong, 2 on bad usage.
#include <qqwing.hpp>

#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CvSudoku.h"
#include "CvTechniques.h"

namespace {

double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

struct TPuzzle {
    std::string Text;
    TCvGrid Grid{};
    std::array<int, 81> Ints{};
};

bool ReadPuzzles(const std::string& FileName, std::vector<TPuzzle>& Puzzles) {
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
        TPuzzle puzzle;
        puzzle.Text = line.substr(0, 81);
        for (std::size_t i = 0; i < 81; ++i) {
            const char ch = puzzle.Text[i];
            const int n = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
            puzzle.Grid[i] = static_cast<std::uint8_t>(n);
            puzzle.Ints[i] = n;
        }
        Puzzles.push_back(puzzle);
    }
    return true;
}

// Median, 99th percentile (nearest rank) and maximum of Values.
struct TStats {
    double Median = 0;
    double P99 = 0;
    double Max = 0;
};

TStats StatsOf(std::vector<double> Values) {
    TStats stats;
    if (Values.empty()) {
        return stats;
    }
    std::sort(Values.begin(), Values.end());
    const auto rank = [&Values](double P) {
        auto index = static_cast<std::size_t>(P * static_cast<double>(Values.size()) + 0.999999);
        index = std::clamp<std::size_t>(index, 1, Values.size());
        return Values[index - 1];
    };
    stats.Median = rank(0.5);
    stats.P99 = rank(0.99);
    stats.Max = Values.back();
    return stats;
}

double Median(std::vector<double> Values) {
    return StatsOf(std::move(Values)).Median;
}

// Empty when Numbers is a complete solution of Puzzle (qqwing's, when it
// has one), else why not.
std::string CheckOurs(const TCvGrid& Numbers, const TPuzzle& Puzzle, const int* QqwingSolution) {
    for (std::size_t i = 0; i < 81; ++i) {
        if (Numbers[i] == 0) {
            return "not full";
        }
        if (Puzzle.Grid[i] != 0 && Numbers[i] != Puzzle.Grid[i]) {
            return "changed a given";
        }
        if (QqwingSolution != nullptr && Numbers[i] != QqwingSolution[i]) {
            return "not qqwing's solution";
        }
    }
    if (CvFindBrokenRule(Numbers)) {
        return "breaks a rule";
    }
    return {};
}

// --- solving ----------------------------------------------------------------------

int BenchSolve(const std::string& FileName, int Passes) {
    std::vector<TPuzzle> puzzles;
    if (!ReadPuzzles(FileName, puzzles) || puzzles.empty()) {
        std::cerr << "no puzzles read from " << FileName << "\n";
        return 2;
    }
    const std::size_t count = puzzles.size();
    std::vector<std::vector<double>> ours(count);
    std::vector<std::vector<double>> theirs(count);
    int wrong = 0;
    int qqwingUnsolved = 0;
    for (int pass = 0; pass < Passes; ++pass) {
        for (std::size_t k = 0; k < count; ++k) {
            const TPuzzle& puzzle = puzzles[k];
            std::string problem;
            TCvGrid numbers{};
            std::array<int, 81> solution{};
            bool qqwingSolved = false;
            const auto runOurs = [&] {
                const double start = ThreadMicros();
                {
                    TCvSudoku sudoku;
                    sudoku.SetGivens(puzzle.Grid);
                    try {
                        sudoku.Solve();
                    } catch (const std::exception& e) {
                        problem = e.what();
                    }
                    numbers = sudoku.Numbers();
                }
                ours[k].push_back(ThreadMicros() - start);
            };
            const auto runQqwing = [&] {
                const double start = ThreadMicros();
                {
                    qqwing::SudokuBoard board;
                    board.setPuzzle(const_cast<int*>(puzzle.Ints.data()));
                    qqwingSolved = board.solve();
                    if (qqwingSolved) {
                        std::copy_n(board.getSolution(), 81, solution.begin());
                    }
                }
                theirs[k].push_back(ThreadMicros() - start);
            };
            if ((k + static_cast<std::size_t>(pass)) % 2 == 0) {
                runOurs();
                runQqwing();
            } else {
                runQqwing();
                runOurs();
            }
            if (pass == 0) {
                if (problem.empty()) {
                    problem = CheckOurs(numbers, puzzle, qqwingSolved ? solution.data() : nullptr);
                }
                if (!problem.empty()) {
                    std::cerr << FileName << " puzzle " << k + 1 << " " << puzzle.Text << ": "
                              << problem << "\n";
                    ++wrong;
                }
                qqwingUnsolved += qqwingSolved ? 0 : 1;
            }
        }
    }

    std::vector<double> oursMedians;
    std::vector<double> theirMedians;
    for (std::size_t k = 0; k < count; ++k) {
        oursMedians.push_back(Median(ours[k]));
        theirMedians.push_back(Median(theirs[k]));
    }
    const TStats o = StatsOf(oursMedians);
    const TStats q = StatsOf(theirMedians);
    std::string name = FileName.substr(FileName.find_last_of('/') + 1);
    std::printf("%-34s %6zu | %8.2f %8.2f %9.1f | %8.2f %8.2f %9.1f | %6.3f %6.3f\n", name.c_str(),
                count, o.Median, o.P99, o.Max, q.Median, q.P99, q.Max, o.Median / q.Median,
                o.P99 / q.P99);
    if (qqwingUnsolved > 0) {
        std::printf("  (qqwing found no solution for %d puzzles)\n", qqwingUnsolved);
    }
    if (wrong > 0) {
        std::printf("  %d WRONG answers of ours\n", wrong);
    }
    std::fflush(stdout);
    return wrong == 0 ? 0 : 1;
}

// --- generation -------------------------------------------------------------------

void BenchGenerate(int Count, std::uint64_t Seed) {
    static const char* const ourNames[] = {"very-easy", "easy", "medium", "hard", "very-hard"};
    std::printf("\ngeneration, processor time per puzzle (ms), %d puzzles per level\n", Count);
    std::printf("%-24s %9s %9s %9s\n", "", "median", "p99", "max");
    std::vector<double> ourMedians;
    for (int level = dlVeryEasy; level <= dlVeryHard; ++level) {
        TCvSudoku sudoku;
        sudoku.SetDifficultyLevel(static_cast<TCvDifficulty>(level));
        sudoku.RandomSource().SetSeed(Seed + static_cast<std::uint64_t>(level));
        std::vector<double> times;
        for (int n = 0; n < Count; ++n) {
            const double start = ThreadMicros();
            for (;;) {
                try {
                    if (sudoku.TryGenerate()) {
                        break;
                    }
                } catch (const std::exception&) {
                }
            }
            times.push_back((ThreadMicros() - start) / 1000.0);
        }
        const TStats s = StatsOf(times);
        ourMedians.push_back(s.Median);
        std::printf("ours %-19s %9.3f %9.3f %9.3f\n", ourNames[level], s.Median, s.P99, s.Max);
    }

    std::srand(static_cast<unsigned>(Seed));
    static const char* const theirNames[] = {"any", "simple", "easy", "intermediate", "expert"};
    std::vector<double> theirMedians;
    for (int difficulty = 0; difficulty <= 4; ++difficulty) {
        std::vector<double> times;
        for (int n = 0; n < Count; ++n) {
            const double start = ThreadMicros();
            for (;;) {
                qqwing::SudokuBoard board;
                board.setRecordHistory(difficulty != 0);
                board.generatePuzzle();
                if (difficulty == 0) {
                    break;
                }
                board.solve();
                if (board.getDifficulty() == difficulty) {
                    break;
                }
            }
            times.push_back((ThreadMicros() - start) / 1000.0);
        }
        const TStats s = StatsOf(times);
        theirMedians.push_back(s.Median);
        std::printf("qqwing %-17s %9.3f %9.3f %9.3f\n", theirNames[difficulty], s.Median, s.P99,
                    s.Max);
    }
    // Our levels 0..3 need hidden singles at most (qqwing's "easy"); very
    // hard ones need guessing (qqwing's "expert").
    static const int nearest[] = {2, 2, 2, 2, 4};
    std::printf("ours / qqwing median:");
    for (int level = dlVeryEasy; level <= dlVeryHard; ++level) {
        const int q = nearest[level];
        std::printf(
            "  %s %.3f (vs %s) %.3f (vs any)", ourNames[level],
            ourMedians[static_cast<std::size_t>(level)] / theirMedians[static_cast<std::size_t>(q)],
            theirNames[q], ourMedians[static_cast<std::size_t>(level)] / theirMedians[0]);
    }
    std::printf("\n");
}

// --- rating -------------------------------------------------------------------------

int BenchRate(const std::string& FileName) {
    std::vector<TPuzzle> puzzles;
    if (!ReadPuzzles(FileName, puzzles) || puzzles.empty()) {
        std::cerr << "no puzzles read from " << FileName << "\n";
        return 2;
    }
    std::vector<double> millis;
    int highest = 0;
    int beyond = 0;
    for (const TPuzzle& puzzle : puzzles) {
        TCvTechniqueOptions options;
        options.UniqueSolution = CvCountSolutions(puzzle.Grid, 2) == 1;
        const double start = ThreadMicros();
        const TCvRating rating = CvRatePuzzle(puzzle.Grid, options);
        millis.push_back((ThreadMicros() - start) / 1000.0);
        beyond += rating.Solved() ? 0 : 1;
        highest = std::max(highest, rating.Solved() ? rating.Tenths() : 0);
    }
    const TStats stats = StatsOf(millis);
    const std::string name = FileName.substr(FileName.find_last_of('/') + 1);
    std::printf("%-34s %6zu | %8.3f %8.3f %8.3f | %d.%d %6d\n", name.c_str(), puzzles.size(),
                stats.Median, stats.P99, stats.Max, highest / 10, highest % 10, beyond);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int passes = 5;
    int generate = 0;
    bool rate = false;
    std::uint64_t seed = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--passes" || arg == "--generate" || arg == "--seed") && i + 1 < argc) {
            const long value = std::atol(argv[++i]);
            if (arg == "--passes") {
                passes = static_cast<int>(std::max(1L, value));
            } else if (arg == "--generate") {
                generate = static_cast<int>(std::max(0L, value));
            } else {
                seed = static_cast<std::uint64_t>(value);
            }
        } else if (arg == "--rate") {
            rate = true;
        } else if (!arg.empty() && arg[0] != '-') {
            files.push_back(arg);
        } else {
            std::cerr << "usage: bv_solve_bench [--passes N] [--generate N] [--seed S] [--rate] "
                         "FILE...\n";
            return 2;
        }
    }
    // qqwing guesses in rand()'s order; a fixed start makes a run repeatable.
    std::srand(static_cast<unsigned>(seed));
    int status = 0;
    if (!files.empty()) {
        std::printf("solving, processor time per puzzle (us), median of %d passes per puzzle\n",
                    passes);
        std::printf("%-34s %6s | %-28s | %-28s | %s\n", "set", "count", "ours: median p99 max",
                    "qqwing: median p99 max", "ours/qqwing: median p99");
    }
    for (const std::string& file : files) {
        status = std::max(status, BenchSolve(file, passes));
    }
    if (rate && !files.empty()) {
        std::printf("\nrating, processor time per puzzle (ms), one rating per puzzle\n");
        std::printf("%-34s %6s | %-26s | %s\n", "set", "count", "median p99 max", "highest beyond");
        for (const std::string& file : files) {
            status = std::max(status, BenchRate(file));
        }
    }
    if (generate > 0) {
        BenchGenerate(generate, seed);
    }
    return status;
}
