// Digests of everything a caller can observe of the engine's solvers and
// generator, so that a change of representation can be shown to change no
// result.
//
// A digest covers, for each run: the exception that ended it (its class and
// message), the move counter, Edited, the puzzle title, and every cell's
// public fields (number, solution, move number, origin, marks, possibles,
// rectangle bookkeeping, hint flag); plus every OnNumberDiscovered event in
// order. The runs of one puzzle or one seed are folded into one 64-bit value.
#pragma once

#include <cstdint>
#include <string>

#include "CvSudokuTypes.h"

// All runs of one puzzle (81 characters, '1'..'9' a given, anything else an
// empty cell): Solve and SolveLogic at several assistance levels, with and
// without an event handler (one of them stops the solver now and then), with
// rule checks and automatic marks, and two derived puzzles: one made
// contradictory by a wrong extra given, one with several solutions (its last
// given removed).
std::uint64_t CvSolveDigest(const std::string& Puzzle);

// Generate at Level with the given assistance level, with or without an
// event handler, from a fixed Seed: three puzzles in a row on one model, each
// retried until it succeeds (the failed attempts' messages count too).
std::uint64_t CvGenerateDigest(TCvDifficulty Level, TCvDifficulty Assistance, bool Watched,
                               std::uint64_t Seed);

// The digest as 16 hexadecimal digits.
std::string CvDigestText(std::uint64_t Digest);
