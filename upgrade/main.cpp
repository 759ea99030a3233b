// BrevikonSudokuUpgrade: checks the maker's web site for a newer release of
// Brevikon Sudoku and downloads and starts its setup program.
#include "BVTranslations.h"
#include "CheckVersion.h"
#include "UpgradePrompter.h"

#include <QApplication>
#include <QNetworkProxyFactory>

#include <csignal>

int main(int argc, char** argv) {
    // A write cut off by the file-size limit then fails with an error that
    // is reported and cleaned up after, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrevikonSudokuUpgrade"));
    QApplication::setOrganizationName(QStringLiteral("Brevikon"));
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Before any window: texts are translated when they are made.
    BVInstallTranslators(App, QStringLiteral("bvsudokuupgrade"));

    TBVQtUpgradePrompter Prompter;
    TBVProcessLauncher Launcher;
    TfrmCheckVersion frmCheckVersion(TBVUpgradeConfig::FromSettings(), Prompter, Launcher);
    frmCheckVersion.show();
    return QApplication::exec();
}
