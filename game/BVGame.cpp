#include "BVGame.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <array>
#include <new>

#include "CvExceptions.h"
#include "CvSudokuBookmark.h"
#include "SudokuWarehouse.h"

namespace {

const char* const GameTitle = "Brevikon Sudoku";

std::string LocalPath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

QString PlainCaption() {
    return QString::fromLatin1(GameTitle);
}

// No number stands twice in a row, column or region.
bool KeepsRules(const TCvSudokuBase& Sudoku) {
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
        message = QStringLiteral("Out of memory.");
    } catch (const std::exception& e) {
        message = QString::fromStdString(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error.");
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
            for (int m : cell.Marks) {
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
    return KeepsRules(*FSudoku);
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
    Attempt([&] { FSudoku->SetShowMarks(Show); });
    emit GridChanged();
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
    FFilePath = Start.FilePath;
    FPuzzleTitle = Start.Title;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            FSudoku->GetCell(row, col).Hinted = false;
        }
    }
    FSudoku->UpdateStatistics();
    RefreshMarks();
    FBookmarks->Clear();
    FBookmarkNames.clear();
    emit BookmarksChanged();
    FRedoable = 0;
    FPuzzleLevel = Start.Level;
    FResumeLive = true;
    FHelpUsed = false;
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
    SetCaption(Start.Caption);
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

bool TBVGame::TakeFromStock() {
    if (FStock == nullptr) {
        return false;
    }
    const std::filesystem::path file = FStock->TakePuzzle(FSudoku->DifficultyLevel());
    if (file.empty()) {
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
    StartPuzzle({QString(), QString(), PlainCaption(), true, true, FSudoku->DifficultyLevel()});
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
    // The worker owns its scratch model until it hands it over; it touches
    // nothing of this object but the queued call, which Qt makes thread-safe.
    FWorker = std::jthread([this, level](std::stop_token Stop) {
        auto scratch = std::make_shared<TCvSudoku>();
        scratch->SetDifficultyLevel(level);
        scratch->SetGenerateStop(Stop);
        bool done = false;
        while (!done && !Stop.stop_requested()) {
            try {
                scratch->Generate();
                done = true;
            } catch (...) {
                // A failed attempt (or a stop) is silent; the next one starts at once.
            }
        }
        if (done && !Stop.stop_requested()) {
            QMetaObject::invokeMethod(
                this, [this, scratch] { FinishGeneration(scratch); }, Qt::QueuedConnection);
        }
    });
}

void TBVGame::FinishGeneration(const std::shared_ptr<TCvSudoku>& Result) {
    if (FWorker.joinable()) {
        FWorker.join();
    }
    SetBusy(false);
    Attempt([&] {
        FSudoku->AssignPuzzle(*Result);
        FSudoku->Restart();
        const QString title = QString::fromStdString(FSudoku->PuzzleTitle());
        StartPuzzle({QString(), title, tr("Brevikon Sudoku Puzzle ") + title, true, true,
                     FSudoku->DifficultyLevel()});
    });
}

void TBVGame::Abandon() {
    if (FWorker.joinable()) {
        FWorker.request_stop();
        FWorker.join();
    }
    SetBusy(false);
}

bool TBVGame::Open(const QString& FileName) {
    if (FBusy || !MayReplace()) {
        return false;
    }
    return Attempt([&] {
        // The model loads all or nothing: a rejected file leaves the puzzle
        // in play, its name and caption as they were.
        FSudoku->LoadFromFile(LocalPath(FileName));
        const QFileInfo info(FileName);
        StartPuzzle({info.absoluteFilePath(), info.completeBaseName(),
                     QStringLiteral("Brevikon Sudoku [ %1 ]").arg(info.fileName())});
        emit FileUsed(FFilePath);
    });
}

bool TBVGame::OpenGivens(const QString& FileName) {
    if (FBusy || !MayReplace()) {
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
        StartPuzzle({QString(), QFileInfo(FileName).completeBaseName(), PlainCaption()});
    });
}

bool TBVGame::ClearGrid() {
    if (Blocked() || !MayReplace()) {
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
        StartPuzzle({FFilePath, FPuzzleTitle, FCaption, false});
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
    FSudoku->UpdateStatistics();
    if (Refresh) {
        RefreshMarks();
    }
    if (FSudoku->NumbersLeft() == 0 && Solved()) {
        NoteSolved();
    }
    emit GridChanged();
}

void TBVGame::AfterMove() {
    FSudoku->UpdateStatistics();
    FSudoku->RemoveFilledMarks();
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
        FSudoku->SetNumber(Row, Col, Number, InSetup() ? 0 : 1);
        FRedoable = 0;
        AfterMove();
    });
}

bool TBVGame::ToggleMark(int Row, int Col, int Number) {
    return !Blocked() && Attempt([&] {
        FSudoku->ToggleMark(Row, Col, Number);
        AfterMove();
    });
}

bool TBVGame::RemoveMark(int Row, int Col, int Number) {
    return !Blocked() && Attempt([&] {
        FSudoku->RemoveMark(Row, Col, Number);
        AfterMove();
    });
}

bool TBVGame::ClearCell(int Row, int Col) {
    return !Blocked() && Attempt([&] {
        FSudoku->SetNumber(Row, Col, 0, 0);
        FRedoable = 0;
        AfterChange(false);
    });
}

bool TBVGame::Undo() {
    return !Blocked() && Attempt([this] {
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
        FSudoku->Restart();
        FRedoable = 0;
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
    emit GridChanged();
    return ok;
}

bool TBVGame::Reveal(int Row, int Col) {
    return !Blocked() && Attempt([&] {
        NoteHelp();
        FSudoku->Reveal(Row, Col);
        AfterChange(true);
    });
}

bool TBVGame::Solve() {
    if (Blocked()) {
        return false;
    }
    NoteHelp();
    const bool ok = Attempt([this] { FSudoku->Solve(); });
    // What the solver placed before it failed stays, and shows.
    AfterChange(true);
    if (ok && FSudoku->NumbersLeft() == 0) {
        StopClock();
    }
    return ok;
}

bool TBVGame::ClearMarks() {
    return !Blocked() && Attempt([this] {
        FSudoku->ClearMarks();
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
        FSudoku->Assign(FBookmarks->FindByName(Name.toStdString()));
        // The cells' move numbers came back with them; what Redo would find
        // belongs to another line of play.
        FRedoable = 0;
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

// --- files -------------------------------------------------------------------------

bool TBVGame::SaveTo(const QString& FileName) {
    return Attempt([&] {
        FSudoku->SaveToFile(LocalPath(FileName));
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
    QString proposal = FPuzzleTitle;
    if (!FFilePath.isEmpty()) {
        proposal = QFileInfo(FFilePath).absolutePath() + QLatin1Char('/') + FPuzzleTitle;
    }
    const QString file = FQuestions->ChooseSaveFile(proposal);
    if (file.isEmpty() || !SaveTo(file)) {
        return false;
    }
    SetCaption(tr("Brevikon Sudoku Puzzle ") + QFileInfo(file).fileName());
    return true;
}

bool TBVGame::MayReplace() {
    if (!Changed() || FSudoku->EmptyCount() == 0 || FQuestions == nullptr) {
        return true;
    }
    switch (FQuestions->AskSaveChanges()) {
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
    QString proposal = FPuzzleTitle;
    const QString file = FQuestions->ChooseSaveFile(proposal);
    // A cancelled save dialog keeps the puzzle in play.
    return !file.isEmpty() && SaveTo(file);
}
