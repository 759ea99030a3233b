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

void TfmStatistics::ShowRecords() {
    for (int level = 0; level < BVLevelCount; ++level) {
        const TBVLevelRecord& r = FGame.Records().Level(level);
        const QStringList texts = {BVLevelName(level),        QString::number(r.Started),
                                   QString::number(r.Solved), QString::number(r.Unaided),
                                   BVRecordTime(r.BestMs),    BVRecordTime(r.AverageMs())};
        for (int c = 0; c < Columns; ++c) {
            FCells.at(static_cast<std::size_t>(level))
                .at(static_cast<std::size_t>(c))
                ->setText(texts.at(c));
        }
    }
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
