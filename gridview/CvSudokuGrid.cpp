#include "CvSudokuGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "CvCellGeometry.h"

namespace {

constexpr int StartSize = 345;
constexpr TBVColor HintedCellGrey = 0x808080;

int NumberFontSizeFor(int CellSize) {
    return (CellSize / 5) * 3;
}
int MarkFontSizeFor(int CellSize) {
    return (CellSize / 9) * 2;
}

bool IsThickLine(int Index) {
    return Index % 3 == 0;
}

// Logical geometry mapped onto whole device pixels. Rectangles follow the
// convention of the drawing rules: right and bottom are exclusive.
class TDeviceGeometry {
public:
    TDeviceGeometry(qreal Ratio, int CellSize)
        : FRatio(Ratio), FCellSize(CellSize), FThin(std::max(1, qRound(Ratio))) {}

    int Px(int Logical) const { return qRound(Logical * FRatio); }
    QRect Rect(int Left, int Top, int Right, int Bottom) const {
        return QRect(Px(Left), Px(Top), Px(Right) - Px(Left), Px(Bottom) - Px(Top));
    }

    // Grid line i is centred on the logical pixel i * CellSize + 1: one
    // logical pixel wide, or that pixel and one on either side when thick.
    int LineStart(int Index) const {
        return Px(Index * FCellSize + 1) - (IsThickLine(Index) ? FThin : 0);
    }
    int LineWidth(int Index) const { return IsThickLine(Index) ? 3 * FThin : FThin; }
    int LineEnd(int Index) const { return LineStart(Index) + LineWidth(Index); }

    // The pixels of a cell between its grid lines (one coordinate).
    int InnerStart(int Cell) const { return LineEnd(Cell - 1); }
    int InnerEnd(int Cell) const { return LineStart(Cell); }
    QRect Inner(int Row, int Col) const {
        return QRect(InnerStart(Row), InnerStart(Col), InnerEnd(Row) - InnerStart(Row),
                     InnerEnd(Col) - InnerStart(Col));
    }

    int Thin() const { return FThin; }
    qreal Ratio() const { return FRatio; }

private:
    qreal FRatio;
    int FCellSize;
    int FThin;
};

// The widget's font at a size given in points, for the device pixel ratio.
QFont SizedFont(const QFont& Base, int Points, qreal Ratio) {
    QFont f(Base);
    f.setPixelSize(std::max(1, qRound(TCvSudokuGrid::PointsToPixels(Points) * Ratio)));
    return f;
}

QString MarksText(const TCvNumberList& Marks) {
    QString text;
    for (const auto mark : Marks) {
        text += QString::number(mark);
    }
    return text;
}

}  // namespace

namespace {

const TCvSudokuBase& EmptyModel() {
    static const TCvSudoku empty;
    return empty;
}

}  // namespace

TCvSudokuGrid::TCvSudokuGrid(QWidget* AOwner) : QWidget(AOwner), FSudoku(&EmptyModel()) {
    // Arrow keys move the selection, so the grid takes the focus by click and Tab.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(StartSize, StartSize);
}

TCvSudokuGrid::~TCvSudokuGrid() = default;

void TCvSudokuGrid::SetHelpCells(const std::vector<int>& Cells,
                                 const std::vector<int>& CandidateCells) {
    FHelpCells.reset();
    FHelpCandidateCells.reset();
    for (int i : Cells) {
        if (i >= 0 && i < 81) {
            FHelpCells.set(static_cast<std::size_t>(i));
        }
    }
    for (int i : CandidateCells) {
        if (i >= 0 && i < 81) {
            FHelpCandidateCells.set(static_cast<std::size_t>(i));
        }
    }
    update();
}

void TCvSudokuGrid::SetSudoku(const TCvSudokuBase* Model) {
    FSudoku = Model != nullptr ? Model : &EmptyModel();
    update();
}

void TCvSudokuGrid::SetSelectedCellColor(TBVColor Value) {
    FSelectedCellColor = Value;
    repaint();
}

// The colour setters invalidate only on a real change, so applying unchanged
// settings costs no repaint.
void TCvSudokuGrid::SetBackgroundColor(TBVColor Value) {
    if (Value == FBackgroundColor) {
        return;
    }
    FBackgroundColor = Value;
    update();
}

void TCvSudokuGrid::SetNumberColor(TBVColor Value) {
    if (Value == FNumberColor) {
        return;
    }
    FNumberColor = Value;
    update();
}

void TCvSudokuGrid::SetInitColor(TBVColor Value) {
    if (Value == FInitColor) {
        return;
    }
    FInitColor = Value;
    update();
}

void TCvSudokuGrid::SetHintNumberColor(TBVColor Value) {
    if (Value == FHintNumberColor) {
        return;
    }
    FHintNumberColor = Value;
    update();
}

void TCvSudokuGrid::SetWrongNumberColor(TBVColor Value) {
    if (Value == FWrongNumberColor) {
        return;
    }
    FWrongNumberColor = Value;
    update();
}

void TCvSudokuGrid::SetHintColor(TBVColor Value) {
    if (Value == FHintColor) {
        return;
    }
    FHintColor = Value;
    update();
}

void TCvSudokuGrid::SetGridLineColor(TBVColor Value) {
    FGridLineColor = Value;
    update();
}

void TCvSudokuGrid::SetCellSize(int Value) {
    // A cell needs at least one pixel; the mouse handling divides by it.
    Value = std::max(1, Value);
    if (Value == FCellSize) {
        return;
    }
    FCellSize = Value;
    const int side = 9 * Value + 3;
    setFixedSize(side, side);
    FNumberFontSize = NumberFontSizeFor(Value);
    FMarkFontSize = MarkFontSizeFor(Value);
    update();
}

void TCvSudokuGrid::paintEvent(QPaintEvent*) {
    // A model being generated must not show its intermediate grids.
    if (FSudoku->State() == ssGeneration) {
        return;
    }

    QPainter painter(this);
    const TDeviceGeometry geo(devicePixelRatioF(), FCellSize);
    // From here on the painter works in device pixels, so every line and fill
    // lands on whole pixels whatever the scale of the screen.
    painter.scale(1.0 / geo.Ratio(), 1.0 / geo.Ratio());

    const QColor background = BVColorToQColor(FBackgroundColor);
    const QColor numberColor = BVColorToQColor(FNumberColor);
    painter.fillRect(geo.Rect(0, 0, width(), height()), background);

    const QFont numberFont = SizedFont(font(), FNumberFontSize, geo.Ratio());
    QFont markFont = SizedFont(font(), FMarkFontSize, geo.Ratio());
    markFont.setBold(false);
    markFont.setItalic(false);
    markFont.setUnderline(false);
    markFont.setStrikeOut(false);

    QColor helpTint = palette().color(QPalette::Highlight);
    helpTint.setAlpha(70);
    const int cs = FCellSize;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = FSudoku->GetCell(row, col);
            const bool selected = row == FRow && col == FCol;
            const bool hintedEmpty = cell.Number == 0 && cell.Hinted;

            if (selected && !hintedEmpty) {
                painter.fillRect(geo.Inner(row, col), BVColorToQColor(FSelectedCellColor));
            }
            const auto index = static_cast<std::size_t>((row - 1) * 9 + (col - 1));
            if (FHelpCells.test(index)) {
                // The help's tint lies over the fill and under the text, in
                // the desktop's highlight colour so it reads on any palette.
                painter.fillRect(geo.Inner(row, col), helpTint);
            }

            if (cell.Number != 0) {
                if (FNumberFontSize <= 0) {
                    continue;
                }
                QColor color;
                if (cell.Origin == 0) {
                    color = BVColorToQColor(FInitColor);
                } else if (cell.Origin == 2) {
                    color = BVColorToQColor(FHintNumberColor);
                } else if (FSudoku->EnableAssistance() && cell.Number != cell.Solution) {
                    color = BVColorToQColor(FWrongNumberColor);
                } else {
                    color = numberColor;
                }
                painter.setFont(numberFont);
                painter.setPen(color);
                const QRect square = BVCellRect(row, col, cs);
                const QRect box =
                    geo.Rect(square.left() + 1, square.top() + 1, square.right(), square.bottom());
                painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                                 QString::number(cell.Number));
                continue;
            }

            if (cell.Hinted) {
                painter.fillRect(
                    geo.Rect((row - 1) * cs + 2, (col - 1) * cs + 2, row * cs - 1, col * cs),
                    BVColorToQColor(HintedCellGrey));
                if (selected) {
                    // The grey stays; the selection shows as a frame inside it.
                    const QRect inner = geo.Inner(row, col);
                    const int w = 2 * geo.Thin();
                    const QColor sel = BVColorToQColor(FSelectedCellColor);
                    painter.fillRect(inner.x(), inner.y(), inner.width(), w, sel);
                    painter.fillRect(inner.x(), inner.bottom() - w + 1, inner.width(), w, sel);
                    painter.fillRect(inner.x(), inner.y(), w, inner.height(), sel);
                    painter.fillRect(inner.right() - w + 1, inner.y(), w, inner.height(), sel);
                }
            }

            const QString marks = MarksText(cell.Marks);
            if (marks.isEmpty() || FMarkFontSize <= 0) {
                continue;
            }
            const QRect box =
                geo.Rect((row - 1) * cs + 2, (col - 1) * cs + 2, row * cs - 1, col * cs - cs / 2);
            QFont font = markFont;
            // A long list of marks is first set narrower, then smaller, rather
            // than cut off at the cell's edges.
            const int textWidth = QFontMetrics(font).horizontalAdvance(marks);
            if (textWidth > box.width() && box.width() > 0) {
                font.setStretch(std::max(60, 100 * box.width() / textWidth));
                const int narrowWidth = QFontMetrics(font).horizontalAdvance(marks);
                if (narrowWidth > box.width()) {
                    font.setPixelSize(std::max(1, font.pixelSize() * box.width() / narrowWidth));
                }
            }
            painter.setFont(font);
            painter.setPen(numberColor);
            painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, marks);
        }
    }

    // Grid lines run over the whole grid, ending with the outer border; the
    // margin a start-up size may leave at the right and bottom stays empty.
    const QColor lineColor = BVColorToQColor(FGridLineColor);
    const int extent = geo.LineEnd(9);
    for (int i = 0; i <= 9; ++i) {
        painter.fillRect(geo.LineStart(i), 0, geo.LineWidth(i), extent, lineColor);
        painter.fillRect(0, geo.LineStart(i), extent, geo.LineWidth(i), lineColor);
    }

    // The cells whose candidates the help names get a frame on top.
    if (FHelpCandidateCells.any()) {
        const QColor frame = palette().color(QPalette::Highlight);
        const int w = std::max(2, qRound(2 * geo.Ratio()));
        for (int row = 1; row <= 9; ++row) {
            for (int col = 1; col <= 9; ++col) {
                if (!FHelpCandidateCells.test(
                        static_cast<std::size_t>((row - 1) * 9 + (col - 1)))) {
                    continue;
                }
                const QRect inner = geo.Inner(row, col);
                painter.fillRect(inner.left(), inner.top(), inner.width(), w, frame);
                painter.fillRect(inner.left(), inner.bottom() - w + 1, inner.width(), w, frame);
                painter.fillRect(inner.left(), inner.top(), w, inner.height(), frame);
                painter.fillRect(inner.right() - w + 1, inner.top(), w, inner.height(), frame);
            }
        }
    }
}

void TCvSudokuGrid::mousePressEvent(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    const TBVCellPos cell = BVCellAt(pos, FCellSize);
    FRow = cell.Row;
    FCol = cell.Col;
    Event->accept();
    emit MouseDown(Event->button(), Event->modifiers(), pos.x(), pos.y());
}

void TCvSudokuGrid::keyPressEvent(QKeyEvent* Event) {
    // Row is the horizontal index and Col the vertical one, so Left and Right
    // move along Row and Up and Down along Col: the selection follows the arrow.
    int dRow = 0;
    int dCol = 0;
    switch (Event->key()) {
        case Qt::Key_Left:
            dRow = -1;
            break;
        case Qt::Key_Right:
            dRow = 1;
            break;
        case Qt::Key_Up:
            dCol = -1;
            break;
        case Qt::Key_Down:
            dCol = 1;
            break;
        default:
            QWidget::keyPressEvent(Event);
            return;
    }
    Event->accept();
    const int row = FRow + dRow;
    const int col = FCol + dCol;
    if (row < 1 || row > 9 || col < 1 || col > 9) {
        // No wrap-around: the selection stays at the edge.
        if (FEnableSound) {
            EdgeBeep();
        }
        return;
    }
    FRow = row;
    FCol = col;
    update();
}

void TCvSudokuGrid::EdgeBeep() {
    QApplication::beep();
}
