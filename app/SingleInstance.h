// One running game per user.
//
// The running game listens on a local socket in the user's runtime folder
// (only its owner can reach it). A later start first tries to hand its
// request (the puzzle file named on its command line, or none) to that game;
// when the game takes it, the later start ends. When nobody answers in time
// (no game runs, or it crashed or hangs), the new start removes the old
// socket and listens itself: the game that answers no more is taken over.
// A lock file next to the socket keeps two starts at the same moment from
// both deciding to be the one that runs.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class TBVSingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket's path for the current user.
    static QString DefaultName();

    explicit TBVSingleInstance(QString Name = DefaultName(), QObject* Parent = nullptr);
    ~TBVSingleInstance() override;

    enum TStart {
        HandedOver,  // a running game took File: this start ends here
        Listening,   // this is the game that runs; later starts come to it
        Alone,       // this game runs, but later starts cannot reach it
    };
    // Decides whether this start runs the game. File is an absolute path or
    // empty; TimeoutMs is how long a running game has to answer.
    TStart Start(const QString& File, int TimeoutMs = 3000);

    // Sends File to the game listening at Name; true once it confirmed it.
    static bool HandOver(const QString& Name, const QString& File, int TimeoutMs);

signals:
    // A later start asked for File to be opened (empty: only to be shown).
    void Requested(const QString& File);

private:
    void Accept();
    void Read(QLocalSocket* Socket);

    QString FName;
    QLocalServer* FServer = nullptr;
};
