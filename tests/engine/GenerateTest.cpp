// The generator and its helpers: the random source, the clue lists, the
// solution counter, the rectangle search and Generate itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <stop_token>

#include "CvCells.h"
#include "CvRandom.h"
#include "CvSolutionCount.h"
#include "CvSudoku.h"
#include "RandomGrid.h"

namespace {

// A puzzle that naked and hidden singles solve, and its solution.
const char* const SinglesPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char* const SinglesSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// A puzzle with one solution that singles alone cannot finish.
const char* const HardPuzzle =
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";

TCvGrid Grid(const std::string& Text) {
    TCvGrid grid{};
    for (std::size_t i = 0; i < 81; ++i) {
        grid[i] = Text[i] == '.' ? 0 : static_cast<std::uint8_t>(Text[i] - '0');
    }
    return grid;
}

std::size_t At(int Row, int Col) {
    return static_cast<std::size_t>((Row - 1) * 9 + Col - 1);
}

// The first a-b / b-a rectangle of a full grid, as {i, j, k, l}. Its numbers
// can be swapped without breaking a rule when it spans two regions only.
std::array<int, 4> FirstRectangle(const TCvGrid& Full, bool TwoRegions = false) {
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 8; ++j) {
            for (int k = i + 1; k <= 9; ++k) {
                for (int l = j + 1; l <= 9; ++l) {
                    const bool twoRegions =
                        (i - 1) / 3 == (k - 1) / 3 || (j - 1) / 3 == (l - 1) / 3;
                    if (Full[At(i, j)] == Full[At(k, l)] && Full[At(k, j)] == Full[At(i, l)] &&
                        (twoRegions || !TwoRegions)) {
                        return {i, j, k, l};
                    }
                }
            }
        }
    }
    throw std::logic_error("no rectangle");
}

TEST(Random, FixedSeedRepeatsAndStaysInRange) {
    TCvRandom a(42);
    TCvRandom b(42);
    std::array<int, 9> counts{};
    for (int i = 0; i < 9000; ++i) {
        const int value = a.Random(9);
        ASSERT_EQ(value, b.Random(9));
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 9);
        ++counts[static_cast<std::size_t>(value)];
    }
    for (const int count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
    // Draws over changing ranges are the plain rejection draws of Next,
    // whichever range came before.
    TCvRandom reference(42);
    a.SetSeed(42);
    for (int i = 0; i < 2000; ++i) {
        const int n = i % 7 < 3 ? 81 : 2 + (i * 13) % 80;
        const auto range = static_cast<std::uint64_t>(n);
        std::uint64_t value = reference.Next();
        while (value >= UINT64_MAX - UINT64_MAX % range) {
            value = reference.Next();
        }
        ASSERT_EQ(a.Random(n), static_cast<int>(value % range)) << "draw " << i;
    }
    b.SetSeed(42);
    a.SetSeed(42);
    // Re-seeding from the clock leaves a fixed source alone.
    a.Randomize();
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_EQ(a.Random(1), 0);
    EXPECT_EQ(a.Random(0), 0);
}

TEST(Random, ClockSeededSourcesDiffer) {
    TCvRandom a;
    TCvRandom b;
    EXPECT_FALSE(a.Fixed());
    EXPECT_NE(a.Next(), b.Next());
}

TEST(CellsToTry, RemoveRandomAndUndoRemoveKeepTheirOrder) {
    TCvRandom random(7);
    TCvCellsToTry cells(random);
    for (int c = 1; c <= 9; ++c) {
        cells.AddClue(1, c, 10 - c);
    }
    cells.AddRemoved(2, 2, 5);

    const TCvCell taken = cells.RemoveRandom();
    EXPECT_EQ(cells.ClueCount(), 8);
    ASSERT_EQ(cells.Removed.Count(), 2);
    EXPECT_EQ(cells.Removed[1].Col, taken.Col);
    EXPECT_EQ(taken.Number, 10 - taken.Col);
    for (int i = 0; i < cells.ClueCount(); ++i) {
        EXPECT_NE(cells.Clues[i].Col, taken.Col);
    }

    cells.UndoRemove();
    EXPECT_EQ(cells.ClueCount(), 9);
    EXPECT_EQ(cells.Removed.Count(), 1);
    EXPECT_EQ(cells.Clues[8].Col, taken.Col);  // back at the end
    EXPECT_EQ(cells.Clues[8].Number, taken.Number);

    try {
        cells.Clues.DeleteCell(9);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cells: Index is out of range.");
    }
}

TEST(CellsToTry, EveryClueCanBeDrawn) {
    TCvRandom random(3);
    std::set<int> drawn;
    for (int round = 0; round < 200; ++round) {
        TCvCellsToTry cells(random);
        for (int c = 1; c <= 5; ++c) {
            cells.AddClue(1, c, c);
        }
        drawn.insert(cells.RemoveRandom().Col);
    }
    EXPECT_EQ(drawn.size(), 5u);
}

TEST(SolutionCount, CountsUpToTheLimit) {
    const TCvGrid solution = Grid(SinglesSolution);
    TCvGrid twoWays = solution;
    const auto [i, j, k, l] = FirstRectangle(solution, true);
    for (const auto& [r, c] : {std::pair{i, j}, {k, j}, {k, l}, {i, l}}) {
        twoWays[At(r, c)] = 0;
    }
    TCvGrid broken = Grid(SinglesPuzzle);
    broken[At(1, 3)] = 5;  // a second 5 in row 1
    // Sound by the rules but without solution: row 1 leaves (1,3) only 4
    // and (1,4) only 4, since every other number stands in their columns.
    TCvGrid noSolution = Grid(SinglesPuzzle);
    noSolution[At(1, 9)] = 4;

    struct Case {
        const char* Name;
        TCvGrid Grid;
        int Limit;
        int Expected;
    };
    const Case cases[] = {
        {"unique", Grid(SinglesPuzzle), 2, 1},
        {"hard unique", Grid(HardPuzzle), 2, 1},
        {"full", solution, 2, 1},
        {"rectangle open", twoWays, 2, 2},
        {"rectangle open, limit 5", twoWays, 5, 2},
        {"empty grid stops at limit", TCvGrid{}, 3, 3},
        {"breaks a rule", broken, 2, 0},
        {"no solution", noSolution, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CvCountSolutions(c.Grid, c.Limit), c.Expected) << c.Name;
        // The clue search counts the same from its loaded clues.
        TCvClueSearch search;
        if (search.Load(c.Grid)) {
            EXPECT_EQ(search.CountSolutions(c.Limit), c.Expected) << c.Name << ", clue search";
        } else {
            EXPECT_EQ(c.Expected, 0) << c.Name << ", clue search";
        }
    }

    TCvGrid found{};
    ASSERT_EQ(CvCountSolutions(Grid(SinglesPuzzle), 2, &found), 1);
    EXPECT_EQ(found, solution);
    EXPECT_TRUE(CvGridBreaksRule(broken));
    EXPECT_FALSE(CvGridBreaksRule(noSolution));
}

TEST(SolutionCount, SinglesDecideLikeTheLogicalSolverAtLevelZero) {
    EXPECT_TRUE(CvSolvesBySingles(Grid(SinglesPuzzle)));
    EXPECT_TRUE(CvSolvesBySingles(Grid(SinglesSolution)));
    EXPECT_FALSE(CvSolvesBySingles(Grid(HardPuzzle)));
    EXPECT_FALSE(CvSolvesBySingles(TCvGrid{}));
}

TEST(Generator, FindRectanglesRecordsTheFourCorners) {
    const TCvGrid solution = Grid(SinglesSolution);
    const auto [i, j, k, l] = FirstRectangle(solution);
    TCvSudoku sudoku;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            TCvCellData& cell = sudoku.GetCell(r, c);
            cell.Solution = solution[At(r, c)];
            cell.Number = cell.Solution;
            cell.RectCells = {99};  // stale bookkeeping is thrown away
            cell.RectCount = 5;
        }
    }
    // Only A and C need to be empty; B and D may hold their numbers.
    sudoku.GetCell(i, j).Number = 0;
    sudoku.GetCell(k, l).Number = 0;
    sudoku.FindRectangles();

    const int a = i * 10 + j;
    const int b = k * 10 + j;
    const int c = k * 10 + l;
    const int d = i * 10 + l;
    for (int r = 1; r <= 9; ++r) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = sudoku.GetCell(r, col);
            const int code = r * 10 + col;
            const bool corner = code == a || code == b || code == c || code == d;
            EXPECT_EQ(cell.RectCount, corner ? 1 : 0) << code;
            EXPECT_EQ(cell.RectCells.size(), corner ? 3u : 0u) << code;
        }
    }
    // The other corners, in the order (i, j), (k, j), (i, l), (k, l).
    EXPECT_EQ(sudoku.GetCell(i, j).RectCells, (std::vector<std::int32_t>{b, d, c}));
    EXPECT_EQ(sudoku.GetCell(k, j).RectCells, (std::vector<std::int32_t>{a, d, c}));
    EXPECT_EQ(sudoku.GetCell(k, l).RectCells, (std::vector<std::int32_t>{a, b, d}));
    EXPECT_EQ(sudoku.GetCell(i, l).RectCells, (std::vector<std::int32_t>{a, b, c}));

    // With every cell empty, each corner gains three codes per rectangle.
    for (int r = 1; r <= 9; ++r) {
        for (int col = 1; col <= 9; ++col) {
            sudoku.GetCell(r, col).Number = 0;
        }
    }
    sudoku.FindRectangles();
    for (int r = 1; r <= 9; ++r) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = sudoku.GetCell(r, col);
            EXPECT_EQ(cell.RectCells.size(), 3u * static_cast<std::size_t>(cell.RectCount));
        }
    }
}

// --- Generate ------------------------------------------------------------------

// Generate retried until it succeeds, as its callers do.
void GenerateUntilDone(TCvSudokuBase& Sudoku) {
    for (int attempt = 0; attempt < 10000; ++attempt) {
        try {
            Sudoku.Generate();
            return;
        } catch (const std::runtime_error&) {
        }
    }
    FAIL() << "Generate never succeeded";
}

TCvGrid NumbersOf(const TCvSudokuBase& Sudoku) {
    TCvGrid grid{};
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            grid[At(r, c)] = static_cast<std::uint8_t>(Sudoku.GetCell(r, c).Number);
        }
    }
    return grid;
}

// Checks everything a finished generation promises; Puzzles of the levels
// below very hard must also yield to the logical solver at Assistance.
void ExpectSoundPuzzle(const TCvSudokuBase& Sudoku, TCvDifficulty Assistance) {
    const TCvGrid puzzle = NumbersOf(Sudoku);
    TCvGrid solution{};
    ASSERT_EQ(CvCountSolutions(puzzle, 2, &solution), 1) << "not exactly one solution";
    int clues = 0;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = Sudoku.GetCell(r, c);
            EXPECT_EQ(cell.Solution, solution[At(r, c)]);
            EXPECT_EQ(cell.Origin, cell.Number != 0 ? TCvOrigin::Given : TCvOrigin::Program);
            // Revealed cells broke every rectangle of the solution, so the
            // rectangle search left nothing behind.
            EXPECT_EQ(cell.RectCount, 0);
            EXPECT_TRUE(cell.RectCells.empty());
            clues += cell.Number != 0 ? 1 : 0;
        }
    }
    const int target = Sudoku.ClueTarget();
    EXPECT_GE(clues, target - 2);
    EXPECT_LE(clues, target);
    EXPECT_EQ(Sudoku.EmptyCount(), 81 - clues);
    EXPECT_EQ(Sudoku.State(), ssUserSolution);
    const std::string& title = Sudoku.PuzzleTitle();
    EXPECT_EQ(title.size(), 8u);
    EXPECT_TRUE(std::all_of(title.begin(), title.end(), [](char ch) {
        return ch >= '1' && ch <= '9';
    })) << title;

    if (Sudoku.DifficultyLevel() < dlVeryHard) {
        TCvSudoku check;
        check.SetAssistanceLevel(Assistance);
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                check.GetCell(r, c).Number = Sudoku.GetCell(r, c).Number;
            }
        }
        check.SolveLogic();
        EXPECT_EQ(check.EmptyCount(), 0) << "logic alone does not finish the puzzle";
    }
}

TEST(Generate, EveryLevelGivesItsCluesAndOneSolution) {
    for (int level = dlVeryEasy; level <= dlVeryHard; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        TCvSudoku sudoku;
        sudoku.SetDifficultyLevel(static_cast<TCvDifficulty>(level));
        sudoku.RandomSource().SetSeed(1000 + static_cast<std::uint64_t>(level));
        for (int n = 0; n < 8; ++n) {
            GenerateUntilDone(sudoku);
            ExpectSoundPuzzle(sudoku, dlVeryEasy);
        }
    }
}

// TryGenerate is Generate without the exception for a failed attempt: from
// one seed the two see the same outcomes and leave the same models.
TEST(Generate, TryGenerateFailsWhereGenerateRaises) {
    const auto outcome = [](const auto& Attempt) -> std::string {
        try {
            return Attempt() ? "done" : "Cannot generate puzzle";
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    TCvSudoku raising;
    TCvSudoku trying;
    for (TCvSudoku* sudoku : {&raising, &trying}) {
        sudoku->SetDifficultyLevel(dlVeryHard);
        sudoku->RandomSource().SetSeed(5);
    }
    int failures = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        const std::string raised = outcome([&] {
            raising.Generate();
            return true;
        });
        ASSERT_EQ(outcome([&] { return trying.TryGenerate(); }), raised);
        EXPECT_EQ(NumbersOf(trying), NumbersOf(raising));
        EXPECT_EQ(trying.Givens(), raising.Givens());
        failures += static_cast<int>(raised != "done");
    }
    EXPECT_GT(failures, 0);
}

TEST(Generate, AFixedSeedRepeatsTheGeneration) {
    TCvSudoku a;
    TCvSudoku b;
    a.RandomSource().SetSeed(77);
    b.RandomSource().SetSeed(77);
    GenerateUntilDone(a);
    GenerateUntilDone(b);
    EXPECT_EQ(NumbersOf(a), NumbersOf(b));
    EXPECT_EQ(a.PuzzleTitle(), b.PuzzleTitle());
    GenerateUntilDone(a);
    EXPECT_NE(NumbersOf(a), NumbersOf(b));
}

// A handler that watches the solving makes every trial run on the model's
// own solvers, and higher assistance levels let the puzzles need the
// eliminations of those levels: both give sound puzzles too.
TEST(Generate, WatchedAndAssistedGenerationsAreSound) {
    struct Case {
        TCvDifficulty Level;
        TCvDifficulty Assistance;
        bool Watched;
    };
    const Case cases[] = {
        {dlMedium, dlVeryEasy, true},
        {dlVeryHard, dlVeryEasy, true},
        {dlHard, dlMedium, false},
        {dlVeryHard, dlHard, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Level) + "/" + std::to_string(c.Assistance));
        TCvSudoku sudoku;
        sudoku.SetDifficultyLevel(c.Level);
        sudoku.SetAssistanceLevel(c.Assistance);
        sudoku.RandomSource().SetSeed(5);
        int events = 0;
        if (c.Watched) {
            sudoku.SetOnNumberDiscovered([&events](int, int, int, bool&) { ++events; });
        }
        GenerateUntilDone(sudoku);
        ExpectSoundPuzzle(sudoku, c.Assistance);
        EXPECT_EQ(events > 0, c.Watched);
    }
}

// The generator works its seed rows out on plain numbers and places a row in
// the model only for a grid it keeps. With rule checks on, a row that
// FillLast completed early refuses its next number: Generate must then fail
// as the model's own moves fail, leave the row as they leave it, and have
// drawn exactly the numbers they would have drawn.
TEST(Generate, ARefusedSeedRowFailsAsTheModelsMovesDo) {
    int refused = 0;
    for (std::uint64_t seed = 1; seed <= 3000 && refused < 4; ++seed) {
        // The first seed row, placed by the model's moves.
        TCvRandom draws(seed);
        TCvSudoku reference;
        reference.SetEnableAssistance(true);
        const int row = draws.Random(9) + 1;
        std::string error;
        for (int n = 1; n <= 9 && error.empty(); ++n) {
            try {
                reference.SetNumber(row, draws.Random(9) + 1, n, TCvOrigin::Player);
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        if (error.empty()) {
            continue;
        }
        ++refused;
        SCOPED_TRACE("seed " + std::to_string(seed));
        TCvSudoku sudoku;
        sudoku.SetEnableAssistance(true);
        sudoku.RandomSource().SetSeed(seed);
        try {
            sudoku.Generate();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), error);
        }
        EXPECT_EQ(NumbersOf(sudoku), NumbersOf(reference));
        EXPECT_EQ(sudoku.RandomSource().Next(), draws.Next());
    }
    EXPECT_EQ(refused, 4);
}

// A model holding the numbers of Grid.
void LoadNumbers(TCvSudokuBase& Model, const TCvGrid& Grid) {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            Model.GetCell(r, c).Number = Grid[At(r, c)];
        }
    }
}

// The numbers the model's backtracking solver leaves on Grid.
TCvGrid SolvedByModel(const TCvGrid& Grid) {
    TCvSudoku model;
    LoadNumbers(model, Grid);
    model.Solve();
    return NumbersOf(model);
}

// The solver-order search first follows its first path on one state. This
// puzzle meets a contradiction on that path, so the search proper must take
// over and still end at the model's solution.
TEST(SolutionCount, SolverOrderGetsPastAContradictionOnItsFirstPath) {
    const TCvGrid puzzle = Grid(HardPuzzle);
    TCvGrid fast{};
    ASSERT_TRUE(CvSolveInSolverOrder(puzzle, fast));
    EXPECT_EQ(SolvedByModel(puzzle), fast);
}

// The fast searches stand in for the model's solvers; they must decide
// exactly as those do.
TEST(Generate, FastSearchesAgreeWithTheModelsSolvers) {
    TCvRandom random(11);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A seed row as the generator draws it.
        TCvGrid seed{};
        const int row = random.Random(9);
        for (int n = 1; n <= 9; ++n) {
            seed[static_cast<std::size_t>(row * 9 + random.Random(9))] =
                static_cast<std::uint8_t>(n);
        }
        TCvGrid fast{};
        ASSERT_TRUE(CvSolveInSolverOrder(seed, fast));
        ASSERT_EQ(SolvedByModel(seed), fast);

        // Trials taken from that solution: singles decide like SolveLogic.
        TCvGrid trial = fast;
        const int keep = 22 + random.Random(20);
        for (std::size_t i = 0; i < 81; ++i) {
            if (random.Random(81) >= keep) {
                trial[i] = 0;
            }
        }
        TCvSudoku logic;
        LoadNumbers(logic, trial);
        logic.SolveLogic();
        EXPECT_EQ(CvSolvesBySingles(trial), logic.EmptyCount() == 0);

        // On a unique trial, "another number fits the emptied cell" is
        // "two solutions".
        if (CvCountSolutions(trial) == 1) {
            for (std::size_t i = 0; i < 81; ++i) {
                if (trial[i] != 0) {
                    TCvGrid less = trial;
                    less[i] = 0;
                    const int r = static_cast<int>(i) / 9 + 1;
                    const int c = static_cast<int>(i) % 9 + 1;
                    EXPECT_EQ(CvOtherSolutionExists(less, r, c, trial[i]),
                              CvCountSolutions(less) == 2);
                    if (CvForcedBySingle(less, r, c, trial[i])) {
                        EXPECT_EQ(CvCountSolutions(less), 1);
                    }
                }
            }
            // A removal run as the generator makes it: the kept clues follow
            // every removal that stays. Told the solution, the search only
            // looks in another order and must answer the same.
            TCvClueSearch search;
            ASSERT_TRUE(search.Load(trial));
            TCvClueSearch hinted;
            ASSERT_TRUE(hinted.Load(trial, &fast));
            TCvGrid clues = trial;
            for (std::size_t i = 0; i < 81; ++i) {
                const int cell = static_cast<int>(i);
                if (clues[i] == 0) {
                    EXPECT_FALSE(search.OtherSolutionExists(cell));
                    EXPECT_FALSE(hinted.OtherSolutionExists(cell));
                    EXPECT_FALSE(search.ForcedBySingle(cell));
                    continue;
                }
                TCvGrid less = clues;
                less[i] = 0;
                const bool other = CvCountSolutions(less) == 2;
                EXPECT_EQ(search.OtherSolutionExists(cell), other) << "cell " << i;
                EXPECT_EQ(hinted.OtherSolutionExists(cell), other) << "cell " << i;
                EXPECT_EQ(search.ForcedBySingle(cell),
                          CvForcedBySingle(less, cell / 9 + 1, cell % 9 + 1, clues[i]))
                    << "cell " << i;
                if (!other) {
                    search.Remove(cell);
                    hinted.Remove(cell);
                    clues = less;
                }
            }
        }
    }
}

// A clue set that leaves a two-number swap without a clue has a second
// solution: whenever the swap sets say so, a count must find two. And they
// must say so for the plainest case, all cells of the two numbers empty.
TEST(SwapSets, AnUncoveredSwapMeansASecondSolution) {
    TCvRandom random(23);
    int said = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TCvGrid solution = RandomSolution(random);
        TCvSwapSets sets(solution);

        // Two numbers gone from the grid: every cell of either is uncovered.
        const int a = 1 + random.Random(9);
        const int b = 1 + (a + random.Random(8)) % 9;
        TCvGrid without = solution;
        for (std::uint8_t& n : without) {
            if (n == a || n == b) {
                n = 0;
            }
        }
        sets.Load(without);
        for (std::size_t i = 0; i < 81; ++i) {
            if (solution[i] == a || solution[i] == b) {
                EXPECT_TRUE(sets.Uncovered(static_cast<int>(i))) << "cell " << i;
            }
        }

        TCvGrid clues = solution;
        const int keep = 24 + random.Random(30);
        for (std::size_t i = 0; i < 81; ++i) {
            if (random.Random(81) >= keep) {
                clues[i] = 0;
            }
        }
        sets.Load(clues);
        for (std::size_t i = 0; i < 81; ++i) {
            if (clues[i] != 0 && sets.Uncovered(static_cast<int>(i))) {
                ++said;
                TCvGrid less = clues;
                less[i] = 0;
                EXPECT_EQ(CvCountSolutions(less), 2) << "cell " << i;
            }
        }
    }
    EXPECT_GT(said, 0);
}

// Taking clues out one by one answers as loading the clues left does.
TEST(SwapSets, FollowTheCluesTakenOut) {
    TCvRandom random(31);
    for (int round = 0; round < 20; ++round) {
        const TCvGrid solution = RandomSolution(random);
        TCvSwapSets followed(solution);
        TCvSwapSets loaded(solution);
        TCvGrid clues = solution;
        followed.Load(clues);
        for (int left = 81; left > 20; --left) {
            std::size_t cell = static_cast<std::size_t>(random.Random(81));
            while (clues[cell] == 0) {
                cell = (cell + 1) % 81;
            }
            clues[cell] = 0;
            followed.Remove(static_cast<int>(cell));
            loaded.Load(clues);
            for (int i = 0; i < 81; ++i) {
                ASSERT_EQ(followed.Uncovered(i), loaded.Uncovered(i))
                    << "round " << round << ", cell " << i << ", " << left - 1 << " clues";
            }
        }
    }
}

// Two rows of a band that hold the same numbers in some columns can swap
// them there (and so can two columns of a stack): with those cells empty the
// grid has a second solution, and the swap sets say so for each of them,
// also where the swap moves more than two numbers.
TEST(SwapSets, LineSwapsNeedAClue) {
    TCvRandom random(41);
    int longCycles = 0;
    for (int round = 0; round < 30; ++round) {
        const TCvGrid solution = RandomSolution(random);
        TCvSwapSets sets(solution);
        for (const bool columns : {false, true}) {
            // Lines 0 and 1 of the first band (stack): the cycle through
            // position 0 of the map from a position to where line 0 holds
            // line 1's number.
            const auto cellAt = [columns](std::size_t Line, std::size_t K) {
                return columns ? K * 9 + Line : Line * 9 + K;
            };
            std::vector<std::size_t> cycle;
            std::size_t k = 0;
            do {
                cycle.push_back(k);
                std::size_t next = 0;
                while (solution[cellAt(0, next)] != solution[cellAt(1, k)]) {
                    ++next;
                }
                k = next;
            } while (k != 0);
            longCycles += cycle.size() >= 3;
            TCvGrid clues = solution;
            for (const std::size_t at : cycle) {
                clues[cellAt(0, at)] = 0;
                clues[cellAt(1, at)] = 0;
            }
            EXPECT_EQ(CvCountSolutions(clues), 2);
            sets.Load(clues);
            for (const std::size_t at : cycle) {
                for (const std::size_t line : {0u, 1u}) {
                    EXPECT_TRUE(sets.Uncovered(static_cast<int>(cellAt(line, at))))
                        << (columns ? "column " : "row ") << line << ", position " << at;
                }
            }
        }
    }
    EXPECT_GT(longCycles, 0);
}

// A grid that breaks a rule has no swap sets to speak of: the maps they are
// built from are not one to one there, and a cycle along them might never
// close. Such a grid is answered with "nothing known", and at once.
TEST(SwapSets, SayNothingForAGridThatBreaksARule) {
    TCvRandom random(5);
    TCvGrid broken = RandomSolution(random);
    std::swap(broken[0], broken[10]);  // two cells of one region, different rows and columns
    TCvGrid empty{};
    for (const TCvGrid& grid : {broken, empty}) {
        TCvSwapSets sets(grid);
        sets.Load(TCvGrid{});
        for (int cell = 0; cell < 81; ++cell) {
            EXPECT_FALSE(sets.Uncovered(cell)) << "cell " << cell;
        }
    }
}

TEST(Generate, AStopRequestEndsIt) {
    TCvSudoku sudoku;
    std::stop_source stop;
    sudoku.SetGenerateStop(stop.get_token());
    stop.request_stop();
    EXPECT_THROW(sudoku.Generate(), ECvGenerateStopped);
}

}  // namespace
