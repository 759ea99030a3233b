// Placeholder: this area of the model is not built yet.
#include <stdexcept>

#include "CvSudoku.h"

void TCvSudokuBase::SolveLogic() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::Hint() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::Reveal(int, int) { throw std::logic_error("not implemented"); }
int TCvSudokuBase::EmptyCount() const { throw std::logic_error("not implemented"); }
