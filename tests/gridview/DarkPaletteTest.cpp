// The grid on a dark desktop palette: everything the player reads keeps its
// contrast, colours the player chose are painted as chosen, and the light
// look is the stored colours exactly.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <utility>

#include "CvForm.h"
#include "CvSudokuGrid.h"
#include "DarkPalette.h"

namespace {

using namespace bvcolor;

// A grid with the colours of a first start, the three views on, and one cell
// of every kind: see the table in ReadsOnADarkPalette.
class GridPalette : public ::testing::Test {
protected:
    void SetUp() override {
        Grid.SetSudoku(&Model);
        Grid.SetBackgroundColor(DefaultBackgroundColor);
        Grid.SetNumberColor(DefaultNumberColor);
        Grid.SetInitColor(DefaultInitColor);
        Grid.SetHintNumberColor(DefaultHintNumberColor);
        Grid.SetWrongNumberColor(DefaultWrongNumberColor);
        Grid.SetHintColor(DefaultHintColor);
        Grid.SetSelectedCellColor(DefaultSelectedCellColor);
        Grid.SetGridLineColor(DefaultGridLineColor);
        Grid.SetHighlight(true);
        Grid.SetShowConflicts(true);
        Grid.SetMarksInPlace(true);

        Put(1, 1, 3, TCvOrigin::Given);    // a given on the plain ground
        Put(2, 8, 4, TCvOrigin::Player);   // the player's number
        Put(3, 8, 6, TCvOrigin::Program);  // placed by a hint
        Cell(8, 2).Marks.Add(5);
        Put(5, 5, 7, TCvOrigin::Player);  // selected below
        Put(9, 9, 7, TCvOrigin::Given);   // the number in focus elsewhere: the strong tint
        Put(5, 1, 1, TCvOrigin::Player);  // in the selected cell's line: the light tint
        Put(7, 7, 2, TCvOrigin::Player);  // a clash in one line
        Put(7, 9, 2, TCvOrigin::Player);
        Cell(2, 2).Hinted = true;  // the hint's grey, with a mark on it
        Cell(2, 2).Marks.Add(5);
        const int cs = Grid.CellSize();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4 * cs + cs / 2, 4 * cs + cs / 2),
                          QPointF(), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&Grid, &press);
    }

    TCvCellData& Cell(int Row, int Col) { return Model.GetCell(Row, Col); }
    void Put(int Row, int Col, int Number, TCvOrigin Origin) {
        Cell(Row, Col).Number = Number;
        Cell(Row, Col).Solution = Number;
        Cell(Row, Col).Origin = Origin;
    }

    // The cell's area between its lines, past the selection frame.
    QRect Inside(int Row, int Col) const {
        const int cs = Grid.CellSize();
        return QRect((Row - 1) * cs + 6, (Col - 1) * cs + 6, cs - 10, cs - 10);
    }
    // The cell's ground (its inner corner, away from any digit) and the
    // pixel that stands out most from it: the ink of its digit.
    static QColor GroundOf(const QImage& Image, const QRect& Area) {
        return Image.pixelColor(Area.topLeft());
    }
    static QColor InkOf(const QImage& Image, const QRect& Area) {
        const QColor ground = GroundOf(Image, Area);
        QColor best = ground;
        for (int y = Area.top(); y <= Area.bottom(); ++y) {
            for (int x = Area.left(); x <= Area.right(); ++x) {
                const QColor c = Image.pixelColor(x, y);
                if (BVContrastRatio(c, ground) > BVContrastRatio(best, ground)) {
                    best = c;
                }
            }
        }
        return best;
    }
    static bool Holds(const QImage& Image, const QRect& Area, const QColor& Color) {
        for (int y = Area.top(); y <= Area.bottom(); ++y) {
            for (int x = Area.left(); x <= Area.right(); ++x) {
                if (Image.pixelColor(x, y).rgb() == Color.rgb()) {
                    return true;
                }
            }
        }
        return false;
    }

    TCvSudoku Model;
    TCvSudokuGrid Grid;
};

// A mid-grey scheme between light and dark (as some desktop themes have):
// grey window and base, dark text on the base, light text on the window.
QPalette MidGreyPalette() {
    QPalette p = BVTestDarkPalette();
    p.setColor(QPalette::Window, QColor(0x70, 0x70, 0x70));
    p.setColor(QPalette::Button, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Base, QColor(0x9a, 0x9a, 0x9a));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(0xb0, 0xb0, 0x90));
    return p;
}

TEST_F(GridPalette, EveryCellKindReadsOnLightDarkAndMidGreyPalettes) {
    struct Scheme {
        const char* Name;
        QPalette Palette;
    };
    const Scheme schemes[] = {
        {"light", QApplication::palette()},
        {"dark", BVTestDarkPalette()},
        {"mid-grey", MidGreyPalette()},
    };
    struct Case {
        const char* What;
        int Row;
        int Col;
        double Ratio;  // marks are small and may be read at 3:1
    };
    const Case cases[] = {
        {"given", 1, 1, 4.5},
        {"player's number", 2, 8, 4.5},
        {"hint's number", 3, 8, 4.5},
        {"mark", 8, 2, 3.0},
        {"selected cell", 5, 5, 4.5},
        {"number in focus", 9, 9, 4.5},
        {"selected line", 5, 1, 4.5},
        {"clash", 7, 7, 4.5},
        {"hint's grey cell", 2, 2, 3.0},
    };
    for (const Scheme& scheme : schemes) {
        SCOPED_TRACE(scheme.Name);
        const TBVAppPaletteScope palette(scheme.Palette);
        const QImage shot = Grid.grab().toImage();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.What);
            const QRect area = Inside(c.Row, c.Col);
            EXPECT_GE(BVContrastRatio(InkOf(shot, area), GroundOf(shot, area)), c.Ratio);
        }
    }
}

TEST_F(GridPalette, ReadsOnADarkPalette) {
    const TBVAppPaletteScope dark(BVTestDarkPalette());
    const QImage shot = Grid.grab().toImage();
    // The ground is dark (the palette's button face), and a region border
    // stands out from it: the thick line between (3, 2) and (4, 2).
    const int cs = Grid.CellSize();
    const QColor ground = GroundOf(shot, Inside(3, 2));
    EXPECT_LT(ground.lightness(), 80);
    EXPECT_GE(BVContrastRatio(shot.pixelColor(3 * cs + 1, cs + cs / 2), ground), 4.5);
    // Tints still differ from the ground they tint.
    for (const auto& [row, col] : {std::pair{5, 1}, {9, 9}, {7, 7}, {5, 5}}) {
        EXPECT_GT(BVContrastRatio(GroundOf(shot, Inside(row, col)), ground), 1.1)
            << row << "," << col;
    }
}

// The player's own colours are never replaced, even where they read badly,
// and a light palette paints the stored colours as they are, but for a
// coloured number that would not read.
TEST_F(GridPalette, ChosenColoursAndTheLightLookArePaintedAsStored) {
    {
        const TBVAppPaletteScope dark(BVTestDarkPalette());
        Grid.SetInitColor(clNavy);
        Grid.SetNumberColor(clMaroon);
        Grid.SetGridLineColor(clGreen);
        const QImage shot = Grid.grab().toImage();
        EXPECT_TRUE(Holds(shot, Inside(1, 1), BVColorToQColor(clNavy)));
        EXPECT_TRUE(Holds(shot, Inside(2, 8), BVColorToQColor(clMaroon)));
        EXPECT_EQ(shot.pixelColor(3 * Grid.CellSize() + 1, 10), BVColorToQColor(clGreen));
        // The stored values are what the grid reports, for settings and print.
        EXPECT_EQ(Grid.InitColor(), clNavy);
    }
    Grid.SetInitColor(DefaultInitColor);
    Grid.SetNumberColor(DefaultNumberColor);
    Grid.SetGridLineColor(DefaultGridLineColor);
    ASSERT_FALSE(BVIsDarkPalette(QApplication::palette()));
    const QImage shot = Grid.grab().toImage();
    EXPECT_TRUE(Holds(shot, Inside(1, 1), BVColorToQColor(clBlue)));
    EXPECT_TRUE(Holds(shot, Inside(2, 8), BVColorToQColor(clBlack)));
    // The revealed number's green, deepened where it would not read.
    const QColor revealed = InkOf(shot, Inside(3, 8));
    EXPECT_TRUE(revealed.green() > revealed.red() + 40 && revealed.green() > revealed.blue() + 40);
    EXPECT_TRUE(Holds(shot, Inside(5, 5), BVColorToQColor(clInfoBk)));
    EXPECT_EQ(shot.pixelColor(3 * Grid.CellSize() + 1, 10), BVColorToQColor(clBlack));
    EXPECT_EQ(GroundOf(shot, Inside(2, 2)), QColor(0x80, 0x80, 0x80));
}

// The helpers that pick the stand-ins: a colour that already reads is kept,
// one that does not keeps its hue and reaches the ratio, on dark and light
// grounds alike.
TEST(ReadableColours, KeepWhatReadsAndMendWhatDoesNot) {
    struct Case {
        const char* What;
        QColor Color;
        QColor Ground;
        bool Kept;
    };
    const Case cases[] = {
        {"blue on dark", Qt::blue, QColor(0x35, 0x35, 0x35), false},
        {"black on dark", Qt::black, QColor(0x35, 0x35, 0x35), false},
        {"red on dark", Qt::red, QColor(0x2a, 0x2a, 0x2a), false},
        {"white on white", Qt::white, Qt::white, false},
        {"blue on light", Qt::blue, QColor(0xef, 0xef, 0xef), true},
        {"white on dark", Qt::white, QColor(0x35, 0x35, 0x35), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QColor out = BVReadableOn(c.Color, {c.Ground}, 4.5);
        EXPECT_GE(BVContrastRatio(out, c.Ground), 4.5);
        EXPECT_EQ(out == c.Color, c.Kept);
        if (c.Color.hslSaturation() > 0 && out.hslSaturation() > 0) {
            EXPECT_NEAR(out.hslHue(), c.Color.hslHue(), 2);
        }
    }
    // A pale fill under white text is darkened towards the ground, just
    // enough.
    const QColor fill = BVReadableFill(Qt::white, QColor(0x35, 0x35, 0x35), Qt::white, 4.5);
    EXPECT_GE(BVContrastRatio(fill, Qt::white), 4.5);
    EXPECT_NE(fill, QColor(0x35, 0x35, 0x35));
    EXPECT_EQ(BVReadableFill(Qt::yellow, Qt::white, Qt::black, 4.5), QColor(Qt::yellow));
}

// The standard gradient comes from the palette and follows it; colours set
// on a form stay as set.
TEST(FormPalette, StandardLookFollowsThePaletteUntilColoursAreChosen) {
    TCvForm standard;
    standard.resize(200, 150);
    standard.ApplyStandardLook();
    TCvForm chosen;
    chosen.resize(200, 150);
    chosen.ApplyStandardLook();
    chosen.SetColorFrom(clCream);
    EXPECT_EQ(standard.ColorFrom(), TCvGradient::StandardColorFrom);
    {
        const TBVAppPaletteScope dark(BVTestDarkPalette());
        const QPalette palette = QApplication::palette();
        EXPECT_EQ(standard.ColorFrom(), TCvGradient::StandardColors(palette).From);
        EXPECT_EQ(standard.ColorTo(), TCvGradient::StandardColors(palette).To);
        // The palette's window text reads on both ends.
        for (const TBVColor end : {standard.ColorFrom(), standard.ColorTo()}) {
            EXPECT_GE(BVContrastRatio(BVColorToQColor(end), palette.color(QPalette::WindowText)),
                      7.0);
        }
        EXPECT_EQ(chosen.ColorFrom(), clCream);
    }
    EXPECT_EQ(standard.ColorFrom(), TCvGradient::StandardColorFrom);
    EXPECT_EQ(standard.ColorTo(), TCvGradient::StandardColorTo);
}

}  // namespace
