// Where a cell lies, for everything that draws or hit-tests the grid (the
// grid view and the printed picture).
//
// The model's first coordinate, Row, runs left to right on the screen and its
// second, Col, top to bottom: cell (Row, Col) has its left edge at
// (Row - 1) * CellSize and its top edge at (Col - 1) * CellSize. This is the
// one place that says so.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

// The square of cell (Row, Col), both 1..9, on a grid of CellSize cells.
inline QRect BVCellRect(int Row, int Col, int CellSize) {
    return {(Row - 1) * CellSize, (Col - 1) * CellSize, CellSize, CellSize};
}

struct TBVCellPos {
    int Row;
    int Col;
};

// The cell under Point; a point beyond the last cell (the margin right of or
// below the grid) gives the nearest cell.
inline TBVCellPos BVCellAt(QPoint Point, int CellSize) {
    const int size = std::max(1, CellSize);
    return {std::clamp(Point.x() / size + 1, 1, 9), std::clamp(Point.y() / size + 1, 1, 9)};
}
