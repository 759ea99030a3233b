// The game layer without a window: a game with a scripted answerer for its
// questions, puzzle files written from one solved grid, and helpers that play
// the puzzle right.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <string>

#include "BVGame.h"

// A valid solved grid, Row 1 first, each row Col 1..9.
inline const char* const Solution =
    "213456789546789123879123456324567891657891234981234567435678912768912345192345678";
// Givens at every Every-th cell: '#' keeps the solution's number as a given.
inline std::string Mask(int Every) {
    std::string mask(81, '.');
    for (int i = 0; i < 81; i += Every) {
        mask[static_cast<std::size_t>(i)] = '#';
    }
    return mask;
}

class TQuestions : public IBVGameQuestions {
public:
    std::deque<TAnswer> Answers;  // empty: Cancel
    std::deque<QString> Files;    // empty: declined
    int Asked = 0;
    bool PlaySeveral = false;
    int AskedSeveral = 0;

    bool AskPlaySeveralSolutions() override {
        ++AskedSeveral;
        return PlaySeveral;
    }

    int AskedClear = 0;
    bool ClearAnswer = true;
    bool AskClearGrid() override {
        ++AskedClear;
        return ClearAnswer;
    }

    TAnswer AskSaveChanges(TLeaving) override {
        ++Asked;
        if (Answers.empty()) {
            return aCancel;
        }
        const TAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    QString ChooseSaveFile(const QString&) override {
        if (Files.empty()) {
            return {};
        }
        const QString f = Files.front();
        Files.pop_front();
        return f;
    }
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        Game.SetQuestions(&Questions);
        QObject::connect(&Game, &TBVGame::Failed,
                         [this](const QString& Message) { Failures << Message; });
    }

    // A puzzle file of Solution with the givens of Givens ('#') and the
    // solution stored in every cell; returns its full path.
    QString WritePuzzle(const QString& Name, const std::string& Givens) {
        const QString path = Temp.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 81; ++i) {
            const char n = Givens[static_cast<std::size_t>(i)] == '#' ? Solution[i] : '0';
            file.write(QByteArray("000000000") + n + Solution[i] + "00\r\n");
        }
        return path;
    }

    int Number(int Row, int Col) const { return Game.Sudoku().GetCell(Row, Col).Number; }
    int SolutionAt(int Row, int Col) const { return Solution[(Row - 1) * 9 + (Col - 1)] - '0'; }
    // The first empty cell in row order.
    std::pair<int, int> FirstEmpty() const {
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                if (Number(r, c) == 0) {
                    return {r, c};
                }
            }
        }
        return {0, 0};
    }
    void PlayRight() {
        const auto [r, c] = FirstEmpty();
        ASSERT_TRUE(Game.EnterNumber(r, c, SolutionAt(r, c)));
    }
    void SolveByHand() {
        while (FirstEmpty().first != 0) {
            PlayRight();
        }
    }

    QTemporaryDir Temp;
    TBVGame Game;
    TQuestions Questions;
    QStringList Failures;
};
