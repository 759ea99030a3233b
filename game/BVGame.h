// The game in play.
//
// TBVGame sits between the window and the engine and owns everything a game
// is made of: the puzzle model, the puzzle's file and title, the clock, the
// "changed since opened, made or saved" snapshot, the bookmarks, the level and
// the puzzle stock. Its public operations are the game's verbs (new puzzle,
// open, save, enter a number, undo, ...); each one changes the model and then
// tells the window what happened through signals, so the window only draws,
// asks and reports.
//
// Every way a puzzle starts (stock, generation, file, command line, Clear
// Grid, leaving set-up) ends in one private path, StartPuzzle, which resets
// the clock, the bookmarks, the hint marks, the redo state and the saved
// snapshot together — the puzzle's story begins there.
//
// Errors from the engine never escape a verb: they are reported through
// Failed(message) and the verb returns false, with the model as it was.
// Questions (save changes? which file?) go through IBVGameQuestions, which the
// window implements with its prompter.
//
// Threads: everything here runs on the thread that owns the object (the
// user-interface thread), except the body of foreground generation, which
// works on a scratch model of its own on a worker thread and hands the result
// back through a queued call.
#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "BVRecords.h"
#include "CvSudoku.h"
#include "CvTechniques.h"

class QTimer;
class TBVSudokuWarehouse;
class TCvSudokuBookmarks;

// What the game asks the player. The window answers through its prompter.
class IBVGameQuestions {
public:
    enum TAnswer { aYes, aNo, aCancel };
    // What the save question is asked for.
    enum TLeaving { lNewPuzzle, lQuit };
    virtual ~IBVGameQuestions() = default;
    // "Start a new puzzle? The game in play will be lost." (or, on quitting,
    // "Quit? The game in play will be lost.") with Save..., Discard and
    // Cancel: aYes saves first, aNo drops the game.
    virtual TAnswer AskSaveChanges(TLeaving Why) = 0;
    // "Clear the grid and type in a new puzzle? This puzzle will be lost."
    virtual bool AskClearGrid() { return true; }
    // The save dialog with Proposal preset; the full path chosen (".sud"
    // added, replacing an existing file confirmed), or empty when declined.
    virtual QString ChooseSaveFile(const QString& Proposal) = 0;
    // "The puzzle has more than one solution. Play it anyway?"; a player who
    // is not asked does not play such a puzzle.
    virtual bool AskPlaySeveralSolutions() { return false; }
};

// What step-by-step help shows on the grid: a sentence, and the cells and
// candidates it is about (cell index = (Row - 1) * 9 + (Col - 1)).
struct TBVHelp {
    // 0: no help showing; 1: wrong entries counted; 2: the first one shown;
    // 3: where to look; 4: the technique; the move itself is made at once.
    int Stage = 0;
    QString Text;
    std::vector<int> Cells;
    std::vector<TCvCandidate> Candidates;
    // A chain step's candidates in chain order, from one end to the other;
    // ChainLinked when they form one chain whose consecutive candidates are
    // its links (a forcing chain's several branches are not linked).
    std::vector<TCvCandidate> Chain;
    bool ChainLinked = false;
};

// One cell as the move history keeps it. Marks are the player's own: while
// automatic marks show, the history works on the marks kept aside for them.
struct TBVCellState {
    int Number = 0;
    TCvOrigin Origin = TCvOrigin::Given;
    int MoveNo = 0;
    int UndoNumber = 0;
    TCvNumberList Marks;
    friend bool operator==(const TBVCellState&, const TBVCellState&) = default;
};

// One undoable step of the game: the cells it changed, before and after, and
// the move counter around it. Numbers, marks, Clear Marks, an explained move
// and Restart are steps alike, so Undo takes them back in the order made.
struct TBVMove {
    struct TCell {
        int Index = 0;  // (Row - 1) * 9 + (Col - 1)
        TBVCellState Before;
        TBVCellState After;
    };
    int StepBefore = 0;
    int StepAfter = 0;
    std::vector<TCell> Cells;
};

class TBVGame : public QObject {
    Q_OBJECT

public:
    // Stocked puzzles per level.
    static constexpr int StockCapacity = 4;

    // StockFolder is the puzzle stock's folder; empty for a game without a
    // stock (every new puzzle is then generated).
    explicit TBVGame(const std::filesystem::path& StockFolder = {}, QObject* Parent = nullptr);
    ~TBVGame() override;

    void SetQuestions(IBVGameQuestions* Questions) { FQuestions = Questions; }

    // --- what the window reads ------------------------------------------------
    const TCvSudoku& Sudoku() const { return *FSudoku; }
    // The puzzle's file (full path); empty when it has none.
    const QString& FilePath() const { return FFilePath; }
    // The puzzle's name: its file's base name, its generated number, or empty.
    const QString& PuzzleTitle() const { return FPuzzleTitle; }
    // The window caption that goes with the puzzle.
    const QString& Caption() const { return FCaption; }
    bool InSetup() const { return FSudoku->State() == ssSetup; }
    bool Busy() const { return FBusy; }
    // True when the puzzle differs from what was opened, made or saved last.
    bool Changed() const;
    // Time played on the puzzle, in milliseconds; runs from each new puzzle
    // until it is solved.
    qint64 ElapsedMs() const;
    bool ClockRunning() const { return FClockRunning; }
    // Sets the time played (a game taken up again goes on from its time).
    void SetElapsedMs(qint64 Ms);
    // The level the puzzle in play was made at (a TCvDifficulty); -1 for a
    // puzzle from a file, typed in or cleared, whose level nobody knows.
    int PuzzleLevel() const { return FPuzzleLevel; }
    // Reveal, Solve, Hint or Check Solution were used on this puzzle.
    bool HelpUsed() const { return FHelpUsed; }
    // While paused the clock stands and nothing changes the grid.
    bool Paused() const { return FPaused; }
    // Undo first takes back the steps made since the puzzle started (the
    // game's history, kept in the resume file), then numbers whose move
    // numbers came with a puzzle file.
    bool CanUndo() const { return !FDone.empty() || FSudoku->CanUndo(); }
    // Only when a Redo would put something back: after a new move or a new
    // puzzle there is nothing to redo.
    bool CanRedo() const { return (FRedoable > 0 && FSudoku->CanRedo()) || !FUndone.empty(); }
    // The steps Undo and Redo would take back or put back, oldest first.
    const std::vector<TBVMove>& MovesDone() const { return FDone; }
    const std::vector<TBVMove>& MovesUndone() const { return FUndone; }
    // The player's marks of a cell (index (Row - 1) * 9 + (Col - 1)), also
    // while automatic marks are shown in their place.
    const TCvNumberList& PlayerMarks(int Index) const;
    bool HasGivens() const { return FSudoku->InitNumbers() > 0; }
    QStringList BookmarkNames() const;
    // The numbers the candidate rules leave for a cell (the number pop-up's
    // "Show Only Enabled"); after a contradiction, as far as they were found.
    TCvPossibleSet PossibleNumbers(int Row, int Col);
    // The puzzle's rating from its givens ("4.2 · XY-Wing"); empty while
    // there is none (an empty grid, set-up, a puzzle without one solution).
    const QString& Rating() const { return FRating; }
    // The step-by-step help showing now.
    const TBVHelp& Help() const { return FHelp; }
    // Full and right: every cell holds its solution (or, with none stored,
    // the grid keeps the rules).
    bool Solved() const;

    // --- settings that reach the model -----------------------------------------
    void SetAssistance(bool Enable, TCvDifficulty Level, bool FillLast);
    void SetLevel(TCvDifficulty Level);
    TCvDifficulty Level() const { return FSudoku->DifficultyLevel(); }
    // Automatic marks are shown instead of the player's, which are kept
    // aside and come back as they were when automatic marks go off.
    void SetShowMarks(bool Show);
    bool ShowMarks() const { return FSudoku->ShowMarks(); }
    // Show Mistakes marks the player's wrong numbers on the grid: it counts
    // as help for every puzzle played while it is on.
    void SetShowMistakes(bool Show);
    bool ShowMistakes() const { return FShowMistakes; }

    // --- verbs: starting a puzzle ------------------------------------------------
    // Each replacing verb first asks about unsaved changes (MayReplace); false
    // when the player cancelled or the verb failed (Failed was raised).
    // A puzzle from the stock, else one generated on a worker thread (Busy
    // until it arrives; Started follows then).
    bool NewPuzzle();
    bool Open(const QString& FileName);
    // The givens of FileName only, with a solution worked out anew (a file
    // named on the command line or opened from the desktop): no file of its
    // own, so Save asks for a name.
    bool OpenGivens(const QString& FileName);
    // A puzzle written as text, read as seen on screen (CvPuzzleText.h): its
    // givens start a new puzzle with a solution worked out as Setup does.
    // Text that is no puzzle, breaks a rule or has no solution is refused
    // with a message saying why; more than one solution is played only when
    // the player agrees. The save question comes after the text passed.
    bool OpenText(const QString& Text);
    // The givens, and the numbers now on the grid, as an 81-character line
    // in screen order ('.' for an empty cell).
    QString GivensLine() const;
    QString GridLine() const;
    bool ClearGrid();
    // Set-up mode: the player types a puzzle in; leaving it solves the typed
    // puzzle (staying in set-up when it has no solution).
    bool SetSetup(bool On);

    // --- verbs: play ------------------------------------------------------------
    bool EnterNumber(int Row, int Col, int Number);
    bool ToggleMark(int Row, int Col, int Number);
    bool RemoveMark(int Row, int Col, int Number);
    bool ClearCell(int Row, int Col);
    bool Undo();
    bool Redo();
    bool Restart();
    bool Hint();
    bool Reveal(int Row, int Col);
    bool Solve();
    // True when every number on the grid is its cell's solution. Counts as
    // help: the answer tells the player where the mistakes are not.
    bool CheckSolution();
    bool ClearMarks();
    // Step-by-step help for the grid as the player has it: each call gives
    // one more level (wrong entries first; then where to look, the
    // technique, and last the move itself, made as one undoable step). Any
    // other change to the grid starts again at the first level.
    bool Explain();
    bool CanExplain() const { return !Blocked() && HasGivens() && !InSetup(); }
    bool AddBookmark(const QString& Name);
    bool GoToBookmark(const QString& Name);
    void ClearBookmarks();

    // --- verbs: files -----------------------------------------------------------
    // To the puzzle's file, else as Save As.
    bool Save();
    bool SaveAs();
    bool SaveTo(const QString& FileName);
    // Asks the save question when the puzzle changed and is not full, and
    // saves on Yes; false when the player cancelled or saving failed. On
    // quitting with auto save on nothing is asked: the resume file keeps the
    // game for the next start.
    bool MayReplace(IBVGameQuestions::TLeaving Why = IBVGameQuestions::lNewPuzzle);
    // The name Save As proposes: the file's name, else "Puzzle <title>.sud".
    QString ProposedFileName() const;

    // Starts the stock's generator thread (at start-up, once the window
    // listens); false when it could not be started (Failed says why).
    bool StartStock();
    // Waits until the stock's thread has ended its pass (tests: a refill is
    // then complete, not in flight).
    void WaitForStock();
    // Developer tools: one exclusion pass over the candidates; the sample grid.
    bool ExcludeByRowCol();
    bool LoadSample();

    // Stops a running generation at once (closing the window). A puzzle the
    // worker had already handed over is dropped on arrival: the game in play
    // stays.
    void Abandon();
    // Tests only: called on the worker thread once it has handed its puzzle
    // over, so that a test can act between the hand-over and its arrival.
    void SetGenerationHandedOverHook(std::function<void()> Hook) {
        FHandedOverHook = std::move(Hook);
    }

    // --- pause ------------------------------------------------------------------
    // Pausing stops the clock and refuses every verb that changes the grid;
    // taking the game up again runs the clock on when it ran before. Starting
    // another puzzle ends a pause.
    void SetPaused(bool On);

    // --- resume file and records --------------------------------------------------
    // The player's data folder: the resume file and the records live there.
    // Empty (the default) keeps both in memory only.
    void SetDataFolder(const QString& Folder);
    QString ResumeFile() const;
    QString RecordsFile() const;
    // With auto save on, every change is written to the resume file at most a
    // second later (and while the clock runs, every few seconds). Turning it
    // off deletes the resume file.
    void SetAutoSave(bool On);
    bool AutoSave() const { return FAutoSave; }
    // Writes the resume file now (closing the window): the game in play, or no
    // file at all when there is nothing to take up again (solved, no givens).
    void SaveResume();
    // Takes up the game of the resume file. False when there is none, it is
    // solved, or it cannot be read; an unreadable one is set aside (".bad")
    // and Noticed says so.
    bool Resume();
    // The game in play as the resume file holds it, and back. Restore changes
    // nothing unless the whole text is sound; false with the reason otherwise.
    QByteArray ResumeData() const;
    bool RestoreResumeData(const QByteArray& Data, QString& Reason);
    // Takes the resume file's lock (shared by the games of this process);
    // false, and Noticed once, when another running game holds it. A lock
    // that cannot be made at all (a read-only folder) does not stop the
    // write, which then fails and says why.
    bool HoldResumeLock();

    // Reads the records from the data folder (an unreadable file is set
    // aside and Noticed says so).
    void LoadRecords();
    const TBVRecords& Records() const { return FRecords; }
    void ResetRecords();
    // What the last solve of the puzzle in play counted for (the greeting).
    const TBVRecords::TSolve& LastSolve() const { return FLastSolve; }

signals:
    // The grid, its statistics or what the commands depend on changed.
    void GridChanged();
    // A new puzzle is in play (after Changed): file, title, clock are new.
    void Started();
    // The grid became full: right or wrong.
    void Completed(bool Right);
    void CaptionChanged(const QString& Caption);
    void ClockChanged();
    void BusyChanged(bool Busy);
    void SetupChanged(bool On);
    void BookmarksChanged();
    // A puzzle was opened from or saved to a file (for the Reopen list).
    void FileUsed(const QString& FilePath);
    void Failed(const QString& Message);
    // Something the player should know that is no error of theirs (a saved
    // game or the records had to be set aside).
    void Noticed(const QString& Message);
    void PausedChanged(bool On);
    void RecordsChanged();
    // The solver placed a number (Solve shows its progress).
    void NumberDiscovered(int Row, int Col);
    // The step-by-step help changed (or went away).
    void HelpChanged();

private:
    struct TStart {
        QString FilePath;
        QString Title;
        QString Caption;
        bool MarkSaved = true;
        bool RunClock = true;
        int Level = -1;
        // The marks kept aside while automatic marks show were set by the
        // caller (a file's own marks); else a new puzzle has none.
        bool KeepPlayerMarks = false;
    };
    // The one path every new puzzle takes.
    void StartPuzzle(const TStart& Start);
    // After a verb changed the grid: statistics, marks of complete numbers,
    // completion, then GridChanged.
    void AfterMove();
    // Takes out the marks of numbers that stand in all nine cells.
    void AfterMoveMarks();
    void MakeMoveCells(const TCvTechniqueStep& Step, const TCvCandidateGrid& Grid);
    void AfterChange(bool RefreshMarks);
    void RefreshMarks();
    // The cells as the history keeps them.
    std::array<TBVCellState, 81> CellStates() const;
    void PutCellState(int Index, const TBVCellState& State);
    TCvNumberList& MutablePlayerMarks(int Index);
    // Runs Fn, then keeps what it changed as one step of the history (also
    // when Fn fails after changing cells); a new step ends what Redo could
    // put back.
    template <class F>
    void Journal(F&& Fn);
    void Record(const std::array<TBVCellState, 81>& Before, int StepBefore);
    void PutMove(const TBVMove& Move, bool After);
    // Mark commands edit the player's marks; refused while automatic marks
    // are shown in their place.
    bool MarksEditable();
    // Runs Fn with the player's marks in the cells (saving a file).
    template <class F>
    void WithPlayerMarks(F&& Fn);
    // Whose number the player types: in set-up it becomes a given.
    TCvOrigin EntryOrigin() const { return InSetup() ? TCvOrigin::Given : TCvOrigin::Player; }
    template <class F>
    bool Attempt(F&& Fn);
    bool TakeFromStock();
    void StartGeneration();
    void FinishGeneration(const std::shared_ptr<TCvSudoku>& Result, std::uint64_t Token);
    // Opens the first puzzle of a file of puzzle lines or drawn grids.
    bool OpenTextFile(const QString& FileName);
    // Checks the givens of Text (Context, when given, prefixes a message),
    // asks about replacing the puzzle, then starts it as Start says.
    bool StartGivens(const std::string& Text, const QString& Context, const TStart& Start);
    void SetBusy(bool Value);
    void StartClock();
    void StopClock();
    QByteArray Snapshot() const;
    void MarkSaved() { FSavedSnapshot = Snapshot(); }
    void SetCaption(const QString& Caption);
    void RatePuzzle();
    void SetHelp(TBVHelp Help);
    // Counts the player's numbers that differ from their solution and the
    // cells whose marks leave the solution out; the first such cell in
    // screen order in First.
    int WrongEntries(int& First) const;
    void MakeMove(const TCvTechniqueStep& Step, const TCvCandidateGrid& Grid);
    void ResetHelp();
    // Verbs that change the grid wait while generating or paused.
    bool Blocked() const { return FBusy || FPaused; }
    // A right, full grid: counted once per puzzle in the records.
    void NoteSolved();
    void NoteHelp() { FHelpUsed = true; }
    void ScheduleAutoSave();
    void SaveRecords();
    // Reports a failed write of one of the data files once, not on every
    // move: the game goes on without them.
    void ReportWrite(const QString& Error, bool& Reported);

    std::unique_ptr<TCvSudoku> FSudoku;
    std::unique_ptr<TCvSudokuBookmarks> FBookmarks;
    QStringList FBookmarkNames;
    std::unique_ptr<TBVSudokuWarehouse> FStock;
    IBVGameQuestions* FQuestions = nullptr;
    QString FFilePath;
    QString FPuzzleTitle;
    QString FCaption;
    QByteArray FSavedSnapshot;
    QElapsedTimer FClock;
    qint64 FElapsedBefore = 0;
    bool FClockRunning = false;
    int FRedoable = 0;
    QString FRating;
    TBVHelp FHelp;
    // The game's history since the puzzle started: steps done (Undo takes
    // the last) and steps undone (Redo puts back the last).
    std::vector<TBVMove> FDone;
    std::vector<TBVMove> FUndone;
    // The player's marks while automatic marks are shown in their place.
    std::array<TCvNumberList, 81> FPlayerMarks{};
    bool FBusy = false;
    int FPuzzleLevel = -1;
    bool FHelpUsed = false;
    bool FShowMistakes = false;
    bool FRecorded = false;
    bool FPaused = false;
    bool FRunAfterPause = false;
    TBVRecords FRecords;
    TBVRecords::TSolve FLastSolve;
    QString FDataFolder;
    bool FAutoSave = true;
    bool FResumeWriteReported = false;
    // Nothing is written before the saved game was looked at or a puzzle
    // started: the empty grid of a game just made would replace it.
    bool FResumeLive = false;
    bool FRecordsWriteReported = false;
    // The resume file's lock, held from the first read or write on: no two
    // running games ever write one resume file.
    std::shared_ptr<QLockFile> FResumeLock;
    QString FResumeLockPath;
    bool FResumeLockReported = false;
    QTimer* FAutoSaveTimer = nullptr;
    QTimer* FClockSaveTimer = nullptr;
    // Counts generations started and abandoned; a result is taken only when
    // it carries the current value, so one queued before an Abandon (or a
    // later start) is dropped when it arrives.
    std::uint64_t FGenerationToken = 0;
    std::function<void()> FHandedOverHook;
    std::jthread FWorker;
};
