// bvsudoku-cli booklet: new puzzles as a printable PDF booklet. It draws with
// Qt Gui, so it lives apart from the tool's other commands, which link no Qt,
// and the tool offers it only when built with Qt.
#pragma once

#include "BvCli.h"

TBvCliCommand BvCliBookletCommand();
