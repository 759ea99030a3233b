// The grid as printed: a square picture 489 units wide (the printed page's
// 489 screen pixels) with the numbers, pencil marks and region lines. The
// single printed page and the booklet both paint it, each scaled to its own
// size on paper, so a grid looks the same wherever it is printed.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>

#include "CvGridUnits.h"
#include "CvSudokuTypes.h"

class QPainter;

struct TBVPrintCell {
    int Number = 0;
    TCvOrigin Origin = TCvOrigin::Given;  // any value but Given and Program prints as the player's
    QString Marks;                        // the marks' digits as printed, for an empty cell
};
using TBVPrintCells = std::array<TBVPrintCell, 81>;  // (Row - 1) * 9 + (Col - 1)

struct TBVPrintColors {
    QColor Background = Qt::white;
    QColor Given = Qt::black;
    QColor HintNumber = Qt::black;
    QColor Number = Qt::black;
};

inline constexpr int BVPrintPictureSize = 489;
inline constexpr double BVPrintScreenDpi = 96.0;

// A font of the desktop's sans-serif face at a size in device pixels.
QFont BVPrintFont(double PixelSize, bool Bold = false);

// Numbers as cells: a number of Givens is a given; any other number of
// Numbers counts as the player's.
TBVPrintCells BVPrintCells(const TCvGrid& Givens, const TCvGrid& Numbers);

// Paints the picture in its own coordinate system, 0..489 on both axes: the
// caller scales the painter to the size it wants. Wrong numbers, the
// selection and hints are not printed. With MarksInPlace each mark stands at
// its place of a 3 x 3 layout, otherwise the marks are one line.
void BVPaintGridPicture(QPainter& Painter, const TBVPrintCells& Cells, const TBVPrintColors& Colors,
                        bool MarksInPlace = false);
