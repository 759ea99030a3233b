// The game's main window: menus, tool bar, status bar, the grid view and the
// dialogs. The game itself — the puzzle, its file, clock, bookmarks and stock —
// lives in TBVGame (game/BVGame.h). Commands become calls on the game; the
// game's signals, connected once, repaint the grid, refresh the status bar and
// recompute which commands are enabled and visible (UpdateCommands). The
// window keeps no game state of its own.
//
// Every question and file dialog goes through the prompter, so tests drive the
// real window; they find its parts by objectName.
//
// The window's story is split by concern:
//   MainWindow.cpp        creation, layout, resizing, showing, closing
//   MainCommands.cpp      game commands, the game's signals, command states
//   MainNumberEntry.cpp   numbers and marks by mouse, pop-up, tool bar, keys
//   MainStatus.cpp        status bar panels and the clock display
//   MainBookmarks.cpp     bookmark commands
//   MainRecent.cpp        the Reopen list and the window's placement
//   MainPause.cpp         pause, the level menu, statistics, the start-up game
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
#include "BVGame.h"
#include "CvForm.h"
#include "Settings.h"

class QAction;
class QLabel;
class QIcon;
class QActionGroup;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class TBVNumberPad;
class TBVPrompter;
class TCvSudokuGrid;
class TfmAbout;
class TfmOptions;
class TfmPreview;

// The message panel's design width; it grows for a longer text.
inline constexpr int BVMessagePanelWidth = 121;

// The status bar: a row of text panels of fixed widths, the last one taking
// the rest of the bar (nothing when no room is left).
class TBVStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int PanelCount = 4;

    explicit TBVStatusBar(QWidget* Parent = nullptr);

    QString PanelText(int Index) const { return FPanels.at(Index).Text; }
    // Short, when given, is drawn instead of Text where Text does not fit
    // (the whole text is then the panel's tool tip).
    void SetPanelText(int Index, const QString& Text, const QString& Short = QString());
    // What the panel draws at its present width, before eliding.
    QString ShownText(int Index) const;
    // The width the panel is drawn with; the last panel's is what is left.
    int PanelWidth(int Index) const;
    void SetPanelWidth(int Index, int Width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The panels' texts as one line, for screen readers (the bar's
    // accessible description) and the tool tip.
    QString AllText() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    // A panel whose text does not fit shows it whole as its tool tip.
    bool event(QEvent* Event) override;

private:
    struct TPanel {
        QString Text;
        QString Short;
        int Width = 0;
    };
    bool Fits(const QString& Text, int Width) const;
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

// Where a window stored at Stored (frame position and size) goes so that a
// player can reach it, given the screens' available areas: unchanged while a
// usable piece of its top edge lies on some screen, otherwise moved (and
// shrunk where needed) onto the screen nearest to it. No screens: unchanged.
QRect BVPlaceOnScreen(const QRect& Stored, const QList<QRect>& Screens);

// The game's picture at the sizes desktops ask for.
QIcon BVProgramWindowIcon();

class TfmMain : public QMainWindow, private IBVGameQuestions {
    Q_OBJECT

public:
    // StockFolder is the folder of the puzzle stock ("sukodudata" in the
    // player's data folder); it is created when missing. Its parent, the data
    // folder, holds the resume file and the records. Settings are the stored
    // settings, read before the window is built.
    TfmMain(TBVPrompter& Prompter, const std::filesystem::path& StockFolder,
            const TBVSettings& Settings, QWidget* Parent = nullptr);
    ~TfmMain() override;

    // A puzzle file named on the command line, taken in when first shown:
    // only its givens stay, and its solution is worked out anew.
    void SetStartFile(const QString& FileName) { FStartFile = FileName; }
    // What a later start of the game handed over (SingleInstance.h): the
    // window comes to the front, and a file is opened as one named on the
    // command line, after the usual question about unsaved changes. Waits
    // while a dialog is open or a puzzle is being made.
    void OpenHandedOver(const QString& FileName);
    // Starts a program by its full path without waiting; false when it could
    // not be started. QProcess::startDetached unless a test replaces it.
    using TBVLauncher = std::function<bool(const QString& Program)>;
    void SetUpgradeLauncher(TBVLauncher Launcher) { FUpgradeLauncher = std::move(Launcher); }
    // Writes the document class of puzzle files on first showing; by default
    // under the user's data home for the running program.
    void SetDocumentClassRegistrar(std::function<void()> Registrar) {
        FDocumentClassRegistrar = std::move(Registrar);
    }
    // Where the Ctrl and Shift state comes from when a number is chosen;
    // the keyboard by default, tests supply their own.
    void SetModifierSource(std::function<Qt::KeyboardModifiers()> Source) {
        FModifierSource = std::move(Source);
    }
    // The upgrade checker: next to the game's own program file.
    static QString UpgradeProgram();

    TBVGame& Game() { return *FGame; }
    const TBVSettings& Settings() const { return FSettings; }
    // Pushes settings into the grid view (colours), the game (assistance,
    // level) and the number entry; the options dialog's Apply and Close end here.
    void ApplySettings(const TBVSettings& Settings);
    TNumbersInput NumberInput() const { return FNumberInput; }
    void SetNumberInput(TNumbersInput Value);
    int Number() const { return FNumber; }
    TInputResult InputResult() const { return FInputResult; }
    // The Reopen list's full paths, most recent first.
    QStringList RecentFiles() const;
    const QString& LastSavedTask() const { return FLastSavedTask; }
    // Opens the game's help window (F1, Help > Help, the Help key).
    void ShowHelp();
    // The time shown in the status bar's last panel.
    QString ClockText() const;

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    class TClientArea;

    // --- IBVGameQuestions ---------------------------------------------------
    TAnswer AskSaveChanges(TLeaving Why) override;
    bool AskClearGrid() override;
    QString ChooseSaveFile(const QString& Proposal) override;
    bool AskPlaySeveralSolutions() override;

    // Creation, split into the pieces of the window.
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreatePopupMenu();
    // The window's gradient, tool bar and menus in colours of the current
    // palette (light blues on a light one); again when the palette changes.
    void ApplyPaletteLook();
    void CreatePausedPanel();
    void ConnectGame();
    void CreateOptions();
    QAction* NewAction(const char* Name, const QString& Caption, void (TfmMain::*Handler)());
    // A menu item with a caption of its own that mirrors and triggers Source.
    QAction* NewMenuItem(const char* Name, const QString& Caption, QAction* Source);
    // Runs Fn through the error display; false when it raised.
    template <class F>
    bool Guarded(F&& Fn) {
        return BVGuarded(&FPrompter, this, std::forward<F>(Fn));
    }

    // --- commands -------------------------------------------------------------
    void aliGenerateExecute();
    void aliOpenExecute();
    void aliSaveExecute();
    void aliSaveAsExecute();
    void aliNewExecute();
    void aliNewEmptyGridExecute();
    void aliRestartExecute();
    void aliSettingUpExecute();
    void aliSolvePuzzleExecute();
    void actCheckSolutionExecute();
    void aliExitExecute();
    void aliOptionsExecute();
    void aliHintExecute();
    void aliExplainExecute();
    void aliRevealExecute();
    void aliShowAllMarksExecute();
    void aliClearMarksExecute();
    void aliUndoExecute();
    void aliRedoExecute();
    void aliShowTimerExecute();
    void aliAddBookmarkExecute();
    void aliClearBookmarksExecute();
    void aliPrintPreviewExecute();
    void aliPrintExecute();
    void aliExportPdfExecute();
    void aliPrintBookletExecute();
    void aliAboutExecute();
    void aliHelpExecute();
    void aliCheckVersionExecute();
    void aliClearExecute();
    void aliCopyPuzzleExecute();
    void aliCopyGridExecute();
    void aliPastePuzzleExecute();
    // The View menu's ticks: stored at once and shown at once.
    void ViewOptionToggled();
    void aliPauseExecute();
    void aliStatisticsExecute();
    // New Puzzle at Level: the level becomes the generator's (stored), then
    // a new puzzle starts; cancelled, the level stays as it was.
    void aliLevelExecute(int Level);
    void DoReopenClick(QAction* Sender);
    void pmMainPopup();
    void OnNumberClicked(int N);
    void DoSetNumber(int N);
    void tbInputClick();
    void DoOnMouseDown(Qt::MouseButton Button);
    // Digits, Delete/Backspace/0 and arrows; true when the key was used.
    bool FormKeyDown(const QKeyEvent& Event);
    // The number pop-up (numbers, Clear, Reveal) opened from the keyboard.
    void PopupAtSelectedCell();
    // Number-pad mode: the pad beside the selected cell.
    void OpenNumberPad();
    TBVNumberPad* NumberPad() const { return FNumberPad; }
    // The pop-up's number choice and the digit keys end here.
    void EnterNumber(int N, Qt::KeyboardModifiers Modifiers);

    // --- what the game's signals do -------------------------------------------
    void OnGridChanged();
    void OnCompleted(bool Right);
    void OnBusyChanged(bool Busy);
    void OnSetupChanged(bool On);
    void OnBookmarksChanged();
    void OnHelpChanged();
    void OnClockChanged();
    void OnStarted();
    void OnPausedChanged(bool On);
    void PlacePausedPanel();
    // Panel 2 of the status bar: a passing message ("Generation...",
    // "Setup..."), else IdleText.
    void ShowMessage(const QString& Text);
    // The armed number of the tool bar, else the puzzle's level and rating;
    // with Short, the form for a narrow status bar ("Very Hard · 6.7").
    QString IdleText(bool Short = false) const;
    // The first puzzle: command line, last file, saved game, else a new one.
    void StartFirstGame();
    void OnTimer();
    void UpdateCommands();
    void UpdateStatusBar();
    void UpdateNumberToolbar();
    void UpdateInputButton();
    // The tool bar's armed number reaches the grid's highlight and the
    // status bar.
    void UpdateArmedNumber();
    QString ArmedText() const;
    // The folder the file dialogs start in: the one last used, else the
    // player's documents folder.
    QString DialogFolder() const;
    void UseFolderOf(const QString& FilePath);
    void ResizeStatusPanels();
    void FormResize();
    // The window never gets so narrow that the tool bar hides a number
    // button, nor so small that marks in place stop being legible.
    void UpdateMinimumSize();

    void FormShow();
    // After the close question agreed: the Reopen list and the placement are stored.
    void FormClose();
    TfmPreview& Preview();
    // The limit of the Reopen list: the options dialog's spin box itself.
    int RecentLimit() const;
    // Assistance as the commands see it: the options dialog's tick itself.
    bool EnableAssistance() const;
    void AddRecentFile(const QString& FileName);
    // Reads the stored Reopen list; with "Load On Start" opens its most recent puzzle.
    void LoadRecentFiles();
    void SaveRecentFiles();
    void LoadWindowPlacement();
    void SaveWindowPlacement();

    TBVPrompter& FPrompter;
    TBVSettings FSettings;
    TBVGame* FGame = nullptr;
    TfmOptions* fmOptions = nullptr;
    TCvGradient FGradient;
    TClientArea* FClient = nullptr;
    TCvSudokuGrid* FGrid = nullptr;
    QLabel* lblExplain = nullptr;  // the step-by-step help's sentence, below the grid
    QString FStartFile;
    // The most recent puzzle of the stored Reopen list, with "Load On Start".
    QString FLoadOnStartFile;
    QString FLastSavedTask;
    TBVLauncher FUpgradeLauncher;
    std::function<void()> FDocumentClassRegistrar;
    TfmPreview* fmPreview = nullptr;
    TfmAbout* fmAbout = nullptr;
    TNumbersInput FNumberInput = niPopup;
    TBVNumberPad* FNumberPad = nullptr;
    TInputResult FInputResult = irNumber;
    // The tool bar's armed number; 0 while none is armed (a click only selects).
    int FNumber = 0;
    QString FLastFolder;
    bool FShown = false;
    bool FCloseAfterGeneration = false;
    // The pause came from minimising, so restoring the window ends it.
    bool FPausedByMinimise = false;
    QString FMessage;
    std::function<Qt::KeyboardModifiers()> FModifierSource;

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
    QMenu* mmiNewAtLevel = nullptr;
    QWidget* pnlPaused = nullptr;
    QAction* mmiClearBookmarks = nullptr;
    QAction* mmiShowAllMarks = nullptr;
    QAction* aliCheckSolution = nullptr;  // the Tools menu's item of actCheckSolution

    QAction* aliGenerate = nullptr;
    QAction* aliNewEmptyGrid = nullptr;
    QAction* aliOpen = nullptr;
    QAction* aliSave = nullptr;
    QAction* aliSaveAs = nullptr;
    QAction* aliPrintPreview = nullptr;
    QAction* aliPrint = nullptr;
    QAction* aliExportPdf = nullptr;
    QAction* aliPrintBooklet = nullptr;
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
    QAction* aliExplain = nullptr;
    QAction* aliSolvePuzzle = nullptr;
    QAction* actCheckSolution = nullptr;
    QAction* aliNew = nullptr;
    QAction* aliOptions = nullptr;
    QAction* aliCheckVersion = nullptr;
    QAction* aliHelp = nullptr;
    QAction* aliAbout = nullptr;
    QAction* aliClear = nullptr;
    QAction* aliReveal = nullptr;
    QAction* aliCopyPuzzle = nullptr;
    QAction* aliCopyGrid = nullptr;
    QAction* aliPastePuzzle = nullptr;
    QAction* aliHighlight = nullptr;
    QAction* aliShowConflicts = nullptr;
    QAction* aliMarksInPlace = nullptr;
    QAction* aliShowImpossibleMarks = nullptr;
    QAction* aliShowMistakes = nullptr;
    QAction* aliPause = nullptr;
    QAction* aliStatistics = nullptr;
    std::array<QAction*, 5> aliLevel{};  // aliLevel0 (Very Easy) .. aliLevel4 (Very Hard)
    QAction* mmiExcludeByRowCol = nullptr;
    QAction* mmiGenerator = nullptr;

    std::array<QAction*, 10> tb{};   // tb[1] .. tb[9]: the number buttons
    std::array<QAction*, 10> pmi{};  // pmi[1] .. pmi[9]: the pop-up's numbers
    QActionGroup* FNumberGroup = nullptr;
    QAction* tbSplitNumbers = nullptr;
    QAction* tbInput = nullptr;
};
