// Random full grids for the generator's and the searches' tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "CvRandom.h"
#include "CvSolutionCount.h"

// A full grid as the generator completes a random seed row.
inline TCvGrid RandomSolution(TCvRandom& Random) {
    TCvGrid seed{};
    const int row = Random.Random(9);
    for (int n = 1; n <= 9; ++n) {
        seed[static_cast<std::size_t>(row * 9 + Random.Random(9))] = static_cast<std::uint8_t>(n);
    }
    TCvGrid solution{};
    EXPECT_TRUE(CvSolveInSolverOrder(seed, solution));
    return solution;
}
