// Pictures of the game's commands, drawn in code so that they stay crisp at
// any size and screen scale, in colours taken from the palette at each
// painting (light outlines and dark cells on a dark palette).
//
// The file commands and undo/redo take the desktop's icon theme picture
// where the theme has one, so the tool bar looks like the desktop's other
// programs; the drawn picture is the fallback (and the only picture of the
// game's own commands).
#pragma once

#include <QIcon>
#include <QString>

enum class TBVIcon { App, New, Open, Save, Print, Preview, Undo, Redo, NumbersMode, Marks };

// The theme's picture for Kind when the desktop's icon theme has one, else
// the drawn one.
QIcon BVCommandIcon(TBVIcon Kind);
// Always the drawn picture.
QIcon BVDrawnCommandIcon(TBVIcon Kind);
// The freedesktop icon name of Kind ("document-open", ...); empty for the
// game's own commands, which no theme has.
QString BVIconThemeName(TBVIcon Kind);
// The picture of the number tool bar's button for N (1..9).
QIcon BVNumberIcon(int N);
