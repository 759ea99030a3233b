// Measures making puzzles of each level as the game does with an empty stock:
// per level, the time per accepted puzzle (median, 99th percentile, maximum),
// the generator attempts it took, the givens, and the families of all the
// puzzles the generator made on the way (what the filter saw).
//
//   bv_level_bench [--count N] [--seed S] [--level L] [--plan GENLEVEL TARGET]
//
// --level restricts the run to one level (0..4); --plan replaces that level's
// generator level and clue target, to try other steering.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CvLevels.h"
#include "CvSudoku.h"

namespace {

const char* const LevelNames[] = {"very easy", "easy", "medium", "hard", "very hard"};

double Percentile(std::vector<double> Values, double P) {
    if (Values.empty()) {
        return 0;
    }
    std::sort(Values.begin(), Values.end());
    const auto k = static_cast<std::size_t>(P * static_cast<double>(Values.size() - 1) + 0.5);
    return Values[std::min(k, Values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    int count = 200;
    std::uint64_t seed = 1;
    int only = -1;
    int planLevel = -1;
    int planTarget = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--count" && i + 1 < argc) {
            count = std::atoi(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--level" && i + 1 < argc) {
            only = std::atoi(argv[++i]);
        } else if (arg == "--plan" && i + 2 < argc) {
            planLevel = std::atoi(argv[++i]);
            planTarget = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: bv_level_bench [--count N] [--seed S] [--level L] "
                         "[--plan GENLEVEL TARGET]\n");
            return 2;
        }
    }
    std::printf("%-10s %6s %8s %8s %8s %9s %9s %7s   families seen (E M H VH)\n", "level", "share",
                "ms med", "ms p99", "ms max", "att med", "att p99", "givens");
    for (int level = 0; level < 5; ++level) {
        if (only >= 0 && level != only) {
            continue;
        }
        const auto difficulty = static_cast<TCvDifficulty>(level);
        TCvSudoku sudoku;
        sudoku.RandomSource().SetSeed(seed + static_cast<std::uint64_t>(level));
        std::vector<double> millis;
        std::vector<double> attempts;
        std::array<long, 5> families{};
        long givens = 0;
        long inFamily = 0;
        for (int n = 0; n < count; ++n) {
            const auto start = std::chrono::steady_clock::now();
            int tries = 0;
            for (;;) {
                ++tries;
                TCvLevelAttempt attempt;
                try {
                    if (planLevel >= 0) {
                        sudoku.SetDifficultyLevel(static_cast<TCvDifficulty>(planLevel));
                        sudoku.SetGenerateClueTarget(planTarget);
                        attempt.Generated = sudoku.TryGenerate();
                        if (attempt.Generated) {
                            attempt.Verdict = CvJudgeLevel(sudoku.Givens());
                            attempt.Accepted = attempt.Verdict.Family == CvLevelFamily(difficulty);
                        }
                    } else {
                        attempt = CvTryGenerateAtLevel(sudoku, difficulty);
                    }
                } catch (const std::exception&) {
                    continue;
                }
                if (attempt.Generated) {
                    ++families[attempt.Verdict.Family];
                }
                if (attempt.Accepted) {
                    break;
                }
            }
            millis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            attempts.push_back(tries);
            const TCvGrid grid = sudoku.Givens();
            givens += std::count_if(grid.begin(), grid.end(), [](auto v) { return v != 0; });
            const TCvLevelVerdict check = CvJudgeLevel(grid);
            inFamily += check.Family == CvLevelFamily(difficulty) ? 1 : 0;
        }
        std::printf("%-10s %5.1f%% %8.1f %8.1f %8.1f %9.0f %9.0f %7.1f   %ld %ld %ld %ld\n",
                    LevelNames[level], 100.0 * static_cast<double>(inFamily) / count,
                    Percentile(millis, 0.5), Percentile(millis, 0.99), Percentile(millis, 1.0),
                    Percentile(attempts, 0.5), Percentile(attempts, 0.99),
                    static_cast<double>(givens) / count, families[1], families[2], families[3],
                    families[4]);
    }
    return 0;
}
