// The player's records: per level, games started, solved, solved without
// help, and the best and average time of the unaided solves.
//
// The levels once differed only in their givens; since they name the family
// of the hardest technique a puzzle needs, records of the two meanings are
// kept apart: a file of the first version has the records of its medium to
// very hard levels moved to the earlier ones, which are shown as such and
// never counted into again (the two singles levels kept their meaning).
//
// Kept in a small JSON file of its own in the player's data folder, written
// whole through a temporary file renamed over the old one, so a crash leaves
// either the old records or the new ones. A file that cannot be read is set
// aside (renamed with ".bad") rather than overwritten, so the player's history
// is not lost to a bug or a disk hiccup without a trace.
#pragma once

#include <QString>
#include <array>

#include "BVEngineText.h"
#include "CvSudokuTypes.h"

// The levels of the game, as the model numbers them (TCvDifficulty).
inline constexpr int BVLevelCount = 5;

struct TBVLevelRecord {
    int Started = 0;
    int Solved = 0;
    int Unaided = 0;
    qint64 BestMs = 0;   // 0 while there is no unaided solve
    qint64 TotalMs = 0;  // of the unaided solves, for the average

    qint64 AverageMs() const { return Unaided > 0 ? TotalMs / Unaided : 0; }
    friend bool operator==(const TBVLevelRecord&, const TBVLevelRecord&) = default;
};

class TBVRecords {
public:
    // What one solve did to the records.
    struct TSolve {
        bool Counted = false;  // the puzzle had a level
        bool Unaided = false;
        bool NewBest = false;  // an unaided solve faster than every earlier one
        qint64 Ms = 0;
    };

    const TBVLevelRecord& Level(int Level) const;
    // The records made while the levels differed only in their givens.
    const TBVLevelRecord& EarlierLevel(int Level) const;
    bool HasEarlier() const;
    void CountStart(int Level);
    TSolve CountSolve(int Level, qint64 Ms, bool Unaided);
    void Reset();

    // The text written to the file; Parse takes it back, or returns false with
    // the reason and leaves this object as it was.
    QByteArray ToJson() const;
    bool Parse(const QByteArray& Data, QString& Reason);

    friend bool operator==(const TBVRecords&, const TBVRecords&) = default;

private:
    std::array<TBVLevelRecord, BVLevelCount> FLevels{};
    std::array<TBVLevelRecord, BVLevelCount> FEarlier{};
};
