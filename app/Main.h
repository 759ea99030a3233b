// The game's main window: the driver of the game.
//
// TfmMain owns the grid view (which owns the puzzle model), the bookmark list
// and the puzzle stock. Every menu command, tool button, pop-up item, key and
// click of the game arrives here and becomes a call on the model, followed by
// a repaint and, for most commands, a refresh of the status bar and of the
// commands' enabled and visible state (UpdateCommands).
//
// Every command runs through BVGuarded: an exception from the model shows its
// message in the game's error box and the game goes on. Every question and
// file dialog goes through the prompter, so tests drive the real window.
//
// The window's story is split by concern:
//   MainWindow.cpp        creation, layout, resizing, showing, closing
//   MainCommands.cpp      game commands (new, open, save, set-up, solve, ...)
//   MainNumberEntry.cpp   numbers and marks by mouse, pop-up, tool bar, keys
//   MainStatus.cpp        status bar panels and the game timer
//   MainAssistance.cpp    hint, reveal, marks, undo and redo
//   MainBookmarks.cpp     bookmark commands
//   MainRecent.cpp        the Reopen list and the window's placement
//   MainStartup.cpp       start-up, help, printing, about, upgrade launch
//   MainIcons.cpp         the pictures of the tool buttons
#pragma once

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QStatusBar>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "AppTypes.h"
#include "Application.h"
#include "CvForm.h"
#include "OptionsHost.h"

class QAction;
class QIcon;
class QActionGroup;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class TBVPrompter;
class TBVSudokuWarehouse;
class TCvSudoku;
class TCvSudokuBookmarks;
class TCvSudokuGrid;
class TfmAbout;
class TfmOptions;
class TfmPreview;

// The status bar: a row of text panels of fixed widths, the last one taking
// the rest of the bar (nothing when no room is left).
class TBVStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int PanelCount = 4;

    explicit TBVStatusBar(QWidget* Parent = nullptr);

    QString PanelText(int Index) const { return FPanels.at(Index).Text; }
    void SetPanelText(int Index, const QString& Text);
    // The width the panel is drawn with; the last panel's is what is left.
    int PanelWidth(int Index) const;
    void SetPanelWidth(int Index, int Width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    struct TPanel {
        QString Text;
        int Width = 0;
    };
    std::array<TPanel, PanelCount> FPanels;
};

// Where the grid view goes in a client area of W x H pixels (below the menu
// bar) holding a tool bar T high at the top and a status bar S high at the
// bottom; E is the width of a window edge, M the height of the menu bar and
// X the width of a menu-bar button. Left and Top are client coordinates.
struct TBVGridPlacement {
    int CellSize;
    int Left;
    int Top;
};
TBVGridPlacement BVPlaceGrid(int W, int H, int T, int S, int E, int M, int X);

class TCvSudokuBase;
// Cells without a number.
int BVEmptyCells(const TCvSudokuBase& Sudoku);
// No number stands twice in a row, column or region.
bool BVKeepsRules(const TCvSudokuBase& Sudoku);

// Where a window stored at Stored (frame position and size) goes so that a
// player can reach it, given the screens' available areas: unchanged while a
// usable piece of its top edge lies on some screen, otherwise moved (and
// shrunk where needed) onto the screen nearest to it. No screens: unchanged.
QRect BVPlaceOnScreen(const QRect& Stored, const QList<QRect>& Screens);

// The game's picture at the sizes desktops ask for.
QIcon BVProgramWindowIcon();

class TfmMain : public QMainWindow, public IBVOptionsHost {
    Q_OBJECT

public:
    // StockFolder is the folder of the puzzle stock ("sukodudata" in the
    // player's data folder); it is created when missing.
    TfmMain(TBVPrompter& Prompter, const std::filesystem::path& StockFolder,
            QWidget* Parent = nullptr);
    ~TfmMain() override;

    // The options dialog, created right after the window; the window reads
    // the assistance settings from it and applies them when first shown.
    void SetOptions(TfmOptions* Options) { fmOptions = Options; }
    TfmOptions* Options() const { return fmOptions; }
    // A puzzle file named on the command line, taken in when first shown:
    // only its givens stay, and its solution is worked out anew.
    void SetStartFile(const QString& FileName) { FStartFile = FileName; }
    // Starts a program by its full path without waiting; false when it could
    // not be started. QProcess::startDetached unless a test replaces it.
    using TBVLauncher = std::function<bool(const QString& Program)>;
    void SetUpgradeLauncher(TBVLauncher Launcher) { FUpgradeLauncher = std::move(Launcher); }
    // Writes the document class of puzzle files on first showing; by default
    // under the user's data home for the running program.
    void SetDocumentClassRegistrar(std::function<void()> Registrar) {
        FDocumentClassRegistrar = std::move(Registrar);
    }
    // The upgrade checker: next to the game's own program file.
    static QString UpgradeProgram();

    // --- IBVOptionsHost ------------------------------------------------
    TCvSudokuGrid& Grid() override { return *FGrid; }
    TNumbersInput NumberInput() const override { return FNumberInput; }
    void SetNumberInput(TNumbersInput Value) override { FNumberInput = Value; }
    void UpdateNumberToolbar() override;
    void LoadRecentFiles(QSettings& Storage) override;

    TCvSudoku& Sudoku();
    TInputResult InputResult() const { return FInputResult; }
    int Number() const { return FNumber; }
    TBVStatusBar& StatusBar() const { return *sbMain; }
    // The full path of the puzzle's file; empty when it has none.
    const QString& FilePath() const { return FFilePath; }
    // True when the puzzle differs from what was opened, generated or saved last.
    bool PuzzleChanged() const;
    bool TimerRunning() const;
    QDateTime StartTime() const { return FStartTime; }
    void SetStartTime(const QDateTime& Value) { FStartTime = Value; }
    // Where the Ctrl and Shift state comes from when a number is chosen;
    // the keyboard by default, tests supply their own.
    void SetModifierSource(std::function<Qt::KeyboardModifiers()> Source) {
        FModifierSource = std::move(Source);
    }

    // --- window operations ------------------------------------------------
    void OpenPuzzle(const QString& FileName);
    void AfterMove();
    void UpdateCommands();
    void UpdateStatusBar();
    void ResizeStatusPanels();
    void ClearBookmarks();
    void AddRecentFile(const QString& FileName);
    // The Reopen list's full paths, most recent first.
    QStringList RecentFiles() const;
    void SaveRecentFiles();
    void LoadWindowPlacement();
    void SaveWindowPlacement();
    const QString& LastSavedTask() const { return FLastSavedTask; }
    void FormResize();
    // Opens the game's help window (F1, Help > Help, the Help key).
    void ShowHelp();

    // --- handlers (public so that tests and the pop-up can reach them) -----
    void aliGenerateExecute();
    void aliOpenExecute();
    void aliSaveExecute();
    void aliSaveAsExecute();
    void aliNewExecute();
    void aliRestartExecute();
    void aliSettingUpExecute();
    void aliSolvePuzzleExecute();
    void actCheckSolutionExecute();
    void aliExitExecute();
    void aliOptionsExecute();
    void aliHintExecute();
    void aliRevealExecute();
    void aliShowAllMarksExecute();
    void aliClearMarksExecute();
    void aliUndoExecute();
    void aliRedoExecute();
    void aliShowTimerExecute();
    void aliAddBookmarkExecute();
    void aliClearBookmarksExecute();
    void DoGoToBookmarkExecute(QAction* Sender);
    void DoReopenClick(QAction* Sender);
    void aliPrintPreviewExecute();
    void aliPrintExecute();
    void aliExportPdfExecute();
    void aliAboutExecute();
    void aliHelpExecute();
    void aliCheckVersionExecute();
    void aliClearExecute();
    void pmMainPopup();
    void OnNumberClicked(int N);
    void DoSetNumber(int N);
    void tbInputClick();
    void DoOnMouseDown(Qt::MouseButton Button);
    // The model's OnNumberDiscovered while Solve runs: the grid shows each
    // number as the logical solver places it.
    void DoNumberDiscovered(int nRow, int nCol, int nNumber, bool& bContinue);
    // Digits, Delete/Backspace/0 and arrows; true when the key was used.
    bool FormKeyDown(const QKeyEvent& Event);
    void OnTimer();

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    class TClientArea;

    // Creation, split into the pieces of the window.
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreatePopupMenu();
    QAction* NewAction(const char* Name, const QString& Caption, void (TfmMain::*Handler)());
    // A menu item with a caption of its own that mirrors and triggers Source.
    QAction* NewMenuItem(const char* Name, const QString& Caption, QAction* Source);
    // Runs Fn through the error display; false when it raised.
    template <class F>
    bool Guarded(F&& Fn) {
        return BVGuarded(&FPrompter, this, std::forward<F>(Fn));
    }

    void FormShow();
    bool FormCloseQuery();
    // After the close query agreed: the Reopen list and the placement are stored.
    void FormClose();
    // Takes in the command-line puzzle: givens only, solution worked out anew.
    void OpenStartFile(const QString& FileName);
    TfmPreview& Preview();
    // The limit of the Reopen list: the options dialog's, or the stored one
    // while the dialog is still being made.
    int RecentLimit() const;
    // Asks "Do you want to save changes?" and saves on Yes; false when the
    // player cancelled (the question or the save dialog) or saving failed.
    bool AskToSave();
    // The save dialog, ".sud" added to a name without extension, and the
    // question before writing over a file; empty when the player declined.
    QString ChooseSaveFile();
    // Saves to FileName (full path) and remembers it as the puzzle's file.
    void SavePuzzleAs(const QString& FileName);
    void MarkSaved();
    QByteArray Snapshot() const;
    void SetCaption(const QString& Caption);
    void GenerateInForeground();
    bool TakeFromStock();
    // Origin of a number the player enters: 0 in set-up, 1 otherwise.
    std::uint8_t EntryOrigin() const;
    // The pop-up's number choice and the digit keys end here.
    void EnterNumber(int N, Qt::KeyboardModifiers Modifiers);
    // Full and right (against the stored solution, or the rules where none is).
    bool PuzzleSolved() const;
    // After commands that change the grid outside a move: statistics, status
    // bar and command states follow at once.
    void RefreshAfterChange();
    void UpdateInputButton();
    // Shows the set-up mode as off (check mark, grid lines, status panel).
    void ShowSetupOff();
    bool EnableAssistance() const;
    bool ShowEnabled() const;

    TBVPrompter& FPrompter;
    TfmOptions* fmOptions = nullptr;
    TCvGradient FGradient;
    TClientArea* FClient = nullptr;
    TCvSudokuGrid* FGrid = nullptr;
    std::unique_ptr<TCvSudokuBookmarks> FBookmarks;
    std::unique_ptr<TBVSudokuWarehouse> SudokuWarehouse;
    QDateTime FStartTime;
    QString FFilePath;
    QString FPuzzleTitle;
    QString FStartFile;
    QString FLastSavedTask;
    int FStoredRecentLimit = 5;
    TBVLauncher FUpgradeLauncher;
    std::function<void()> FDocumentClassRegistrar;
    TfmPreview* fmPreview = nullptr;
    TfmAbout* fmAbout = nullptr;
    QByteArray FSavedSnapshot;
    TNumbersInput FNumberInput = niPopup;
    TInputResult FInputResult = irNumber;
    int FNumber = 1;
    bool FShown = false;
    bool FGenerating = false;
    bool FCloseAfterGeneration = false;
    bool FCloseConfirmed = false;
    std::function<Qt::KeyboardModifiers()> FModifierSource;

public:
    // Components, by their names (each also its objectName).
    QMenuBar* mmMain = nullptr;
    QToolBar* tbMain = nullptr;
    TBVStatusBar* sbMain = nullptr;
    QMenu* pmMain = nullptr;
    QTimer* tt = nullptr;
    QMenu* mmiFile = nullptr;
    QMenu* mmiEdit = nullptr;
    QMenu* mmiView = nullptr;
    QMenu* mmiTools = nullptr;
    QMenu* mmiDebug = nullptr;
    QMenu* mmiHelp = nullptr;
    QMenu* mmiRecent = nullptr;
    QMenu* mmiGoToBookmark = nullptr;
    QAction* mmiClearBookmarks = nullptr;
    QAction* mmiShowAllMarks = nullptr;
    QAction* aliCheckSolution = nullptr;  // the Tools menu's item of actCheckSolution

    QAction* aliGenerate = nullptr;
    QAction* aliOpen = nullptr;
    QAction* aliSave = nullptr;
    QAction* aliSaveAs = nullptr;
    QAction* aliPrintPreview = nullptr;
    QAction* aliPrint = nullptr;
    QAction* aliExportPdf = nullptr;
    QAction* aliExit = nullptr;
    QAction* aliUndo = nullptr;
    QAction* aliRedo = nullptr;
    QAction* aliAddBookmark = nullptr;
    QAction* aliGoToBookmark = nullptr;
    QAction* aliClearBookmarks = nullptr;
    QAction* aliClearMarks = nullptr;
    QAction* aliShowAllMarks = nullptr;
    QAction* aliShowTimer = nullptr;
    QAction* aliSettingUp = nullptr;
    QAction* aliRestart = nullptr;
    QAction* aliHint = nullptr;
    QAction* aliSolvePuzzle = nullptr;
    QAction* actCheckSolution = nullptr;
    QAction* aliNew = nullptr;
    QAction* aliOptions = nullptr;
    QAction* aliCheckVersion = nullptr;
    QAction* aliHelp = nullptr;
    QAction* aliAbout = nullptr;
    QAction* aliClear = nullptr;
    QAction* aliReveal = nullptr;
    QAction* mmiExcludeByRowCol = nullptr;
    QAction* mmiGenerator = nullptr;

    std::array<QAction*, 10> tb{};   // tb[1] .. tb[9]: the number buttons
    std::array<QAction*, 10> pmi{};  // pmi[1] .. pmi[9]: the pop-up's numbers
    QActionGroup* FNumberGroup = nullptr;
    QAction* tbSplitNumbers = nullptr;
    QAction* tbInput = nullptr;
};
