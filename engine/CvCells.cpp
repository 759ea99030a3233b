// The generator's cell lists.
#include "CvCells.h"

#include <stdexcept>

void TCvCells::RaiseIndexError() {
    throw std::runtime_error("Cells: Index is out of range.");
}

void TCvCellsToTry::RaiseNoClue() {
    throw std::runtime_error("No clue to remove");
}
