// The puzzle generator.
//
// Generate works in two stages. First it completes a random seed row into a
// full solution and reveals the cells that break the grid's swappable
// rectangles (an a-b / b-a rectangle is the classic way for a puzzle to get a
// second solution); a grid that needs more than 13 of them is drawn again.
// Then it takes clues out one at a time, at random, from a trial puzzle, and
// keeps a removal only when the trial can still be solved completely: by the
// logical solver below the very hard level, and at the very hard level by the
// backtracking solver together with a count that proves the solution unique.
//
// Trials dominate the run time. When nothing watches the solving (no
// OnNumberDiscovered handler), a trial is decided on a plain grid by the fast
// routines of CvSolutionCount, which give the same answer as the model's
// solvers on a sound trial; the model's own solver then runs on the accepted
// last trial only, so the puzzle ends in exactly the state a full run leaves.
#include <stdexcept>
#include <string>

#include "CvCells.h"
#include "CvSolutionCount.h"
#include "CvSudoku.h"

namespace {

constexpr int MaxRectangleCells = 13;
constexpr int TrialBudget = 150;

TCvGrid GridOf(const TCvCells& Cells) {
    TCvGrid grid{};
    for (int i = 0; i < Cells.Count(); ++i) {
        const TCvCell& cell = Cells[i];
        grid[static_cast<std::size_t>((cell.Row - 1) * 9 + cell.Col - 1)] =
            static_cast<std::uint8_t>(cell.Number);
    }
    return grid;
}

}  // namespace

void TCvSudokuBase::FindRectangles() {
    for (TCvCellData& cell : FCells) {
        cell.RectCount = 0;
        cell.RectCells.clear();
    }
    // Corners A = (i, j), B = (k, j), C = (k, l), D = (i, l). Each corner
    // records the codes Row * 10 + Col of the other three, always in the
    // order (i, j), (k, j), (i, l), (k, l).
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 8; ++j) {
            const TCvCellData& a = GetCell(i, j);
            if (a.Number != 0) {
                continue;
            }
            for (int k = i + 1; k <= 9; ++k) {
                const TCvCellData& b = GetCell(k, j);
                for (int l = j + 1; l <= 9; ++l) {
                    const TCvCellData& c = GetCell(k, l);
                    const TCvCellData& d = GetCell(i, l);
                    if (c.Number != 0 || a.Solution != c.Solution || b.Solution != d.Solution) {
                        continue;
                    }
                    const int codes[4] = {i * 10 + j, k * 10 + j, i * 10 + l, k * 10 + l};
                    const int corners[4][2] = {{i, j}, {k, j}, {k, l}, {i, l}};
                    for (const auto& corner : corners) {
                        TCvCellData& cell = GetCell(corner[0], corner[1]);
                        const int own = corner[0] * 10 + corner[1];
                        ++cell.RectCount;
                        for (const int code : codes) {
                            if (code != own) {
                                cell.RectCells.push_back(code);
                            }
                        }
                    }
                }
            }
        }
    }
}

void TCvSudokuBase::Generate() {
    const auto checkStop = [this] {
        if (FGenerateStop.stop_requested()) {
            throw ECvGenerateStopped();
        }
    };

    FRandom.Randomize();

    // First stage: a full solution whose rectangles are broken by at most
    // MaxRectangleCells revealed cells.
    for (;;) {
        checkStop();
        int revealed = 0;
        ClearCells();
        const int row = FRandom.Random(9) + 1;
        for (int n = 1; n <= 9; ++n) {
            const int col = FRandom.Random(9) + 1;
            SetNumber(row, col, n, 1);
        }
        Solve();
        TCvGrid solution{};
        for (std::size_t i = 0; i < FCells.size(); ++i) {
            solution[i] = static_cast<std::uint8_t>(FCells[i].Number);
        }
        // The backtracking solver does not notice two equal numbers in one
        // region, so a seed row that filling made contradictory could end in
        // a broken grid. Such a grid must never become a puzzle.
        if (EmptyCount() != 0 || CvGridBreaksRule(solution)) {
            continue;
        }
        for (TCvCellData& cell : FCells) {
            cell.Origin = 2;
        }
        StoreSolution();

        while (revealed <= MaxRectangleCells) {
            FindRectangles();
            TCvCellData* best = nullptr;
            for (TCvCellData& cell : FCells) {
                if (cell.Number == 0 && !cell.RectCells.empty() &&
                    (best == nullptr || cell.RectCells.size() > best->RectCells.size())) {
                    best = &cell;
                }
            }
            if (best == nullptr) {
                break;
            }
            Reveal(best->Row, best->Col);
            ++revealed;
        }
        if (revealed <= MaxRectangleCells) {
            break;
        }
    }

    // Second stage: clue removal.
    const int limit = FClueTarget - FRandom.Random(3) + 1;
    TCvCellsToTry cells(FRandom);
    for (const TCvCellData& cell : FCells) {
        if (cell.Number != 0) {
            cells.AddRemoved(cell.Row, cell.Col, cell.Solution);
        } else {
            cells.AddClue(cell.Row, cell.Col, cell.Solution);
        }
    }

    const bool veryHard = FDifficultyLevel >= dlVeryHard;
    // The fast trial decides exactly what the model's solver would only when
    // no handler watches the solving and the candidate computation is plain
    // exclusion (levels 1 to 3 add eliminations of their own).
    const bool fastTrials = !FOnNumberDiscovered && (veryHard || FAssistanceLevel == dlVeryEasy ||
                                                     FAssistanceLevel >= dlVeryHard);

    const auto setTrial = [this, &cells] {
        ClearCells();
        for (int i = 0; i < cells.Clues.Count(); ++i) {
            const TCvCell& clue = cells.Clues[i];
            GetCell(clue.Row, clue.Col).Number = clue.Number;
        }
    };
    // Solves the trial on the model; true when it is complete and unique.
    const auto solveTrial = [&]() {
        setTrial();
        if (veryHard) {
            if (CvCountSolutions(GridOf(cells.Clues)) != 1) {
                return false;
            }
            Solve();
        } else {
            SolveLogic();
        }
        return EmptyCount() == 0;
    };

    try {
        int trials = 0;
        bool completed = false;
        do {
            ++trials;
            checkStop();
            cells.RemoveRandom();
            if (fastTrials) {
                const TCvGrid grid = GridOf(cells.Clues);
                completed = veryHard ? CvCountSolutions(grid) == 1 : CvSolvesBySingles(grid);
                // The model's solver settles the trial that would end the
                // removal, so the puzzle is left as a full run leaves it.
                if (completed && cells.ClueCount() < limit) {
                    completed = solveTrial();
                }
            } else {
                completed = solveTrial();
            }
            if (!completed) {
                cells.UndoRemove();
            }
            if (trials > TrialBudget) {
                if (fastTrials) {
                    setTrial();  // leave the grid of the failing trial
                }
                throw std::runtime_error("Cannot generate puzzle");
            }
        } while (!(cells.ClueCount() < limit && completed));

        for (int i = 0; i < cells.Clues.Count(); ++i) {
            const TCvCell& clue = cells.Clues[i];
            TCvCellData& cell = GetCell(clue.Row, clue.Col);
            cell.Number = clue.Number;
            cell.Origin = 0;
        }
        std::string title;
        for (int i = 0; i < cells.Clues.Count() && i < 8; ++i) {
            title += std::to_string(cells.Clues[i].Number);
        }
        FPuzzleTitle = title;
    } catch (...) {
        FState = ssUserSolution;
        throw;
    }
    FState = ssUserSolution;
    StoreSolution();
}
