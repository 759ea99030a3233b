#include "BVLayout.h"

#include <QDir>
#include <QFileInfo>

#include "BVBuildInfo.h"

namespace {

QString Companion(const QString& OwnDir, const QString& Name, const char* InstalledDir) {
    const QDir own(OwnDir);
    const QString beside = own.filePath(Name);
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    return QDir::cleanPath(own.filePath(QString::fromUtf8(InstalledDir) + u'/' + Name));
}

}  // namespace

QString BVUpgradeProgramPath(const QString& GameDir) {
#ifdef Q_OS_WIN
    return QDir(GameDir).filePath(QStringLiteral("BrevikonSudokuUpgrade.exe"));
#else
    return Companion(GameDir, QStringLiteral("BrevikonSudokuUpgrade"), BV_HELPER_FROM_GAME);
#endif
}

QString BVGameProgramPath(const QString& CheckerDir) {
#ifdef Q_OS_WIN
    return QDir(CheckerDir).filePath(QStringLiteral("bvSudoku.exe"));
#else
    return Companion(CheckerDir, QStringLiteral("bvSudoku"), BV_GAME_FROM_HELPER);
#endif
}
