#include "SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

namespace {

// What a request starts with: tells a game's request from stray bytes.
constexpr quint32 RequestMagic = 0x42565331;  // "BVS1"
// A path longer than this is no request.
constexpr qint64 MaxRequestBytes = 64 * 1024;
// The answer that the request was taken.
constexpr char Taken = 'K';
// A client that sends no whole request within this time is dropped.
constexpr int ClientTimeoutMs = 5000;

}  // namespace

QString TBVSingleInstance::DefaultName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        // No runtime folder: the name at least tells users apart.
        folder = QDir::tempPath();
        return folder + QStringLiteral("/BrevikonSudoku-%1.socket").arg(::getuid());
    }
    return folder + QStringLiteral("/BrevikonSudoku.socket");
}

TBVSingleInstance::TBVSingleInstance(QString Name, QObject* Parent)
    : QObject(Parent), FName(std::move(Name)) {}

TBVSingleInstance::~TBVSingleInstance() = default;

TBVSingleInstance::TStart TBVSingleInstance::Start(const QString& File, int TimeoutMs) {
    // Held while deciding, so that of two starts at once one listens and the
    // other hands over to it. A start that crashed leaves a stale lock,
    // which QLockFile recognises by its dead process.
    QLockFile deciding(FName + QStringLiteral(".lock"));
    deciding.setStaleLockTime(0);
    deciding.tryLock(2 * TimeoutMs + 1000);
    if (HandOver(FName, File, TimeoutMs)) {
        return HandedOver;
    }
    // Nobody answered: a socket left behind by a game that crashed, or one
    // that hangs, is taken over.
    QLocalServer::removeServer(FName);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(FName)) {
        delete FServer;
        FServer = nullptr;
        return Alone;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TBVSingleInstance::Accept);
    return Listening;
}

bool TBVSingleInstance::HandOver(const QString& Name, const QString& File, int TimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(Name);
    if (!socket.waitForConnected(TimeoutMs)) {
        return false;
    }
    const QByteArray name = File.toUtf8();
    QByteArray request(8, '\0');
    qToBigEndian<quint32>(RequestMagic, request.data());
    qToBigEndian<quint32>(static_cast<quint32>(name.size()), request.data() + 4);
    socket.write(request + name);
    if (!socket.waitForBytesWritten(TimeoutMs)) {
        return false;
    }
    // The answer comes once the game has the request in hand.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(TimeoutMs)) {
            return false;
        }
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == Taken;
}

void TBVSingleInstance::Accept() {
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        QTimer::singleShot(ClientTimeoutMs, socket, [socket] { socket->abort(); });
        Read(socket);
    }
}

void TBVSingleInstance::Read(QLocalSocket* Socket) {
    // magic, length (both 4 bytes, big-endian), then the file's name in UTF-8.
    constexpr qint64 head = 8;
    if (Socket->bytesAvailable() < head) {
        return;
    }
    const QByteArray start = Socket->peek(head);
    const quint32 magic = qFromBigEndian<quint32>(start.constData());
    const quint32 length = qFromBigEndian<quint32>(start.constData() + 4);
    if (magic != RequestMagic || length > MaxRequestBytes) {
        Socket->abort();
        return;
    }
    if (Socket->bytesAvailable() < head + length) {
        return;  // not all there yet
    }
    Socket->skip(head);
    const QString file = QString::fromUtf8(Socket->read(length));
    Socket->write(&Taken, 1);
    Socket->flush();
    Socket->disconnectFromServer();
    // After the answer: the request runs from the event loop, where it may
    // ask the player a question, and the later start need not wait for it.
    QTimer::singleShot(0, this, [this, file] { emit Requested(file); });
}
