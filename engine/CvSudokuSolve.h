// The backtracking solver's snapshots.
//
// Solve keeps a stack of full grid snapshots, one per level of guessing.
// Item 0 is the puzzle as the logical solver left it; item k (k >= 1) is guess
// level k and holds the cell guessed at that level, whose possibles are tried
// from the largest down. A snapshot is a fresh model, so inside it the
// possibles are computed at the lowest assistance level, no rule is checked
// and no event is raised.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CvSudoku.h"

// What the fast logic of a snapshot ended with.
enum class TCvSnapshotState { Contradiction, Open, Solved };

// The cell to guess next (index 0..80, row by row) and its possibles.
struct TCvGuessChoice {
    int Index = -1;
    std::uint16_t Possibles = 0;
};

class TCvSolveItem : public TCvSudokuBase {
public:
    TCvSolveItem();
    ~TCvSolveItem() override;

    // Runs CalcPossibles and picks the first empty cell, in row order, with
    // the fewest possibles (a cell with nine is never picked).
    void ChooseGuessCell();
    // The next number to try (GuessCell's possibles from the largest down);
    // GuessIndex reaches -1 when every possible has been handed out.
    int NextGuess();

    // The same as SolveLogic on a snapshot, without exceptions: naked and
    // hidden singles until nothing follows. Contradiction when the grid turns
    // out to be contradictory: it breaks a rule, an empty cell has no
    // possible, or a unit has no place left for a number it lacks. These
    // tests see more than the possibles checks do, but only ever in grids
    // that have no valid completion, and a grid that has one always ends at
    // the same numbers whatever the order of the placements; so the search
    // takes exactly the same course as with SolveLogic. When the grid stays
    // open, Choice is the cell ChooseGuessCell would pick on it.
    TCvSnapshotState SolveLogicFast(TCvGuessChoice& Choice);
    // Takes Choice (made on this item's grid) as the guess cell.
    void SetGuessCell(const TCvGuessChoice& Choice);

    // A copy of the cell chosen for guessing, with its possibles at that moment.
    std::unique_ptr<TCvCellData> GuessCell;
    int GuessCol = 0;
    int GuessRow = 0;
    int GuessIndex = 0;

    // Forgets the guess, so that the list can reuse a deleted item for a
    // later level instead of allocating it anew.
    void ResetGuess();
};

// The snapshot stack. It owns its items.
class TCvSolveItems {
public:
    // The list starts as [base, level 1], both copies of Sudoku's cells.
    explicit TCvSolveItems(const TCvSudokuBase& Sudoku);
    ~TCvSolveItems();
    TCvSolveItems(const TCvSolveItems&) = delete;
    TCvSolveItems& operator=(const TCvSolveItems&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCvSolveItem& Items(int Index) { return *FItems.at(static_cast<std::size_t>(Index)); }
    TCvSolveItem& Last() { return *FItems.back(); }

    // Appends a new, empty item.
    TCvSolveItem& AddItem();
    // Raises "Solve Items: Index is out of range." outside 0..Count-1.
    void DeleteItem(int Index);
    // A new level holding a copy of the previous last item's grid.
    TCvSolveItem& Push();
    // Puts the last item's grid back to its parent's; its guess position stays.
    TCvSolveItem& ResetLast();
    // Goes back one level: the last-but-one item gets its parent's grid back
    // (keeping its guess position) and the last item goes. Raises
    // "No solution" when only the base and the first level are left.
    TCvSolveItem& Pop();

private:
    // A new or reused item with no guess; its grid is left as it was.
    TCvSolveItem& TakeItem();

    std::vector<std::unique_ptr<TCvSolveItem>> FItems;
    std::vector<std::unique_ptr<TCvSolveItem>> FSpare;  // deleted items kept for reuse
};

// How Solve runs the logic inside its snapshots: Fast uses the non-throwing
// path above (what Solve does); Literal runs SolveLogic and ChooseGuessCell
// with their exceptions as control flow. Both give the same result; Literal
// exists so that tests can show it.
enum class TCvSnapshotLogic { Fast, Literal };

void SolveBacktracking(TCvSudokuBase& Sudoku, TCvSnapshotLogic Logic);

// True when some row, column or region holds a number twice.
bool BreaksRule(const TCvSudokuBase& Sudoku);
