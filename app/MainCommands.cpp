// TfmMain: the game commands (New Puzzle, Open, Save, Save As, Clear Grid,
// Restart, Setup, Solve, Check, Options, Exit), the work after every move and
// the commands' enabled and visible state.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

#include "Application.h"
#include "CvSudokuBookmark.h"
#include "CvSudokuGrid.h"
#include "Greetings.h"
#include "Main.h"
#include "Options.h"
#include "Prompter.h"
#include "SudokuWarehouse.h"

namespace {

const QString SudokuFilter = QStringLiteral("Sudoku files (*.sud)");

// Grid-line colours: red while a puzzle is typed in, black in play.
constexpr TBVColor SetupLineColor = 0x0000FF;
constexpr TBVColor PlayLineColor = 0x000000;

std::string LocalPath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

QString Title() {
    return QString::fromLatin1(BVApplicationTitle);
}

}  // namespace

int BVEmptyCells(const TCvSudokuBase& Sudoku) {
    int empty = 0;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            empty += Sudoku.GetCell(row, col).Number == 0 ? 1 : 0;
        }
    }
    return empty;
}

bool BVKeepsRules(const TCvSudokuBase& Sudoku) {
    // One bit per number for each row, column and region.
    std::array<int, 9> rows{}, cols{}, regions{};
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const int n = Sudoku.GetCell(row, col).Number;
            if (n < 1 || n > 9) {
                continue;
            }
            const int bit = 1 << n;
            const auto r = static_cast<std::size_t>(row - 1);
            const auto c = static_cast<std::size_t>(col - 1);
            const auto g = static_cast<std::size_t>((row - 1) / 3 * 3 + (col - 1) / 3);
            if ((rows[r] & bit) != 0 || (cols[c] & bit) != 0 || (regions[g] & bit) != 0) {
                return false;
            }
            rows[r] |= bit;
            cols[c] |= bit;
            regions[g] |= bit;
        }
    }
    return true;
}

bool TfmMain::EnableAssistance() const {
    return fmOptions != nullptr && fmOptions->EnableAssistance();
}

bool TfmMain::ShowEnabled() const {
    return fmOptions != nullptr && fmOptions->ShowEnabled();
}

// --- New Puzzle ----------------------------------------------------------

void TfmMain::aliGenerateExecute() {
    if (!TakeFromStock()) {
        GenerateInForeground();
    }
}

bool TfmMain::TakeFromStock() {
    const std::filesystem::path file = SudokuWarehouse->TakePuzzle(Sudoku().DifficultyLevel());
    if (file.empty()) {
        return false;
    }
    try {
        Sudoku().LoadFromFile(file.string());
    } catch (...) {
        // A damaged stock file is dropped; the player gets a generated puzzle
        // instead of a message about a file never seen.
        SudokuWarehouse->RemovePuzzle(file);
        SudokuWarehouse->StartGenerator();
        return false;
    }
    Sudoku().UpdateStatistics();
    UpdateStatusBar();
    FGrid->repaint();
    UpdateNumberToolbar();
    SudokuWarehouse->RemovePuzzle(file);
    SudokuWarehouse->StartGenerator();

    // A stocked puzzle is a new game: no file, a fresh caption and clock.
    FGrid->SetFileName(QString());
    FFilePath.clear();
    FPuzzleTitle.clear();
    SetCaption(Title());
    FStartTime = QDateTime::currentDateTime();
    ShowSetupOff();
    MarkSaved();
    UpdateCommands();
    return true;
}

void TfmMain::GenerateInForeground() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    // Events are processed between attempts so the window stays alive; the
    // commands ignore them meanwhile (FGenerating), since they would work on a
    // model that is being rebuilt.
    FGenerating = true;
    FGrid->setUpdatesEnabled(false);
    const auto finish = qScopeGuard([this] {
        FGenerating = false;
        FGrid->setUpdatesEnabled(true);
        FGrid->update();
        Guarded([this] {
            Sudoku().SetState(ssUserSolution);
            UpdateCommands();
        });
        QApplication::restoreOverrideCursor();
        if (FCloseAfterGeneration) {
            FCloseAfterGeneration = false;
            QTimer::singleShot(0, this, &QWidget::close);
        }
    });
    Sudoku().SetState(ssGeneration);
    sbMain->SetPanelText(2, tr("Generation..."));
    bool done = false;
    while (!done) {
        QCoreApplication::processEvents();
        try {
            Sudoku().Generate();
            done = true;
        } catch (...) {
            // A failed attempt is silent; the next one starts at once.
        }
        if (FCloseAfterGeneration) {
            break;
        }
    }
    sbMain->SetPanelText(2, QString());
    if (!done) {
        return;
    }
    QCoreApplication::processEvents();
    Sudoku().UpdateStatistics();
    UpdateStatusBar();
    FPuzzleTitle = QString::fromStdString(Sudoku().PuzzleTitle());
    SetCaption(tr("Brevikon Sudoku Puzzle ") + FPuzzleTitle);
    Sudoku().Restart();
    FStartTime = QDateTime::currentDateTime();
    FGrid->SetFileName(QString());
    FFilePath.clear();
    ShowSetupOff();
    MarkSaved();
}

// --- Open, Save, Save As -------------------------------------------------

void TfmMain::aliOpenExecute() {
    QCoreApplication::processEvents();
    const QString dir = FFilePath.isEmpty() ? QString() : QFileInfo(FFilePath).absolutePath();
    const QString file = FPrompter.OpenFileName(this, tr("Open"), dir, SudokuFilter);
    if (!file.isEmpty()) {
        OpenPuzzle(file);
    }
}

void TfmMain::OpenPuzzle(const QString& FileName) {
    // The model loads all or nothing: a rejected file leaves the puzzle in
    // play, its name and caption as they were.
    Sudoku().LoadFromFile(LocalPath(FileName));
    const QFileInfo info(FileName);
    FFilePath = info.absoluteFilePath();
    FGrid->SetFileName(info.fileName());
    FPuzzleTitle = info.completeBaseName();
    Sudoku().UpdateStatistics();
    UpdateStatusBar();
    FGrid->update();
    FStartTime = QDateTime::currentDateTime();
    SetCaption(QStringLiteral("Brevikon Sudoku [ %1 ]").arg(info.fileName()));
    ClearBookmarks();
    AddRecentFile(FFilePath);
    ShowSetupOff();
    MarkSaved();
    UpdateCommands();
    if (aliShowTimer->isChecked()) {
        FStartTime = QDateTime::currentDateTime();
        tt->start();
    }
    aliSave->setEnabled(false);
}

void TfmMain::SavePuzzleAs(const QString& FileName) {
    Sudoku().SaveToFile(LocalPath(FileName));
    const QFileInfo info(FileName);
    FFilePath = info.absoluteFilePath();
    FGrid->SetFileName(info.fileName());
    MarkSaved();
}

void TfmMain::aliSaveExecute() {
    if (FFilePath.isEmpty()) {
        aliSaveAsExecute();
        return;
    }
    SavePuzzleAs(FFilePath);
}

QString TfmMain::ChooseSaveFile() {
    QString proposal = FPuzzleTitle;
    if (!FFilePath.isEmpty()) {
        proposal = QFileInfo(FFilePath).absolutePath() + QLatin1Char('/') + FPuzzleTitle;
    }
    QString file = FPrompter.SaveFileName(this, tr("Save As"), proposal, SudokuFilter);
    if (file.isEmpty()) {
        return {};
    }
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QStringLiteral(".sud");
    }
    if (QFileInfo::exists(file)) {
        const auto answer = FPrompter.Message(this, QMessageBox::Warning, Title(),
                                              tr("File already exists. Do you want override it?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return {};
        }
    }
    return file;
}

void TfmMain::aliSaveAsExecute() {
    const QString file = ChooseSaveFile();
    if (file.isEmpty()) {
        return;
    }
    SavePuzzleAs(file);
    SetCaption(tr("Brevikon Sudoku Puzzle ") + QFileInfo(file).fileName());
    UpdateCommands();
}

// --- Clear Grid, Restart, Setup, Solve, Check -----------------------------

void TfmMain::aliNewExecute() {
    Sudoku().ClearCells();
    FGrid->update();
    FGrid->SetFileName(QString());
    FFilePath.clear();
    FPuzzleTitle.clear();
    SetCaption(Title());
    MarkSaved();
    RefreshAfterChange();
    aliSave->setEnabled(false);
}

void TfmMain::aliRestartExecute() {
    Sudoku().Restart();
    FStartTime = QDateTime::currentDateTime();
    tt->start();
    FGrid->update();
    RefreshAfterChange();
}

void TfmMain::aliSettingUpExecute() {
    // The action has already flipped its check mark.
    if (aliSettingUp->isChecked()) {
        Sudoku().SetState(ssSetup);
        FGrid->SetGridLineColor(SetupLineColor);
        sbMain->SetPanelText(2, tr("Setup..."));
    } else {
        try {
            Sudoku().SetState(ssUserSolution);
        } catch (...) {
            // The typed puzzle has no solution: stay in set-up so the player
            // can correct it; the error box says why.
            Sudoku().SetState(ssSetup);
            aliSettingUp->setChecked(true);
            throw;
        }
        ShowSetupOff();
        FGrid->update();
    }
    RefreshAfterChange();
}

void TfmMain::ShowSetupOff() {
    aliSettingUp->setChecked(false);
    FGrid->SetGridLineColor(PlayLineColor);
    if (sbMain->PanelText(2) == tr("Setup...")) {
        sbMain->SetPanelText(2, QString());
    }
}

void TfmMain::aliSolvePuzzleExecute() {
    const auto refresh = qScopeGuard([this] {
        FGrid->update();
        RefreshAfterChange();
    });
    Sudoku().Solve();
}

void TfmMain::actCheckSolutionExecute() {
    if (Sudoku().CheckSolution()) {
        FPrompter.Message(this, QMessageBox::Information, Title(), tr("Correct solution!"),
                          QMessageBox::Ok, QMessageBox::Ok);
    } else {
        FPrompter.Message(this, QMessageBox::Critical, Title(), tr("Wrong solution!"),
                          QMessageBox::Ok, QMessageBox::Ok);
    }
}

void TfmMain::aliOptionsExecute() {
    if (fmOptions == nullptr) {
        return;
    }
    fmOptions->Execute();
    // Settings applied in the dialog show in the commands at once.
    UpdateCommands();
}

void TfmMain::aliExitExecute() {
    if (aliSave->isEnabled() && PuzzleChanged() && BVEmptyCells(Sudoku()) > 0) {
        if (!AskToSave()) {
            return;
        }
        FCloseConfirmed = true;  // the close query would ask the same again
    }
    close();
}

// --- after a move, command states ----------------------------------------

bool TfmMain::PuzzleSolved() const {
    const TCvSudoku& model = FGrid->Sudoku();
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = model.GetCell(row, col);
            if (cell.Number == 0 || (cell.Solution != 0 && cell.Solution != cell.Number)) {
                return false;
            }
        }
    }
    return BVKeepsRules(model);
}

void TfmMain::AfterMove() {
    Sudoku().UpdateStatistics();
    Sudoku().RemoveFilledMarks();
    FGrid->repaint();
    UpdateStatusBar();
    if (Sudoku().NumbersLeft() == 0) {
        if (PuzzleSolved()) {
            tt->stop();
            OnTimer();
            TfrmGreetings greetings(this);
            FPrompter.Exec(greetings);
        } else {
            FPrompter.Message(this, QMessageBox::Warning, Title(),
                              tr("All cells are filled, but some numbers are wrong."),
                              QMessageBox::Ok, QMessageBox::Ok);
        }
    }
    UpdateCommands();
}

void TfmMain::RefreshAfterChange() {
    Sudoku().UpdateStatistics();
    UpdateStatusBar();
    UpdateCommands();
}

void TfmMain::UpdateCommands() {
    const TCvSudoku& model = Sudoku();
    aliUndo->setEnabled(model.CanUndo());
    aliSave->setEnabled(model.CanUndo() && !FGrid->FileName().trimmed().isEmpty());
    aliRedo->setEnabled(model.CanRedo());
    mmiRecent->setEnabled(!mmiRecent->actions().isEmpty());
    const bool haveBookmarks = FBookmarks->Count() > 0;
    aliGoToBookmark->setEnabled(haveBookmarks);
    aliClearBookmarks->setEnabled(haveBookmarks);
    const bool assistance =
        EnableAssistance() && model.InitNumbers() > 0 && model.State() != ssSetup;
    for (QAction* a : {aliReveal, aliHint, aliRestart, aliSolvePuzzle, aliCheckSolution}) {
        a->setVisible(assistance);
    }
    UpdateNumberToolbar();
}
