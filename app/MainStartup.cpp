// TfmMain: first showing (document class, settings, a puzzle named on the
// command line), closing, help, printing, the about box and the launch of
// the upgrade checker.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <algorithm>

#include "About.h"
#include "CvSudokuBookmark.h"
#include "CvSudokuGrid.h"
#include "DocumentClass.h"
#include "HelpWindow.h"
#include "Main.h"
#include "Options.h"
#include "Preview.h"
#include "Prompter.h"

namespace {

const char* const UpgradeProgramName = "BrevikonSudokuUpgrade";

std::string LocalPath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

}  // namespace

QIcon BVProgramWindowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(BVProgramIcon(size)));
    }
    return icon;
}

QString TfmMain::UpgradeProgram() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString::fromLatin1(UpgradeProgramName));
}

// --- first showing and closing --------------------------------------------

void TfmMain::FormShow() {
    Guarded([this] {
        if (FDocumentClassRegistrar) {
            FDocumentClassRegistrar();
        } else {
            RegisterDocumentClass(QCoreApplication::applicationFilePath());
        }
    });
    if (fmOptions != nullptr) {
        Guarded([this] { fmOptions->ApplySettings(); });
    }
    if (!FStartFile.isEmpty()) {
        const QString file = FStartFile;
        FStartFile.clear();
        Guarded([&] { OpenStartFile(file); });
    }
    FGrid->setFocus();
    Guarded([this] { UpdateCommands(); });
}

void TfmMain::OpenStartFile(const QString& FileName) {
    // A trial run on a model of its own first: a file that does not load or
    // has no solution shows its error and leaves the puzzle in play as it was.
    {
        TCvSudoku trial;
        trial.LoadFromFile(LocalPath(FileName));
        trial.Restart();
        trial.Solve();
    }
    // The player gets the givens only, and the solution is worked out anew
    // from them: the file's own numbers, marks and solution do not count (a
    // wrong number of the player's would make the solver fail).
    Sudoku().LoadFromFile(LocalPath(FileName));
    Sudoku().ClearMarks();
    Sudoku().Restart();
    Sudoku().Solve();
    Sudoku().StoreSolution();
    Sudoku().Restart();

    // The puzzle has no file of its own yet: Save asks for a name, so that a
    // puzzle opened earlier (Load On Start) is never written over with it.
    FGrid->SetFileName(QString());
    FFilePath.clear();
    FPuzzleTitle = QFileInfo(FileName).completeBaseName();
    SetCaption(QString::fromLatin1(BVApplicationTitle));
    ClearBookmarks();
    ShowSetupOff();
    Sudoku().UpdateStatistics();
    UpdateStatusBar();
    FGrid->update();
    MarkSaved();
}

void TfmMain::FormClose() {
    THelpWindow::CloseHelp(this);
    const auto placement = qScopeGuard([this] { Guarded([this] { SaveWindowPlacement(); }); });
    SaveRecentFiles();
}

// --- help, about, upgrade -----------------------------------------------------

void TfmMain::ShowHelp() {
    if (findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        // First opening: the help stands beside the game where the screen has
        // room, so that the puzzle stays in view while the player reads.
        auto* help = new THelpWindow(this, BVHelpDirectory());
        const QRect frame = frameGeometry();
        const QRect area = screen() != nullptr ? screen()->availableGeometry() : frame;
        const QSize size = help->size().boundedTo(area.size());
        const int roomRight = area.right() - frame.right();
        const int roomLeft = frame.left() - area.left();
        int x = frame.right() + 1;
        if (roomRight < size.width()) {
            // Too little room on the right: the side with more room, against
            // the screen's edge, covering as little of the game as it can.
            x = roomLeft >= size.width() ? frame.left() - size.width()
                : roomRight >= roomLeft  ? area.right() + 1 - size.width()
                                         : area.left();
        }
        const int y = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
        help->resize(size);
        help->move(x, y);
    }
    THelpWindow::ShowHelp(this);
}

void TfmMain::aliHelpExecute() {
    ShowHelp();
}

void TfmMain::aliAboutExecute() {
    if (fmAbout == nullptr) {
        fmAbout = new TfmAbout(this);
    }
    FPrompter.Exec(*fmAbout);
}

void TfmMain::aliCheckVersionExecute() {
    // The checker is a program of its own; the game does not wait for it,
    // and a missing checker is no error worth a message.
    const QString program = UpgradeProgram();
    if (FUpgradeLauncher) {
        FUpgradeLauncher(program);
    } else {
        QProcess::startDetached(program, {});
    }
}

// --- printing ----------------------------------------------------------------

TfmPreview& TfmMain::Preview() {
    if (fmPreview == nullptr) {
        fmPreview = new TfmPreview(this);
    }
    // A puzzle without a file is titled by its generated number; one typed in
    // or taken from the stock has neither, and the page says just that.
    if (!FGrid->FileName().trimmed().isEmpty()) {
        fmPreview->SetTitle(TfmPreview::PuzzleTitleFor(*FGrid));
    } else if (!FPuzzleTitle.isEmpty()) {
        fmPreview->SetTitle(tr("Sudoku Puzzle: ") + FPuzzleTitle);
    } else {
        fmPreview->SetTitle(tr("Sudoku Puzzle"));
    }
    fmPreview->DrawPuzzle(*FGrid);
    return *fmPreview;
}

void TfmMain::aliPrintPreviewExecute() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool busy = true;
    const auto restore = qScopeGuard([&busy] {
        if (busy) {
            QApplication::restoreOverrideCursor();
        }
    });
    sbMain->SetPanelText(2, tr("Preparing Preview..."));
    const auto clear = qScopeGuard([this] { sbMain->SetPanelText(2, QString()); });
    TfmPreview& preview = Preview();
    // The page is laid out with the status shown; the panel is cleared and
    // the cursor restored before the preview window opens.
    preview.Preview(FPrompter, this, [this, &busy](const QString& Text) {
        sbMain->SetPanelText(2, Text);
        if (Text.isEmpty() && busy) {
            busy = false;
            QApplication::restoreOverrideCursor();
        }
    });
}

void TfmMain::aliPrintExecute() {
    Preview().Print(FPrompter, this);
}

void TfmMain::aliExportPdfExecute() {
    TfmPreview& preview = Preview();
    const QString folder = FFilePath.isEmpty() ? QString() : QFileInfo(FFilePath).absolutePath();
    QString base =
        FPuzzleTitle.isEmpty() ? QString::fromStdString(Sudoku().PuzzleTitle()) : FPuzzleTitle;
    if (base.isEmpty()) {
        base = QStringLiteral("Sudoku");
    }
    const QString proposal =
        folder.isEmpty() ? base + QStringLiteral(".pdf") : QDir(folder).filePath(base + ".pdf");
    QString file = FPrompter.SaveFileName(this, tr("Export PDF"), proposal,
                                          QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) {
        return;
    }
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QStringLiteral(".pdf");
    }
    if (QFileInfo::exists(file)) {
        const auto answer =
            FPrompter.Message(this, QMessageBox::Warning, QString::fromLatin1(BVApplicationTitle),
                              tr("File already exists. Do you want override it?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return;
        }
    }
    preview.ExportPdf(file);
}
