// The game program: the application object, the main window and the options
// dialog, which reads the stored settings; then the event loop.
#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include "Application.h"
#include "Main.h"
#include "Options.h"
#include "Prompter.h"

int main(int argc, char** argv) {
    TBVApplication app(argc, argv);
    TBVQtPrompter prompter;
    app.SetPrompter(&prompter);

    // The puzzle stock lives in the player's own data folder: a program
    // started from a desktop menu has no writable current directory.
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dataFolder);
    const QString stockFolder = QDir(dataFolder).filePath(QStringLiteral("sukodudata"));

    TfmMain fmMain(prompter, QFile::encodeName(stockFolder).toStdString());
    TfmOptions fmOptions(fmMain, prompter, &fmMain);
    fmMain.SetOptions(&fmOptions);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        fmMain.SetStartFile(args.at(1));
    }
    fmMain.show();
    return app.exec();
}
