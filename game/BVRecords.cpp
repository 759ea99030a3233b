/*
 * Keeps the player's per-level counts and unaided solve times, and turns them into JSON text and
 * back. Two fixed arrays of five records are the whole state: FLevels receives every new count and
 * FEarlier only ever receives values from a parsed file. ToJson writes the earlier array only when
 * it holds something, and Parse treats its absence as all zeros, so a round trip gives an equal
 * object. Parse reads into locals and assigns both arrays only at the end, so a failed parse
 * changes nothing.
 */
#include "BVRecords.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>

namespace {

// Written as "format" and required to match exactly by Parse; a file with any other value is
// refused as not a records file.
const char* const RecordsFormat = "bvSudoku records";
// Version 1 held the records of the levels by givens alone; version 2 holds
// the records of the levels by technique and, apart, those earlier ones.
constexpr int RecordsVersion = 2;
// Still accepted by Parse so that older files are migrated rather than refused.
constexpr int FirstRecordsVersion = 1;

// Accepts only 0..BVLevelCount-1; every public method checks its level through here before
// indexing.
bool ValidLevel(int Level) {
    return Level >= 0 && Level < BVLevelCount;
}

// A whole number in 0..Max stored in Value; false for anything else (JSON
// numbers are doubles, so a fraction or an out-of-range value is refused
// rather than rounded).
bool ReadCount(const QJsonObject& Object, const char* Key, qint64 Max, qint64& Value) {
    // A missing key yields an undefined value, which fails the isDouble test, so every key is
    // required.
    const QJsonValue v = Object.value(QLatin1String(Key));
    if (!v.isDouble()) {
        return false;
    }
    const double d = v.toDouble();
    // The negated range test also refuses NaN; the round trip through qint64 refuses fractions,
    // e.g. 3.5 becomes 3, and 3.0 differs from 3.5.
    if (!(d >= 0 && d <= static_cast<double>(Max)) || d != static_cast<double>(qint64(d))) {
        return false;
    }
    Value = static_cast<qint64>(d);
    return true;
}

}  // namespace

// Out-of-range levels, e.g. -1 or 5, get a shared all-zero record instead of an exception from
// at().
const TBVLevelRecord& TBVRecords::Level(int Level) const {
    static const TBVLevelRecord none;
    return ValidLevel(Level) ? FLevels.at(static_cast<std::size_t>(Level)) : none;
}

// Same out-of-range rule as Level, applied to the records kept from version-1 files.
const TBVLevelRecord& TBVRecords::EarlierLevel(int Level) const {
    static const TBVLevelRecord none;
    return ValidLevel(Level) ? FEarlier.at(static_cast<std::size_t>(Level)) : none;
}

// True as soon as any earlier record differs from a default one; ToJson uses it to decide whether
// to write "earlierLevels".
bool TBVRecords::HasEarlier() const {
    return std::any_of(FEarlier.begin(), FEarlier.end(),
                       [](const TBVLevelRecord& R) { return R != TBVLevelRecord{}; });
}

// Only a valid level counts a start; any other level leaves the records unchanged.
void TBVRecords::CountStart(int Level) {
    if (ValidLevel(Level)) {
        TBVLevelRecord& r = FLevels.at(static_cast<std::size_t>(Level));
        r.Started = std::min(r.Started + 1, std::numeric_limits<int>::max());
    }
}

// Every solve counts, but only unaided ones feed the times. For example, a first unaided solve of
// 90000 ms makes Unaided 0→1 and BestMs and TotalMs 90000 with NewBest true. A second one of
// 120000 ms is not faster, so NewBest is false, while TotalMs becomes 210000 and AverageMs 105000.
TBVRecords::TSolve TBVRecords::CountSolve(int Level, qint64 Ms, bool Unaided) {
    TSolve result;
    // Negative times are taken as 0 so they cannot lower TotalMs.
    result.Ms = std::max<qint64>(0, Ms);
    result.Unaided = Unaided;
    // An invalid level returns Counted false and touches no record; FEarlier is never written here
    // for any level.
    if (!ValidLevel(Level)) {
        return result;
    }
    result.Counted = true;
    TBVLevelRecord& r = FLevels.at(static_cast<std::size_t>(Level));
    constexpr int maxCount = std::numeric_limits<int>::max();
    r.Solved = std::min(r.Solved + 1, maxCount);
    if (Unaided) {
        // With no earlier unaided solve, BestMs is 0 and means nothing, so the first solve always
        // becomes the best.
        result.NewBest = r.Unaided == 0 || result.Ms < r.BestMs;
        r.Unaided = std::min(r.Unaided + 1, maxCount);
        r.TotalMs += result.Ms;
        if (result.NewBest) {
            r.BestMs = result.Ms;
        }
    }
    return result;
}

// Clears the current and the earlier records alike.
void TBVRecords::Reset() {
    FLevels = {};
    FEarlier = {};
}

namespace {

// One object per level, in level order; its keys are the ones ReadLevels requires.
QJsonArray LevelsJson(const std::array<TBVLevelRecord, BVLevelCount>& Levels) {
    QJsonArray levels;
    for (const TBVLevelRecord& r : Levels) {
        levels.append(QJsonObject{{QStringLiteral("started"), r.Started},
                                  {QStringLiteral("solved"), r.Solved},
                                  {QStringLiteral("unaided"), r.Unaided},
                                  {QStringLiteral("bestMs"), r.BestMs},
                                  {QStringLiteral("totalMs"), r.TotalMs}});
    }
    return levels;
}

// The five levels of Value into Levels; false with the reason otherwise.
bool ReadLevels(const QJsonValue& Value, std::array<TBVLevelRecord, BVLevelCount>& Levels,
                QString& Reason) {
    // A value that is not an array becomes an empty one and so fails the size check.
    const QJsonArray levels = Value.toArray();
    if (levels.size() != BVLevelCount) {
        Reason = QCoreApplication::translate("TBVRecords", "it does not hold the %1 levels")
                     .arg(BVLevelCount);
        return false;
    }
    // Reading goes into a local array so that Levels is left as it was when any level is damaged.
    std::array<TBVLevelRecord, BVLevelCount> read{};
    constexpr qint64 maxCount = std::numeric_limits<int>::max();
    // Times are kept far below the range of a double's exact integers.
    constexpr qint64 maxMs = qint64(1) << 52;
    for (int i = 0; i < BVLevelCount; ++i) {
        const QJsonObject o = levels.at(i).toObject();
        qint64 started = 0, solved = 0, unaided = 0;
        TBVLevelRecord& r = read.at(static_cast<std::size_t>(i));
        // All five keys must be whole numbers in range, and unaided solves may not outnumber
        // solves, or the whole array is refused with the level's name.
        if (!ReadCount(o, "started", maxCount, started) ||
            !ReadCount(o, "solved", maxCount, solved) ||
            !ReadCount(o, "unaided", maxCount, unaided) ||
            !ReadCount(o, "bestMs", maxMs, r.BestMs) ||
            !ReadCount(o, "totalMs", maxMs, r.TotalMs) || unaided > solved) {
            Reason =
                QCoreApplication::translate("TBVRecords", "the values of level \"%1\" are damaged")
                    .arg(BVLevelName(i));
            return false;
        }
        r.Started = static_cast<int>(started);
        r.Solved = static_cast<int>(solved);
        r.Unaided = static_cast<int>(unaided);
    }
    Levels = read;
    return true;
}

}  // namespace

QByteArray TBVRecords::ToJson() const {
    QJsonObject root{{QStringLiteral("format"), QLatin1String(RecordsFormat)},
                     {QStringLiteral("version"), RecordsVersion},
                     {QStringLiteral("levels"), LevelsJson(FLevels)}};
    if (HasEarlier()) {
        root.insert(QStringLiteral("earlierLevels"), LevelsJson(FEarlier));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Failures are refused in this order: text that is not a JSON object, a wrong format tag, then an
// unknown version, then damaged levels; each sets Reason to a translated message.
bool TBVRecords::Parse(const QByteArray& Data, QString& Reason) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(Data, &error);
    if (doc.isNull() || !doc.isObject()) {
        // A parse error carries its message and byte offset; valid JSON that is not an object,
        // such as an array, reports NoError and is named "not a records file".
        Reason = error.error != QJsonParseError::NoError
                     ? QCoreApplication::translate("TBVRecords", "not readable: %1 at byte %2")
                           .arg(error.errorString())
                           .arg(error.offset)
                     : QCoreApplication::translate("TBVRecords", "not a records file");
        return false;
    }
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(RecordsFormat)) {
        Reason = QCoreApplication::translate("TBVRecords", "not a records file");
        return false;
    }
    // A missing or non-integer version reads as -1, and a later version is refused in the same
    // way.
    const int version = root.value(QStringLiteral("version")).toInt(-1);
    if (version != RecordsVersion && version != FirstRecordsVersion) {
        Reason =
            QCoreApplication::translate("TBVRecords", "written by another version of the game");
        return false;
    }
    std::array<TBVLevelRecord, BVLevelCount> levels{};
    std::array<TBVLevelRecord, BVLevelCount> earlier{};
    // Indexes below dlMedium stay current records; the rest are moved to the earlier array and the
    // current ones at those levels start from zero.
    if (version == FirstRecordsVersion) {
        // Made while the levels differed only in their givens. The two
        // singles levels kept their meaning and their records; the others
        // become earlier records.
        std::array<TBVLevelRecord, BVLevelCount> read{};
        if (!ReadLevels(root.value(QStringLiteral("levels")), read, Reason)) {
            return false;
        }
        for (std::size_t i = 0; i < read.size(); ++i) {
            (i < dlMedium ? levels : earlier).at(i) = read.at(i);
        }
    } else if (!ReadLevels(root.value(QStringLiteral("levels")), levels, Reason) ||
               (root.contains(QStringLiteral("earlierLevels")) &&
                !ReadLevels(root.value(QStringLiteral("earlierLevels")), earlier, Reason))) {
        return false;
    }
    // Reached only when everything was read; both arrays are replaced together.
    FLevels = levels;
    FEarlier = earlier;
    return true;
}
