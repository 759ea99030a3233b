// The grid view as assistive technology sees it: a table of 9 x 9 cells.
//
// The grid draws everything itself, so a screen reader would otherwise find
// one blank widget. TCvGridAccessible presents it as a table whose rows and
// columns are the ones the player sees (the model's Row is the screen's
// column, see CvCellGeometry.h), and TCvCellAccessible one cell of it, named
// like "Row 3, column 5: 7, given" or "Row 1, column 2: empty, marks 1 4 9".
// The selected cell is the table's focused and selected cell; givens are
// read-only.
//
// The grid calls the three notification functions below; each returns at
// once unless an assistive technology is active, so a player without one
// pays nothing. Changes of content are found by comparing a small snapshot of
// every cell (number, given, marks) with the model when the grid repaints or
// gets a new model, and only the cells that differ are announced.
#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <array>
#include <cstdint>

class TCvSudokuBase;
class TCvSudokuGrid;

// Makes QAccessible build a TCvGridAccessible for every grid view; once per
// program, later calls do nothing.
void BVInstallGridAccessibility();
// The grid repainted or was given a model: announce the cells whose content
// changed since the last look.
void BVGridContentChanged(TCvSudokuGrid* Grid);
// The selected cell moved (or the grid took the focus): the new cell is
// selected, and focused when the grid has the focus.
void BVGridSelectionMoved(TCvSudokuGrid* Grid);

// Sends the grids' events to Handler instead of QAccessible, and counts an
// assistive technology as listening while one is set; nullptr goes back to
// QAccessible. QAccessible::isActive() is true only on a platform with an
// accessibility bridge (not the off-screen one widget tests run on), and
// QAccessible drops every event while it is false, so tests watch here.
// Returns the handler set before.
QAccessible::UpdateHandler BVSetGridEventHandler(QAccessible::UpdateHandler Handler);

class TCvGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
    Q_DECLARE_TR_FUNCTIONS(TCvGridAccessible)

public:
    explicit TCvGridAccessible(TCvSudokuGrid* Grid);
    ~TCvGridAccessible() override;

    TCvSudokuGrid* Grid() const;

    // The spoken name of the cell at (screen) row and column 0..8.
    static QString CellName(const TCvSudokuBase& Model, int Row, int Column);
    // The child index of the cell at (screen) row and column 0..8.
    static int ChildIndex(int Row, int Column) { return Row * 9 + Column; }

    // Announces the cells that differ from the snapshot and keeps them.
    void Refresh();
    // Takes the snapshot anew without announcing anything.
    void Resync();
    void SelectionMoved();

    // QAccessibleInterface
    QString text(QAccessible::Text T) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* child(int Index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int Column) const override;
    QString rowDescription(int Row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 9; }
    int rowCount() const override { return 9; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Whole rows or columns are never selected: the grid selects one cell.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // What a cell says, kept to find the cells a repaint changed.
    struct TCellShot {
        std::int8_t Number = 0;
        bool Given = false;
        std::uint16_t Marks = 0;  // bit n-1 for mark n
        friend bool operator==(const TCellShot&, const TCellShot&) = default;
    };
    static TCellShot Shot(const TCvSudokuBase& Model, int Index);
    bool TakeShots(std::array<TCellShot, 81>& Into) const;
    int SelectedIndex() const;

    // The cells' interfaces, made on first use and owned through QAccessible's
    // registry (0: not made yet).
    mutable std::array<unsigned, 81> FCellIds{};
    std::array<TCellShot, 81> FShots{};
    bool FHaveShots = false;
};

class TCvCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCvCellAccessible(const TCvGridAccessible* Table, int Index);

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text T) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FIndex % 9; }
    int rowIndex() const override { return FIndex / 9; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    int Index() const { return FIndex; }

private:
    QPointer<TCvSudokuGrid> FGrid;
    int FIndex;
};
