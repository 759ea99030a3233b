/*
 * Makes the self-drawn grid readable by screen readers through a Qt table interface with 81 cell
 * interfaces. BVInstallGridAccessibility registers the factory that builds a TCvGridAccessible for
 * each grid, plus an observer that takes fresh snapshots when accessibility turns on. The grid
 * then reports repaints and selection moves through the Content and Selection functions; these
 * reach a table only while someone listens. Refresh compares the new snapshot with the stored one
 * and sends events for changed cells alone. Cell interfaces are made lazily in child, registered
 * with QAccessible, and deleted by the table's destructor.
 */
#include "CvGridAccessible.h"

#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "CvCellGeometry.h"
#include "CvSudoku.h"
#include "CvSudokuGrid.h"

namespace {

// Table rows are the screen's rows (the model's Col) and table columns the
// screen's columns (the model's Row); child index = row * 9 + column.
int ModelRow(int Index) {
    // For example, child index 12 is table row 1, column 3, which is model Row 4, Col 2.
    return Index % 9 + 1;
}
int ModelCol(int Index) {
    return Index / 9 + 1;
}

// A cell counts as given only when it also holds a number.
bool IsGiven(const TCvCellData& Cell) {
    return Cell.Number != 0 && Cell.Origin == TCvOrigin::Given;
}

// Qt asks with the class name; returning nullptr for any other key or object lets Qt use its own
// interfaces.
QAccessibleInterface* Factory(const QString& Key, QObject* Object) {
    if (Key == QLatin1String("TCvSudokuGrid")) {
        if (auto* grid = qobject_cast<TCvSudokuGrid*>(Object)) {
            return new TCvGridAccessible(grid);
        }
    }
    return nullptr;
}

// Set only through BVSetGridEventHandler; while set, events go here and a listener counts as
// active.
QAccessible::UpdateHandler EventHandler = nullptr;

// Every table alive. Qt may build a grid's table while nobody listens (a
// focus change asks for it), and then no repaint updates its snapshot; when
// a reader starts listening, the snapshots are taken anew, so the first
// change it hears of is a real one and not everything since the table was made.
std::vector<TCvGridAccessible*>& Tables() {
    // Never destroyed: QAccessible's cache may delete a table at exit after
    // the statics of this file are gone.
    static auto* tables = new std::vector<TCvGridAccessible*>;
    return *tables;
}

void ResyncTables() {
    // Reached only when a listener starts, so no events are sent here.
    for (TCvGridAccessible* table : Tables()) {
        table->Resync();
    }
}

class TActivationObserver : public QAccessible::ActivationObserver {
public:
    // Only turning on resyncs; turning off leaves the snapshots as they are.
    void accessibilityActiveChanged(bool Active) override {
        if (Active) {
            ResyncTables();
        }
    }
};

void Send(QAccessibleEvent& Event) {
    if (EventHandler != nullptr) {
        EventHandler(&Event);
    } else {
        QAccessible::updateAccessibility(&Event);
    }
}

// The grid's table interface when an assistive technology is listening.
TCvGridAccessible* ActiveTable(TCvSudokuGrid* Grid) {
    if ((EventHandler == nullptr && !QAccessible::isActive()) || Grid == nullptr) {
        return nullptr;
    }
    // This may create the table through Factory; the cast yields nullptr if the grid's interface
    // is not one of ours.
    return dynamic_cast<TCvGridAccessible*>(QAccessible::queryAccessibleInterface(Grid));
}

}  // namespace

void BVInstallGridAccessibility() {
    // The lambda runs once, on the first call, which makes installing the factory and observer
    // happen only once.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        // Lives as long as QAccessible's list of observers, to the very end.
        static auto* observer = new TActivationObserver;
        QAccessible::installActivationObserver(observer);
        return true;
    }();
    (void)installed;
}

QAccessible::UpdateHandler BVSetGridEventHandler(QAccessible::UpdateHandler Handler) {
    const QAccessible::UpdateHandler previous = std::exchange(EventHandler, Handler);
    // Resyncing on set means the handler first hears of changes made after it was installed;
    // clearing it does no resync.
    if (Handler != nullptr) {
        ResyncTables();
    }
    return previous;
}

void BVGridContentChanged(TCvSudokuGrid* Grid) {
    if (TCvGridAccessible* table = ActiveTable(Grid)) {
        table->Refresh();
    }
}

void BVGridSelectionMoved(TCvSudokuGrid* Grid) {
    if (TCvGridAccessible* table = ActiveTable(Grid)) {
        table->SelectionMoved();
    }
}

// ---------------------------------------------------------------- the table

TCvGridAccessible::TCvGridAccessible(TCvSudokuGrid* Grid)
    : QAccessibleWidget(Grid, QAccessible::Table) {
    // The snapshot is taken before any Refresh can compare against it; FHaveShots stays false if
    // the grid is generating.
    Resync();
    Tables().push_back(this);
}

TCvGridAccessible::~TCvGridAccessible() {
    // Leaving the list first means a later ResyncTables never reaches this table after it is
    // destroyed.
    std::erase(Tables(), this);
    // Zero ids were never registered; the others are owned by QAccessible's registry and deleted
    // through it.
    for (const unsigned id : FCellIds) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

TCvSudokuGrid* TCvGridAccessible::Grid() const {
    return static_cast<TCvSudokuGrid*>(widget());
}

QString TCvGridAccessible::CellName(const TCvSudokuBase& Model, int Row, int Column) {
    const TCellShot shot = Shot(Model, ChildIndex(Row, Column));
    QString content;
    if (shot.Number != 0) {
        // Marks are not examined when a number is set, since Shot stores marks only for empty
        // cells.
        content = shot.Given ? tr("%1, given").arg(shot.Number) : QString::number(shot.Number);
    } else if (shot.Marks == 0) {
        content = tr("empty");
    } else {
        // Spoken in ascending order whatever order they were set in.
        QStringList marks;
        // The mark bits read from low to high, so 0x0011 speaks as "1 5".
        for (int n = 1; n <= 9; ++n) {
            if ((shot.Marks & (1U << (n - 1))) != 0) {
                marks << QString::number(n);
            }
        }
        content = tr("empty, marks %1").arg(marks.join(QLatin1Char(' ')));
    }
    return tr("Row %1, column %2: %3").arg(Row + 1).arg(Column + 1).arg(content);
}

TCvGridAccessible::TCellShot TCvGridAccessible::Shot(const TCvSudokuBase& Model, int Index) {
    const TCvCellData& cell = Model.GetCell(ModelRow(Index), ModelCol(Index));
    TCellShot shot;
    // Marks outside 1..9 are dropped below rather than setting a stray bit.
    shot.Number = static_cast<std::int8_t>(cell.Number);
    shot.Given = IsGiven(cell);
    // Marks are drawn (and so said) only on empty cells.
    if (cell.Number == 0) {
        for (const auto mark : cell.Marks) {
            if (mark >= 1 && mark <= 9) {
                shot.Marks = static_cast<std::uint16_t>(shot.Marks | (1U << (mark - 1)));
            }
        }
    }
    return shot;
}

bool TCvGridAccessible::TakeShots(std::array<TCellShot, 81>& Into) const {
    const TCvSudokuGrid* grid = Grid();
    // A grid being generated is not shown, so its passing states are not told either.
    if (grid == nullptr || grid->Sudoku().State() == ssGeneration) {
        return false;
    }
    for (int i = 0; i < 81; ++i) {
        Into[static_cast<std::size_t>(i)] = Shot(grid->Sudoku(), i);
    }
    return true;
}

int TCvGridAccessible::SelectedIndex() const {
    const TCvSudokuGrid* grid = Grid();
    // The grid's Col is the screen row, so Row 4, Col 2 gives ChildIndex(1, 3), which is 12.
    return grid != nullptr ? ChildIndex(grid->Col() - 1, grid->Row() - 1) : 0;
}

void TCvGridAccessible::Resync() {
    FHaveShots = TakeShots(FShots);
}

void TCvGridAccessible::Refresh() {
    std::array<TCellShot, 81> now;
    if (!TakeShots(now)) {
        return;
    }
    // A table made while the grid was generating, or while no one listened, has no snapshot yet;
    // the first good one is stored without announcing anything.
    if (!FHaveShots) {
        FShots = now;
        FHaveShots = true;
        return;
    }
    for (int i = 0; i < 81; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (now[at] == FShots[at]) {
            continue;
        }
        const bool numberChanged = now[at].Number != FShots[at].Number;
        // The snapshot is updated before sending, so a handler that reads the cell's name already
        // gets the new content.
        FShots[at] = now[at];
        if (numberChanged) {
            // The value is the cell's number, 0 for an empty cell.
            QAccessibleValueChangeEvent value(object(), int(now[at].Number));
            value.setChild(i);
            Send(value);
        }
        // A name event goes out for every differing cell, since a change of marks or of givenness
        // alters only the name.
        QAccessibleEvent name(object(), QAccessible::NameChanged);
        name.setChild(i);
        Send(name);
    }
}

void TCvGridAccessible::SelectionMoved() {
    const int index = SelectedIndex();
    // Selection is always announced; focus goes out only when the grid holds the keyboard focus,
    // matching focusChild.
    QAccessibleEvent selection(object(), QAccessible::Selection);
    selection.setChild(index);
    Send(selection);
    if (Grid()->hasFocus()) {
        QAccessibleEvent focus(object(), QAccessible::Focus);
        focus.setChild(index);
        Send(focus);
    }
}

QString TCvGridAccessible::text(QAccessible::Text T) const {
    // The built-in name and description apply only while the widget has none of its own.
    if (T == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return tr("Sudoku grid");
    }
    if (T == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
        return tr(
            "Arrow keys move between cells; 1 to 9 enter a number, Ctrl with 1 to 9 "
            "toggles a mark, Delete clears the cell.");
    }
    return QAccessibleWidget::text(T);
}

QAccessibleInterface* TCvGridAccessible::childAt(int X, int Y) const {
    const TCvSudokuGrid* grid = Grid();
    // X and Y are global screen coordinates.
    const QPoint local = grid->mapFromGlobal(QPoint(X, Y));
    const int extent = 9 * grid->CellSize();
    // BVCellAt would clamp a point in the margin to the nearest cell, so points outside the 9-cell
    // square are refused here first.
    if (local.x() < 0 || local.y() < 0 || local.x() >= extent || local.y() >= extent) {
        return nullptr;
    }
    const TBVCellPos cell = BVCellAt(local, grid->CellSize());
    // The model's Col is the screen row, hence the swapped arguments.
    return child(ChildIndex(cell.Col - 1, cell.Row - 1));
}

QAccessibleInterface* TCvGridAccessible::child(int Index) const {
    if (Index < 0 || Index >= 81) {
        return nullptr;
    }
    // The id is cached in the mutable array, so each index is registered once and later calls
    // return the same interface.
    unsigned& id = FCellIds[static_cast<std::size_t>(Index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new TCvCellAccessible(this, Index));
    }
    return QAccessible::accessibleInterface(id);
}

int TCvGridAccessible::childCount() const {
    return 81;
}

int TCvGridAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    const auto* cell = dynamic_cast<const TCvCellAccessible*>(Child);
    // Only a cell whose parent is this table maps to an index; anything else gives -1.
    if (cell == nullptr || cell->parent() != this) {
        return -1;
    }
    return cell->Index();
}

QAccessibleInterface* TCvGridAccessible::focusChild() const {
    // Without focus no cell is focused, though selectedCells still reports the selected one.
    return widget()->hasFocus() ? child(SelectedIndex()) : nullptr;
}

void* TCvGridAccessible::interface_cast(QAccessible::InterfaceType Type) {
    // Exposing the table interface lets assistive tools use cellAt and the row and column calls.
    if (Type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(Type);
}

QAccessibleInterface* TCvGridAccessible::cellAt(int Row, int Column) const {
    // Rows and columns are screen positions 0..8; anything else gives nullptr.
    if (Row < 0 || Row >= 9 || Column < 0 || Column >= 9) {
        return nullptr;
    }
    return child(ChildIndex(Row, Column));
}

QList<QAccessibleInterface*> TCvGridAccessible::selectedCells() const {
    // The grid always has exactly one selected cell, matching selectedCellCount.
    return {child(SelectedIndex())};
}

QString TCvGridAccessible::columnDescription(int Column) const {
    return tr("Column %1").arg(Column + 1);
}

QString TCvGridAccessible::rowDescription(int Row) const {
    return tr("Row %1").arg(Row + 1);
}

// ---------------------------------------------------------------- a cell

TCvCellAccessible::TCvCellAccessible(const TCvGridAccessible* Table, int Index)
    : FGrid(Table->Grid()), FIndex(Index) {}

// FGrid is a QPointer, so once the grid is destroyed it reads null and the cell reports itself
// invalid.
bool TCvCellAccessible::isValid() const {
    return !FGrid.isNull();
}

QWindow* TCvCellAccessible::window() const {
    // A grid not yet in a native window gives nullptr.
    return FGrid != nullptr && FGrid->window() != nullptr ? FGrid->window()->windowHandle()
                                                          : nullptr;
}

QAccessibleInterface* TCvCellAccessible::parent() const {
    // The parent is the grid's table interface, looked up through QAccessible rather than stored.
    return FGrid != nullptr ? QAccessible::queryAccessibleInterface(FGrid.data()) : nullptr;
}

QAccessibleInterface* TCvCellAccessible::table() const {
    return parent();
}

QString TCvCellAccessible::text(QAccessible::Text T) const {
    if (FGrid == nullptr) {
        return {};
    }
    switch (T) {
        case QAccessible::Name:
            return TCvGridAccessible::CellName(FGrid->Sudoku(), rowIndex(), columnIndex());
        // An empty cell has an empty value, whereas value-change events sent by Refresh carry 0
        // for it.
        case QAccessible::Value: {
            const int n = FGrid->Sudoku().GetCell(ModelRow(FIndex), ModelCol(FIndex)).Number;
            return n != 0 ? QString::number(n) : QString();
        }
        default:
            return {};
    }
}

QRect TCvCellAccessible::rect() const {
    if (FGrid == nullptr) {
        return {};
    }
    // The rectangle is made in model coordinates, then moved to global screen coordinates as Qt
    // expects.
    const QRect local = BVCellRect(ModelRow(FIndex), ModelCol(FIndex), FGrid->CellSize());
    return {FGrid->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State TCvCellAccessible::state() const {
    QAccessible::State st;
    // A cell outlives its grid as long as QAccessible keeps it, so every state query checks the
    // grid first.
    if (FGrid == nullptr) {
        st.invalid = true;
        return st;
    }
    st.focusable = true;
    st.selectable = true;
    st.invisible = !FGrid->isVisible();
    if (isSelected()) {
        st.selected = true;
        st.focused = FGrid->hasFocus();
    }
    // Givens are read-only because the player cannot change them; an empty or entered cell is
    // editable.
    st.readOnly = IsGiven(FGrid->Sudoku().GetCell(ModelRow(FIndex), ModelCol(FIndex)));
    return st;
}

void* TCvCellAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    // No other interface is offered, not even the base ones QAccessibleWidget would give.
    return nullptr;
}

bool TCvCellAccessible::isSelected() const {
    // Compared in model coordinates, so the same cell agrees with the table's SelectedIndex.
    return FGrid != nullptr && FGrid->Row() == ModelRow(FIndex) && FGrid->Col() == ModelCol(FIndex);
}
