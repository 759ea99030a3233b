// The options dialog: it edits a copy of the game's settings.
//
// The dialog keeps a remembered copy of the settings in force besides its
// controls, which may differ from it while the player edits them. Apply and
// Close store the controls, remember them and hand them back through Applied
// (the window applies them to the grid, the model and the number input);
// Cancel reloads the controls from the store. Closing the window by its title
// bar keeps the edited controls as they are for the next opening, without
// storing or remembering them.
#pragma once

#include <utility>
#include <vector>

#include "CvForm.h"
#include "Settings.h"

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
    // Reads the stored settings into the controls and remembers them.
    explicit TfmOptions(TBVPrompter& Prompter, QWidget* Parent = nullptr);
    ~TfmOptions() override;

    // Shows Current in the controls and remembers it, then runs the dialog
    // modally through the prompter. When Current is the remembered copy
    // already, the controls stay as the player left them: edits of a dialog
    // closed by its title bar come back, with Apply and Cancel lit.
    int Execute(const TBVSettings& Current);
    // Puts Value into the controls and the remembered copy.
    void SetSettings(const TBVSettings& Value);
    // The remembered copy: the settings in force.
    const TBVSettings& Settings() const { return FRemembered; }
    // What the controls show now.
    TBVSettings ControlSettings() const;
    // These two read the controls themselves, not the remembered copy.
    bool EnableAssistance() const;
    int RecentMaxCount() const;

    // --- dialog operations ---------------------------------------------------
    // Reads the stored values into the controls (defaults where a
    // value is missing, not a number or out of its control's range).
    void LoadSettings();
    // Copies the controls into the remembered settings.
    void RememberSettings();
    // Writes the controls to the store; a failed write is shown in the error
    // display and false is returned.
    bool SaveSettings();
    // "Apply" and "Cancel" are enabled exactly when a control differs from the
    // remembered copy (the Reopen limit aside).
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

signals:
    // Apply and Close hand the settings back once they are stored (or the
    // store failed, which was shown) and remembered.
    void Applied(const TBVSettings& Settings);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void CreateControls();
    QWidget* CreatePage(const QString& Name, const QString& ObjectName);
    void CreateGeneralPage(QWidget* Page);
    void CreateColorsPage(QWidget* Page);
    void CreateAssistancePage(QWidget* Page);
    void CreateGeneratorPage(QWidget* Page);
    // Puts Value into the controls, the assistance group's state included.
    void ShowSettings(const TBVSettings& Value);

    TBVPrompter& FPrompter;
    TBVSettings FRemembered;
    // The settings last shown: values without a control here (the View
    // menu's ticks) pass through the dialog unchanged.
    TBVSettings FShown;
    std::vector<std::pair<QString, QWidget*>> FPages;
};
