// Small types shared by the main window, its number entry and the options.
#pragma once

#include <cstdint>

// How numbers are chosen: from a pop-up menu or from the number tool bar.
enum TNumbersInput : std::uint8_t { niPopup, niToolbar, niPad };

// What a tool-bar click put into a cell.
enum TInputResult : std::uint8_t { irNumber, irMark };
