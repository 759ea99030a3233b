// The game's settings as one plain value.
//
// TBVSettings holds the twenty values of the game's settings store. Its
// member initialisers are the defaults, so TBVSettings{} is what a first start
// shows. The stored name, the kind (Boolean, integer, colour) and the range of
// each value are declared once, in a table in Settings.cpp that Load, Save,
// operator== and DiffersForApply all walk: a setting added there is read,
// written and compared everywhere at once.
//
// The value is what the options dialog edits a copy of and hands back on
// Apply and Close; the window applies it to the grid, the model and the
// number input.
#pragma once

#include <QString>
#include <climits>

#include "AppTypes.h"
#include "CvColors.h"
#include "CvSudokuTypes.h"

class QSettings;

// The Reopen list's longest limit.
inline constexpr int BVMaxRecentFiles = 10;
// The delay's upper end: the dialog once kept it in milliseconds as an int,
// and a stored value stays one that fits there.
inline constexpr int BVMaxDelaySeconds = INT_MAX / 1000;

struct TBVSettings {
    bool AutoSave = true;     // "Auto Save"
    bool LoadOnStart = true;  // "Load On Start": reopen the most recent puzzle at start-up
    bool UseTimer = true;     // "Use Times"
    int Numbers = 1;          // "Numbers": 0 pop-up menu, 1 number tool bar, 2 number pad
    int Recent = 5;           // "Recent": the Reopen list's limit, 0 to BVMaxRecentFiles
    // Colours: black, button face, red, red, blue, grey (CvColors.h).
    TBVColor NumberColor = bvcolor::DefaultNumberColor;            // "Number Color"
    TBVColor BackgroundColor = bvcolor::DefaultBackgroundColor;    // "Background Color"
    TBVColor HintNumberColor = bvcolor::DefaultHintNumberColor;    // "Hint Number Color"
    TBVColor WrongNumberColor = bvcolor::DefaultWrongNumberColor;  // "Wrong Number Color"
    TBVColor InitColor = bvcolor::DefaultInitColor;                // "Init Color"
    TBVColor HintColor = bvcolor::DefaultHintColor;                // "Hint Color"
    int Delay = 1;                  // "Delay", seconds, 0 to BVMaxDelaySeconds; only shown
    int AssistanceLevel = 3;        // "Assistance Level", 0 to 4 (a TCvDifficulty)
    bool AutoFill = false;          // "Auto Fill"
    bool ShowEnabled = false;       // "Show Enabled"
    bool EnableAssistance = false;  // "Enable Assistance"
    int Difficulty = 2;  // "Difficulty", 0 to 4: the generator's level, Very Easy to Very Hard
    // The View menu's ticks (not in the options dialog).
    bool Highlight = true;      // "Highlight": selected cell, its lines, its number
    bool ShowConflicts = true;  // "Show Conflicts": repeated numbers drawn as wrong
    bool MarksInPlace = true;   // "Marks In Place": each mark at its place of a 3 x 3 layout
    // "Show Impossible Marks": a mark whose number stands in a peer drawn as wrong
    bool ShowImpossibleMarks = true;
    // "Show Mistakes": the player's wrong numbers marked (counts as help)
    bool ShowMistakes = false;

    TNumbersInput NumbersInput() const {
        return Numbers == 0 ? niPopup : Numbers == 2 ? niPad : niToolbar;
    }
    // The two levels as the model takes them; a value outside its range
    // (possible only when set from code) gives the default level.
    TCvDifficulty Assistance() const;
    TCvDifficulty GeneratorLevel() const;
    // Filling the last number and filtering the pop-up need assistance on;
    // their own ticks are kept while it is off.
    bool FillLastOn() const { return EnableAssistance && AutoFill; }
    bool ShowEnabledOn() const { return EnableAssistance && ShowEnabled; }

    // Reads every value; one that is missing, not a number or outside its
    // range gives its default. Reading never fails.
    static TBVSettings Load(const QSettings& Store);
    // Writes all twenty values under their names, colours in their 32-bit form.
    void Save(QSettings& Store) const;

    bool operator==(const TBVSettings& Other) const;
    // What lights the options dialog's Apply: any setting but the Reopen
    // limit differs. The limit takes effect through its spin box directly.
    bool DiffersForApply(const TBVSettings& Other) const;
};

// The settings in the game's store.
TBVSettings BVLoadSettings();
// Writes Settings to the game's store through a fresh connection (see
// BVWriteSettings); returns an empty string, or the message for the error display.
QString BVSaveSettings(const TBVSettings& Settings);
