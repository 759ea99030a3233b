// Bookkeeping of the puzzle generator: the cells that take part in the clue
// removal, and the stop request a generation can be cancelled with.
#pragma once

#include <stdexcept>
#include <vector>

#include "CvRandom.h"

// One cell of the clue removal, with its solution number.
class TCvCell {
public:
    int Row = 0;
    int Col = 0;
    int Number = 0;
};

// An ordered list of cells. Cells are held by value; a returned reference
// stays valid until the list changes.
class TCvCells {
public:
    TCvCell& AddCell(int Row, int Col, int Number) {
        return FItems.emplace_back(TCvCell{Row, Col, Number});
    }
    TCvCell& AddCopy(const TCvCell& Cell) {
        // Copy first: Cell may live in this very list and move when it grows.
        const TCvCell copy = Cell;
        return FItems.emplace_back(copy);
    }
    // Removes the cell at Index; raises "Cells: Index is out of range." when
    // there is none.
    void DeleteCell(int Index) {
        CheckIndex(Index);
        FItems.erase(FItems.begin() + Index);
    }
    void Clear() { FItems.clear(); }
    // Makes room for Count cells, so adding up to that many allocates nothing.
    void Reserve(int Count) { FItems.reserve(static_cast<std::size_t>(Count > 0 ? Count : 0)); }

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raise "Cells: Index is out of range." when there is no cell at Index.
    const TCvCell& operator[](int Index) const {
        CheckIndex(Index);
        return FItems[static_cast<std::size_t>(Index)];
    }
    TCvCell& operator[](int Index) {
        CheckIndex(Index);
        return FItems[static_cast<std::size_t>(Index)];
    }

private:
    // The generator's loop works these lists at every step, so the small
    // members are inline and only the error is raised out of line.
    void CheckIndex(int Index) const {
        if (Index < 0 || Index >= Count()) {
            RaiseIndexError();
        }
    }
    [[noreturn]] static void RaiseIndexError();

    std::vector<TCvCell> FItems;
};

// The two lists of the clue removal: the cells still standing as clues of the
// trial puzzle, and those taken out, in the order they were taken out.
class TCvCellsToTry {
public:
    // Random draws come from Random, which must outlive this object.
    explicit TCvCellsToTry(TCvRandom& Random) : FRandom(Random) {
        // A grid's cells, between the two lists.
        Clues.Reserve(81);
        Removed.Reserve(81);
    }

    void AddClue(int Row, int Col, int Number) { Clues.AddCell(Row, Col, Number); }
    void AddRemoved(int Row, int Col, int Number) { Removed.AddCell(Row, Col, Number); }
    int ClueCount() const { return Clues.Count(); }

    // Moves a clue picked at random to the end of Removed and returns it.
    // Raises "No clue to remove" when no clue is left.
    TCvCell RemoveRandom() {
        if (Clues.Count() == 0) {
            RaiseNoClue();
        }
        FRandom.Randomize();
        const int i = FRandom.Random(Clues.Count());
        const TCvCell cell = Clues[i];
        Removed.AddCopy(cell);
        Clues.DeleteCell(i);
        return cell;
    }
    // Puts the cell removed last back, at the end of Clues.
    void UndoRemove() {
        if (Removed.Count() == 0) {
            return;
        }
        const int last = Removed.Count() - 1;
        Clues.AddCopy(Removed[last]);
        Removed.DeleteCell(last);
    }

    TCvCells Removed;
    TCvCells Clues;

private:
    [[noreturn]] static void RaiseNoClue();

    TCvRandom& FRandom;
};

// Raised by Generate when its stop request has been set (see
// TCvSudokuBase::SetGenerateStop). It is a plain error like every generator
// failure; a caller that retries Generate should look at its stop request
// before it does.
class ECvGenerateStopped : public std::runtime_error {
public:
    ECvGenerateStopped() : std::runtime_error("Generation stopped") {}
};
