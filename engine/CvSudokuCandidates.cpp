// Placeholder: this area of the model is not built yet.
#include <stdexcept>

#include "CvSudoku.h"

void TCvSudokuBase::CalcPossibles() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::ExcludeByLockedSets(int) { throw std::logic_error("not implemented"); }
void TCvSudokuBase::ExcludeByRowCol() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::CheckDuplicatedPossibles() { throw std::logic_error("not implemented"); }
void TCvSudokuBase::UpdateMarks() { throw std::logic_error("not implemented"); }
