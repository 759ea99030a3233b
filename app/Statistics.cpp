#include "Statistics.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Application.h"
#include "BVGame.h"
#include "Prompter.h"

QString BVRecordTime(qint64 Ms) {
    if (Ms <= 0) {
        return QStringLiteral("-");
    }
    const qint64 seconds = Ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TfmStatistics::TfmStatistics(TBVPrompter& Prompter, TBVGame& Game, QWidget* Parent)
    : TCvForm(Parent), FPrompter(Prompter), FGame(Game) {
    setObjectName(QStringLiteral("fmStatistics"));
    setWindowTitle(tr("Statistics"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    const QStringList heads = {tr("Level"),   tr("Started"),   tr("Solved"),
                               tr("Unaided"), tr("Best time"), tr("Average time")};
    for (int c = 0; c < Columns; ++c) {
        auto* head = new QLabel(QStringLiteral("<b>%1</b>").arg(heads.at(c)), this);
        grid->addWidget(head, 0, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    for (int level = 0; level < BVLevelCount; ++level) {
        for (int c = 0; c < Columns; ++c) {
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("lblRecord%1_%2").arg(level).arg(c));
            grid->addWidget(cell, level + 1, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            FCells.at(static_cast<std::size_t>(level)).at(static_cast<std::size_t>(c)) = cell;
        }
    }
    auto* note = new QLabel(
        tr("Solved: finished by you (Solve Puzzle does not count). Unaided: without Hint, Reveal, "
           "Explain, Check Solution or Show Mistakes."),
        this);
    note->setWordWrap(true);

    // Records of the earlier levels, which differed only in their givens: in
    // the same columns, below the others.
    FEarlier =
        new QLabel(tr("Earlier records, from versions whose levels differed only in the number of "
                      "givens:"),
                   this);
    FEarlier->setObjectName(QStringLiteral("lblEarlier"));
    FEarlier->setWordWrap(true);
    grid->addWidget(FEarlier, BVLevelCount + 1, 0, 1, Columns);
    for (int level = 0; level < BVLevelCount; ++level) {
        for (int c = 0; c < Columns; ++c) {
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("lblEarlier%1_%2").arg(level).arg(c));
            grid->addWidget(cell, BVLevelCount + level + 2, c,
                            c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            FEarlierCells.at(static_cast<std::size_t>(level)).at(static_cast<std::size_t>(c)) =
                cell;
        }
    }

    btnReset = new QPushButton(tr("&Reset..."), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnReset);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addLayout(buttons);

    connect(&FGame, &TBVGame::RecordsChanged, this, [this] { ShowRecords(); });
    ShowRecords();
    ApplyStandardLook();
}

QString TfmStatistics::CellText(int Level, int Column) const {
    return FCells.at(static_cast<std::size_t>(Level)).at(static_cast<std::size_t>(Column))->text();
}

QString TfmStatistics::EarlierCellText(int Level, int Column) const {
    return FEarlierCells.at(static_cast<std::size_t>(Level))
        .at(static_cast<std::size_t>(Column))
        ->text();
}

bool TfmStatistics::EarlierShown() const {
    return !FEarlier->isHidden();
}

void TfmStatistics::ShowRecords() {
    const auto show = [](const std::array<QLabel*, Columns>& Row, int Level,
                         const TBVLevelRecord& R) {
        const QStringList texts = {BVLevelName(Level),        QString::number(R.Started),
                                   QString::number(R.Solved), QString::number(R.Unaided),
                                   BVRecordTime(R.BestMs),    BVRecordTime(R.AverageMs())};
        for (int c = 0; c < Columns; ++c) {
            Row.at(static_cast<std::size_t>(c))->setText(texts.at(c));
        }
    };
    for (int level = 0; level < BVLevelCount; ++level) {
        show(FCells.at(static_cast<std::size_t>(level)), level, FGame.Records().Level(level));
        const TBVLevelRecord& earlier = FGame.Records().EarlierLevel(level);
        const auto& row = FEarlierCells.at(static_cast<std::size_t>(level));
        show(row, level, earlier);
        for (QLabel* cell : row) {
            cell->setHidden(earlier == TBVLevelRecord{});
        }
    }
    FEarlier->setHidden(!FGame.Records().HasEarlier());
}

void TfmStatistics::btnResetClick() {
    const auto answer =
        FPrompter.Message(this, QMessageBox::Question, QString::fromLatin1(BVApplicationTitle),
                          tr("Reset all records? This cannot be undone."),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        FGame.ResetRecords();
    }
}
