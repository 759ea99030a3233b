#include "BVDataFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TBVReadResult BVReadDataFile(const QString& Path, qint64 MaxBytes, QByteArray& Data,
                             QString& Reason) {
    QFile file(Path);
    if (!file.exists()) {
        return TBVReadResult::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Reason = QCoreApplication::translate("BVDataFile", "cannot be opened (%1)")
                     .arg(file.errorString());
        return TBVReadResult::Failed;
    }
    // One byte more than allowed tells an oversized file from one at the cap.
    Data = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        Reason = QCoreApplication::translate("BVDataFile", "cannot be read (%1)")
                     .arg(file.errorString());
        return TBVReadResult::Failed;
    }
    if (Data.size() > MaxBytes) {
        Data.clear();
        Reason = QCoreApplication::translate("BVDataFile", "it is larger than %1 KiB")
                     .arg(MaxBytes / 1024);
        return TBVReadResult::Failed;
    }
    return TBVReadResult::Read;
}

QString BVWriteDataFile(const QString& Path, const QByteArray& Data) {
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QCoreApplication::translate("BVDataFile", "\"%1\" cannot be written (%2)")
            .arg(Path, file.errorString());
    }
    if (file.write(Data) != Data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QCoreApplication::translate("BVDataFile", "\"%1\" cannot be written (%2)")
            .arg(Path, reason);
    }
    if (!file.commit()) {
        return QCoreApplication::translate("BVDataFile", "\"%1\" cannot be written (%2)")
            .arg(Path, file.errorString());
    }
    return QString();
}

QString BVSetAside(const QString& Path) {
    const QString bad = Path + QStringLiteral(".bad");
    QFile::remove(bad);
    if (QFile::rename(Path, bad)) {
        return bad;
    }
    QFile::remove(Path);
    return QString();
}
