// Placeholder: this area of the model is not built yet.
#include <stdexcept>

#include "CvSudoku.h"

void TCvSudokuBase::Solve() { throw std::logic_error("not implemented"); }
