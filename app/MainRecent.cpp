// TfmMain: the Reopen list of recent puzzle files.
//
// The list lives in the File menu's "Reopen" submenu; it stays empty (and the
// submenu disabled) until the recent-file store is read and written here.
#include "Main.h"

void TfmMain::LoadRecentFiles(QSettings&) {}

void TfmMain::AddRecentFile(const QString&) {}
