// The generator's cell lists.
#include "CvCells.h"

#include <stdexcept>

namespace {

void CheckIndex(int Index, int Count) {
    if (Index < 0 || Index >= Count) {
        throw std::runtime_error("Cells: Index is out of range.");
    }
}

}  // namespace

TCvCell& TCvCells::AddCell(int Row, int Col, int Number) {
    return FItems.emplace_back(TCvCell{Row, Col, Number});
}

TCvCell& TCvCells::AddCopy(const TCvCell& Cell) {
    // Copy first: Cell may live in this very list and move when it grows.
    const TCvCell copy = Cell;
    return FItems.emplace_back(copy);
}

void TCvCells::DeleteCell(int Index) {
    CheckIndex(Index, Count());
    FItems.erase(FItems.begin() + Index);
}

const TCvCell& TCvCells::operator[](int Index) const {
    CheckIndex(Index, Count());
    return FItems[static_cast<std::size_t>(Index)];
}

TCvCell& TCvCells::operator[](int Index) {
    CheckIndex(Index, Count());
    return FItems[static_cast<std::size_t>(Index)];
}

TCvCell TCvCellsToTry::RemoveRandom() {
    if (Clues.Count() == 0) {
        throw std::runtime_error("No clue to remove");
    }
    FRandom.Randomize();
    const int i = FRandom.Random(Clues.Count());
    const TCvCell cell = Clues[i];
    Removed.AddCopy(cell);
    Clues.DeleteCell(i);
    return cell;
}

void TCvCellsToTry::UndoRemove() {
    if (Removed.Count() == 0) {
        return;
    }
    const int last = Removed.Count() - 1;
    Clues.AddCopy(Removed[last]);
    Removed.DeleteCell(last);
}
