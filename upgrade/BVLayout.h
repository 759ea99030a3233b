// Where one program of the game finds the other. Side by side first: a build
// tree, a portable copy and a Windows installation keep them in one folder.
// Otherwise at their places in the installed layout, the game in games/ and
// the upgrade checker in libexec/bvsudoku/ under the same prefix.
#pragma once

#include <QString>

// The upgrade checker for the game in GameDir.
QString BVUpgradeProgramPath(const QString& GameDir);
// The game for the upgrade checker in CheckerDir.
QString BVGameProgramPath(const QString& CheckerDir);
