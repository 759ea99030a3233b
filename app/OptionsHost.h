// What the options dialog needs of the main window. TfmMain implements it;
// tests can supply a small fake.
#pragma once

#include "AppTypes.h"

class QSettings;
class TCvSudokuGrid;

class IBVOptionsHost {
public:
    virtual ~IBVOptionsHost() = default;

    // The grid view (and through it the puzzle model) that settings are pushed into.
    virtual TCvSudokuGrid& Grid() = 0;
    virtual TNumbersInput NumberInput() const = 0;
    virtual void SetNumberInput(TNumbersInput Value) = 0;
    virtual void UpdateNumberToolbar() = 0;
    // Reads the Reopen list from the options' settings store; may open the
    // last puzzle when "Load On Start" is set.
    virtual void LoadRecentFiles(QSettings& Storage) = 0;
};
