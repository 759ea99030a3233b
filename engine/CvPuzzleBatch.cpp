#include "CvPuzzleBatch.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "CvLevels.h"
#include "CvSolutionCount.h"
#include "CvSudoku.h"

namespace {

// Generate fails now and then by design and is simply called again; this
// bound only keeps a broken engine from hanging the caller.
constexpr int MaxGenerateFailures = 100000;

std::string RatingText(int Tenths) {
    return std::to_string(Tenths / 10) + "." + std::to_string(Tenths % 10);
}

}  // namespace

std::vector<TCvBatchPuzzle> CvGeneratePuzzles(const TCvBatchRequest& Request, std::stop_token Stop,
                                              const std::function<void(int Done)>& Progress) {
    if (Request.MinRating > Request.MaxRating) {
        throw std::runtime_error("the lowest rating " + RatingText(Request.MinRating) +
                                 " is above the highest " + RatingText(Request.MaxRating));
    }
    TCvSudoku sudoku;
    sudoku.SetDifficultyLevel(Request.Level);
    sudoku.SetGenerateStop(Stop);
    if (Request.Seed) {
        sudoku.RandomSource().SetSeed(*Request.Seed);
    }
    const bool ranged = Request.MinRating > 0 || Request.MaxRating < CvTechniqueRating(tqBeyond);

    std::vector<TCvBatchPuzzle> result;
    result.reserve(static_cast<std::size_t>(std::max(0, Request.Count)));
    while (static_cast<int>(result.size()) < Request.Count) {
        int tried = 0;
        int failures = 0;
        int lowest = CvTechniqueRating(tqBeyond);
        int highest = 0;
        std::string lastError;
        for (;;) {
            if (Stop.stop_requested()) {
                return result;
            }
            bool generated = false;
            TCvLevelAttempt made;
            try {
                made = CvTryGenerateAtLevel(sudoku, Request.Level);
                generated = made.Generated;
                if (!generated) {
                    lastError = "Cannot generate puzzle";
                }
            } catch (const std::exception& e) {
                lastError = e.what();
            }
            if (!generated) {
                if (Stop.stop_requested()) {
                    return result;
                }
                if (++failures >= MaxGenerateFailures) {
                    throw std::runtime_error("Cannot generate puzzle: " + lastError);
                }
                continue;
            }
            // A puzzle of another level is one more try of the generator.
            if (!made.Accepted) {
                continue;
            }
            TCvBatchPuzzle puzzle;
            puzzle.Givens = sudoku.Givens();
            if (CvCountSolutions(puzzle.Givens, 2, &puzzle.Solution) != 1) {
                continue;
            }
            puzzle.Rating = made.Verdict.Rating;
            const int rating = puzzle.Rating.Tenths();
            ++tried;
            lowest = std::min(lowest, rating);
            highest = std::max(highest, rating);
            if (rating >= Request.MinRating && rating <= Request.MaxRating) {
                result.push_back(puzzle);
                break;
            }
            if (ranged && tried >= Request.AttemptsPerPuzzle) {
                throw std::runtime_error(
                    "no puzzle rated " + RatingText(Request.MinRating) + " to " +
                    RatingText(Request.MaxRating) + " in " + std::to_string(tried) +
                    " attempts (ratings seen: " + RatingText(lowest) + " to " +
                    RatingText(highest) + "); widen the range or choose another level");
            }
        }
        if (Progress) {
            Progress(static_cast<int>(result.size()));
        }
    }
    return result;
}
