// Placeholder: this area of the model is not built yet.
#include <stdexcept>

#include "CvSudoku.h"

void TCvSudokuBase::SaveToFile(const std::string&) { throw std::logic_error("not implemented"); }
void TCvSudokuBase::LoadFromFile(const std::string&) { throw std::logic_error("not implemented"); }
