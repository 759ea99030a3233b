// Placeholder: this area of the model is not built yet.
#include <stdexcept>

#include "CvSudoku.h"

void TCvSudokuBase::SetNumber(int, int, int, std::uint8_t) { throw std::logic_error("not implemented"); }
bool TCvSudokuBase::IsInRow(int, int) const { throw std::logic_error("not implemented"); }
bool TCvSudokuBase::IsInCol(int, int) const { throw std::logic_error("not implemented"); }
bool TCvSudokuBase::IsInRegion(int, int, int) const { throw std::logic_error("not implemented"); }
void TCvSudokuBase::FillLast(int, int, std::uint8_t) { throw std::logic_error("not implemented"); }
void TCvSudokuBase::ToggleMark(int, int, int) { throw std::logic_error("not implemented"); }
void TCvSudokuBase::RemoveMark(int, int, int) { throw std::logic_error("not implemented"); }
