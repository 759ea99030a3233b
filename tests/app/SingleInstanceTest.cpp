// One game per user: a later start hands its file to the running game, and a
// game that answers no more is taken over.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>

#include "SingleInstance.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }
    QString Name() const { return Temp.filePath(QStringLiteral("game.socket")); }

    // Runs Start of a later game on a thread of its own while this one goes
    // on serving the running game's events.
    TBVSingleInstance::TStart StartElsewhere(const QString& File, int TimeoutMs = 3000) {
        auto later = std::async(std::launch::async, [&] {
            TBVSingleInstance instance(Name());
            return instance.Start(File, TimeoutMs);
        });
        while (later.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            QCoreApplication::processEvents();
        }
        return later.get();
    }

    QTemporaryDir Temp;
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsFileToTheRunningGame) {
    TBVSingleInstance running(Name());
    ASSERT_EQ(running.Start(QString()), TBVSingleInstance::Listening);
    QSignalSpy requests(&running, &TBVSingleInstance::Requested);

    const QString file = QStringLiteral("/home/player/Puzzles/a puzzle \u00e9 1.sud");
    EXPECT_EQ(StartElsewhere(file), TBVSingleInstance::HandedOver);
    EXPECT_EQ(StartElsewhere(QString()), TBVSingleInstance::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests.size() == 2; }, 3000));
    EXPECT_EQ(requests.at(0).at(0).toString(), file);
    EXPECT_EQ(requests.at(1).at(0).toString(), QString());

    // Stray bytes are dropped, and the game still serves the next start.
    QLocalSocket stray;
    stray.connectToServer(Name());
    ASSERT_TRUE(stray.waitForConnected(1000));
    stray.write(QByteArray(64, 'x'));
    stray.flush();
    QTest::qWait(100);
    EXPECT_EQ(StartElsewhere(file), TBVSingleInstance::HandedOver);
    QTest::qWait(50);
    EXPECT_EQ(requests.size(), 3);
}

// A game that crashed (its socket file left behind) or hangs (it accepts
// but never answers) is taken over: the new start runs, and the one after
// it comes to the new game.
TEST_F(SingleInstanceTest, AGameThatDoesNotAnswerIsTakenOver) {
    {
        QFile leftOver(Name());
        ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    }
    {
        TBVSingleInstance next(Name());
        EXPECT_EQ(next.Start(QString(), 300), TBVSingleInstance::Listening);
    }

    QLocalServer hung;
    ASSERT_TRUE(hung.listen(Name()));
    TBVSingleInstance next(Name());
    // This thread serves no events while Start waits: the hung game's
    // server never reads.
    EXPECT_EQ(next.Start(QString(), 300), TBVSingleInstance::Listening);
    QSignalSpy requests(&next, &TBVSingleInstance::Requested);
    EXPECT_EQ(StartElsewhere(QStringLiteral("/p.sud")), TBVSingleInstance::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests.size() == 1; }, 3000));
}

}  // namespace
