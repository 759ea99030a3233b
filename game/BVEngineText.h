// The engine's texts in the player's language.
//
// The engine is free of Qt and writes English: exception messages, rule
// checks, level and technique names, the explanations of solving steps. The
// Qt side turns such a text into the player's language where it shows it,
// through one table of the sentence shapes the engine writes. A shape has
// placeholders (%1...) for the parts that vary; those parts are translated in
// turn (a unit name, a list of cells, a shorter sentence), so "In row 3, 5 can
// only go in r3c1 and r3c5." becomes one sentence of the target language.
// Without a translator, or for a text of no known shape, the text comes back
// as it was.
#pragma once

#include <QString>
#include <string>

// The player's-language form of a text the engine wrote.
QString BVEngineText(const std::string& Text);
QString BVEngineText(const QString& Text);
QString BVEngineText(const char* Text);

// "Very Easy" ... "Very Hard" in the player's language; empty for a puzzle
// without a level (-1).
QString BVLevelName(int Level);
