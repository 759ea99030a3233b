// Pictures of the game's commands, drawn in code so that they stay crisp at
// any size and screen scale.
#pragma once

#include <QIcon>

enum class TBVIcon { App, New, Open, Save, Print, Preview, Undo, Redo, NumbersMode, Marks };

QIcon BVCommandIcon(TBVIcon Kind);
// The picture of the number tool bar's button for N (1..9).
QIcon BVNumberIcon(int N);
