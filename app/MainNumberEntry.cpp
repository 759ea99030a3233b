// TfmMain: numbers and pencil marks by mouse, pop-up menu, number tool bar
// and keyboard.
//
// Two input modes: in pop-up mode a click only selects a cell and numbers
// come from the right-click pop-up; in tool-bar mode a left click puts the
// armed number of the tool bar (or toggles that mark) into the clicked cell.
// No number is armed at first and pressing the armed one again disarms it,
// so a click meant to select a cell never writes a number by surprise. The
// pop-up and the digit keys work in both. Ctrl while choosing a number toggles its
// mark, Shift removes it; the modifiers are read when the number is chosen.
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "CvCellGeometry.h"
#include "CvSudokuGrid.h"
#include "Main.h"
#include "MainIcons.h"
#include "NumberPad.h"

void TfmMain::DoOnMouseDown(Qt::MouseButton Button) {
    if (FNumberInput == niPad) {
        if (Button == Qt::LeftButton) {
            OpenNumberPad();
        }
        return;
    }
    // Until a number is armed, a click in tool-bar mode only selects.
    if (Button == Qt::RightButton || FNumberInput == niPopup || FNumber == 0) {
        return;
    }
    if (FInputResult == irMark) {
        FGame->ToggleMark(FGrid->Row(), FGrid->Col(), FNumber);
    } else {
        FGame->EnterNumber(FGrid->Row(), FGrid->Col(), FNumber);
    }
}

void TfmMain::pmMainPopup() {
    if (FSettings.ShowEnabledOn()) {
        const TCvPossibleSet possible = FGame->PossibleNumbers(FGrid->Row(), FGrid->Col());
        for (int n = 1; n <= 9; ++n) {
            pmi[n]->setVisible(possible.Contains(n));
        }
    } else {
        for (int n = 1; n <= 9; ++n) {
            pmi[n]->setVisible(true);
        }
    }
}

void TfmMain::OnNumberClicked(int N) {
    const Qt::KeyboardModifiers modifiers =
        FModifierSource ? FModifierSource() : QGuiApplication::queryKeyboardModifiers();
    EnterNumber(N, modifiers);
}

void TfmMain::EnterNumber(int N, Qt::KeyboardModifiers Modifiers) {
    const int row = FGrid->Row();
    const int col = FGrid->Col();
    if (Modifiers.testFlag(Qt::ControlModifier)) {
        FGame->ToggleMark(row, col, N);
    } else if (Modifiers.testFlag(Qt::ShiftModifier)) {
        FGame->RemoveMark(row, col, N);
    } else {
        FGame->EnterNumber(row, col, N);
    }
}

void TfmMain::aliClearExecute() {
    FGame->ClearCell(FGrid->Row(), FGrid->Col());
}

void TfmMain::SetNumberInput(TNumbersInput Value) {
    FNumberInput = Value;
    UpdateNumberToolbar();
}

void TfmMain::DoSetNumber(int N) {
    // Pressing the armed number again disarms it: clicks select again.
    if (N == FNumber) {
        FNumber = 0;
        tb[N]->setChecked(false);
    } else {
        FNumber = N;
        tb[N]->setChecked(true);
    }
    UpdateArmedNumber();
}

void TfmMain::tbInputClick() {
    FInputResult = FInputResult == irMark ? irNumber : irMark;
    UpdateInputButton();
    UpdateArmedNumber();
}

QString TfmMain::ArmedText() const {
    if (FNumberInput != niToolbar || FNumber == 0) {
        return {};
    }
    return FInputResult == irMark ? tr("Mark %1").arg(FNumber) : tr("Number %1").arg(FNumber);
}

void TfmMain::UpdateArmedNumber() {
    FGrid->SetArmedNumber(FNumberInput == niToolbar ? FNumber : 0);
    // A passing message keeps the panel until it is done.
    ShowMessage(FMessage);
}

void TfmMain::UpdateInputButton() {
    if (FInputResult == irMark) {
        tbInput->setToolTip(tr("Enter Marks"));
        tbInput->setIcon(BVCommandIcon(TBVIcon::Marks));
    } else {
        tbInput->setToolTip(tr("Enter Numbers"));
        tbInput->setIcon(BVCommandIcon(TBVIcon::NumbersMode));
    }
}

void TfmMain::UpdateNumberToolbar() {
    const bool toolbar = FNumberInput == niToolbar;
    for (int n = 1; n <= 9; ++n) {
        tb[n]->setVisible(toolbar);
    }
    if (toolbar) {
        const TCvNumberSet filled = FGame->Sudoku().FilledNumbers();
        auto complete = [filled](int n) { return filled.Contains(n); };
        int completeCount = 0;
        for (int n = 1; n <= 9; ++n) {
            tb[n]->setEnabled(!complete(n));
            completeCount += complete(n) ? 1 : 0;
        }
        // A button that is down but disabled hands the down state to the
        // next enabled button above it, else to the smallest incomplete number.
        bool moveDown = tb[1]->isChecked() && !tb[1]->isEnabled();
        for (int n = 2; n <= 9; ++n) {
            if (tb[n]->isEnabled() && moveDown) {
                tb[n]->setChecked(true);
                FNumber = n;
                moveDown = false;
            } else if (!tb[n]->isEnabled() && tb[n]->isChecked()) {
                moveDown = true;
            }
        }
        if (moveDown && completeCount < 9) {
            for (int n = 1; n <= 9; ++n) {
                if (!complete(n)) {
                    FNumber = n;
                    tb[n]->setChecked(true);
                    break;
                }
            }
        }
    }
    tbInput->setVisible(toolbar);
    tbSplitNumbers->setVisible(toolbar);
    UpdateArmedNumber();
    UpdateMinimumSize();
}

void TfmMain::keyPressEvent(QKeyEvent* Event) {
    // While paused any key takes the game up again and does nothing else.
    if (FGame->Paused()) {
        Event->accept();
        FGame->SetPaused(false);
        return;
    }
    if (!FGame->Busy() && FormKeyDown(*Event)) {
        Event->accept();
        return;
    }
    QMainWindow::keyPressEvent(Event);
}

bool TfmMain::FormKeyDown(const QKeyEvent& Event) {
    const int key = Event.key();
    const Qt::KeyboardModifiers modifiers = Event.modifiers();
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && !modifiers.testFlag(Qt::AltModifier)) {
        Guarded([&] { EnterNumber(key - Qt::Key_0, modifiers); });
        return true;
    }
    if ((key == Qt::Key_0 || key == Qt::Key_Delete || key == Qt::Key_Backspace) &&
        !modifiers.testFlag(Qt::ControlModifier)) {
        Guarded([this] { aliClearExecute(); });
        return true;
    }
    // Shift+F10 opens the pop-up as the Menu key does, for keyboards without one.
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        PopupAtSelectedCell();
        return true;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) &&
        !FGrid->hasFocus()) {
        // The grid moves its selection; hand the key to it.
        FGrid->setFocus();
        QKeyEvent copy(Event.type(), key, modifiers, Event.text());
        QCoreApplication::sendEvent(FGrid, &copy);
        return true;
    }
    return false;
}

void TfmMain::contextMenuEvent(QContextMenuEvent* Event) {
    if (FGame->Busy()) {
        return;
    }
    // From the Menu key the pop-up opens at the selected cell, which is what
    // it acts on, not wherever the mouse pointer happens to rest.
    if (Event->reason() == QContextMenuEvent::Mouse) {
        pmMain->popup(Event->globalPos());
    } else {
        PopupAtSelectedCell();
    }
    Event->accept();
}

void TfmMain::OpenNumberPad() {
    if (FNumberPad == nullptr) {
        FNumberPad = new TBVNumberPad(this);
        connect(FNumberPad, &TBVNumberPad::NumberChosen, this, [this](int N, bool Mark) {
            Guarded([&] {
                EnterNumber(N, Mark ? Qt::KeyboardModifiers(Qt::ControlModifier) : Qt::NoModifier);
            });
        });
        connect(FNumberPad, &TBVNumberPad::ClearChosen, this,
                [this] { Guarded([this] { aliClearExecute(); }); });
    }
    unsigned disabled = 0;
    for (const int n : FGame->Sudoku().FilledNumbers()) {
        disabled |= 1u << n;
    }
    // Beside the cell, so the cell and its row stay in sight.
    const QRect cell = BVCellRect(FGrid->Row(), FGrid->Col(), FGrid->CellSize());
    FNumberPad->Open(FGrid->mapToGlobal(cell.topRight() + QPoint(2, 0)), disabled);
}

void TfmMain::PopupAtSelectedCell() {
    const QRect cell = BVCellRect(FGrid->Row(), FGrid->Col(), FGrid->CellSize());
    pmMain->popup(FGrid->mapToGlobal(cell.center()));
}
