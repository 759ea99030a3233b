// The options dialog and the settings store: what is read, stored, remembered
// and pushed into the grid view, the model and the main window.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "ColorBox.h"
#include "CvSudokuGrid.h"
#include "Options.h"
#include "OptionsControls.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"

namespace {

class TFakeHost : public IBVOptionsHost {
public:
    TCvSudokuGrid& Grid() override { return FGrid; }
    TNumbersInput NumberInput() const override { return FNumberInput; }
    void SetNumberInput(TNumbersInput Value) override { FNumberInput = Value; }
    void UpdateNumberToolbar() override { ++ToolbarUpdates; }
    void LoadRecentFiles(QSettings& Storage) override {
        ++RecentLoads;
        RecentStore = &Storage;
        RecentSavedSeen = Storage.value("Recent Saved").toString();
    }

    TCvSudokuGrid FGrid;
    TNumbersInput FNumberInput = niPopup;
    int ToolbarUpdates = 0;
    int RecentLoads = 0;
    QSettings* RecentStore = nullptr;
    QString RecentSavedSeen;
};

// Every stored value, read back through a fresh connection as text.
QString Stored(const QString& Name) {
    return BVOpenSettingsStore()->value(Name).toString();
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoveBlocker();
        auto store = BVOpenSettingsStore();
        store->clear();
        store->sync();
    }
    void TearDown() override { RemoveBlocker(); }

    static void Store(std::initializer_list<std::pair<const char*, QVariant>> Values) {
        auto store = BVOpenSettingsStore();
        for (const auto& [name, value] : Values) {
            store->setValue(QString::fromLatin1(name), value);
        }
        store->sync();
    }

    // A folder where the settings file belongs makes every write fail, even for root.
    QString BlockStore() {
        const QString path = BVOpenSettingsStore()->fileName();
        QFile::remove(path);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    static void RemoveBlocker() {
        const QString path = BVOpenSettingsStore()->fileName();
        if (QFileInfo(path).isDir()) {
            QDir(path).removeRecursively();
        }
    }

    std::unique_ptr<TfmOptions> Make() { return std::make_unique<TfmOptions>(Host, Prompter); }

    TFakeHost Host;
    TScriptedPrompter Prompter;
};

TEST_F(OptionsTest, FirstStartShowsTheDefaultsAndReadsTheRecentFilesLast) {
    Store({{"Recent Saved", 2}});
    auto fm = Make();

    EXPECT_EQ(fm->windowTitle(), "Brevikon Sudoku Options");
    EXPECT_EQ(fm->size(), QSize(471, 395));
    EXPECT_EQ(fm->GradientType(), gtDiagonal);
    EXPECT_EQ(fm->ColorFrom(), 0xFFF0F0u);
    EXPECT_EQ(fm->ColorTo(), 0xFFC6C6u);
    EXPECT_EQ(Host.RecentLoads, 1);
    EXPECT_EQ(Host.RecentStore, &fm->Storage());
    EXPECT_EQ(Host.RecentSavedSeen, "2");

    EXPECT_TRUE(fm->chkAutoSave->isChecked());
    EXPECT_TRUE(fm->chkLoadOnStart->isChecked());
    EXPECT_TRUE(fm->chkUseTimer->isChecked());
    EXPECT_EQ(fm->edtRecent->value(), 5);
    EXPECT_EQ(fm->rgNumbers->ItemIndex(), 1);
    EXPECT_EQ(fm->clcbNumberColor->Selected(), bvcolor::clBlack);
    EXPECT_EQ(fm->clcbInitColor->Selected(), bvcolor::clBlue);
    EXPECT_EQ(fm->clcbHintNumberColor->Selected(), bvcolor::clRed);
    EXPECT_EQ(fm->clcbWrongNumberColor->Selected(), bvcolor::clRed);
    EXPECT_EQ(fm->clcbBackgroundColor->Selected(), 0xFF00000Bu);
    EXPECT_EQ(fm->clcbBackgroundColor->currentText(), "Inactive Border");
    EXPECT_EQ(fm->clcbHintColor->Selected(), bvcolor::clGray);
    EXPECT_FALSE(fm->chkEnableAssistance->isChecked());
    EXPECT_EQ(fm->cbAssistanceLevel->currentText(), "Expert");
    EXPECT_FALSE(fm->chkAutoFill->isChecked());
    EXPECT_FALSE(fm->chkShowEnabled->isChecked());
    EXPECT_EQ(fm->edtDelay->value(), 1);
    EXPECT_EQ(fm->rgDifficulty->ItemIndex(), 2);
    EXPECT_FALSE(fm->chkEnableSolution->isChecked());

    // Assistance off: inner boxes and level disabled, the label keeps its look.
    EXPECT_FALSE(fm->gbAssistance->isEnabled());
    EXPECT_FALSE(fm->chkAutoFill->isEnabled());
    EXPECT_FALSE(fm->chkShowEnabled->isEnabled());
    EXPECT_FALSE(fm->cbAssistanceLevel->isEnabled());
    EXPECT_TRUE(fm->lblLevel->isEnabled());
    EXPECT_TRUE(fm->chkEnableAssistance->isEnabled());
    EXPECT_FALSE(fm->gbSolution->isEnabled());
    EXPECT_FALSE(fm->edtDelay->isEnabled());
    EXPECT_TRUE(fm->chkEnableSolution->isEnabled());

    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_FALSE(fm->btnCancel->isEnabled());

    EXPECT_TRUE(fm->AutoSave());
    EXPECT_TRUE(fm->LoadOnStart());
    EXPECT_TRUE(fm->UseTimer());
    EXPECT_EQ(fm->NumbersInput(), niToolbar);
    EXPECT_EQ(fm->RecentMaxCount(), 5);
    EXPECT_EQ(fm->BackgroundColor(), bvcolor::clInactiveBorder);
    EXPECT_EQ(fm->HintColor(), bvcolor::clGray);
    EXPECT_EQ(fm->AssistanceLevel(), dlHard);
    EXPECT_EQ(fm->Difficulty(), dlMedium);
    EXPECT_EQ(fm->Delay(), 0);
    EXPECT_FALSE(fm->EnableAssistance());
    EXPECT_FALSE(fm->AutoFillLast());
    EXPECT_FALSE(fm->ShowEnabled());
    // Reading writes nothing.
    EXPECT_FALSE(BVOpenSettingsStore()->contains("Auto Save"));
}

TEST_F(OptionsTest, StoredValuesAreReadWhateverTheirForm) {
    Store({{"Auto Save", 0},
           {"Load On Start", "0"},
           {"Use Times", 0},
           {"Numbers", 0},
           {"Recent", 8},
           {"Number Color", 0x00008000},
           {"Background Color", -16777211},   // 0xFF000005 read back as a signed DWORD
           {"Hint Number Color", "8421376"},  // 0x808000
           {"Wrong Number Color", "not a colour"},
           {"Init Color", QVariant::fromValue<quint32>(0xFF000018u)},
           {"Hint Color", 0x00123456},  // no named colour: the custom entry
           {"Delay", 7},
           {"Assistance Level", 4},
           {"Auto Fill", 1},
           {"Show Enabled", "yes"},
           {"Enable Assistance", 1},
           {"Difficulty", 0}});
    auto fm = Make();

    EXPECT_FALSE(fm->AutoSave());
    EXPECT_FALSE(fm->LoadOnStart());
    EXPECT_FALSE(fm->UseTimer());
    EXPECT_EQ(fm->NumbersInput(), niPopup);
    EXPECT_EQ(fm->RecentMaxCount(), 8);
    EXPECT_EQ(fm->NumberColor(), bvcolor::clGreen);
    EXPECT_EQ(fm->BackgroundColor(), bvcolor::clWindow);
    EXPECT_EQ(fm->HintNumberColor(), bvcolor::clTeal);
    EXPECT_EQ(fm->WrongNumberColor(), bvcolor::clRed);  // not a number: the default
    EXPECT_EQ(fm->InitColor(), bvcolor::clInfoBk);
    EXPECT_EQ(fm->HintColor(), 0x00123456u);
    EXPECT_EQ(fm->clcbHintColor->currentText(), "Custom...");
    EXPECT_EQ(fm->edtDelay->value(), 7);
    EXPECT_EQ(fm->Delay(), 0);
    EXPECT_EQ(fm->AssistanceLevel(), dlVeryHard);
    EXPECT_TRUE(fm->AutoFillLast());
    EXPECT_FALSE(fm->ShowEnabled());  // "yes" is no number: the default, false
    EXPECT_TRUE(fm->EnableAssistance());
    EXPECT_TRUE(fm->chkAutoFill->isEnabled());
    EXPECT_TRUE(fm->cbAssistanceLevel->isEnabled());
    EXPECT_EQ(fm->Difficulty(), dlVeryEasy);
    EXPECT_FALSE(fm->btnApply->isEnabled());
}

TEST_F(OptionsTest, IndexesOutsideTheirControlGiveTheDefault) {
    struct Case {
        int Numbers, Recent, AssistanceLevel, Difficulty;
        TNumbersInput WantNumbers;
        int WantRecent;
        TCvDifficulty WantLevel, WantDifficulty;
    };
    const Case cases[] = {
        {2, 11, 5, 4, niToolbar, 10, dlHard, dlMedium},
        {-1, -3, -1, -1, niToolbar, 0, dlHard, dlMedium},
        {0, 10, 0, 3, niPopup, 10, dlVeryEasy, dlHard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Numbers " << c.Numbers << " Level " << c.AssistanceLevel
                                        << " Difficulty " << c.Difficulty);
        Store({{"Numbers", c.Numbers},
               {"Recent", c.Recent},
               {"Assistance Level", c.AssistanceLevel},
               {"Difficulty", c.Difficulty}});
        auto fm = Make();
        EXPECT_EQ(fm->NumbersInput(), c.WantNumbers);
        EXPECT_EQ(fm->RecentMaxCount(), c.WantRecent);
        EXPECT_EQ(fm->AssistanceLevel(), c.WantLevel);
        EXPECT_EQ(fm->Difficulty(), c.WantDifficulty);
        EXPECT_FALSE(fm->btnApply->isEnabled());
    }
}

TEST_F(OptionsTest, ApplyStoresRemembersAndPushesTheSettings) {
    auto fm = Make();
    EXPECT_EQ(Host.FGrid.Sudoku().DifficultyLevel(), dlMedium);

    fm->chkAutoSave->setChecked(false);
    EXPECT_TRUE(fm->btnApply->isEnabled());
    EXPECT_TRUE(fm->btnCancel->isEnabled());
    EXPECT_TRUE(fm->AutoSave());  // only the remembered copy counts until Apply
    fm->rgNumbers->SetItemIndex(0);
    fm->clcbNumberColor->SetSelected(bvcolor::clNavy);
    fm->clcbBackgroundColor->SetSelected(bvcolor::clWhite);
    fm->clcbHintNumberColor->SetSelected(bvcolor::clPurple);
    fm->clcbWrongNumberColor->SetSelected(bvcolor::clMaroon);
    fm->clcbInitColor->SetSelected(bvcolor::clOlive);
    fm->clcbHintColor->SetSelected(bvcolor::clSkyBlue);
    fm->chkEnableAssistance->setChecked(true);
    fm->chkAutoFill->setChecked(true);
    fm->cbAssistanceLevel->setCurrentIndex(1);
    fm->rgDifficulty->SetItemIndex(3);
    fm->edtDelay->setValue(4);
    fm->edtRecent->setValue(9);

    QTest::mouseClick(fm->btnApply, Qt::LeftButton);

    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_FALSE(fm->btnCancel->isEnabled());
    EXPECT_EQ(fm->result(), 0);  // still open
    EXPECT_TRUE(Prompter.Asked.empty());

    EXPECT_FALSE(fm->AutoSave());
    EXPECT_EQ(fm->NumbersInput(), niPopup);
    EXPECT_EQ(fm->Difficulty(), dlHard);
    EXPECT_EQ(fm->AssistanceLevel(), dlEasy);
    EXPECT_TRUE(fm->AutoFillLast());
    EXPECT_FALSE(fm->ShowEnabled());
    EXPECT_EQ(fm->Delay(), 0);

    const TCvSudokuGrid& grid = Host.FGrid;
    EXPECT_EQ(grid.NumberColor(), bvcolor::clNavy);
    EXPECT_EQ(grid.BackgroundColor(), bvcolor::clWhite);
    EXPECT_EQ(grid.HintNumberColor(), bvcolor::clPurple);
    EXPECT_EQ(grid.WrongNumberColor(), bvcolor::clMaroon);
    EXPECT_EQ(grid.InitColor(), bvcolor::clOlive);
    EXPECT_EQ(grid.HintColor(), bvcolor::clSkyBlue);
    const TCvSudoku& model = grid.Sudoku();
    EXPECT_TRUE(model.EnableAssistance());
    EXPECT_TRUE(model.EnableFillLast());
    EXPECT_EQ(model.AssistanceLevel(), dlEasy);
    EXPECT_EQ(model.DifficultyLevel(), dlHard);
    EXPECT_EQ(Host.FNumberInput, niPopup);
    EXPECT_EQ(Host.ToolbarUpdates, 1);

    // The store holds every value under its own name, colours in their 32-bit form.
    const std::pair<const char*, QString> stored[] = {{"Auto Save", "0"},
                                                      {"Load On Start", "1"},
                                                      {"Use Times", "1"},
                                                      {"Numbers", "0"},
                                                      {"Recent", "9"},
                                                      {"Number Color", "8388608"},
                                                      {"Hint Number Color", "8388736"},
                                                      {"Wrong Number Color", "128"},
                                                      {"Background Color", "16777215"},
                                                      {"Init Color", "32896"},
                                                      {"Hint Color", "15780518"},
                                                      {"Enable Assistance", "1"},
                                                      {"Auto Fill", "1"},
                                                      {"Show Enabled", "0"},
                                                      {"Delay", "4"},
                                                      {"Assistance Level", "1"},
                                                      {"Difficulty", "3"}};
    for (const auto& [name, value] : stored) {
        EXPECT_EQ(Stored(name), value) << name;
    }

    // A second dialog, as at the next start, reads the same settings.
    TFakeHost other;
    TfmOptions again(other, Prompter);
    EXPECT_EQ(again.HintColor(), bvcolor::clSkyBlue);
    EXPECT_EQ(again.RecentMaxCount(), 9);
    EXPECT_EQ(again.edtDelay->value(), 4);
}

TEST_F(OptionsTest, CloseStoresEverythingEvenUnchangedAndClosesWithOk) {
    auto fm = Make();
    // The spin boxes light nothing by themselves; Close stores them anyway.
    fm->edtRecent->setValue(3);
    fm->UpdateButtons();
    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_EQ(fm->RecentMaxCount(), 3);

    fm->show();
    QTest::mouseClick(fm->Button3, Qt::LeftButton);

    EXPECT_EQ(fm->result(), QDialog::Accepted);
    EXPECT_FALSE(fm->isVisible());
    EXPECT_EQ(Stored("Recent"), "3");
    EXPECT_EQ(Stored("Background Color"), "4278190091");
    EXPECT_EQ(Stored("Assistance Level"), "3");
    EXPECT_EQ(BVOpenSettingsStore()->allKeys().size(), 17);
    EXPECT_EQ(Host.ToolbarUpdates, 1);
    EXPECT_EQ(Host.FNumberInput, niToolbar);
}

TEST_F(OptionsTest, CancelRestoresTheControlsFromTheStoreWithoutApplying) {
    Store({{"Number Color", 0x00FF00}, {"Difficulty", 1}});
    auto fm = Make();
    fm->ApplySettings();
    const int updates = Host.ToolbarUpdates;

    fm->clcbNumberColor->SetSelected(bvcolor::clYellow);
    fm->chkEnableAssistance->setChecked(true);
    fm->chkShowEnabled->setChecked(true);
    fm->rgDifficulty->SetItemIndex(3);
    fm->chkUseTimer->setChecked(false);
    QTest::mouseClick(fm->btnCancel, Qt::LeftButton);

    EXPECT_EQ(fm->clcbNumberColor->Selected(), bvcolor::clLime);
    EXPECT_FALSE(fm->chkEnableAssistance->isChecked());
    EXPECT_FALSE(fm->chkShowEnabled->isChecked());
    EXPECT_FALSE(fm->chkShowEnabled->isEnabled());
    EXPECT_EQ(fm->rgDifficulty->ItemIndex(), 1);
    EXPECT_TRUE(fm->chkUseTimer->isChecked());
    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_FALSE(fm->btnCancel->isEnabled());
    EXPECT_EQ(fm->result(), 0);
    EXPECT_EQ(Host.ToolbarUpdates, updates);
    EXPECT_EQ(Host.FGrid.NumberColor(), bvcolor::clLime);
    EXPECT_EQ(Host.FGrid.Sudoku().DifficultyLevel(), dlEasy);
    EXPECT_FALSE(BVOpenSettingsStore()->contains("Use Times"));
}

TEST_F(OptionsTest, FillLastAndShowEnabledNeedAssistance) {
    struct Case {
        bool Assistance, Fill, Show;
    };
    const Case cases[] = {{false, true, true},
                          {true, true, false},
                          {true, false, true},
                          {false, false, false},
                          {true, true, true}};
    auto fm = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Assistance << c.Fill << c.Show);
        // Inner boxes may be ticked while their group is disabled.
        fm->chkAutoFill->setChecked(c.Fill);
        fm->chkShowEnabled->setChecked(c.Show);
        fm->chkEnableAssistance->setChecked(c.Assistance);
        fm->btnApplyClick();
        EXPECT_EQ(fm->AutoFillLast(), c.Assistance && c.Fill);
        EXPECT_EQ(fm->ShowEnabled(), c.Assistance && c.Show);
        EXPECT_EQ(fm->EnableAssistance(), c.Assistance);
        EXPECT_EQ(Host.FGrid.Sudoku().EnableFillLast(), c.Assistance && c.Fill);
        EXPECT_EQ(Host.FGrid.Sudoku().EnableAssistance(), c.Assistance);
        EXPECT_EQ(Stored("Auto Fill"), c.Fill ? "1" : "0");
    }
}

TEST_F(OptionsTest, EnableAssistanceReadsTheBoxWhileTheRestWaitsForApply) {
    auto fm = Make();
    fm->chkEnableAssistance->setChecked(true);
    fm->chkAutoFill->setChecked(true);
    EXPECT_TRUE(fm->EnableAssistance());
    EXPECT_FALSE(fm->AutoFillLast());
    EXPECT_TRUE(fm->chkAutoFill->isEnabled());
    EXPECT_TRUE(fm->chkShowEnabled->isEnabled());
    EXPECT_TRUE(fm->cbAssistanceLevel->isEnabled());
    EXPECT_TRUE(fm->lblLevel->isEnabled());

    // Closed by its title bar: nothing stored or remembered, the controls stay.
    fm->show();
    fm->reject();
    EXPECT_TRUE(fm->EnableAssistance());
    EXPECT_FALSE(fm->AutoFillLast());
    EXPECT_FALSE(BVOpenSettingsStore()->contains("Enable Assistance"));
    // The next opening lights Apply and Cancel for them.
    fm->btnApply->setEnabled(false);
    fm->show();
    EXPECT_TRUE(fm->btnApply->isEnabled());
    EXPECT_TRUE(fm->btnCancel->isEnabled());
}

TEST_F(OptionsTest, UpdateButtonsWatchesEverySettingButRecentAndEnableSolution) {
    auto fm = Make();
    struct Change {
        const char* Name;
        std::function<void()> Do, Undo;
    };
    const Change changes[] = {
        {"Auto Save", [&] { fm->chkAutoSave->setChecked(false); },
         [&] { fm->chkAutoSave->setChecked(true); }},
        {"Load On Start", [&] { fm->chkLoadOnStart->setChecked(false); },
         [&] { fm->chkLoadOnStart->setChecked(true); }},
        {"Use Timer", [&] { fm->chkUseTimer->setChecked(false); },
         [&] { fm->chkUseTimer->setChecked(true); }},
        {"Numbers", [&] { fm->rgNumbers->SetItemIndex(0); },
         [&] { fm->rgNumbers->SetItemIndex(1); }},
        {"Number Color", [&] { fm->clcbNumberColor->SetSelected(bvcolor::clAqua); },
         [&] { fm->clcbNumberColor->SetSelected(bvcolor::clBlack); }},
        {"Hint Number Color", [&] { fm->clcbHintNumberColor->SetSelected(bvcolor::clAqua); },
         [&] { fm->clcbHintNumberColor->SetSelected(bvcolor::clRed); }},
        {"Wrong Number Color", [&] { fm->clcbWrongNumberColor->SetSelected(bvcolor::clAqua); },
         [&] { fm->clcbWrongNumberColor->SetSelected(bvcolor::clRed); }},
        {"Background Color", [&] { fm->clcbBackgroundColor->SetSelected(bvcolor::clAqua); },
         [&] { fm->clcbBackgroundColor->SetSelected(bvcolor::clInactiveBorder); }},
        {"Init Color", [&] { fm->clcbInitColor->SetSelected(0x010203); },
         [&] { fm->clcbInitColor->SetSelected(bvcolor::clBlue); }},
        {"Hint Color", [&] { fm->clcbHintColor->SetSelected(bvcolor::clAqua); },
         [&] { fm->clcbHintColor->SetSelected(bvcolor::clGray); }},
        {"Enable Assistance", [&] { fm->chkEnableAssistance->setChecked(true); },
         [&] { fm->chkEnableAssistance->setChecked(false); }},
        {"Fill Last", [&] { fm->chkAutoFill->setChecked(true); },
         [&] { fm->chkAutoFill->setChecked(false); }},
        {"Show Enabled", [&] { fm->chkShowEnabled->setChecked(true); },
         [&] { fm->chkShowEnabled->setChecked(false); }},
        {"Assistance Level", [&] { fm->cbAssistanceLevel->setCurrentIndex(0); },
         [&] { fm->cbAssistanceLevel->setCurrentIndex(3); }},
        {"Difficulty", [&] { fm->rgDifficulty->SetItemIndex(0); },
         [&] { fm->rgDifficulty->SetItemIndex(2); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        change.Do();
        EXPECT_TRUE(fm->btnApply->isEnabled());
        EXPECT_TRUE(fm->btnCancel->isEnabled());
        change.Undo();
        EXPECT_FALSE(fm->btnApply->isEnabled());
        EXPECT_FALSE(fm->btnCancel->isEnabled());
    }

    fm->chkEnableSolution->setChecked(true);
    EXPECT_TRUE(fm->gbSolution->isEnabled());
    EXPECT_TRUE(fm->edtDelay->isEnabled());
    EXPECT_FALSE(fm->btnApply->isEnabled());
    fm->edtRecent->setValue(2);
    fm->UpdateButtons();
    EXPECT_FALSE(fm->btnApply->isEnabled());
    // A changed delay shows at the next change test.
    fm->edtDelay->setValue(3);
    EXPECT_FALSE(fm->btnApply->isEnabled());
    fm->UpdateButtons();
    EXPECT_TRUE(fm->btnApply->isEnabled());
    EXPECT_EQ(fm->Delay(), 0);
    fm->btnApplyClick();
    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_EQ(Stored("Delay"), "3");
    EXPECT_EQ(fm->Delay(), 0);
}

TEST_F(OptionsTest, EnableGroupControlsLeavesPlainLabelsAlone) {
    class TOwnLabel : public QLabel {};
    QGroupBox group;
    auto* label = new QLabel("Level", &group);
    auto* own = new TOwnLabel;
    own->setParent(&group);
    auto* box = new QCheckBox("Fill", &group);
    auto* combo = new QComboBox(&group);

    TfmOptions::EnableGroupControls(false, &group);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_FALSE(own->isEnabled());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(group.isEnabled());

    label->setEnabled(false);
    TfmOptions::EnableGroupControls(true, &group);
    EXPECT_FALSE(label->isEnabled());
    EXPECT_TRUE(own->isEnabled());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(combo->isEnabled());
}

TEST_F(OptionsTest, AFailedWriteIsReportedAndTheChoiceStillHoldsForThisRun) {
    auto fm = Make();
    const QString path = BlockStore();

    fm->clcbHintColor->SetSelected(bvcolor::clLime);
    QTest::mouseClick(fm->btnApply, Qt::LeftButton);

    ASSERT_EQ(Prompter.Messages().size(), 1);
    EXPECT_EQ(Prompter.Asked.front().Title, "Brevikon Sudoku");
    EXPECT_EQ(Prompter.Messages().front(),
              QString("The settings could not be saved to \"%1\": a folder of that name is in "
                      "the way.")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(fm->HintColor(), bvcolor::clLime);
    EXPECT_EQ(Host.FGrid.HintColor(), bvcolor::clLime);

    // Once the way is clear, Close stores the settings.
    RemoveBlocker();
    fm->Button3Click();
    EXPECT_EQ(Prompter.Messages().size(), 1);
    EXPECT_EQ(Stored("Hint Color"), "65280");
    EXPECT_EQ(fm->result(), QDialog::Accepted);
}

TEST_F(OptionsTest, TheTreeShowsOnePageAtATime) {
    auto fm = Make();
    ASSERT_EQ(fm->tvOptions->topLevelItemCount(), 4);
    const QWidget* pages[] = {fm->pnlGeneral, fm->pnlColors, fm->pnlAssistance, fm->pnlGenerator};
    const char* names[] = {"General", "Colors", "Assistance and Hints", "Generator"};
    fm->show();
    EXPECT_TRUE(fm->pnlGeneral->isVisible());
    for (int i = 0; i < 4; ++i) {
        QTreeWidgetItem* node = fm->tvOptions->topLevelItem(i);
        EXPECT_EQ(node->text(0), names[i]);
        EXPECT_EQ(node->childCount(), 0);
        fm->tvOptions->setCurrentItem(node);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(pages[k]->isVisible(), k == i) << names[i] << " / " << names[k];
            EXPECT_EQ(pages[k]->geometry(), QRect(191, 8, 265, 337));
        }
    }
}

TEST_F(OptionsTest, ExecuteRunsTheDialogThroughThePrompter) {
    auto fm = Make();
    Prompter.OnExec = [](QDialog& Dialog) {
        auto& options = static_cast<TfmOptions&>(Dialog);
        options.chkUseTimer->setChecked(false);
        options.Button3Click();
        return Dialog.result();
    };
    EXPECT_EQ(fm->Execute(), QDialog::Accepted);
    ASSERT_EQ(Prompter.Asked.size(), 1u);
    EXPECT_EQ(Prompter.Asked.front().Kind, "exec");
    EXPECT_EQ(Prompter.Asked.front().Title, "Brevikon Sudoku Options");
    EXPECT_FALSE(fm->UseTimer());
    EXPECT_EQ(Stored("Use Times"), "0");
}

TEST(ColorBoxTest, ListsNamedColoursAndTakesACustomOneFromThePrompter) {
    TScriptedPrompter prompter;
    TBVColorBox box(prompter, "Number Color");
    EXPECT_EQ(box.count(), static_cast<int>(BVNamedColors().size()) + 1);
    EXPECT_EQ(box.itemText(0), "Custom...");
    EXPECT_EQ(box.itemText(1), "Black");
    EXPECT_GE(box.findText("Money Green"), 0);
    EXPECT_GE(box.findText("3D Dk Shadow"), 0);
    EXPECT_GE(box.findText("Inactive Caption Text"), 0);

    box.SetSelected(bvcolor::clSilver);
    EXPECT_EQ(box.currentText(), "Silver");

    // Choosing "Custom..." asks for a colour; the answer stays in the entry.
    prompter.Colors.push_back(QColor(0x12, 0x34, 0x56));
    box.setCurrentIndex(0);
    emit box.activated(0);
    ASSERT_EQ(prompter.Asked.size(), 1u);
    EXPECT_EQ(prompter.Asked.back().Kind, "color");
    EXPECT_EQ(prompter.Asked.back().Title, "Number Color");
    EXPECT_EQ(box.Selected(), 0x563412u);
    EXPECT_EQ(box.currentIndex(), 0);

    // A picked colour that has a name selects its entry.
    prompter.Colors.push_back(QColor(0xFF, 0, 0));
    emit box.activated(0);
    EXPECT_EQ(box.currentText(), "Red");

    // Cancelling goes back to the colour shown before.
    box.setCurrentIndex(0);
    emit box.activated(0);
    EXPECT_EQ(box.currentText(), "Red");
    EXPECT_EQ(box.Selected(), bvcolor::clRed);
}

}  // namespace
