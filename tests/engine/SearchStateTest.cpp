// The search state of the fast solvers (CvGridSearch.h): its two views of
// the candidates stay in step, propagation leaves no single behind, the guess
// cell is the first open cell with the fewest numbers, and taking a clue out
// gives the state that loading the smaller grid gives.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "CvGridSearch.h"
#include "CvRandom.h"
#include "CvSolutionCount.h"
#include "RandomGrid.h"

namespace {

using cvgrid::Tables;
using cvsearch::Mask;
using cvsearch::TState;

bool Has(std::uint64_t Lo, std::uint64_t Hi, std::size_t Cell) {
    return ((Cell < 64 ? Lo >> Cell : Hi >> (Cell - 64)) & 1u) != 0;
}

TCvGrid RandomClues(TCvRandom& Random, const TCvGrid& Solution, int Keep) {
    TCvGrid clues = Solution;
    for (std::uint8_t& n : clues) {
        if (Random.Random(81) >= Keep) {
            n = 0;
        }
    }
    return clues;
}

// The per-number sets agree with the cells' candidates on open cells, and
// the open cells are the cells without a number.
void ExpectViewsInStep(const TState& S) {
    int open = 0;
    for (std::size_t cell = 0; cell < 81; ++cell) {
        const bool isOpen = S.Value[cell] == 0;
        open += isOpen ? 1 : 0;
        ASSERT_EQ(Has(S.OpenCellsLo, S.OpenCellsHi, cell), isOpen) << "cell " << cell;
        if (!isOpen) {
            continue;
        }
        for (std::size_t n = 0; n < 9; ++n) {
            ASSERT_EQ(Has(S.OpenOfLo(n), S.OpenOfHi(n), cell), ((S.Cand[cell] >> n) & 1u) != 0)
                << "cell " << cell << " number " << n + 1;
        }
    }
    ASSERT_EQ(S.Open, open);
}

// No naked single and no hidden single is left.
void ExpectNoSingleLeft(const TState& S) {
    for (std::size_t cell = 0; cell < 81; ++cell) {
        if (S.Value[cell] == 0) {
            ASSERT_GE(std::popcount(static_cast<unsigned>(S.Cand[cell])), 2) << "cell " << cell;
        }
    }
    for (std::size_t u = 0; u < 27; ++u) {
        for (int n = 1; n <= 9; ++n) {
            if ((S.Placed[u] & cvsearch::Bit(n)) != 0) {
                continue;
            }
            int places = 0;
            for (const std::uint8_t cell : Tables.Units[u]) {
                places += (S.Cand[cell] & cvsearch::Bit(n)) != 0 ? 1 : 0;
            }
            ASSERT_GE(places, 2) << "unit " << u << " number " << n;
        }
    }
}

int FirstFewest(const TState& S) {
    int best = -1;
    int fewest = 10;
    for (std::size_t cell = 0; cell < 81; ++cell) {
        const int count = std::popcount(static_cast<unsigned>(S.Cand[cell]));
        if (S.Value[cell] == 0 && count > 0 && count < fewest) {
            fewest = count;
            best = static_cast<int>(cell);
        }
    }
    return best;
}

}  // namespace

// Down a search path: after every guess and its propagation the state is
// complete and consistent, and the guess cell is the plain scan's.
TEST(SearchState, PropagationLeavesNoSingleAndGuessesTheFirstFewest) {
    TCvRandom random(31);
    int guesses = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TCvGrid solution = RandomSolution(random);
        TState state;
        ASSERT_TRUE(state.Load(RandomClues(random, solution, 18 + random.Random(14))));
        while (state.Open > 0) {
            ExpectViewsInStep(state);
            ExpectNoSingleLeft(state);
            if (HasFailure()) {
                return;
            }
            const int cell = state.GuessCell();
            ASSERT_EQ(cell, FirstFewest(state));
            // Mostly the solution's number, sometimes another, which may
            // end in a contradiction.
            const auto index = static_cast<std::size_t>(cell);
            Mask cand = state.Cand[index];
            int number = solution[index];
            if (random.Random(4) == 0) {
                number = std::bit_width(static_cast<unsigned>(cand));
            }
            ++guesses;
            if (!state.Assign(cell, number) || !state.Propagate()) {
                break;
            }
        }
    }
    EXPECT_GT(guesses, 100);
}

// Unplacing a clue of a loaded (not yet settled) state, barred from a number
// or not, gives the candidates and sets that setting the smaller grid gives.
TEST(SearchState, UnplaceMatchesSettingTheSmallerGrid) {
    TCvRandom random(37);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TCvGrid solution = RandomSolution(random);
        TCvGrid clues = RandomClues(random, solution, 20 + random.Random(40));
        TState state;
        ASSERT_TRUE(state.Set(clues));
        for (std::size_t cell = 0; cell < 81; ++cell) {
            if (clues[cell] == 0 || random.Random(3) != 0) {
                continue;
            }
            const int number = clues[cell];
            std::uint64_t seenLo = 0;
            std::uint64_t seenHi = 0;
            for (std::size_t other = 0; other < 81; ++other) {
                if (other != cell && clues[other] == number) {
                    seenLo |= Tables.PeersLo[other];
                    seenHi |= Tables.PeersHi[other];
                }
            }
            clues[cell] = 0;
            // Barred from its own number, as the clue search asks.
            const bool barred = random.Random(2) == 0;
            TState fresh;
            const bool freshSound =
                fresh.Set(clues, barred ? static_cast<int>(cell) : -1, barred ? number : 0);
            TState trial = state;
            const bool trialSound =
                trial.Unplace(cell, barred ? cvsearch::Bit(number) : 0, seenLo, seenHi);
            ASSERT_EQ(trialSound, freshSound) << "cell " << cell;
            if (trialSound) {
                EXPECT_EQ(trial.Cand, fresh.Cand) << "cell " << cell;
                EXPECT_EQ(trial.Value, fresh.Value) << "cell " << cell;
                EXPECT_EQ(trial.Placed, fresh.Placed) << "cell " << cell;
                ExpectViewsInStep(trial);
                for (std::size_t n = 0; n < 9; ++n) {
                    EXPECT_EQ(trial.OpenOfLo(n), fresh.OpenOfLo(n)) << "number " << n + 1;
                    EXPECT_EQ(trial.OpenOfHi(n), fresh.OpenOfHi(n)) << "number " << n + 1;
                }
            }
            if (!barred && trialSound) {
                state = trial;  // go on from the smaller grid
            } else {
                clues[cell] = static_cast<std::uint8_t>(number);
            }
        }
    }
}
