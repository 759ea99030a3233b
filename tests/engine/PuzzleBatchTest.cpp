// Batches of rated puzzles: sound puzzles in the asked range, reproducible
// from a seed, a range out of reach reported, a stop honoured.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "CvPuzzleBatch.h"
#include "CvSolutionCount.h"

namespace {

TEST(PuzzleBatch, PuzzlesAreSoundRatedInRangeAndReproducible) {
    struct TCase {
        TCvDifficulty Level;
        int Min;
        int Max;
    };
    // Very hard: the generator does not promise one solution; the batch does.
    for (const TCase& c : {TCase{dlEasy, 0, 100}, TCase{dlVeryHard, 30, 100}}) {
        SCOPED_TRACE(static_cast<int>(c.Level));
        TCvBatchRequest request;
        request.Count = 3;
        request.Level = c.Level;
        request.MinRating = c.Min;
        request.MaxRating = c.Max;
        request.Seed = 7;
        std::vector<int> progress;
        const auto puzzles =
            CvGeneratePuzzles(request, {}, [&progress](int Done) { progress.push_back(Done); });
        ASSERT_EQ(puzzles.size(), 3u);
        EXPECT_EQ(progress, std::vector<int>({1, 2, 3}));
        for (const TCvBatchPuzzle& p : puzzles) {
            TCvGrid solution{};
            EXPECT_EQ(CvCountSolutions(p.Givens, 2, &solution), 1);
            EXPECT_EQ(solution, p.Solution);
            EXPECT_GE(p.Rating.Tenths(), c.Min);
            EXPECT_LE(p.Rating.Tenths(), c.Max);
        }
        const auto again = CvGeneratePuzzles(request);
        ASSERT_EQ(again.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(again[i].Givens, puzzles[i].Givens);
        }
    }
}

TEST(PuzzleBatch, RangeOutOfReachAndBadRangeAreErrors) {
    TCvBatchRequest request;
    request.Level = dlVeryEasy;
    request.MinRating = 70;
    request.AttemptsPerPuzzle = 3;
    request.Seed = 1;
    try {
        CvGeneratePuzzles(request);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("no puzzle rated 7.0 to 10.0 in 3 attempts", 0), 0u)
            << e.what();
    }
    request.MinRating = 50;
    request.MaxRating = 40;
    EXPECT_THROW(CvGeneratePuzzles(request), std::runtime_error);
}

TEST(PuzzleBatch, StopEndsTheBatchWithWhatIsMade) {
    TCvBatchRequest request;
    request.Count = 100000;
    std::stop_source stop;
    const auto puzzles = CvGeneratePuzzles(request, stop.get_token(), [&stop](int Done) {
        if (Done == 2) {
            stop.request_stop();
        }
    });
    EXPECT_EQ(puzzles.size(), 2u);

    std::stop_source already;
    already.request_stop();
    EXPECT_TRUE(CvGeneratePuzzles(request, already.get_token()).empty());
}

}  // namespace
