// TBVGame: pause, the resume file and the records.
//
// The resume file is the game in play as JSON (format "bvSudoku resume",
// version 2): every cell as [Number, Solution, Origin, marks as a 9-bit set,
// MoveNo, UndoNumber, Hinted] (the player's marks, also while automatic marks
// show), the move counter, the redo count, the state (play or set-up), file,
// title, caption, level, clock, help used, the "changed since saved"
// snapshot, the bookmarks with their cells, and the game's history: "done"
// and "undone", lists of steps {"from", "to": move counter before and after,
// "cells": [[index, Number, Origin, marks, MoveNo, UndoNumber] before, then
// the same five after]}. Numbers' moves older than the history (those of a
// puzzle file) are found by move number: MoveNo and UndoNumber of every cell
// plus the counter. Version 1 files (no history) are read as having none.
//
// Reading is all or nothing: the text is parsed and every value checked
// before the game changes; a file that fails is set aside, never overwritten.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "BVDataFile.h"
#include "BVGame.h"
#include "CvGridUnits.h"
#include "CvSudokuBookmark.h"

namespace {

const char* const ResumeFormat = "bvSudoku resume";
constexpr int ResumeVersion = 2;
// Steps kept per list; a game of many hours stays far below.
constexpr int MaxHistory = 20000;
const char* const ResumeName = "resume.json";
const char* const RecordsName = "records.json";
// A game with a few hundred bookmarks stays far below this.
constexpr qint64 MaxResumeBytes = 8 * 1024 * 1024;
constexpr qint64 MaxRecordsBytes = 64 * 1024;
constexpr int MaxBookmarks = 1000;

// A whole number of Value within Min..Max; nullopt for anything else. JSON
// numbers are doubles: a fraction or a value out of range is refused, not
// rounded or wrapped.
std::optional<qint64> WholeNumber(const QJsonValue& Value, qint64 Min, qint64 Max) {
    if (!Value.isDouble()) {
        return std::nullopt;
    }
    const double d = Value.toDouble();
    if (!(d >= static_cast<double>(Min) && d <= static_cast<double>(Max)) ||
        d != static_cast<double>(static_cast<qint64>(d))) {
        return std::nullopt;
    }
    return static_cast<qint64>(d);
}

struct TCellValues {
    int Number, Solution, Origin, Marks, MoveNo, UndoNumber;
    bool Hinted;
};
using TGridValues = std::vector<TCellValues>;

int MarkBits(const TCvNumberList& Marks) {
    int bits = 0;
    for (int m : Marks) {
        if (m >= 1 && m <= 9) {
            bits |= 1 << (m - 1);
        }
    }
    return bits;
}

TCvNumberList MarkList(int Bits) {
    TCvNumberList marks;
    for (int n = 1; n <= 9; ++n) {
        if ((Bits & (1 << (n - 1))) != 0) {
            marks.Add(n);
        }
    }
    return marks;
}

// Marks, when given, are the marks written for each cell in place of the
// cells' own.
QJsonArray CellsToJson(const TCvSudokuBase& Sudoku, bool WithHints,
                       const std::function<const TCvNumberList&(int)>& Marks = {}) {
    QJsonArray cells;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& c = Sudoku.GetCell(row, col);
            const int marks = MarkBits(Marks ? Marks((row - 1) * 9 + col - 1) : c.Marks);
            cells.append(QJsonArray{c.Number, c.Solution, static_cast<int>(c.Origin), marks,
                                    c.MoveNo, c.UndoNumber, WithHints && c.Hinted ? 1 : 0});
        }
    }
    return cells;
}

// The 81 cells of Value, each checked; false with the reason.
bool CellsFromJson(const QJsonValue& Value, TGridValues& Cells, QString& Reason) {
    const QJsonArray cells = Value.toArray();
    if (!Value.isArray() || cells.size() != 81) {
        Reason = QCoreApplication::translate("TBVGame", "it does not hold the 81 cells of a grid");
        return false;
    }
    Cells.clear();
    Cells.reserve(81);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QJsonArray c = cells.at(i).toArray();
        const auto number = WholeNumber(c.at(0), 0, 9);
        const auto solution = WholeNumber(c.at(1), 0, 9);
        // A puzzle file may carry any origin digit and the game keeps it as
        // read (see TCvOrigin), so the resume file takes the same range: a
        // narrower one would set aside the saved game of such a puzzle.
        const auto origin = WholeNumber(c.at(2), 0, 9);
        const auto marks = WholeNumber(c.at(3), 0, 0x1FF);
        const auto moveNo = WholeNumber(c.at(4), INT_MIN, INT_MAX);
        const auto undo = WholeNumber(c.at(5), 0, 9);
        const auto hinted = WholeNumber(c.at(6), 0, 1);
        if (c.size() != 7 || !number || !solution || !origin || !marks || !moveNo || !undo ||
            !hinted) {
            Reason =
                QCoreApplication::translate("TBVGame", "cell %1 (row %2, column %3) is damaged")
                    .arg(i + 1)
                    .arg(i % 9 + 1)
                    .arg(i / 9 + 1);
            return false;
        }
        Cells.push_back({static_cast<int>(*number), static_cast<int>(*solution),
                         static_cast<int>(*origin), static_cast<int>(*marks),
                         static_cast<int>(*moveNo), static_cast<int>(*undo), *hinted != 0});
    }
    return true;
}

void PutCells(TCvSudokuBase& Sudoku, const TGridValues& Cells) {
    for (int i = 0; i < 81; ++i) {
        const TCellValues& v = Cells.at(static_cast<std::size_t>(i));
        TCvCellData& c = Sudoku.GetCell(i / 9 + 1, i % 9 + 1);
        c.Number = v.Number;
        c.Solution = v.Solution;
        c.Origin = static_cast<TCvOrigin>(v.Origin);
        c.Marks = MarkList(v.Marks);
        c.Possibles.Clear();
        c.MoveNo = v.MoveNo;
        c.UndoNumber = v.UndoNumber;
        c.Hinted = v.Hinted;
    }
}

// Whether the given numbers of Cells repeat a number in a row, a column or a
// region.
bool GivensBreakRules(const TGridValues& Cells) {
    TCvGrid givens{};
    for (std::size_t i = 0; i < Cells.size() && i < givens.size(); ++i) {
        if (Cells[i].Origin == static_cast<int>(TCvOrigin::Given)) {
            givens[i] = static_cast<std::uint8_t>(Cells[i].Number);
        }
    }
    return static_cast<bool>(CvFindBrokenRule(givens));
}

// How many moves Redo can put back from Step on: Redo looks for a cell
// carrying the next move number, so the count ends at the first number that
// no cell carries. At most 81.
qint64 RedoableMoves(const TGridValues& Cells, qint64 Step) {
    std::set<qint64> moves;
    for (const TCellValues& c : Cells) {
        if (c.MoveNo > Step) {
            moves.insert(c.MoveNo);
        }
    }
    qint64 count = 0;
    while (moves.count(Step + count + 1) != 0) {
        ++count;
    }
    return count;
}

// The lock at Path, shared by the games of this process (a test's second
// game, say); null when it cannot be taken, with HeldElsewhere set when
// another running process holds it. A lock left by a game that crashed is
// recognised by its dead process and taken over.
std::shared_ptr<QLockFile> TakeLock(const QString& Path, bool& HeldElsewhere) {
    static std::mutex guard;
    static std::map<QString, std::weak_ptr<QLockFile>> held;
    const std::lock_guard<std::mutex> lock(guard);
    if (auto shared = held[Path].lock()) {
        return shared;
    }
    auto file = std::make_shared<QLockFile>(Path);
    // Held for as long as the game runs: age alone must never make it stale.
    file->setStaleLockTime(0);
    if (file->tryLock(0)) {
        held[Path] = file;
        return file;
    }
    HeldElsewhere = file->error() == QLockFile::LockFailedError;
    return nullptr;
}

// Whether the player was told before about this very file at Path, one
// that could be neither read nor moved out of the way; remembers it for the
// next start, so that a read-only data folder is not reported every time.
bool ToldBefore(const QString& Path) {
    const QString print = Path + QLatin1Char('\n') + BVFileFingerprint(Path);
    QSettings store(QSettings::IniFormat, QSettings::UserScope,
                    QCoreApplication::organizationName(), QStringLiteral("SudokuNotices"));
    const QString key = QStringLiteral("Unreadable/") + QFileInfo(Path).fileName();
    if (store.value(key).toString() == print) {
        return true;
    }
    store.setValue(key, print);
    return false;
}

QJsonArray StateToJson(const TBVCellState& State) {
    return {State.Number, static_cast<int>(State.Origin), MarkBits(State.Marks), State.MoveNo,
            State.UndoNumber};
}

QJsonArray HistoryToJson(const std::vector<TBVMove>& Moves) {
    QJsonArray list;
    for (const TBVMove& m : Moves) {
        QJsonArray cells;
        for (const TBVMove::TCell& c : m.Cells) {
            QJsonArray cell{c.Index};
            for (const QJsonValue& v : StateToJson(c.Before)) {
                cell.append(v);
            }
            for (const QJsonValue& v : StateToJson(c.After)) {
                cell.append(v);
            }
            cells.append(cell);
        }
        list.append(QJsonObject{{QStringLiteral("from"), m.StepBefore},
                                {QStringLiteral("to"), m.StepAfter},
                                {QStringLiteral("cells"), cells}});
    }
    return list;
}

// Five values of Cell from Offset on, checked as the cells' values are.
std::optional<TBVCellState> StateFromJson(const QJsonArray& Cell, qsizetype Offset) {
    const auto number = WholeNumber(Cell.at(Offset), 0, 9);
    const auto origin = WholeNumber(Cell.at(Offset + 1), 0, 9);
    const auto marks = WholeNumber(Cell.at(Offset + 2), 0, 0x1FF);
    const auto moveNo = WholeNumber(Cell.at(Offset + 3), INT_MIN, INT_MAX);
    const auto undo = WholeNumber(Cell.at(Offset + 4), 0, 9);
    if (!number || !origin || !marks || !moveNo || !undo) {
        return std::nullopt;
    }
    return TBVCellState{static_cast<int>(*number), static_cast<TCvOrigin>(*origin),
                        static_cast<int>(*moveNo), static_cast<int>(*undo),
                        MarkList(static_cast<int>(*marks))};
}

// A list of steps; false when any part of it is damaged. A missing list is
// an empty one (files written before the history was kept).
bool HistoryFromJson(const QJsonValue& Value, std::vector<TBVMove>& Moves) {
    Moves.clear();
    if (Value.isUndefined()) {
        return true;
    }
    const QJsonArray list = Value.toArray();
    if (!Value.isArray() || list.size() > MaxHistory) {
        return false;
    }
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const auto from = WholeNumber(o.value(QStringLiteral("from")), 0, INT_MAX);
        const auto to = WholeNumber(o.value(QStringLiteral("to")), 0, INT_MAX);
        const QJsonValue cellsValue = o.value(QStringLiteral("cells"));
        const QJsonArray cells = cellsValue.toArray();
        if (!v.isObject() || !from || !to || !cellsValue.isArray() || cells.size() > 81) {
            return false;
        }
        TBVMove move;
        move.StepBefore = static_cast<int>(*from);
        move.StepAfter = static_cast<int>(*to);
        std::array<bool, 81> seen{};
        for (const QJsonValue& cv : cells) {
            const QJsonArray c = cv.toArray();
            const auto index = WholeNumber(c.at(0), 0, 80);
            if (c.size() != 11 || !index || seen[static_cast<std::size_t>(*index)]) {
                return false;
            }
            seen[static_cast<std::size_t>(*index)] = true;
            const auto before = StateFromJson(c, 1);
            const auto after = StateFromJson(c, 6);
            if (!before || !after) {
                return false;
            }
            move.Cells.push_back({static_cast<int>(*index), *before, *after});
        }
        Moves.push_back(std::move(move));
    }
    return true;
}

}  // namespace

// --- pause -----------------------------------------------------------------------

void TBVGame::SetPaused(bool On) {
    if (On == FPaused) {
        return;
    }
    if (On) {
        FRunAfterPause = FClockRunning;
        StopClock();
        FPaused = true;
    } else {
        FPaused = false;
        if (FRunAfterPause) {
            StartClock();
        }
    }
    emit PausedChanged(FPaused);
}

// --- the data folder --------------------------------------------------------------

void TBVGame::SetDataFolder(const QString& Folder) {
    if (Folder != FDataFolder) {
        FResumeLock.reset();
        FResumeLockPath.clear();
    }
    FDataFolder = Folder;
    if (!Folder.isEmpty()) {
        QDir().mkpath(Folder);
        FClockSaveTimer->start();
    } else {
        FClockSaveTimer->stop();
    }
}

QString TBVGame::ResumeFile() const {
    return FDataFolder.isEmpty() ? QString()
                                 : QDir(FDataFolder).filePath(QString::fromLatin1(ResumeName));
}

QString TBVGame::RecordsFile() const {
    return FDataFolder.isEmpty() ? QString()
                                 : QDir(FDataFolder).filePath(QString::fromLatin1(RecordsName));
}

bool TBVGame::HoldResumeLock() {
    if (FDataFolder.isEmpty()) {
        return true;
    }
    const QString path = ResumeFile() + QStringLiteral(".lock");
    if (FResumeLock && FResumeLockPath == path) {
        return true;
    }
    bool elsewhere = false;
    FResumeLock = TakeLock(path, elsewhere);
    FResumeLockPath = path;
    if (FResumeLock || !elsewhere) {
        return true;
    }
    if (!FResumeLockReported) {
        FResumeLockReported = true;
        emit Noticed(
            tr("Another running copy of the game keeps the saved game. This copy "
               "does not keep its game: go on in the other one to keep yours."));
    }
    return false;
}

void TBVGame::ReportWrite(const QString& Error, bool& Reported) {
    if (Error.isEmpty()) {
        Reported = false;
        return;
    }
    if (!Reported) {
        Reported = true;
        emit Noticed(Error + tr("\nThe game goes on; it will try again with the next change."));
    }
}

// --- auto save ------------------------------------------------------------------------

void TBVGame::SetAutoSave(bool On) {
    FAutoSave = On;
    if (!On) {
        FAutoSaveTimer->stop();
        if (!FDataFolder.isEmpty() && HoldResumeLock()) {
            QFile::remove(ResumeFile());
        }
    }
}

void TBVGame::ScheduleAutoSave() {
    if (FAutoSave && !FDataFolder.isEmpty() && !FAutoSaveTimer->isActive()) {
        FAutoSaveTimer->start();
    }
}

void TBVGame::SaveResume() {
    FAutoSaveTimer->stop();
    if (!FAutoSave || FDataFolder.isEmpty() || !FResumeLive || !HoldResumeLock()) {
        return;
    }
    // A solved puzzle or an empty grid is nothing to take up again; the file
    // goes, so the next start begins with a new puzzle.
    if (FSudoku->InitNumbers() == 0 || (FSudoku->NumbersLeft() == 0 && Solved())) {
        if (QFile::exists(ResumeFile()) && !QFile::remove(ResumeFile())) {
            ReportWrite(tr("The saved game \"%1\" cannot be removed.").arg(ResumeFile()),
                        FResumeWriteReported);
        }
        return;
    }
    ReportWrite(BVWriteDataFile(ResumeFile(), ResumeData()), FResumeWriteReported);
}

QByteArray TBVGame::ResumeData() const {
    QJsonArray bookmarks;
    for (int i = 0; i < FBookmarks->Count(); ++i) {
        const TCvSudokuBookmark& b = FBookmarks->Items(i);
        bookmarks.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(b.Name)},
                                     {QStringLiteral("cells"), CellsToJson(b, false)}});
    }
    const TCvSudokuState state = FSudoku->State();
    const QString stateName = state == ssSetup          ? QStringLiteral("setup")
                              : state == ssUserSolution ? QStringLiteral("play")
                                                        : QStringLiteral("none");
    // A paused clock comes back running: the pause ends with the program.
    const bool running = FClockRunning || (FPaused && FRunAfterPause);
    const QJsonObject root{
        {QStringLiteral("format"), QLatin1String(ResumeFormat)},
        {QStringLiteral("version"), ResumeVersion},
        {QStringLiteral("state"), stateName},
        {QStringLiteral("step"), FSudoku->Step()},
        {QStringLiteral("redo"), FRedoable},
        {QStringLiteral("cells"),
         CellsToJson(*FSudoku, true,
                     [this](int i) -> const TCvNumberList& { return PlayerMarks(i); })},
        {QStringLiteral("done"), HistoryToJson(FDone)},
        {QStringLiteral("undone"), HistoryToJson(FUndone)},
        {QStringLiteral("file"), FFilePath},
        {QStringLiteral("title"), FPuzzleTitle},
        {QStringLiteral("caption"), FCaption},
        {QStringLiteral("level"), FPuzzleLevel},
        {QStringLiteral("elapsedMs"), ElapsedMs()},
        {QStringLiteral("clockRunning"), running},
        {QStringLiteral("helpUsed"), FHelpUsed},
        {QStringLiteral("recorded"), FRecorded},
        {QStringLiteral("saved"), QString::fromLatin1(FSavedSnapshot.toBase64())},
        {QStringLiteral("bookmarks"), bookmarks}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool TBVGame::RestoreResumeData(const QByteArray& Data, QString& Reason) {
    if (FBusy) {
        Reason = tr("a puzzle is being generated");
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(Data, &error);
    if (!doc.isObject()) {
        Reason = error.error != QJsonParseError::NoError
                     ? tr("not readable: %1 at byte %2").arg(error.errorString()).arg(error.offset)
                     : tr("not a saved game");
        return false;
    }
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(ResumeFormat)) {
        Reason = tr("not a saved game");
        return false;
    }
    const int version = root.value(QStringLiteral("version")).toInt(-1);
    if (version != 1 && version != ResumeVersion) {
        Reason = tr("written by another version of the game");
        return false;
    }
    auto damaged = [&Reason](const QString& What) {
        Reason = tr("the %1 is damaged").arg(What);
        return false;
    };
    const QString stateName = root.value(QStringLiteral("state")).toString();
    TCvSudokuState state = ssNone;
    if (stateName == QLatin1String("play")) {
        state = ssUserSolution;
    } else if (stateName == QLatin1String("setup")) {
        state = ssSetup;
    } else if (stateName != QLatin1String("none")) {
        return damaged(tr("state"));
    }
    const auto step = WholeNumber(root.value(QStringLiteral("step")), 0, INT_MAX);
    const auto redo = WholeNumber(root.value(QStringLiteral("redo")), 0, INT_MAX);
    const auto level = WholeNumber(root.value(QStringLiteral("level")), -1, BVLevelCount - 1);
    const auto elapsed = WholeNumber(root.value(QStringLiteral("elapsedMs")), 0, qint64(1) << 52);
    if (!step) {
        return damaged(tr("move counter"));
    }
    if (!redo) {
        return damaged(tr("redo count"));
    }
    if (!level) {
        return damaged(tr("level"));
    }
    if (!elapsed) {
        return damaged(tr("clock"));
    }
    for (const char* key : {"file", "title", "caption", "saved"}) {
        if (!root.value(QLatin1String(key)).isString()) {
            return damaged(QString::fromLatin1(key));
        }
    }
    for (const char* key : {"clockRunning", "helpUsed", "recorded"}) {
        if (!root.value(QLatin1String(key)).isBool()) {
            return damaged(QString::fromLatin1(key));
        }
    }
    TGridValues cells;
    if (!CellsFromJson(root.value(QStringLiteral("cells")), cells, Reason)) {
        return false;
    }
    if (state != ssSetup && GivensBreakRules(cells)) {
        // Set-up may hold clashing numbers while assistance is off; a puzzle
        // in play never can be solved with them.
        Reason = tr("its given numbers break the rules");
        return false;
    }
    const QJsonValue marksValue = root.value(QStringLiteral("bookmarks"));
    const QJsonArray bookmarkArray = marksValue.toArray();
    if (!marksValue.isArray() || bookmarkArray.size() > MaxBookmarks) {
        return damaged(tr("list of bookmarks"));
    }
    // Bookmarks are built aside and swapped in only when all of them are sound.
    auto bookmarks = std::make_unique<TCvSudokuBookmarks>();
    QStringList names;
    for (const QJsonValue& v : bookmarkArray) {
        const QJsonObject o = v.toObject();
        TGridValues bookmarkCells;
        QString why;
        if (!o.value(QStringLiteral("name")).isString() ||
            !CellsFromJson(o.value(QStringLiteral("cells")), bookmarkCells, why)) {
            return damaged(tr("bookmark %1").arg(names.size() + 1));
        }
        const QString name = o.value(QStringLiteral("name")).toString();
        TCvSudoku scratch;
        PutCells(scratch, bookmarkCells);
        bookmarks->Add(name.toStdString(), scratch);
        if (!names.contains(name)) {
            names << name;
        }
    }
    std::vector<TBVMove> done;
    std::vector<TBVMove> undone;
    if (!HistoryFromJson(root.value(QStringLiteral("done")), done) ||
        !HistoryFromJson(root.value(QStringLiteral("undone")), undone)) {
        return damaged(tr("history of moves"));
    }
    const QByteArray saved =
        QByteArray::fromBase64(root.value(QStringLiteral("saved")).toString().toLatin1());

    // Everything is sound: only now does the game change.
    PutCells(*FSudoku, cells);
    if (FSudoku->ShowMarks()) {
        // The file holds the player's marks; automatic ones show instead.
        for (int i = 0; i < 81; ++i) {
            FPlayerMarks[static_cast<std::size_t>(i)] =
                FSudoku->GetCell(i / 9 + 1, i % 9 + 1).Marks;
        }
    }
    FSudoku->SetStep(static_cast<int>(*step));
    FSudoku->RestoreState(state);
    FSudoku->UpdateStatistics();
    RefreshMarks();
    FDone = std::move(done);
    FUndone = std::move(undone);
    // The rating is worked out from the givens, as when the puzzle started.
    RatePuzzle();
    FResumeLive = true;
    FBookmarks = std::move(bookmarks);
    FBookmarkNames = names;
    FFilePath = root.value(QStringLiteral("file")).toString();
    FPuzzleTitle = root.value(QStringLiteral("title")).toString();
    // No more than Redo can find in the cells: a larger count is not a
    // state the game leaves (a Reveal after an Undo can leave it a few
    // higher, which does no harm), and counting up from it could overflow.
    FRedoable = static_cast<int>(std::min(*redo, RedoableMoves(cells, *step)));
    FPuzzleLevel = static_cast<int>(*level);
    FHelpUsed = root.value(QStringLiteral("helpUsed")).toBool() || FShowMistakes;
    FRecorded = root.value(QStringLiteral("recorded")).toBool();
    FLastSolve = {};
    FSavedSnapshot = saved;
    if (FPaused) {
        FPaused = false;
        emit PausedChanged(false);
    }
    FClockRunning = false;
    FElapsedBefore = *elapsed;
    if (root.value(QStringLiteral("clockRunning")).toBool()) {
        StartClock();
    }
    emit ClockChanged();
    emit BookmarksChanged();
    emit SetupChanged(InSetup());
    SetCaption(root.value(QStringLiteral("caption")).toString());
    emit GridChanged();
    emit Started();
    return true;
}

bool TBVGame::Resume() {
    if (FDataFolder.isEmpty()) {
        return false;
    }
    const QString path = ResumeFile();
    QByteArray data;
    QString reason;
    // Another running game keeps this file: taking it up here would make
    // two copies of one game, of which only one can be kept.
    if (!HoldResumeLock()) {
        return false;
    }
    // Looked at: from now on the game in play is what the file keeps.
    FResumeLive = true;
    switch (BVReadDataFile(path, MaxResumeBytes, data, reason)) {
        case TBVReadResult::Missing:
            return false;
        case TBVReadResult::Read: {
            // Tried on a game of its own first: a solved game (left by a
            // crash right after the last number) is not taken up again, and
            // the game in play stays as it is.
            TBVGame probe;
            if (probe.RestoreResumeData(data, reason)) {
                if (probe.Sudoku().NumbersLeft() == 0 && probe.Solved()) {
                    QFile::remove(path);
                    return false;
                }
                return RestoreResumeData(data, reason);
            }
            break;
        }
        case TBVReadResult::Failed:
            break;
    }
    const TBVSetAside aside = BVSetAside(path);
    if (!aside.Gone) {
        // It stays (a read-only folder): said once, not at every start, and
        // the failed writes that follow in this run are not reported again.
        FResumeWriteReported = true;
        if (!ToldBefore(path)) {
            emit Noticed(tr("The saved game \"%1\" could not be taken up again (%2). It could "
                            "not be moved out of the way either (%3), so it stays as it is and "
                            "the game in play is not kept.")
                             .arg(path, reason, aside.Reason));
        }
        return false;
    }
    emit Noticed(
        aside.NewName.isEmpty()
            ? tr("The saved game could not be taken up again (%1) and was removed.").arg(reason)
            : tr("The saved game could not be taken up again (%1). It was set aside "
                 "as \"%2\".")
                  .arg(reason, aside.NewName));
    return false;
}

// --- records ----------------------------------------------------------------------------

void TBVGame::LoadRecords() {
    if (FDataFolder.isEmpty()) {
        return;
    }
    const QString path = RecordsFile();
    QByteArray data;
    QString reason;
    switch (BVReadDataFile(path, MaxRecordsBytes, data, reason)) {
        case TBVReadResult::Missing:
            return;
        case TBVReadResult::Read:
            if (FRecords.Parse(data, reason)) {
                emit RecordsChanged();
                return;
            }
            break;
        case TBVReadResult::Failed:
            break;
    }
    const TBVSetAside aside = BVSetAside(path);
    if (!aside.Gone) {
        FRecordsWriteReported = true;
        if (!ToldBefore(path)) {
            emit Noticed(tr("The records \"%1\" could not be read (%2). They could not be "
                            "moved out of the way either (%3), so they stay as they are and "
                            "are not kept.")
                             .arg(path, reason, aside.Reason));
        }
        return;
    }
    emit Noticed(aside.NewName.isEmpty()
                     ? tr("The records could not be read (%1). They start anew; the old file "
                          "was removed.")
                           .arg(reason)
                     : tr("The records could not be read (%1). They start anew; the old file "
                          "was set aside as \"%2\".")
                           .arg(reason, aside.NewName));
}

void TBVGame::SaveRecords() {
    if (!FDataFolder.isEmpty()) {
        ReportWrite(BVWriteDataFile(RecordsFile(), FRecords.ToJson()), FRecordsWriteReported);
    }
}

void TBVGame::ResetRecords() {
    FRecords.Reset();
    SaveRecords();
    emit RecordsChanged();
}
