// BrevikonSudokuUpgrade: checks the maker's web site for a newer release of
// Brevikon Sudoku and downloads and starts its setup program.
#include "CheckVersion.h"
#include "UpgradePrompter.h"

#include <QApplication>
#include <QNetworkProxyFactory>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrevikonSudokuUpgrade"));
    QApplication::setOrganizationName(QStringLiteral("Brevikon"));
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    TBVQtUpgradePrompter Prompter;
    TBVProcessLauncher Launcher;
    TfrmCheckVersion frmCheckVersion(TBVUpgradeConfig::FromSettings(), Prompter, Launcher);
    frmCheckVersion.show();
    return QApplication::exec();
}
