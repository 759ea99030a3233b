// A small web site on 127.0.0.1 for the upgrade tests. Each file name under
// the site's folder has a route: a status and a body, or a misbehaviour (no
// answer at all, or a transfer cut short after half the announced body).
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

struct TTestRoute {
    enum TMode { Answer, Silent, CutShort };
    int Status = 200;
    QByteArray Body;
    TMode Mode = Answer;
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

    QMap<QString, TTestRoute> Routes;  // by file name, e.g. "versions.xml"
    QStringList Requests;              // file names asked for, in order

private:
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
        QByteArray Head = "HTTP/1.1 " + QByteArray::number(Route.Status) + " " +
                          (Route.Status == 200   ? "OK"
                           : Route.Status == 404 ? "Not Found"
                                                 : "Error") +
                          "\r\nContent-Length: " + QByteArray::number(Route.Body.size()) +
                          "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        if (Route.Mode == TTestRoute::CutShort) {
            Socket->write(Head + Route.Body.left(Route.Body.size() / 2));
            Socket->flush();
            Socket->waitForBytesWritten(1000);
            Socket->abort();
            return;
        }
        Socket->write(Head + Route.Body);
        Socket->disconnectFromHost();
    }

    QTcpServer Server;
    QMap<QTcpSocket*, QByteArray> Pending;
};
