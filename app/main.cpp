// The game program. Start-up order: the application object; when a game
// already runs for this user, the puzzle file named on the command line is
// handed to it and this start ends; the stored settings; the main window (grid view, the game with
// its puzzle stock and first generator thread, the stored placement, the settings applied, the
// Reopen list, opening the most recent puzzle when "Load On Start" is set);
// then the window is shown, and on first showing it registers the document
// class of puzzle files and takes in a puzzle named on the command line. The
// program ends when the main window closes.
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>
#include <csignal>

#include "Application.h"
#include "BVCommandLine.h"
#include "BVTranslations.h"
#include "InstanceMarker.h"
#include "Main.h"
#include "Prompter.h"
#include "Settings.h"
#include "SingleInstance.h"

namespace {

const char* const Usage =
    "Usage: bvSudoku [FILE]\n"
    "\n"
    "Brevikon Sudoku, a Sudoku game. Starts with the puzzle in FILE (a .sud file,\n"
    "or the first puzzle of a .txt, .sdk or .ss file), otherwise with the game\n"
    "kept from last time or a new puzzle.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the release number and exit\n"
    "\n"
    "The game's help pages open with F1; see also the manual page bvSudoku(6).\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything of Qt starts: no window, no display needed.
    if (const auto answered = BVAnswerInfoOption(argc, argv, "bvSudoku", Usage)) {
        return *answered;
    }
    // A save cut off by the file-size limit then fails with an error that is
    // shown (its temporary file removed) instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    TBVApplication app(argc, argv);
    // Before any window: texts are translated when they are made.
    BVInstallTranslators(app, QStringLiteral("bvsudoku"));
    app.setWindowIcon(BVProgramWindowIcon());
    TBVQtPrompter prompter;
    app.SetPrompter(&prompter);

    // One game per user: a later start hands its puzzle file to the game
    // that runs and ends; both writing one resume file would lose a game.
    const QStringList args = QCoreApplication::arguments();
    const QString startFile =
        args.size() > 1 ? QFileInfo(args.at(1)).absoluteFilePath() : QString();
    TBVSingleInstance instance;
    if (instance.Start(startFile) == TBVSingleInstance::HandedOver) {
        return 0;
    }

    // Held for the whole run: the upgrade checker asks for it before it
    // starts a setup program, so that the player can close the game first.
    // A second running game simply does not hold it.
    TBVInstanceMarker marker;
    marker.Acquire();

    // The puzzle stock lives in the player's own data folder: a program
    // started from a desktop menu has no writable current directory.
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dataFolder);
    const QString stockFolder = QDir(dataFolder).filePath(QStringLiteral("sukodudata"));

    TfmMain fmMain(prompter, QFile::encodeName(stockFolder).toStdString(), BVLoadSettings());
    if (args.size() > 1) {
        fmMain.SetStartFile(args.at(1));
    }
    QObject::connect(&instance, &TBVSingleInstance::Requested, &fmMain, &TfmMain::OpenHandedOver);
    fmMain.show();
    return app.exec();
}
