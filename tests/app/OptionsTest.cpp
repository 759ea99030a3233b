// The options dialog: what it shows, stores, remembers and hands back.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ColorBox.h"
#include "Options.h"
#include "OptionsControls.h"
#include "ScriptedPrompter.h"
#include "Settings.h"
#include "SettingsStore.h"

namespace {

// A stored value, read back through a fresh connection as text.
QString Stored(const QString& Name) {
    return BVOpenSettingsStore()->value(Name).toString();
}

// Every value differs from its default, and from what the controls show
// after a first start.
TBVSettings Changed() {
    TBVSettings s;
    s.AutoSave = false;
    s.LoadOnStart = false;
    s.UseTimer = false;
    s.Numbers = 0;
    s.Recent = 9;
    s.NumberColor = bvcolor::clNavy;
    s.BackgroundColor = bvcolor::clWhite;
    s.HintNumberColor = bvcolor::clPurple;
    s.WrongNumberColor = bvcolor::clMaroon;
    s.InitColor = bvcolor::clOlive;
    s.HintColor = 0x00123456;  // no named colour: the custom entry
    s.Delay = 4;
    s.AssistanceLevel = 1;
    s.AutoFill = true;
    s.ShowEnabled = true;
    s.EnableAssistance = true;
    s.Difficulty = 3;
    return s;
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

    // A dialog whose Applied signals are recorded in Handed.
    std::unique_ptr<TfmOptions> Make() {
        auto fm = std::make_unique<TfmOptions>(Prompter);
        QObject::connect(fm.get(), &TfmOptions::Applied,
                         [this](const TBVSettings& Settings) { Handed.push_back(Settings); });
        return fm;
    }

    TScriptedPrompter Prompter;
    std::vector<TBVSettings> Handed;
};

TEST_F(OptionsTest, FirstStartShowsTheDefaults) {
    auto fm = Make();

    EXPECT_EQ(fm->windowTitle(), "Brevikon Sudoku Options");
    EXPECT_EQ(fm->size(), QSize(471, 395));
    EXPECT_EQ(fm->GradientType(), gtDiagonal);
    EXPECT_EQ(fm->ColorFrom(), 0xFFF0F0u);
    EXPECT_EQ(fm->ColorTo(), 0xFFC6C6u);

    EXPECT_TRUE(fm->chkAutoSave->isChecked());
    EXPECT_TRUE(fm->chkLoadOnStart->isChecked());
    EXPECT_TRUE(fm->chkUseTimer->isChecked());
    EXPECT_EQ(fm->edtRecent->value(), 5);
    EXPECT_EQ(fm->rgNumbers->ItemIndex(), 1);
    EXPECT_EQ(fm->clcbNumberColor->Selected(), bvcolor::clBlack);
    EXPECT_EQ(fm->clcbInitColor->Selected(), bvcolor::clBlue);
    EXPECT_EQ(fm->clcbHintNumberColor->Selected(), bvcolor::clGreen);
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
    EXPECT_TRUE(fm->btnCancel->isEnabled());

    EXPECT_TRUE(fm->Settings() == TBVSettings{});
    EXPECT_TRUE(fm->ControlSettings() == TBVSettings{});
    EXPECT_EQ(fm->RecentMaxCount(), 5);
    EXPECT_FALSE(fm->EnableAssistance());
    // Making the dialog writes nothing and hands nothing back.
    EXPECT_TRUE(BVOpenSettingsStore()->allKeys().isEmpty());
    EXPECT_TRUE(Handed.empty());
}

TEST_F(OptionsTest, StoredSettingsReachEveryControl) {
    ASSERT_EQ(BVSaveSettings(Changed()), "");
    auto fm = Make();

    EXPECT_TRUE(fm->Settings() == Changed());
    EXPECT_TRUE(fm->ControlSettings() == Changed());
    EXPECT_EQ(fm->rgNumbers->ItemIndex(), 0);
    EXPECT_EQ(fm->clcbHintColor->currentText(), "Custom...");
    EXPECT_EQ(fm->cbAssistanceLevel->currentText(), "Student");
    EXPECT_EQ(fm->edtDelay->value(), 4);
    EXPECT_EQ(fm->RecentMaxCount(), 9);
    EXPECT_TRUE(fm->EnableAssistance());
    EXPECT_TRUE(fm->chkAutoFill->isEnabled());
    EXPECT_TRUE(fm->cbAssistanceLevel->isEnabled());
    EXPECT_FALSE(fm->btnApply->isEnabled());
}

TEST_F(OptionsTest, SetSettingsFillsTheControlsAndTheRememberedCopy) {
    auto fm = Make();
    fm->SetSettings(Changed());
    EXPECT_TRUE(fm->Settings() == Changed());
    EXPECT_TRUE(fm->ControlSettings() == Changed());
    EXPECT_TRUE(fm->chkShowEnabled->isEnabled());
    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_TRUE(fm->btnCancel->isEnabled());

    // Back to the defaults, the assistance group closing again.
    fm->SetSettings(TBVSettings{});
    EXPECT_TRUE(fm->ControlSettings() == TBVSettings{});
    EXPECT_FALSE(fm->chkShowEnabled->isEnabled());
    EXPECT_FALSE(fm->cbAssistanceLevel->isEnabled());
    // Nothing stored, nothing handed back.
    EXPECT_TRUE(BVOpenSettingsStore()->allKeys().isEmpty());
    EXPECT_TRUE(Handed.empty());
}

TEST_F(OptionsTest, ApplyStoresRemembersAndHandsTheSettingsBack) {
    auto fm = Make();

    fm->chkAutoSave->setChecked(false);
    EXPECT_TRUE(fm->btnApply->isEnabled());
    EXPECT_TRUE(fm->btnCancel->isEnabled());
    EXPECT_TRUE(fm->Settings().AutoSave);  // only the remembered copy counts until Apply
    fm->chkLoadOnStart->setChecked(false);
    fm->chkUseTimer->setChecked(false);
    fm->rgNumbers->SetItemIndex(0);
    fm->clcbNumberColor->SetSelected(bvcolor::clNavy);
    fm->clcbBackgroundColor->SetSelected(bvcolor::clWhite);
    fm->clcbHintNumberColor->SetSelected(bvcolor::clPurple);
    fm->clcbWrongNumberColor->SetSelected(bvcolor::clMaroon);
    fm->clcbInitColor->SetSelected(bvcolor::clOlive);
    fm->clcbHintColor->SetSelected(0x00123456);
    fm->chkEnableAssistance->setChecked(true);
    fm->chkAutoFill->setChecked(true);
    fm->chkShowEnabled->setChecked(true);
    fm->cbAssistanceLevel->setCurrentIndex(1);
    fm->rgDifficulty->SetItemIndex(3);
    fm->edtDelay->setValue(4);
    fm->edtRecent->setValue(9);

    QTest::mouseClick(fm->btnApply, Qt::LeftButton);

    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_TRUE(fm->btnCancel->isEnabled());
    EXPECT_EQ(fm->result(), 0);  // still open
    EXPECT_TRUE(Prompter.Asked.empty());
    ASSERT_EQ(Handed.size(), 1u);
    EXPECT_TRUE(Handed.front() == Changed());
    EXPECT_TRUE(fm->Settings() == Changed());
    EXPECT_TRUE(BVLoadSettings() == Changed());

    // A second dialog, as at the next start, reads the same settings.
    TfmOptions again(Prompter);
    EXPECT_TRUE(again.Settings() == Changed());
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
    EXPECT_EQ(BVOpenSettingsStore()->allKeys().size(), 22);
    ASSERT_EQ(Handed.size(), 1u);
    EXPECT_EQ(Handed.front().Recent, 3);
    EXPECT_EQ(Handed.front().NumbersInput(), niToolbar);
}

TEST_F(OptionsTest, CancelClosesWithoutHandingBackAndRestoresTheControls) {
    Store({{"Number Color", 0x00FF00}, {"Difficulty", 1}});
    auto fm = Make();
    const TBVSettings before = fm->Settings();

    fm->clcbNumberColor->SetSelected(bvcolor::clYellow);
    fm->chkEnableAssistance->setChecked(true);
    fm->chkShowEnabled->setChecked(true);
    fm->rgDifficulty->SetItemIndex(3);
    fm->chkUseTimer->setChecked(false);
    fm->edtRecent->setValue(1);
    QTest::mouseClick(fm->btnCancel, Qt::LeftButton);

    EXPECT_EQ(fm->clcbNumberColor->Selected(), bvcolor::clLime);
    EXPECT_FALSE(fm->chkEnableAssistance->isChecked());
    EXPECT_FALSE(fm->chkShowEnabled->isChecked());
    EXPECT_FALSE(fm->chkShowEnabled->isEnabled());
    EXPECT_EQ(fm->rgDifficulty->ItemIndex(), 1);
    EXPECT_TRUE(fm->chkUseTimer->isChecked());
    EXPECT_EQ(fm->RecentMaxCount(), 5);
    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_TRUE(fm->btnCancel->isEnabled());
    EXPECT_EQ(fm->result(), QDialog::Rejected);  // closed
    EXPECT_TRUE(fm->Settings() == before);
    EXPECT_TRUE(Handed.empty());
    EXPECT_FALSE(BVOpenSettingsStore()->contains("Use Times"));
}

TEST_F(OptionsTest, FillLastAndShowEnabledKeepTheirTicksButNeedAssistance) {
    auto fm = Make();
    // Inner boxes may be ticked while their group is disabled.
    fm->chkAutoFill->setChecked(true);
    fm->chkShowEnabled->setChecked(true);
    fm->btnApplyClick();
    ASSERT_EQ(Handed.size(), 1u);
    EXPECT_TRUE(Handed.back().AutoFill);
    EXPECT_FALSE(Handed.back().FillLastOn());
    EXPECT_FALSE(Handed.back().ShowEnabledOn());
    EXPECT_EQ(Stored("Auto Fill"), "1");

    fm->chkEnableAssistance->setChecked(true);
    fm->btnApplyClick();
    ASSERT_EQ(Handed.size(), 2u);
    EXPECT_TRUE(Handed.back().FillLastOn());
    EXPECT_TRUE(Handed.back().ShowEnabledOn());
}

TEST_F(OptionsTest, ATitleBarCloseKeepsTheEditsForTheNextOpening) {
    auto fm = Make();
    fm->chkEnableAssistance->setChecked(true);
    fm->chkAutoFill->setChecked(true);
    EXPECT_TRUE(fm->EnableAssistance());
    EXPECT_FALSE(fm->Settings().FillLastOn());
    EXPECT_TRUE(fm->chkAutoFill->isEnabled());
    EXPECT_TRUE(fm->chkShowEnabled->isEnabled());
    EXPECT_TRUE(fm->cbAssistanceLevel->isEnabled());
    EXPECT_TRUE(fm->lblLevel->isEnabled());

    // Closed by its title bar: nothing stored, remembered or handed back.
    fm->show();
    fm->reject();
    EXPECT_TRUE(fm->EnableAssistance());
    EXPECT_FALSE(fm->Settings().EnableAssistance);
    EXPECT_FALSE(BVOpenSettingsStore()->contains("Enable Assistance"));
    EXPECT_TRUE(Handed.empty());

    // Opened again with the settings in force: the edits are still there,
    // and Apply and Cancel light for them.
    fm->btnApply->setEnabled(false);
    Prompter.OnExec = [](QDialog& Dialog) {
        Dialog.show();
        return int(QDialog::Rejected);
    };
    fm->Execute(fm->Settings());
    EXPECT_TRUE(fm->chkEnableAssistance->isChecked());
    EXPECT_TRUE(fm->chkAutoFill->isChecked());
    EXPECT_TRUE(fm->btnApply->isEnabled());
    EXPECT_TRUE(fm->btnCancel->isEnabled());
}

TEST_F(OptionsTest, ExecuteShowsTheSettingsItIsGivenAndRunsThroughThePrompter) {
    auto fm = Make();
    fm->chkUseTimer->setChecked(false);  // an edit that other settings replace
    TBVSettings current;
    current.Difficulty = 0;
    bool shown = false;
    Prompter.OnExec = [&](QDialog& Dialog) {
        auto& options = static_cast<TfmOptions&>(Dialog);
        shown = options.rgDifficulty->ItemIndex() == 0 && options.chkUseTimer->isChecked() &&
                !options.btnApply->isEnabled();
        options.chkAutoSave->setChecked(false);
        options.Button3Click();
        return Dialog.result();
    };
    EXPECT_EQ(fm->Execute(current), QDialog::Accepted);
    EXPECT_TRUE(shown);
    ASSERT_EQ(Prompter.Asked.size(), 1u);
    EXPECT_EQ(Prompter.Asked.front().Kind, "exec");
    EXPECT_EQ(Prompter.Asked.front().Title, "Brevikon Sudoku Options");
    ASSERT_EQ(Handed.size(), 1u);
    EXPECT_FALSE(Handed.front().AutoSave);
    EXPECT_EQ(Handed.front().GeneratorLevel(), dlVeryEasy);
    EXPECT_EQ(Stored("Auto Save"), "0");
    EXPECT_EQ(Stored("Difficulty"), "0");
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
         [&] { fm->clcbHintNumberColor->SetSelected(bvcolor::clGreen); }},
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
        EXPECT_TRUE(fm->btnCancel->isEnabled());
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
    fm->btnApplyClick();
    EXPECT_FALSE(fm->btnApply->isEnabled());
    EXPECT_EQ(Stored("Delay"), "3");
    EXPECT_EQ(fm->Settings().Delay, 3);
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
    // The choice is remembered and handed back all the same.
    EXPECT_EQ(fm->Settings().HintColor, bvcolor::clLime);
    ASSERT_EQ(Handed.size(), 1u);
    EXPECT_EQ(Handed.front().HintColor, bvcolor::clLime);

    // Once the way is clear, Close stores the settings.
    RemoveBlocker();
    fm->Button3Click();
    EXPECT_EQ(Prompter.Messages().size(), 1);
    EXPECT_EQ(Stored("Hint Color"), "65280");
    EXPECT_EQ(fm->result(), QDialog::Accepted);
    EXPECT_EQ(Handed.size(), 2u);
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

std::string NameOf(const QWidget* W) {
    if (W == nullptr) {
        return "(none)";
    }
    const QString name = W->objectName().isEmpty() ? W->metaObject()->className() : W->objectName();
    return name.toStdString();
}

// What Tab reaches from Start, in order, until the focus comes back to it.
std::vector<QWidget*> TabChain(QWidget* Start) {
    Start->setFocus();
    std::vector<QWidget*> chain;
    for (QWidget* w = Start; w != nullptr && chain.size() < 40;) {
        chain.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == Start) {
            break;
        }
    }
    return chain;
}

TEST_F(OptionsTest, TabGoesFromThePageListThroughThePageShownToTheButtons) {
    auto fm = Make();
    fm->show();
    fm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
    // Assistance on, so that the page's inner controls take part.
    fm->chkEnableAssistance->setChecked(true);
    fm->chkEnableSolution->setChecked(true);
    auto checkedRadio = [](TBVRadioGroup* Group) {
        for (auto* button : Group->findChildren<QRadioButton*>()) {
            if (button->isChecked()) {
                return static_cast<QWidget*>(button);
            }
        }
        return static_cast<QWidget*>(nullptr);
    };

    const struct {
        int Page;
        std::vector<QWidget*> Controls;  // between the list and the buttons
    } pages[] = {
        {0,
         {fm->chkAutoSave, fm->chkLoadOnStart, fm->chkUseTimer, fm->edtRecent,
          checkedRadio(fm->rgNumbers)}},
        {1,
         {fm->clcbNumberColor, fm->clcbInitColor, fm->clcbHintNumberColor, fm->clcbWrongNumberColor,
          fm->clcbBackgroundColor, fm->clcbHintColor}},
        {2,
         {fm->chkEnableAssistance, fm->chkAutoFill, fm->chkShowEnabled, fm->cbAssistanceLevel,
          fm->chkEnableSolution, fm->edtDelay}},
        {3, {checkedRadio(fm->rgDifficulty)}},
    };
    for (const auto& page : pages) {
        fm->tvOptions->setCurrentItem(fm->tvOptions->topLevelItem(page.Page));
        std::vector<QWidget*> expected{fm->tvOptions};
        expected.insert(expected.end(), page.Controls.begin(), page.Controls.end());
        // Apply and Cancel are on: the ticks above changed the settings.
        expected.insert(expected.end(), {fm->Button3, fm->btnApply, fm->btnCancel});
        std::vector<std::string> names;
        for (QWidget* w : TabChain(fm->tvOptions)) {
            names.push_back(NameOf(w));
        }
        std::vector<std::string> expectedNames;
        for (QWidget* w : expected) {
            expectedNames.push_back(NameOf(w));
        }
        EXPECT_EQ(names, expectedNames) << "page " << page.Page;
    }
    // Enter closes through the default button, Escape leaves without it.
    EXPECT_TRUE(fm->Button3->isDefault());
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
