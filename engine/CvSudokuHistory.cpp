// Placeholder: this area of the model is not built yet.
#include <stdexcept>

#include "CvSudoku.h"

void TCvSudokuBase::Undo() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::Redo() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::Restart() { throw std::logic_error("not implemented"); }
bool TCvSudokuBase::CheckSolution() const { throw std::logic_error("not implemented"); }
