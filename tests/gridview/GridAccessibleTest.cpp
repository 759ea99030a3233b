// The grid view through QAccessible, as a screen reader meets it: a table of
// 9 x 9 cells named by the rows and columns the player sees, focus events
// that follow the selection, and change events only for the cells that
// changed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "CvCellGeometry.h"
#include "CvGridAccessible.h"
#include "CvSudokuGrid.h"

namespace {

struct TSeen {
    QAccessible::Event Type;
    int Child;
    friend bool operator==(const TSeen&, const TSeen&) = default;
};

std::vector<TSeen> Seen;
const QObject* Watched = nullptr;

void RecordEvent(QAccessibleEvent* Event) {
    if (Event->object() == Watched) {
        Seen.push_back({Event->type(), Event->child()});
        // What a reader would ask next: the event leads to the cell it names.
        QAccessibleInterface* cell = Event->accessibleInterface();
        EXPECT_TRUE(cell != nullptr && cell->role() == QAccessible::Cell);
    }
}

// The events of one type the grid sent, by child index.
std::vector<int> ChildrenOf(QAccessible::Event Type) {
    std::vector<int> children;
    for (const TSeen& seen : Seen) {
        if (seen.Type == Type) {
            children.push_back(seen.Child);
        }
    }
    return children;
}

// The table's child index of model cell (Row, Col): its row on screen is the
// model's Col, its column the model's Row.
int IndexOf(int Row, int Col) {
    return (Col - 1) * 9 + (Row - 1);
}

class GridAccessible : public ::testing::Test {
protected:
    void SetUp() override {
        FPrevious = BVSetGridEventHandler(RecordEvent);
        Grid.SetSudoku(&Model);
        Watched = &Grid;
        Seen.clear();
    }
    void TearDown() override {
        Watched = nullptr;
        BVSetGridEventHandler(FPrevious);
    }

    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&Grid); }
    QAccessibleInterface* CellOf(int Row, int Col) {
        return Table()->tableInterface()->cellAt(Col - 1, Row - 1);
    }
    TCvCellData& Cell(int Row, int Col) { return Model.GetCell(Row, Col); }

    void ShowFocused() {
        Grid.show();
        Grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Grid));
        Grid.setFocus();
        ASSERT_TRUE(Grid.hasFocus());
        Seen.clear();
    }

    TCvSudoku Model;
    TCvSudokuGrid Grid;

private:
    QAccessible::UpdateHandler FPrevious = nullptr;
};

TEST_F(GridAccessible, IsANineByNineTableOfCellsInScreenOrder) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_FALSE(table->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 9);
    EXPECT_EQ(cells->columnCount(), 9);
    EXPECT_EQ(table->childCount(), 81);

    Grid.move(40, 30);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            EXPECT_EQ(cell->parent(), table);
            EXPECT_EQ(table->indexOfChild(cell), row * 9 + column);
            EXPECT_EQ(table->child(row * 9 + column), cell);
            // Screen row r is the model's Col r + 1: the cell lies where it is drawn.
            const QRect drawn = BVCellRect(column + 1, row + 1, Grid.CellSize());
            EXPECT_EQ(cell->rect().topLeft(), Grid.mapToGlobal(drawn.topLeft()));
            EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
    }
    EXPECT_EQ(cells->cellAt(9, 0), nullptr);
}

TEST_F(GridAccessible, CellsAreNamedAsThePlayerSeesThem) {
    Cell(5, 3).Number = 7;
    Cell(5, 3).Origin = TCvOrigin::Given;
    Cell(4, 8).Number = 6;
    Cell(4, 8).Origin = TCvOrigin::Player;
    for (const int mark : {9, 1, 4}) {
        Cell(2, 1).Marks.Add(mark);
    }

    const struct {
        int Row, Col;
        const char* Name;
        bool ReadOnly;
    } cases[] = {
        {5, 3, "Row 3, column 5: 7, given", true},
        {4, 8, "Row 8, column 4: 6", false},
        {2, 1, "Row 1, column 2: empty, marks 1 4 9", false},
        {9, 9, "Row 9, column 9: empty", false},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* cell = CellOf(c.Row, c.Col);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(c.Name));
        EXPECT_EQ(bool(cell->state().readOnly), c.ReadOnly) << c.Name;
    }
}

TEST_F(GridAccessible, FocusFollowsTheSelection) {
    ShowFocused();
    // Entering the grid says the selected cell.
    Grid.clearFocus();
    Grid.setFocus();
    EXPECT_EQ(ChildrenOf(QAccessible::Focus), std::vector<int>{IndexOf(1, 1)});

    Seen.clear();
    QTest::keyClick(&Grid, Qt::Key_Right);
    QTest::keyClick(&Grid, Qt::Key_Down);
    QTest::keyClick(&Grid, Qt::Key_Up);
    EXPECT_EQ(ChildrenOf(QAccessible::Focus),
              (std::vector<int>{IndexOf(2, 1), IndexOf(2, 2), IndexOf(2, 1)}));
    EXPECT_EQ(ChildrenOf(QAccessible::Selection), ChildrenOf(QAccessible::Focus));

    // An arrow against the edge moves nothing and says nothing.
    Seen.clear();
    QTest::keyClick(&Grid, Qt::Key_Up);
    EXPECT_TRUE(ChildrenOf(QAccessible::Focus).empty());

    const int cs = Grid.CellSize();
    QTest::mouseClick(&Grid, Qt::LeftButton, {}, QPoint(6 * cs + cs / 2, 3 * cs + cs / 2));
    EXPECT_EQ(ChildrenOf(QAccessible::Focus), std::vector<int>{IndexOf(7, 4)});

    QAccessibleInterface* selected = CellOf(7, 4);
    EXPECT_TRUE(selected->state().focused);
    EXPECT_TRUE(selected->state().selected);
    EXPECT_FALSE(CellOf(2, 1)->state().selected);
    EXPECT_EQ(Table()->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{selected});
    EXPECT_EQ(Table()->focusChild(), selected);
}

// Qt may make the table while nobody listens; what changes then is not told
// once a reader starts listening, only what changes after.
TEST_F(GridAccessible, AReaderThatStartsListeningHearsOnlyLaterChanges) {
    BVSetGridEventHandler(nullptr);
    Table();
    ShowFocused();
    Cell(2, 2).Number = 5;
    Grid.repaint();

    BVSetGridEventHandler(RecordEvent);
    Cell(4, 4).Number = 1;
    Grid.repaint();
    EXPECT_EQ(ChildrenOf(QAccessible::ValueChanged), std::vector<int>{IndexOf(4, 4)});
}

TEST_F(GridAccessible, RepaintTellsOnlyTheCellsThatChanged) {
    Cell(6, 6).Marks.Add(3);
    Table();  // a reader has looked at the grid
    ShowFocused();
    Grid.repaint();
    EXPECT_TRUE(Seen.empty());

    Cell(3, 6).Number = 4;
    Cell(3, 6).Origin = TCvOrigin::Player;
    Cell(7, 7).Marks.Add(2);
    Cell(6, 6).Marks.Clear();
    Grid.repaint();
    EXPECT_EQ(ChildrenOf(QAccessible::ValueChanged), std::vector<int>{IndexOf(3, 6)});
    EXPECT_EQ(ChildrenOf(QAccessible::NameChanged),
              (std::vector<int>{IndexOf(3, 6), IndexOf(6, 6), IndexOf(7, 7)}));
    EXPECT_EQ(CellOf(3, 6)->text(QAccessible::Value), QStringLiteral("4"));

    Seen.clear();
    Grid.repaint();
    EXPECT_TRUE(Seen.empty());

    // A new model (a new puzzle) tells every cell whose number differs.
    TCvSudoku other;
    other.GetCell(1, 1).Number = 5;
    Grid.SetSudoku(&other);
    EXPECT_EQ(ChildrenOf(QAccessible::ValueChanged),
              (std::vector<int>{IndexOf(1, 1), IndexOf(3, 6)}));
}

}  // namespace
