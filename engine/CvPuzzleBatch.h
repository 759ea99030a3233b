// A batch of new puzzles of one level, each rated and, when asked, within a
// rating range: what a booklet prints. Generation runs on the caller's thread
// and looks at a stop request between and inside the generator's steps, so a
// caller on a worker thread can end it promptly.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "CvSudokuTypes.h"
#include "CvTechniques.h"

struct TCvBatchRequest {
    int Count = 1;
    TCvDifficulty Level = dlMedium;
    // The rating range in tenths (see CvTechniqueRating), both ends included.
    int MinRating = 0;
    int MaxRating = 100;
    // Rated puzzles tried per wanted puzzle before the range counts as out of
    // reach; a range the level never meets would otherwise run for good.
    int AttemptsPerPuzzle = 10000;
    // A fixed seed makes the batch reproducible; none follows the clock.
    std::optional<std::uint64_t> Seed;
};

struct TCvBatchPuzzle {
    TCvGrid Givens{};
    TCvGrid Solution{};
    TCvRating Rating;
};

// Makes Request.Count puzzles, each with exactly one solution (the generator
// does not promise that at the hardest level, and a printed solution must be
// the only one). Progress, when given, is called with the number of puzzles
// made so far after each one. A stop request ends the batch early: the
// puzzles made until then are returned and the caller tells by the token.
// Raises std::runtime_error when the rating range stays out of reach, with a
// text that says what was seen and what to change.
std::vector<TCvBatchPuzzle> CvGeneratePuzzles(const TCvBatchRequest& Request,
                                              std::stop_token Stop = {},
                                              const std::function<void(int Done)>& Progress = {});
