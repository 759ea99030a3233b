// The options dialog, which is also the game's settings store.
//
// One instance lives for the whole run. It reads every setting when it is
// created and keeps a remembered copy of the values in force; the rest of the
// game reads them through its getters, and ApplySettings pushes them into the
// grid view, the puzzle model and the main window. The dialog's controls may
// differ from the remembered copy while the player edits them: Apply and
// Close store, remember and apply the controls; Cancel reloads the controls
// from the store. Closing the window by its title bar keeps the edited
// controls as they are for the next opening, without storing or applying.
#pragma once

#include <QSettings>
#include <memory>
#include <utility>
#include <vector>

#include "AppTypes.h"
#include "CvColors.h"
#include "CvForm.h"
#include "CvSudokuTypes.h"
#include "OptionsHost.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class TBVColorBox;
class TBVHeadedGroupBox;
class TBVPrompter;
class TBVRadioGroup;
class QGroupBox;

class TfmOptions : public TCvForm {
    Q_OBJECT

public:
    // Reads the stored settings and remembers them; last, calls Host.LoadRecentFiles(Storage()).
    TfmOptions(IBVOptionsHost& Host, TBVPrompter& Prompter, QWidget* Parent = nullptr);
    ~TfmOptions() override;

    // --- the settings in force (the remembered copy) -----------------------
    bool AutoSave() const { return FRemembered.AutoSave; }
    bool LoadOnStart() const { return FRemembered.LoadOnStart; }
    bool UseTimer() const { return FRemembered.UseTimer; }
    TNumbersInput NumbersInput() const { return FRemembered.NumbersInput; }
    TBVColor NumberColor() const { return FRemembered.NumberColor; }
    TBVColor BackgroundColor() const { return FRemembered.BackgroundColor; }
    TBVColor InitColor() const { return FRemembered.InitColor; }
    TBVColor HintNumberColor() const { return FRemembered.HintNumberColor; }
    TBVColor WrongNumberColor() const { return FRemembered.WrongNumberColor; }
    TBVColor HintColor() const { return FRemembered.HintColor; }
    TCvDifficulty AssistanceLevel() const { return FRemembered.AssistanceLevel; }
    TCvDifficulty Difficulty() const { return FRemembered.Difficulty; }
    // The stored delay serves only the dialog; the game runs without one.
    int Delay() const { return 0; }
    // Filling the last number and filtering the pop-up need assistance on.
    bool AutoFillLast() const { return FRemembered.EnableAssistance && FRemembered.FillLast; }
    bool ShowEnabled() const { return FRemembered.EnableAssistance && FRemembered.ShowEnabled; }
    // These two read the controls themselves, not the remembered copy.
    bool EnableAssistance() const;
    int RecentMaxCount() const;

    // Pushes the settings into Host.Grid() (colours), its model and Host (number input).
    void ApplySettings();
    // The store at "Software\Brevikon\Sudoku"; it also holds the recent-file
    // list. The reference stays valid as long as the dialog.
    QSettings& Storage() { return *FStorage; }
    // Shows the dialog modally through the prompter.
    int Execute();

    // --- dialog operations ---------------------------------------------------
    // Reads the seventeen stored values into the controls (defaults where a
    // value is missing, not a number or out of its control's range).
    void LoadSettings();
    // Copies the controls into the remembered settings.
    void RememberSettings();
    // Writes the controls to the store; a failed write is shown in the error
    // display and false is returned.
    bool SaveSettings();
    // "Apply" and "Cancel" are enabled exactly when a control differs from the
    // remembered copy.
    void UpdateButtons();
    // Enables or disables every child control of GroupBox except plain labels.
    static void EnableGroupControls(bool Enabled, QWidget* GroupBox);

    // --- event handlers --------------------------------------------------------
    void tvOptionsChange();
    void btnApplyClick();
    void Button3Click();
    void btnCancelClick();
    void DataChanged();
    void rgNumbersClick();
    void chkEnableAssistanceClick();
    void chkEnableSolutionClick();

    // Components, each with the same objectName.
    QTreeWidget* tvOptions = nullptr;
    QWidget* pnlGeneral = nullptr;
    QWidget* pnlColors = nullptr;
    QWidget* pnlAssistance = nullptr;
    QWidget* pnlGenerator = nullptr;

    QGroupBox* gbGeneral = nullptr;
    QCheckBox* chkAutoSave = nullptr;
    QCheckBox* chkLoadOnStart = nullptr;
    QCheckBox* chkUseTimer = nullptr;
    QLabel* lblRecent = nullptr;
    QSpinBox* edtRecent = nullptr;
    TBVRadioGroup* rgNumbers = nullptr;

    QLabel* lblNumberColor = nullptr;
    TBVColorBox* clcbNumberColor = nullptr;
    QLabel* lblInitColor = nullptr;
    TBVColorBox* clcbInitColor = nullptr;
    QLabel* lblHintNumberColor = nullptr;
    TBVColorBox* clcbHintNumberColor = nullptr;
    QLabel* lblWrongNumberColor = nullptr;
    TBVColorBox* clcbWrongNumberColor = nullptr;
    QLabel* lblBackgroundColor = nullptr;
    TBVColorBox* clcbBackgroundColor = nullptr;
    QLabel* lblHintColor = nullptr;
    TBVColorBox* clcbHintColor = nullptr;

    QCheckBox* chkEnableAssistance = nullptr;
    TBVHeadedGroupBox* gbAssistance = nullptr;
    QCheckBox* chkAutoFill = nullptr;
    QCheckBox* chkShowEnabled = nullptr;
    QLabel* lblLevel = nullptr;
    QComboBox* cbAssistanceLevel = nullptr;
    QCheckBox* chkEnableSolution = nullptr;
    TBVHeadedGroupBox* gbSolution = nullptr;
    QLabel* lblDelay = nullptr;
    QSpinBox* edtDelay = nullptr;

    TBVRadioGroup* rgDifficulty = nullptr;

    QFrame* bvlSeparator = nullptr;
    QPushButton* Button3 = nullptr;  // "Close"
    QPushButton* btnApply = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    struct TSettings {
        bool AutoSave = true;
        bool LoadOnStart = true;
        bool UseTimer = true;
        TNumbersInput NumbersInput = niToolbar;
        TBVColor NumberColor = 0;
        TBVColor HintNumberColor = 0;
        TBVColor WrongNumberColor = 0;
        TBVColor BackgroundColor = 0;
        TBVColor InitColor = 0;
        TBVColor HintColor = 0;
        bool EnableAssistance = false;
        bool FillLast = false;
        bool ShowEnabled = false;
        int DelayMs = 1000;
        TCvDifficulty AssistanceLevel = dlHard;
        TCvDifficulty Difficulty = dlMedium;
    };

    void CreateControls();
    QWidget* CreatePage(const QString& Name, const QString& ObjectName);
    void CreateGeneralPage(QWidget* Page);
    void CreateColorsPage(QWidget* Page);
    void CreateAssistancePage(QWidget* Page);
    void CreateGeneratorPage(QWidget* Page);
    void WriteSettings(QSettings& Store) const;

    IBVOptionsHost& FHost;
    TBVPrompter& FPrompter;
    std::unique_ptr<QSettings> FStorage;
    TSettings FRemembered;
    std::vector<std::pair<QString, QWidget*>> FPages;
};
