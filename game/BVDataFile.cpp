#include "BVDataFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "BVEngineText.h"
#include "CvExceptions.h"
#include "CvFileIO.h"

namespace {

QString ErrorText(int Err) {
    return QString::fromLocal8Bit(std::strerror(Err));
}

}  // namespace

TBVReadResult BVReadDataFile(const QString& Path, qint64 MaxBytes, QByteArray& Data,
                             QString& Reason) {
    const QByteArray local = QFile::encodeName(Path);
    struct stat info {};
    if (::lstat(local.constData(), &info) != 0) {
        // No file, or no folder to hold one (a file stands where the
        // folder should be): nothing to read; a write will say why it fails.
        if (errno == ENOENT || errno == ENOTDIR) {
            return TBVReadResult::Missing;
        }
        Reason = QCoreApplication::translate("BVDataFile", "cannot be opened (%1)")
                     .arg(ErrorText(errno));
        return TBVReadResult::Failed;
    }
    if (S_ISLNK(info.st_mode)) {
        Reason = QCoreApplication::translate("BVDataFile", "it is a symbolic link");
        return TBVReadResult::Failed;
    }
    try {
        // Non-blocking and regular files only: a named pipe here must not
        // keep the game from starting.
        TCvInputFile file(local.toStdString());
        const std::string tooLarge = "TooLarge";
        const std::string text = file.ReadAll(static_cast<std::size_t>(MaxBytes), tooLarge);
        Data = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    } catch (const ECvFileError& e) {
        Data.clear();
        Reason = e.Reason == "TooLarge"
                     ? QCoreApplication::translate("BVDataFile", "it is larger than %1 KiB")
                           .arg(MaxBytes / 1024)
                     : BVEngineText(e.Reason);
        return TBVReadResult::Failed;
    }
    return TBVReadResult::Read;
}

QString BVWriteDataFile(const QString& Path, const QByteArray& Data) {
    try {
        CvReplaceFile(QFile::encodeName(Path).toStdString(),
                      std::string_view(Data.constData(), static_cast<std::size_t>(Data.size())),
                      lpReplace);
    } catch (const ECvFileError& e) {
        return QCoreApplication::translate("BVDataFile", "\"%1\" %2")
            .arg(Path, BVEngineText(e.Reason));
    }
    return QString();
}

TBVSetAside BVSetAside(const QString& Path) {
    TBVSetAside result;
    const QByteArray local = QFile::encodeName(Path);
    const QByteArray bad = QFile::encodeName(Path + QStringLiteral(".bad"));
    // rename() replaces an older ".bad" and moves a link itself, not what it
    // points at.
    if (::rename(local.constData(), bad.constData()) == 0) {
        result.NewName = Path + QStringLiteral(".bad");
        result.Gone = true;
        return result;
    }
    const int renameError = errno;
    if (::unlink(local.constData()) == 0 || errno == ENOENT) {
        result.Gone = true;
        return result;
    }
    result.Reason = ErrorText(renameError);
    return result;
}

QString BVFileFingerprint(const QString& Path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(Path).constData(), &info) != 0) {
        return QString();
    }
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(info.st_dev)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_ctim.tv_sec)
        .arg(info.st_ctim.tv_nsec);
}
