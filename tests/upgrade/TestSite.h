// A small web site on 127.0.0.1 for the upgrade tests. Each file name under
// the site's folder has a route: a status and a body, optionally a redirect
// (Location), sent in one of several ways, some of them hostile: no answer at
// all, a transfer cut short, a body without Content-Length, chunked, an
// endless chunked stream, or a trickle of a few bytes at a time.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

struct TTestRoute {
    enum TMode {
        Answer,            // Content-Length and the whole body
        Silent,            // never answers
        Drop,              // closes the connection without a word
        CutShort,          // Content-Length, then half the body and a dropped connection
        NoLength,          // no Content-Length: the body ends when the connection closes
        CutShortNoLength,  // no Content-Length, half the body, dropped connection
        Chunked,           // the body as one chunk of a chunked transfer
        Endless,           // a chunked transfer that never ends
        Trickle,           // Content-Length, then TrickleBytes every TrickleMs
    };
    TTestRoute() = default;
    TTestRoute(int AStatus, QByteArray ABody, TMode AMode = Answer, QByteArray ALocation = {})
        : Status(AStatus), Body(std::move(ABody)), Mode(AMode), Location(std::move(ALocation)) {}

    int Status = 200;
    QByteArray Body;
    TMode Mode = Answer;
    QByteArray Location;  // sent as a Location header: a redirect
    int TrickleMs = 50;
    int TrickleBytes = 1;
};

class TTestSite : public QObject {
public:
    TTestSite() {
        Server.listen(QHostAddress::LocalHost);
        QObject::connect(&Server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* Socket = Server.nextPendingConnection()) {
                Socket->setParent(this);
                QObject::connect(Socket, &QTcpSocket::readyRead, this,
                                 [this, Socket] { Serve(Socket); });
            }
        });
    }

    // The site's address, as the checker's "Update Site" setting holds it.
    QUrl Url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/sudoku/").arg(Server.serverPort()));
    }
    quint16 Port() const { return Server.serverPort(); }

    QMap<QString, TTestRoute> Routes;  // by file name, e.g. "versions.xml"
    QStringList Requests;              // file names asked for, in order

private:
    static QByteArray Chunk(const QByteArray& Data) {
        return QByteArray::number(Data.size(), 16) + "\r\n" + Data + "\r\n";
    }

    void Serve(QTcpSocket* Socket) {
        QByteArray& Buffer = Pending[Socket];
        Buffer += Socket->readAll();
        if (!Buffer.contains("\r\n\r\n")) {
            return;
        }
        const QList<QByteArray> RequestLine = Buffer.left(Buffer.indexOf("\r\n")).split(' ');
        Pending.remove(Socket);
        const QString Path =
            RequestLine.size() > 1 ? QString::fromLatin1(RequestLine[1]) : QString();
        const QString Name = Path.section(u'/', -1);
        Requests << Name;
        const bool Known = Path.startsWith(QStringLiteral("/sudoku/")) && Routes.contains(Name);
        const TTestRoute Route =
            Known ? Routes[Name] : TTestRoute{404, "Not found", TTestRoute::Answer};
        if (Route.Mode == TTestRoute::Silent) {
            return;
        }
        if (Route.Mode == TTestRoute::Drop) {
            Socket->abort();
            return;
        }
        const bool Chunked = Route.Mode == TTestRoute::Chunked || Route.Mode == TTestRoute::Endless;
        const bool NoLength =
            Route.Mode == TTestRoute::NoLength || Route.Mode == TTestRoute::CutShortNoLength;
        QByteArray Head = "HTTP/1.1 " + QByteArray::number(Route.Status) + " " +
                          (Route.Status == 200   ? "OK"
                           : Route.Status == 302 ? "Found"
                           : Route.Status == 404 ? "Not Found"
                                                 : "Error") +
                          "\r\n";
        if (!Route.Location.isEmpty()) {
            Head += "Location: " + Route.Location + "\r\n";
        }
        if (Chunked) {
            Head += "Transfer-Encoding: chunked\r\n";
        } else if (!NoLength) {
            Head += "Content-Length: " + QByteArray::number(Route.Body.size()) + "\r\n";
        }
        Head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";

        switch (Route.Mode) {
            case TTestRoute::CutShort:
            case TTestRoute::CutShortNoLength:
                Socket->write(Head + Route.Body.left(Route.Body.size() / 2));
                Socket->flush();
                Socket->waitForBytesWritten(1000);
                Socket->abort();
                return;
            case TTestRoute::Chunked:
                Socket->write(Head + Chunk(Route.Body) + "0\r\n\r\n");
                Socket->disconnectFromHost();
                return;
            case TTestRoute::Endless: {
                // Keeps a little ahead of the reader, for as long as it reads.
                const QByteArray Piece = Chunk(QByteArray(64 * 1024, 'E'));
                Socket->write(Head + Piece);
                QObject::connect(Socket, &QTcpSocket::bytesWritten, Socket, [Socket, Piece] {
                    if (Socket->state() == QAbstractSocket::ConnectedState &&
                        Socket->bytesToWrite() < 4 * Piece.size()) {
                        Socket->write(Piece);
                    }
                });
                return;
            }
            case TTestRoute::Trickle: {
                Socket->write(Head);
                auto* Timer = new QTimer(Socket);
                auto Sent = std::make_shared<qsizetype>(0);
                QObject::connect(Timer, &QTimer::timeout, Socket, [Socket, Timer, Sent, Route] {
                    if (Socket->state() != QAbstractSocket::ConnectedState) {
                        Timer->stop();
                        return;
                    }
                    Socket->write(Route.Body.mid(*Sent, Route.TrickleBytes));
                    *Sent += Route.TrickleBytes;
                    if (*Sent >= Route.Body.size()) {
                        Timer->stop();
                        Socket->disconnectFromHost();
                    }
                });
                Timer->start(Route.TrickleMs);
                return;
            }
            default:
                Socket->write(Head + Route.Body);
                Socket->disconnectFromHost();
                return;
        }
    }

    QTcpServer Server;
    QMap<QTcpSocket*, QByteArray> Pending;
};
