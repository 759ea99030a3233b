// Placeholder: this area of the model is not built yet.
#include <stdexcept>

#include "CvSudoku.h"

void TCvSudokuBase::Generate() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::FindRectangles() { throw std::logic_error("not implemented"); }
