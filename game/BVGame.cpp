#include "BVGame.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <new>

#include "BVEngineText.h"
#include "CvExceptions.h"
#include "CvFileIO.h"
#include "CvGridUnits.h"
#include "CvLevels.h"
#include "CvPuzzleText.h"
#include "CvSolutionCount.h"
#include "CvSudokuBookmark.h"
#include "SudokuWarehouse.h"

namespace {

const char* const GameTitle = "Brevikon Sudoku";

std::string LocalPath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

// One rule for the window's caption: the game's name alone for an empty
// grid; with the file's name for a puzzle that came from or went to a file;
// else with the puzzle's title ("Brevikon Sudoku Puzzle 93653475").
QString PlainCaption() {
    return QString::fromLatin1(GameTitle);
}

QString FileCaption(const QString& FileName) {
    return TBVGame::tr("Brevikon Sudoku [ %1 ]").arg(QFileInfo(FileName).fileName());
}

QString TitleCaption(const QString& Title) {
    return TBVGame::tr("Brevikon Sudoku Puzzle %1").arg(Title);
}

// A title for a puzzle that has none (from the stock, pasted, typed in): its
// first eight givens in screen order, as a generated puzzle's is made of its
// clues.
QString GivensTitle(const TCvSudokuBase& Sudoku) {
    QString title;
    for (int y = 1; y <= 9 && title.size() < 8; ++y) {
        for (int x = 1; x <= 9 && title.size() < 8; ++x) {
            const TCvCellData& cell = Sudoku.GetCell(x, y);
            if (cell.Origin == TCvOrigin::Given && cell.Number >= 1 && cell.Number <= 9) {
                title += QChar(u'0' + cell.Number);
            }
        }
    }
    return title;
}

// Files of puzzle lines (.txt) and drawn grids (.sdk, .ss) hold givens only.
bool IsTextPuzzleFile(const QString& FileName) {
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    return suffix == QLatin1String("txt") || suffix == QLatin1String("sdk") ||
           suffix == QLatin1String("ss");
}

TCvGrid ModelNumbers(const TCvSudokuBase& Sudoku, bool GivensOnly) {
    TCvGrid grid{};
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = Sudoku.GetCell(row, col);
            if (!GivensOnly || cell.Origin == TCvOrigin::Given) {
                grid[static_cast<std::size_t>((row - 1) * 9 + col - 1)] =
                    static_cast<std::uint8_t>(cell.Number);
            }
        }
    }
    return grid;
}

}  // namespace

TBVGame::TBVGame(const std::filesystem::path& StockFolder, QObject* Parent)
    : QObject(Parent),
      FSudoku(std::make_unique<TCvSudoku>()),
      FBookmarks(std::make_unique<TCvSudokuBookmarks>()),
      FCaption(PlainCaption()) {
    if (!StockFolder.empty()) {
        FStock = std::make_unique<TBVSudokuWarehouse>(StockFolder, StockCapacity);
    }
    FSudoku->SetOnNumberDiscovered(
        [this](int Row, int Col, int, bool&) { emit NumberDiscovered(Row, Col); });
    MarkSaved();

    // Auto save: one write at most a second after a change, however many
    // changes come in that second; and, while the clock runs, a write every
    // few seconds so that a crash costs little of the time played.
    FAutoSaveTimer = new QTimer(this);
    FAutoSaveTimer->setSingleShot(true);
    FAutoSaveTimer->setInterval(1000);
    connect(FAutoSaveTimer, &QTimer::timeout, this, &TBVGame::SaveResume);
    FClockSaveTimer = new QTimer(this);
    FClockSaveTimer->setInterval(10000);
    connect(FClockSaveTimer, &QTimer::timeout, this, [this] {
        if (FClockRunning) {
            SaveResume();
        }
    });
    connect(this, &TBVGame::GridChanged, this, &TBVGame::ScheduleAutoSave);
    connect(this, &TBVGame::BookmarksChanged, this, &TBVGame::ScheduleAutoSave);
    connect(this, &TBVGame::ClockChanged, this, &TBVGame::ScheduleAutoSave);
    connect(this, &TBVGame::CaptionChanged, this, &TBVGame::ScheduleAutoSave);
}

TBVGame::~TBVGame() {
    // A generation in flight is stopped and joined before anything it could
    // hand back to goes away; the stock's thread is stopped the same way.
    Abandon();
    FStock.reset();
}

template <class F>
bool TBVGame::Attempt(F&& Fn) {
    QString message;
    try {
        std::forward<F>(Fn)();
        return true;
    } catch (const std::bad_alloc&) {
        message = TBVGame::tr("Out of memory.");
    } catch (const std::exception& e) {
        message = BVEngineText(e.what());
    } catch (...) {
        message = TBVGame::tr("Unknown error.");
    }
    emit Failed(message);
    return false;
}

bool TBVGame::StartStock() {
    return FStock == nullptr || Attempt([this] { FStock->StartGenerator(); });
}

// --- what the window reads -------------------------------------------------

QByteArray TBVGame::Snapshot() const {
    QByteArray bytes;
    bytes.reserve(81 * 4);
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = FSudoku->GetCell(row, col);
            int marks = 0;
            for (int m : PlayerMarks((row - 1) * 9 + col - 1)) {
                marks |= 1 << m;
            }
            bytes.append(static_cast<char>(cell.Number));
            bytes.append(static_cast<char>(cell.Origin));
            bytes.append(static_cast<char>(marks & 0xFF));
            bytes.append(static_cast<char>(marks >> 8));
        }
    }
    return bytes;
}

bool TBVGame::Changed() const {
    return Snapshot() != FSavedSnapshot;
}

qint64 TBVGame::ElapsedMs() const {
    return FElapsedBefore + (FClockRunning ? FClock.elapsed() : 0);
}

QStringList TBVGame::BookmarkNames() const {
    return FBookmarkNames;
}

TCvPossibleSet TBVGame::PossibleNumbers(int Row, int Col) {
    try {
        FSudoku->CalcPossibles();
    } catch (const ECvSudokuException&) {
        // A contradiction leaves the possibles as far as they were computed.
    }
    return FSudoku->GetCell(Row, Col).Possibles;
}

bool TBVGame::Solved() const {
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = FSudoku->GetCell(row, col);
            if (cell.Number == 0 || (cell.Solution != 0 && cell.Solution != cell.Number)) {
                return false;
            }
        }
    }
    return !CvFindBrokenRule(FSudoku->Numbers());
}

// --- settings ----------------------------------------------------------------

void TBVGame::SetAssistance(bool Enable, TCvDifficulty Level, bool FillLast) {
    Attempt([&] {
        FSudoku->SetEnableFillLast(FillLast);
        FSudoku->SetEnableAssistance(Enable);
        FSudoku->SetAssistanceLevel(Level);
    });
    emit GridChanged();
}

void TBVGame::SetLevel(TCvDifficulty Level) {
    FSudoku->SetDifficultyLevel(Level);
}

void TBVGame::SetShowMarks(bool Show) {
    if (Show == FSudoku->ShowMarks()) {
        return;
    }
    if (Show) {
        // The player's marks step aside for the automatic ones.
        for (int i = 0; i < 81; ++i) {
            FPlayerMarks[static_cast<std::size_t>(i)] =
                FSudoku->GetCell(i / 9 + 1, i % 9 + 1).Marks;
        }
        Attempt([&] { FSudoku->SetShowMarks(true); });
    } else {
        Attempt([&] { FSudoku->SetShowMarks(false); });
        for (int i = 0; i < 81; ++i) {
            FSudoku->GetCell(i / 9 + 1, i % 9 + 1).Marks =
                FPlayerMarks[static_cast<std::size_t>(i)];
        }
        FPlayerMarks.fill({});
    }
    ResetHelp();
    emit GridChanged();
}

void TBVGame::SetShowMistakes(bool Show) {
    FShowMistakes = Show;
    if (Show && HasGivens() && !InSetup()) {
        NoteHelp();
    }
}

const TCvNumberList& TBVGame::PlayerMarks(int Index) const {
    return FSudoku->ShowMarks() ? FPlayerMarks[static_cast<std::size_t>(Index)]
                                : FSudoku->GetCell(Index / 9 + 1, Index % 9 + 1).Marks;
}

TCvNumberList& TBVGame::MutablePlayerMarks(int Index) {
    return FSudoku->ShowMarks() ? FPlayerMarks[static_cast<std::size_t>(Index)]
                                : FSudoku->GetCell(Index / 9 + 1, Index % 9 + 1).Marks;
}

// --- the history ------------------------------------------------------------------

std::array<TBVCellState, 81> TBVGame::CellStates() const {
    std::array<TBVCellState, 81> states;
    for (int i = 0; i < 81; ++i) {
        const TCvCellData& cell = FSudoku->GetCell(i / 9 + 1, i % 9 + 1);
        states[static_cast<std::size_t>(i)] = {cell.Number, cell.Origin, cell.MoveNo,
                                               cell.UndoNumber, PlayerMarks(i)};
    }
    return states;
}

void TBVGame::PutCellState(int Index, const TBVCellState& State) {
    TCvCellData& cell = FSudoku->GetCell(Index / 9 + 1, Index % 9 + 1);
    cell.Number = State.Number;
    cell.Origin = State.Origin;
    cell.MoveNo = State.MoveNo;
    cell.UndoNumber = State.UndoNumber;
    MutablePlayerMarks(Index) = State.Marks;
}

void TBVGame::Record(const std::array<TBVCellState, 81>& Before, int StepBefore) {
    const std::array<TBVCellState, 81> after = CellStates();
    TBVMove move;
    move.StepBefore = StepBefore;
    move.StepAfter = FSudoku->Step();
    for (int i = 0; i < 81; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!(Before[k] == after[k])) {
            move.Cells.push_back({i, Before[k], after[k]});
        }
    }
    if (move.Cells.empty() && move.StepBefore == move.StepAfter) {
        return;
    }
    FDone.push_back(std::move(move));
    FUndone.clear();
    FRedoable = 0;
}

template <class F>
void TBVGame::Journal(F&& Fn) {
    const std::array<TBVCellState, 81> before = CellStates();
    const int step = FSudoku->Step();
    try {
        std::forward<F>(Fn)();
    } catch (...) {
        // What changed before the failure stays on the grid, so it is a step
        // Undo can take back.
        Record(before, step);
        throw;
    }
    Record(before, step);
}

void TBVGame::PutMove(const TBVMove& Move, bool After) {
    for (const TBVMove::TCell& c : Move.Cells) {
        PutCellState(c.Index, After ? c.After : c.Before);
    }
    FSudoku->SetStep(After ? Move.StepAfter : Move.StepBefore);
}

bool TBVGame::MarksEditable() {
    if (Blocked()) {
        return false;
    }
    if (FSudoku->ShowMarks()) {
        emit Failed(
            tr("The marks are automatic now. Turn off View > Auto Marks to make your own; "
               "your marks come back as you left them."));
        return false;
    }
    return true;
}

template <class F>
void TBVGame::WithPlayerMarks(F&& Fn) {
    if (!FSudoku->ShowMarks()) {
        std::forward<F>(Fn)();
        return;
    }
    std::array<TCvNumberList, 81> shown;
    for (int i = 0; i < 81; ++i) {
        TCvCellData& cell = FSudoku->GetCell(i / 9 + 1, i % 9 + 1);
        shown[static_cast<std::size_t>(i)] = cell.Marks;
        cell.Marks = FPlayerMarks[static_cast<std::size_t>(i)];
    }
    auto restore = [&] {
        for (int i = 0; i < 81; ++i) {
            FSudoku->GetCell(i / 9 + 1, i % 9 + 1).Marks = shown[static_cast<std::size_t>(i)];
        }
    };
    try {
        std::forward<F>(Fn)();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// --- the clock -----------------------------------------------------------------

void TBVGame::SetElapsedMs(qint64 Ms) {
    FElapsedBefore = std::max<qint64>(0, Ms);
    if (FClockRunning) {
        FClock.start();
    }
    emit ClockChanged();
}

void TBVGame::StartClock() {
    if (!FClockRunning) {
        FClock.start();
        FClockRunning = true;
        emit ClockChanged();
    }
}

void TBVGame::StopClock() {
    if (FClockRunning) {
        FElapsedBefore += FClock.elapsed();
        FClockRunning = false;
        emit ClockChanged();
    }
}

// --- starting a puzzle -------------------------------------------------------

void TBVGame::SetCaption(const QString& Caption) {
    if (Caption != FCaption) {
        FCaption = Caption;
        emit CaptionChanged(FCaption);
    }
}

void TBVGame::StartPuzzle(const TStart& Start) {
    ResetHelp();
    FFilePath = Start.FilePath;
    FPuzzleTitle = Start.Title;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            FSudoku->GetCell(row, col).Hinted = false;
        }
    }
    FDone.clear();
    FUndone.clear();
    if (!Start.KeepPlayerMarks) {
        FPlayerMarks.fill({});
    }
    FSudoku->UpdateStatistics();
    RefreshMarks();
    FBookmarks->Clear();
    FBookmarkNames.clear();
    emit BookmarksChanged();
    FRedoable = 0;
    FPuzzleLevel = Start.Level;
    FResumeLive = true;
    FHelpUsed = FShowMistakes;
    FRecorded = false;
    FLastSolve = {};
    if (FPaused) {
        FPaused = false;
        emit PausedChanged(false);
    }
    if (Start.Level >= 0) {
        FRecords.CountStart(Start.Level);
        SaveRecords();
        emit RecordsChanged();
    }
    FClockRunning = false;
    FElapsedBefore = 0;
    if (Start.RunClock) {
        StartClock();
    }
    emit ClockChanged();
    if (Start.MarkSaved) {
        MarkSaved();
    }
    RatePuzzle();
    SetCaption(Start.Caption);
    // A puzzle from a file, the stock or the generator is in play, whatever
    // mode the one before it was in.
    emit SetupChanged(InSetup());
    emit GridChanged();
    emit Started();
}

bool TBVGame::NewPuzzle() {
    if (FBusy || !MayReplace()) {
        return false;
    }
    return Attempt([this] {
        if (!TakeFromStock()) {
            StartGeneration();
        }
    });
}

void TBVGame::WaitForStock() {
    if (FStock != nullptr) {
        FStock->WaitForGenerator();
    }
}

bool TBVGame::TakeFromStock() {
    if (FStock == nullptr) {
        return false;
    }
    const std::filesystem::path file = FStock->TakePuzzle(FSudoku->DifficultyLevel());
    if (file.empty()) {
        // Nothing stocked at this level (or the files were deleted): the
        // thread fills the empty slots, making the folder again if need be.
        FStock->StartGenerator();
        return false;
    }
    bool loaded = true;
    try {
        FSudoku->LoadFromFile(file.string());
    } catch (...) {
        // A damaged stock file is dropped; the player gets a generated puzzle
        // instead of a message about a file never seen.
        loaded = false;
    }
    FStock->RemovePuzzle(file);
    FStock->StartGenerator();
    if (!loaded) {
        return false;
    }
    // A stocked puzzle is a new game without a file.
    const QString title = GivensTitle(*FSudoku);
    StartPuzzle({QString(), title, TitleCaption(title), true, true, FSudoku->DifficultyLevel()});
    return true;
}

void TBVGame::SetBusy(bool Value) {
    if (Value != FBusy) {
        FBusy = Value;
        emit BusyChanged(FBusy);
    }
}

void TBVGame::StartGeneration() {
    SetBusy(true);
    const TCvDifficulty level = FSudoku->DifficultyLevel();
    const std::uint64_t token = ++FGenerationToken;
    // The worker owns its scratch model until it hands it over; it touches
    // nothing of this object but the queued call, which Qt makes thread-safe.
    FWorker = std::jthread([this, level, token, hook = FHandedOverHook](std::stop_token Stop) {
        auto scratch = std::make_shared<TCvSudoku>();
        scratch->SetDifficultyLevel(level);
        scratch->SetGenerateStop(Stop);
        bool done = false;
        while (!done && !Stop.stop_requested()) {
            try {
                done = CvTryGenerateAtLevel(*scratch, level).Accepted;
            } catch (...) {
                // A seed row that cannot be completed, or a stop: silent, as a
                // failed attempt is; the next one starts at once.
            }
        }
        if (done && !Stop.stop_requested()) {
            QMetaObject::invokeMethod(
                this, [this, scratch, token] { FinishGeneration(scratch, token); },
                Qt::QueuedConnection);
            if (hook) {
                hook();
            }
        }
    });
}

void TBVGame::FinishGeneration(const std::shared_ptr<TCvSudoku>& Result, std::uint64_t Token) {
    if (Token != FGenerationToken) {
        return;  // abandoned after the worker had handed it over
    }
    if (FWorker.joinable()) {
        FWorker.join();
    }
    SetBusy(false);
    Attempt([&] {
        FSudoku->AssignPuzzle(*Result);
        FSudoku->Restart();
        const QString title = QString::fromStdString(FSudoku->PuzzleTitle());
        StartPuzzle(
            {QString(), title, TitleCaption(title), true, true, FSudoku->DifficultyLevel()});
    });
}

void TBVGame::Abandon() {
    ++FGenerationToken;
    if (FWorker.joinable()) {
        FWorker.request_stop();
        FWorker.join();
    }
    SetBusy(false);
}

bool TBVGame::Open(const QString& FileName) {
    if (FBusy) {
        return false;
    }
    if (IsTextPuzzleFile(FileName)) {
        return OpenTextFile(FileName);
    }
    if (!MayReplace()) {
        return false;
    }
    return Attempt([&] {
        // The model loads all or nothing: a rejected file leaves the puzzle
        // in play, its name and caption as they were.
        // The file's marks are the player's: loaded with automatic marks off,
        // they are kept aside while automatic marks show.
        const bool autoMarks = FSudoku->ShowMarks();
        if (autoMarks) {
            FSudoku->SetShowMarks(false);
        }
        try {
            FSudoku->LoadFromFile(LocalPath(FileName));
        } catch (...) {
            if (autoMarks) {
                FSudoku->SetShowMarks(true);
            }
            throw;
        }
        if (autoMarks) {
            for (int i = 0; i < 81; ++i) {
                FPlayerMarks[static_cast<std::size_t>(i)] =
                    FSudoku->GetCell(i / 9 + 1, i % 9 + 1).Marks;
            }
            try {
                FSudoku->SetShowMarks(true);
            } catch (const ECvSudokuException&) {
                // A grid that contradicts itself keeps the marks found so far.
            }
        }
        const QFileInfo info(FileName);
        TStart start{info.absoluteFilePath(), info.completeBaseName(),
                     FileCaption(info.fileName())};
        start.KeepPlayerMarks = true;
        StartPuzzle(start);
        emit FileUsed(FFilePath);
    });
}

QString TBVGame::GivensLine() const {
    return QString::fromStdString(CvScreenLine(ModelNumbers(*FSudoku, true)));
}

QString TBVGame::GridLine() const {
    return QString::fromStdString(CvScreenLine(ModelNumbers(*FSudoku, false)));
}

bool TBVGame::OpenText(const QString& Text) {
    if (FBusy) {
        return false;
    }
    // Titled by its givens once they are known (StartGivens).
    return StartGivens(Text.toStdString(), QString(), {});
}

bool TBVGame::OpenTextFile(const QString& FileName) {
    // Only the first puzzle is wanted; a bigger file is read as far as the
    // cap. The engine's reader refuses pipes and devices before reading, so
    // a named pipe cannot hang the window.
    std::string bytes;
    try {
        bytes = TCvInputFile(LocalPath(FileName)).ReadPrefix(CvMaxPuzzleText);
    } catch (const ECvFileError& e) {
        emit Failed(tr("Puzzle file \"%1\": %2").arg(FileName, BVEngineText(e.Reason)));
        return false;
    }
    const QFileInfo info(FileName);
    // The file is not a .sud file and is never written: Save asks for a name.
    const TStart start{QString(), info.completeBaseName(), FileCaption(info.fileName())};
    if (!StartGivens(bytes, tr("Puzzle file \"%1\": ").arg(FileName), start)) {
        return false;
    }
    emit FileUsed(info.absoluteFilePath());
    return true;
}

bool TBVGame::StartGivens(const std::string& Text, const QString& Context, const TStart& Start) {
    TCvGrid givens{};
    try {
        givens = CvParsePuzzleText(Text, !Context.isEmpty());
    } catch (const std::exception& e) {
        emit Failed(Context + BVEngineText(e.what()));
        return false;
    }
    if (std::all_of(givens.begin(), givens.end(), [](std::uint8_t n) { return n == 0; })) {
        // The model's solver leaves an empty grid as it is: no puzzle to play.
        emit Failed(Context + tr("The puzzle has no numbers."));
        return false;
    }
    if (const std::string repeat = CvRepeatedNumber(givens); !repeat.empty()) {
        emit Failed(Context + BVEngineText(repeat));
        return false;
    }
    const int solutions = CvCountSolutions(givens, 2);
    if (solutions == 0) {
        emit Failed(Context + tr("The puzzle has no solution."));
        return false;
    }
    if (solutions > 1 && (FQuestions == nullptr || !FQuestions->AskPlaySeveralSolutions())) {
        return false;
    }
    if (!MayReplace()) {
        return false;
    }
    return Attempt([&] {
        // Worked out on a model of its own, as leaving Setup does: the
        // model's solver picks the solution (one of several, if agreed).
        TCvSudoku trial;
        trial.SetState(ssSetup);
        for (int row = 1; row <= 9; ++row) {
            for (int col = 1; col <= 9; ++col) {
                const int n = givens[static_cast<std::size_t>((row - 1) * 9 + col - 1)];
                if (n != 0) {
                    trial.SetNumber(row, col, n, TCvOrigin::Given);
                }
            }
        }
        trial.SetState(ssUserSolution);
        FSudoku->AssignPuzzle(trial);
        TStart start = Start;
        if (start.Title.isEmpty()) {
            start.Title = GivensTitle(*FSudoku);
            start.Caption = TitleCaption(start.Title);
        }
        StartPuzzle(start);
    });
}

bool TBVGame::OpenGivens(const QString& FileName) {
    if (FBusy) {
        return false;
    }
    if (IsTextPuzzleFile(FileName)) {
        return OpenTextFile(FileName);
    }
    if (!MayReplace()) {
        return false;
    }
    return Attempt([&] {
        // Worked out on a model of its own: a file that does not load or has
        // no solution leaves the puzzle in play as it was. The file's own
        // numbers, marks and solution do not count (a wrong number of the
        // player's would make the solver fail).
        TCvSudoku trial;
        trial.LoadFromFile(LocalPath(FileName));
        try {
            trial.ClearMarks();
            trial.Restart();
            trial.Solve();
            trial.StoreSolution();
            trial.Restart();
        } catch (const std::exception& e) {
            throw std::runtime_error(QStringLiteral("Puzzle file \"%1\": %2")
                                         .arg(FileName, QString::fromStdString(e.what()))
                                         .toStdString());
        }
        FSudoku->AssignPuzzle(trial);
        // No file of its own yet: Save asks for a name, so that the file
        // named on the command line is never written over by surprise.
        StartPuzzle({QString(), QFileInfo(FileName).completeBaseName(), FileCaption(FileName)});
    });
}

bool TBVGame::ClearGrid() {
    if (Blocked()) {
        return false;
    }
    // The puzzle itself goes, not only the play: that is what is asked.
    if (HasGivens() && !InSetup() && FQuestions != nullptr && !FQuestions->AskClearGrid()) {
        return false;
    }
    return Attempt([this] {
        FSudoku->ClearCells();
        // Nothing to play yet: the clock waits at zero for the next puzzle.
        StartPuzzle({QString(), QString(), PlainCaption(), true, false});
    });
}

bool TBVGame::SetSetup(bool On) {
    if (Blocked() || On == InSetup()) {
        return false;
    }
    if (On) {
        const bool ok = Attempt([this] { FSudoku->SetState(ssSetup); });
        StopClock();
        emit SetupChanged(InSetup());
        emit GridChanged();
        return ok;
    }
    const bool ok = Attempt([this] {
        try {
            FSudoku->SetState(ssUserSolution);
        } catch (...) {
            // The typed puzzle has no solution: stay in set-up so the player
            // can correct it.
            FSudoku->SetState(ssSetup);
            throw;
        }
        // The typed puzzle is a new game; it counts as changed until saved.
        TStart start{FFilePath, FPuzzleTitle, FCaption, false};
        if (FFilePath.isEmpty()) {
            start.Title = GivensTitle(*FSudoku);
            start.Caption = TitleCaption(start.Title);
        }
        StartPuzzle(start);
    });
    emit SetupChanged(InSetup());
    emit GridChanged();
    return ok;
}

// --- play ------------------------------------------------------------------------

void TBVGame::RefreshMarks() {
    if (!FSudoku->ShowMarks()) {
        return;
    }
    try {
        FSudoku->UpdateMarks();
    } catch (const ECvSudokuException&) {
        // A grid that contradicts itself keeps the marks computed so far;
        // the rule messages speak when the player places a number.
    }
}

void TBVGame::AfterChange(bool Refresh) {
    ResetHelp();
    FSudoku->UpdateStatistics();
    if (Refresh) {
        RefreshMarks();
    }
    if (FSudoku->NumbersLeft() == 0 && Solved()) {
        NoteSolved();
    }
    emit GridChanged();
}

void TBVGame::AfterMoveMarks() {
    FSudoku->RemoveFilledMarks();
    if (FSudoku->ShowMarks()) {
        for (const int n : FSudoku->FilledNumbers()) {
            for (TCvNumberList& marks : FPlayerMarks) {
                marks.Remove(n);
            }
        }
    }
}

void TBVGame::AfterMove() {
    ResetHelp();
    FSudoku->UpdateStatistics();
    AfterMoveMarks();
    const bool full = FSudoku->NumbersLeft() == 0;
    const bool right = full && Solved();
    if (right) {
        NoteSolved();
    }
    emit GridChanged();
    if (full) {
        emit Completed(right);
    }
}

bool TBVGame::EnterNumber(int Row, int Col, int Number) {
    if (Blocked()) {
        return false;
    }
    return Attempt([&] {
        Journal([&] {
            FSudoku->SetNumber(Row, Col, Number, EntryOrigin());
            FRedoable = 0;
            // Marks of numbers now complete go with the move.
            FSudoku->UpdateStatistics();
            AfterMoveMarks();
        });
        AfterMove();
    });
}

bool TBVGame::ToggleMark(int Row, int Col, int Number) {
    return MarksEditable() && Attempt([&] {
               Journal([&] {
                   FSudoku->ToggleMark(Row, Col, Number);
                   FSudoku->UpdateStatistics();
                   AfterMoveMarks();
               });
               AfterMove();
           });
}

bool TBVGame::RemoveMark(int Row, int Col, int Number) {
    return MarksEditable() && Attempt([&] {
               Journal([&] { FSudoku->RemoveMark(Row, Col, Number); });
               AfterMove();
           });
}

bool TBVGame::ClearCell(int Row, int Col) {
    return !Blocked() && Attempt([&] {
        Journal([&] { FSudoku->SetNumber(Row, Col, 0, TCvOrigin::Given); });
        AfterChange(false);
    });
}

bool TBVGame::Undo() {
    return !Blocked() && Attempt([this] {
        if (!FDone.empty()) {
            TBVMove move = std::move(FDone.back());
            FDone.pop_back();
            PutMove(move, false);
            FUndone.push_back(std::move(move));
            AfterChange(true);
            return;
        }
        // Before the game's history: the numbers' moves of a puzzle file.
        const int before = FSudoku->Step();
        FSudoku->Undo();
        if (FSudoku->Step() < before) {
            ++FRedoable;
        }
        AfterChange(true);
    });
}

bool TBVGame::Redo() {
    return !Blocked() && Attempt([this] {
        if (FRedoable == 0 && !FUndone.empty()) {
            TBVMove move = std::move(FUndone.back());
            FUndone.pop_back();
            PutMove(move, true);
            FDone.push_back(std::move(move));
            AfterChange(true);
            return;
        }
        const int before = FSudoku->Step();
        FSudoku->Redo();
        if (FSudoku->Step() > before && FRedoable > 0) {
            --FRedoable;
        }
        AfterChange(true);
    });
}

bool TBVGame::Restart() {
    return !Blocked() && Attempt([this] {
        // Numbers and marks go; the givens stay. One step Undo takes back.
        Journal([this] {
            FSudoku->Restart();
            for (int i = 0; i < 81; ++i) {
                MutablePlayerMarks(i).Clear();
            }
        });
        FElapsedBefore = 0;
        FClockRunning = false;
        StartClock();
        AfterChange(true);
    });
}

bool TBVGame::Hint() {
    if (Blocked()) {
        return false;
    }
    NoteHelp();
    const bool ok = Attempt([this] { FSudoku->Hint(); });
    // The hinted cell is drawn filled; repaint also when Hint raised.
    ResetHelp();
    emit GridChanged();
    return ok;
}

bool TBVGame::Reveal(int Row, int Col) {
    return !Blocked() && Attempt([&] {
        NoteHelp();
        Journal([&] { FSudoku->Reveal(Row, Col); });
        AfterChange(true);
    });
}

bool TBVGame::Solve() {
    if (Blocked()) {
        return false;
    }
    NoteHelp();
    // A puzzle the program solved is no solve of the player's: it never
    // counts as solved in the records, whatever follows.
    FRecorded = true;
    const bool ok = Attempt([this] { Journal([this] { FSudoku->Solve(); }); });
    // What the solver placed before it failed stays, and shows.
    AfterChange(true);
    if (ok && FSudoku->NumbersLeft() == 0) {
        StopClock();
    }
    return ok;
}

bool TBVGame::ClearMarks() {
    return MarksEditable() && Attempt([this] {
               Journal([this] { FSudoku->ClearMarks(); });
               ResetHelp();
               emit GridChanged();
           });
}

bool TBVGame::AddBookmark(const QString& Name) {
    return !FBusy && Attempt([&] {
        const std::string key = Name.toStdString();
        if (FBookmarkNames.contains(Name)) {
            FBookmarks->FindByName(key).Assign(*FSudoku);
        } else {
            FBookmarks->Add(key, *FSudoku);
            FBookmarkNames << Name;
        }
        emit BookmarksChanged();
    });
}

bool TBVGame::GoToBookmark(const QString& Name) {
    return !Blocked() && Attempt([&] {
        // One step: Undo comes back to where the player left off.
        Journal([&] {
            const std::array<TCvNumberList, 81> playerMarks = FPlayerMarks;
            FSudoku->Assign(FBookmarks->FindByName(Name.toStdString()));
            if (FSudoku->ShowMarks()) {
                FPlayerMarks = playerMarks;
            }
        });
        AfterChange(true);
    });
}

bool TBVGame::CheckSolution() {
    NoteHelp();
    return FSudoku->CheckSolution();
}

void TBVGame::NoteSolved() {
    StopClock();
    if (FRecorded) {
        // A puzzle counts once, however often it is filled again after an
        // undo or a restart; the greeting still names this time.
        FLastSolve.Ms = ElapsedMs();
        FLastSolve.Unaided = !FHelpUsed;
        FLastSolve.NewBest = false;
        return;
    }
    FRecorded = true;
    FLastSolve = FRecords.CountSolve(FPuzzleLevel, ElapsedMs(), !FHelpUsed);
    if (FLastSolve.Counted) {
        SaveRecords();
        emit RecordsChanged();
    }
}

void TBVGame::ClearBookmarks() {
    FBookmarks->Clear();
    FBookmarkNames.clear();
    emit BookmarksChanged();
}

bool TBVGame::ExcludeByRowCol() {
    return !Blocked() && Attempt([this] {
        FSudoku->ExcludeByRowCol();
        emit GridChanged();
    });
}

bool TBVGame::LoadSample() {
    return !Blocked() && Attempt([this] {
        FSudoku->LoadSample();
        AfterChange(false);
    });
}

// --- rating and step-by-step help ---------------------------------------------

void TBVGame::RatePuzzle() {
    FRating.clear();
    if (InSetup() || !HasGivens()) {
        return;
    }
    TCvGrid givens{};
    for (int i = 0; i < 81; ++i) {
        const TCvCellData& cell = FSudoku->GetCell(i / 9 + 1, i % 9 + 1);
        if (cell.Origin == TCvOrigin::Given && cell.Number >= 1 && cell.Number <= 9) {
            givens[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cell.Number);
        }
    }
    // The uniqueness techniques argue from "one solution": a puzzle with
    // several gets no rating rather than a wrong one.
    if (CvGridBreaksRule(givens) || CvCountSolutions(givens, 2) != 1) {
        return;
    }
    TCvTechniqueOptions options;
    options.UniqueSolution = true;
    FRating = QString::fromStdString(CvRatePuzzle(givens, options).Text());
}

void TBVGame::SetHelp(TBVHelp Help) {
    FHelp = std::move(Help);
    emit HelpChanged();
}

void TBVGame::ResetHelp() {
    if (FHelp.Stage != 0) {
        SetHelp({});
    }
}

int TBVGame::WrongEntries(int& First) const {
    int wrong = 0;
    First = -1;
    // Screen order: row by row from the top, each row left to right.
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const TCvCellData& cell = FSudoku->GetCell(x, y);
            if (cell.Solution == 0) {
                continue;
            }
            const bool wrongNumber =
                cell.Origin != TCvOrigin::Given && cell.Number != 0 && cell.Number != cell.Solution;
            const bool wrongMarks =
                cell.Number == 0 && !cell.Marks.Empty() && !cell.Marks.Contains(cell.Solution);
            if (wrongNumber || wrongMarks) {
                if (wrong++ == 0) {
                    First = (x - 1) * 9 + (y - 1);
                }
            }
        }
    }
    return wrong;
}

bool TBVGame::Explain() {
    if (!CanExplain()) {
        return false;
    }
    // Every explained level counts as help in the records.
    NoteHelp();
    return Attempt([this] {
        int first = -1;
        const int wrong = WrongEntries(first);
        if (wrong > 0) {
            if (FHelp.Stage == 0) {
                SetHelp({1,
                         wrong == 1
                             ? tr("1 number or mark on the grid is wrong.")
                             : tr("%n numbers or marks on the grid are wrong.", nullptr, wrong),
                         {},
                         {},
                         {},
                         false});
                return;
            }
            const TCvCellData& cell = FSudoku->GetCell(first / 9 + 1, first % 9 + 1);
            const QString name = BVEngineText(CvCellName(first));
            SetHelp({2,
                     cell.Number != 0 ? tr("The number in %1 is wrong.").arg(name)
                                      : tr("The marks in %1 leave out its solution.").arg(name),
                     {first},
                     {},
                     {},
                     false});
            return;
        }
        bool marks = false;
        for (int i = 0; i < 81 && !marks; ++i) {
            const TCvCellData& cell = FSudoku->GetCell(i / 9 + 1, i % 9 + 1);
            marks = cell.Number == 0 && !cell.Marks.Empty();
        }
        const TCvCandidateGrid grid = CvCandidatesFromModel(*FSudoku, marks);
        TCvTechniqueOptions options;
        options.UniqueSolution = !FRating.isEmpty();
        const std::optional<TCvTechniqueStep> step = CvFindNextStep(grid, options);
        if (!step) {
            if (FSudoku->NumbersLeft() == 0) {
                SetHelp({3,
                         tr("The grid is full: there is nothing left to explain."),
                         {},
                         {},
                         {},
                         false});
                return;
            }
            // Beyond the technique set: the plain hint shades the easiest cell.
            FSudoku->Hint();
            emit GridChanged();
            SetHelp({3,
                     tr("No technique of the set finds the next step here; the shaded cell "
                        "has the fewest candidates."),
                     {},
                     {},
                     {},
                     false});
            return;
        }
        if (FHelp.Stage < 3) {
            std::vector<int> cells;
            if (step->Unit >= 0 && step->Unit < 27) {
                for (std::uint8_t c : cvgrid::Units[static_cast<std::size_t>(step->Unit)]) {
                    cells.push_back(c);
                }
            }
            SetHelp({3,
                     tr("Look at %1.").arg(BVEngineText(CvUnitName(step->Unit))),
                     cells,
                     {},
                     {},
                     false});
            return;
        }
        if (FHelp.Stage == 3) {
            std::vector<int> cells(step->Cells.begin(), step->Cells.end());
            std::vector<TCvCandidate> candidates = step->Candidates;
            candidates.insert(candidates.end(), step->Eliminations.begin(),
                              step->Eliminations.end());
            TBVHelp help{4,
                         tr("%1: %2").arg(BVEngineText(CvTechniqueName(step->Technique)),
                                          BVEngineText(step->Explanation)),
                         cells,
                         candidates,
                         {},
                         false};
            switch (step->Technique) {
                case tqXChain:
                case tqXYChain:
                case tqAlternatingChain:
                    help.ChainLinked = true;
                    [[fallthrough]];
                case tqForcingChain:
                case tqDynamicForcingChain:
                case tqNestedForcingChain:
                    help.Chain = step->Candidates;
                    break;
                default:
                    break;
            }
            SetHelp(std::move(help));
            return;
        }
        MakeMove(*step, grid);
    });
}

void TBVGame::MakeMove(const TCvTechniqueStep& Step, const TCvCandidateGrid& Grid) {
    // Placements and eliminations are one step of the history. Eliminations
    // among automatic marks are not the player's and are not kept.
    Journal([&] { MakeMoveCells(Step, Grid); });
    AfterMove();
}

void TBVGame::MakeMoveCells(const TCvTechniqueStep& Step, const TCvCandidateGrid& Grid) {
    for (const TCvCandidate& p : Step.Placements) {
        FSudoku->SetNumber(p.Cell / 9 + 1, p.Cell % 9 + 1, p.Number, EntryOrigin());
        FRedoable = 0;
    }
    for (const TCvCandidate& e : Step.Eliminations) {
        const int row = e.Cell / 9 + 1;
        const int col = e.Cell % 9 + 1;
        TCvCellData& cell = FSudoku->GetCell(row, col);
        if (cell.Number != 0) {
            continue;
        }
        if (cell.Marks.Empty()) {
            // A cell the player has not marked yet gets its candidates first,
            // so that the elimination shows.
            for (int n = 1; n <= 9; ++n) {
                if ((Grid.Candidates[e.Cell] & (1u << (n - 1))) != 0) {
                    cell.Marks.Add(n);
                }
            }
        }
        cell.Marks.Remove(e.Number);
    }
    FSudoku->UpdateStatistics();
    AfterMoveMarks();
}

// --- files -------------------------------------------------------------------------

bool TBVGame::SaveTo(const QString& FileName) {
    return Attempt([&] {
        WithPlayerMarks([&] { FSudoku->SaveToFile(LocalPath(FileName)); });
        FFilePath = QFileInfo(FileName).absoluteFilePath();
        MarkSaved();
        emit GridChanged();
    });
}

bool TBVGame::Save() {
    return FFilePath.isEmpty() ? SaveAs() : SaveTo(FFilePath);
}

bool TBVGame::SaveAs() {
    if (FQuestions == nullptr) {
        return false;
    }
    const QString file = FQuestions->ChooseSaveFile(ProposedFileName());
    if (file.isEmpty() || !SaveTo(file)) {
        return false;
    }
    FPuzzleTitle = QFileInfo(file).completeBaseName();
    SetCaption(FileCaption(file));
    return true;
}

QString TBVGame::ProposedFileName() const {
    if (!FFilePath.isEmpty()) {
        return FFilePath;
    }
    // A bare name: the window puts it in the player's documents folder.
    if (FPuzzleTitle.isEmpty()) {
        return tr("Puzzle") + QStringLiteral(".sud");
    }
    bool number = false;
    FPuzzleTitle.toLongLong(&number);
    return (number ? tr("Puzzle %1").arg(FPuzzleTitle) : FPuzzleTitle) + QStringLiteral(".sud");
}

bool TBVGame::MayReplace(IBVGameQuestions::TLeaving Why) {
    if (!Changed() || FSudoku->EmptyCount() == 0 || FQuestions == nullptr) {
        return true;
    }
    if (Why == IBVGameQuestions::lQuit && FAutoSave && !FDataFolder.isEmpty()) {
        return true;
    }
    switch (FQuestions->AskSaveChanges(Why)) {
        case IBVGameQuestions::aNo:
            return true;
        case IBVGameQuestions::aCancel:
            return false;
        case IBVGameQuestions::aYes:
            break;
    }
    if (!FFilePath.isEmpty()) {
        return SaveTo(FFilePath);
    }
    const QString file = FQuestions->ChooseSaveFile(ProposedFileName());
    // A cancelled save dialog keeps the puzzle in play.
    return !file.isEmpty() && SaveTo(file);
}
