// TfmMain: help with the current puzzle — hint, reveal, automatic marks,
// clearing marks, undo and redo. Each is one model operation and a repaint.
#include <QAction>
#include <QScopeGuard>

#include "Application.h"
#include "CvSudokuGrid.h"
#include "Main.h"
#include "Prompter.h"

void TfmMain::aliHintExecute() {
    // The grid draws the hinted cell filled; invalidate also when Hint raised.
    const auto repaint = qScopeGuard([this] { FGrid->update(); });
    Sudoku().Hint();
}

void TfmMain::aliRevealExecute() {
    Sudoku().Reveal(FGrid->Row(), FGrid->Col());
    FGrid->update();
    RefreshAfterChange();
}

void TfmMain::aliShowAllMarksExecute() {
    // The action has already flipped its check mark.
    const auto repaint = qScopeGuard([this] { FGrid->update(); });
    Sudoku().SetShowMarks(aliShowAllMarks->isChecked());
}

void TfmMain::aliClearMarksExecute() {
    const auto answer = FPrompter.Message(
        this, QMessageBox::Question, QString::fromLatin1(BVApplicationTitle),
        tr("Clear all pencil marks?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    Sudoku().ClearMarks();
    FGrid->update();
}

void TfmMain::aliUndoExecute() {
    const auto refresh = qScopeGuard([this] {
        FGrid->update();
        RefreshAfterChange();
    });
    Sudoku().Undo();
}

void TfmMain::aliRedoExecute() {
    const auto refresh = qScopeGuard([this] {
        FGrid->update();
        RefreshAfterChange();
    });
    Sudoku().Redo();
}
