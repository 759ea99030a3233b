// The document class of puzzle files on the free desktops: a MIME type for
// "*.sud" and a desktop entry that opens such files with the game.
//
// An installed game brings both with the system's files (the package's
// launcher entry and MIME type under share/). A copy that is not installed
// that way (a build tree, a portable copy) writes them per user, under the
// user's data home (~/.local/share): mime/packages/ and applications/. That
// entry is hidden from menus and names the program by its full path, with
// TryExec, so that the desktop passes over it once the program is gone. Each
// start brings it up to date: a copy rewrites an entry that names a program
// that is gone, or itself in an older form, and leaves alone one that names
// another copy still there; an installed game removes an entry that names
// itself or a program that is gone, so the desktop lists the game once and
// nothing of it outlives the package.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

inline const char* const BVPuzzleMimeType = "application/x-bvsudoku";
inline const char* const BVDocumentClassEntry = "bvSudoku.Document.desktop";
inline const char* const BVMimePackageFile = "bvsudoku.xml";
inline const char* const BVIconName = "example.brevikon.Sudoku";
inline const char* const BVLauncherEntry = "example.brevikon.Sudoku.desktop";

// Starts a desktop database tool with Arguments, without a shell and without
// waiting; returns false (and does nothing) when the tool is not installed.
using TBVToolRunner = std::function<bool(const QString& Program, const QStringList& Arguments)>;
bool BVStartDesktopTool(const QString& Program, const QStringList& Arguments);

// The MIME type definition, as written under mime/packages and installed by
// the package.
QString BVPuzzleMimeXml();
// The per-user desktop entry for the program at ProgramPath.
QString BVDocumentClassDesktopEntry(const QString& ProgramPath);
// ProgramPath as one argument of a desktop entry's Exec key, quoted only
// when it holds a character the desktop-entry rules reserve (a plain path
// stays plain, as simple launchers such as xdg-open on a bare window
// manager need it); '%' doubled; escaped as a string value.
QString BVDesktopExecArgument(const QString& ProgramPath);
// The program an Exec value starts (its first argument, unquoted and
// unescaped); empty when there is none.
QString BVDesktopExecProgram(const QString& ExecValue);

// True when the game at ProgramPath came with the system's files: the share
// folder beside its own (ProgramDir/../share) is one of DataDirs (the data
// folders the desktop reads when empty) and holds the game's launcher entry
// and MIME type.
bool BVInstalledWithSystemFiles(const QString& ProgramPath,
                                const QStringList& DataDirs = QStringList());

enum class TBVDocumentClassChange { None, Written, Removed };

// Brings the per-user document class under DataHome (the user's data home
// when empty) up to date for the game at ProgramPath, as the header says;
// Installed tells whether the game came with the system's files. After a
// change it runs update-mime-database and update-desktop-database on the two
// folders when they are installed. A write error throws with the path and
// the reason; files are written atomically, the entry last.
TBVDocumentClassChange UpdateDocumentClass(const QString& ProgramPath, bool Installed,
                                           const QString& DataHome = QString(),
                                           const TBVToolRunner& Runner = BVStartDesktopTool);
