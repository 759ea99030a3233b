// Renders the game's picture as PNG icons: bv_icontool <folder> <size>...
// writes <folder>/<size>.png for each size. The build runs it so that the
// installed icons come from the same drawing as the picture in the About box.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "About.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bv_icontool <folder> <size>...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "bv_icontool: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "bv_icontool: bad size %s\n", argv[i]);
            return 2;
        }
        const QString file = QDir(folder).filePath(QStringLiteral("%1.png").arg(size));
        if (!BVProgramIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "bv_icontool: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
