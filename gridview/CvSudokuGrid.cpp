// Placeholder implementation: keeps the properties; drawing and input follow.
#include "CvSudokuGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

TCvSudokuGrid::TCvSudokuGrid(QWidget* AOwner)
    : QWidget(AOwner), FSudoku(std::make_unique<TCvSudoku>(this)) {
    setFixedSize(345, 345);
}

TCvSudokuGrid::~TCvSudokuGrid() = default;

void TCvSudokuGrid::SetSelectedCellColor(TBVColor Value) {
    FSelectedCellColor = Value;
    repaint();
}
void TCvSudokuGrid::SetBackgroundColor(TBVColor Value) { FBackgroundColor = Value; }
void TCvSudokuGrid::SetNumberColor(TBVColor Value) { FNumberColor = Value; }
void TCvSudokuGrid::SetCellSize(int Value) {
    FCellSize = Value;
    setFixedSize(9 * Value + 3, 9 * Value + 3);
}
void TCvSudokuGrid::SetInitColor(TBVColor Value) { FInitColor = Value; }
void TCvSudokuGrid::SetHintNumberColor(TBVColor Value) { FHintNumberColor = Value; }
void TCvSudokuGrid::SetWrongNumberColor(TBVColor Value) { FWrongNumberColor = Value; }
void TCvSudokuGrid::SetHintColor(TBVColor Value) { FHintColor = Value; }
void TCvSudokuGrid::SetGridLineColor(TBVColor Value) { FGridLineColor = Value; }

void TCvSudokuGrid::paintEvent(QPaintEvent*) {}

void TCvSudokuGrid::mousePressEvent(QMouseEvent* Event) {
    FRow = std::min(9, Event->position().toPoint().x() / FCellSize + 1);
    FCol = std::min(9, Event->position().toPoint().y() / FCellSize + 1);
    emit MouseDown(Event->button(), Event->modifiers(), Event->position().toPoint().x(),
                   Event->position().toPoint().y());
}

void TCvSudokuGrid::keyPressEvent(QKeyEvent* Event) { QWidget::keyPressEvent(Event); }
