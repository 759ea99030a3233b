// The document class of puzzle files on the free desktops: a MIME type for
// "*.sud" and a per-user desktop entry that opens such files with the game.
//
// Both go under the user's data home (~/.local/share): mime/packages/ and
// applications/. The entry names the program by its full path, as it was at
// the first start; the class is written once per user, and a later start
// that finds the entry writes nothing, so a moved program keeps the old path
// until the entry is removed. The entry is hidden from menus: the launcher
// entry of an installed game is a different file.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

inline const char* const BVPuzzleMimeType = "application/x-bvsudoku";
inline const char* const BVDocumentClassEntry = "bvSudoku.Document.desktop";
inline const char* const BVMimePackageFile = "bvsudoku.xml";
inline const char* const BVIconName = "example.brevikon.Sudoku";

// Starts a desktop database tool with Arguments, without a shell and without
// waiting; returns false (and does nothing) when the tool is not installed.
using TBVToolRunner = std::function<bool(const QString& Program, const QStringList& Arguments)>;
bool BVStartDesktopTool(const QString& Program, const QStringList& Arguments);

// The MIME type definition, as written under mime/packages and installed by
// the package.
QString BVPuzzleMimeXml();
// The per-user desktop entry for the program at ProgramPath.
QString BVDocumentClassDesktopEntry(const QString& ProgramPath);
// ProgramPath as one argument of a desktop entry's Exec key (quoted, escaped).
QString BVDesktopExecArgument(const QString& ProgramPath);

// Writes the MIME type and the desktop entry under DataHome (the user's data
// home when empty) unless the entry exists; then runs update-mime-database
// and update-desktop-database on the two folders when they are installed.
// Returns true when it wrote the class. A write error throws with the path
// and the reason; files are written atomically.
bool RegisterDocumentClass(const QString& ProgramPath, const QString& DataHome = QString(),
                           const TBVToolRunner& Runner = BVStartDesktopTool);
