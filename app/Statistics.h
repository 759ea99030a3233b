// Tools > Statistics: the player's records per level, with Reset.
#pragma once

#include <QString>
#include <array>

#include "BVRecords.h"
#include "CvForm.h"

class QLabel;
class QPushButton;
class TBVGame;
class TBVPrompter;

// Times as the status bar shows them ("hh:mm:ss", hours not wrapped here: a
// record of more than a day still reads right); "-" for none.
QString BVRecordTime(qint64 Ms);

class TfmStatistics : public TCvForm {
    Q_OBJECT

public:
    TfmStatistics(TBVPrompter& Prompter, TBVGame& Game, QWidget* Parent = nullptr);

    // The text of the cell in row Level (0..4) and column Column (0 the
    // level's name, then started, solved, unaided, best, average).
    QString CellText(int Level, int Column) const;
    // The same for the earlier records, made while the levels differed only
    // in their givens; that part shows only when there are any.
    QString EarlierCellText(int Level, int Column) const;
    bool EarlierShown() const;

    QPushButton* btnReset = nullptr;
    QPushButton* btnClose = nullptr;

private:
    static constexpr int Columns = 6;
    void ShowRecords();
    // Asks first; the records go only on Yes.
    void btnResetClick();

    TBVPrompter& FPrompter;
    TBVGame& FGame;
    std::array<std::array<QLabel*, Columns>, BVLevelCount> FCells{};
    std::array<std::array<QLabel*, Columns>, BVLevelCount> FEarlierCells{};
    QLabel* FEarlier = nullptr;  // the heading of the earlier records
};
