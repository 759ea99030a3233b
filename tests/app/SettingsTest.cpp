// The settings as a value: what is read from the store, what is written, and
// what counts as a change.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>
#include <memory>

#include "Settings.h"
#include "SettingsStore.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }

    static void Clear() {
        auto store = BVOpenSettingsStore();
        store->clear();
        store->sync();
    }
    static QString Stored(const QString& Name) {
        return BVOpenSettingsStore()->value(Name).toString();
    }
};

// Every value differs from its default.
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
    s.HintColor = bvcolor::clInfoBk;
    s.Delay = 4;
    s.AssistanceLevel = 1;
    s.AutoFill = true;
    s.ShowEnabled = true;
    s.EnableAssistance = true;
    s.Difficulty = 3;
    s.Highlight = false;
    s.ShowConflicts = false;
    s.MarksInPlace = false;
    s.ShowImpossibleMarks = false;
    s.ShowMistakes = true;
    return s;
}

TEST_F(SettingsTest, AnEmptyStoreGivesTheDefaults) {
    const TBVSettings s = BVLoadSettings();
    EXPECT_TRUE(s == TBVSettings{});
    EXPECT_TRUE(s.AutoSave);
    EXPECT_TRUE(s.LoadOnStart);
    EXPECT_TRUE(s.UseTimer);
    EXPECT_EQ(s.NumbersInput(), niToolbar);
    EXPECT_EQ(s.Recent, 5);
    EXPECT_EQ(s.NumberColor, 0x00000000u);
    EXPECT_EQ(s.BackgroundColor, 0xFF00000Bu);
    EXPECT_EQ(s.HintNumberColor, 0x00008000u);
    EXPECT_EQ(s.WrongNumberColor, 0x000000FFu);
    EXPECT_EQ(s.InitColor, 0x00FF0000u);
    EXPECT_EQ(s.HintColor, 0x00808080u);
    EXPECT_EQ(s.Delay, 1);
    EXPECT_EQ(s.Assistance(), dlHard);
    EXPECT_FALSE(s.AutoFill);
    EXPECT_FALSE(s.ShowEnabled);
    EXPECT_FALSE(s.EnableAssistance);
    EXPECT_EQ(s.GeneratorLevel(), dlMedium);
    EXPECT_TRUE(s.Highlight);
    EXPECT_TRUE(s.ShowConflicts);
    EXPECT_TRUE(s.MarksInPlace);
    // Reading writes nothing.
    EXPECT_TRUE(BVOpenSettingsStore()->allKeys().isEmpty());
}

TEST_F(SettingsTest, SaveWritesEveryValueUnderItsNameAndLoadReadsItBack) {
    const TBVSettings s = Changed();
    ASSERT_EQ(BVSaveSettings(s), "");

    const std::pair<const char*, const char*> stored[] = {
        {"Auto Save", "0"},
        {"Load On Start", "0"},
        {"Use Times", "0"},
        {"Numbers", "0"},
        {"Recent", "9"},
        {"Number Color", "8388608"},
        {"Hint Number Color", "8388736"},
        {"Wrong Number Color", "128"},
        {"Background Color", "16777215"},
        {"Init Color", "32896"},
        {"Hint Color", "4278190104"},  // a system colour keeps its 0xFF0000nn form
        {"Enable Assistance", "1"},
        {"Auto Fill", "1"},
        {"Show Enabled", "1"},
        {"Delay", "4"},
        {"Assistance Level", "1"},
        {"Difficulty", "3"},
        {"Highlight", "0"},
        {"Show Conflicts", "0"},
        {"Marks In Place", "0"},
        {"Show Impossible Marks", "0"},
        {"Show Mistakes", "1"}};
    for (const auto& [name, value] : stored) {
        EXPECT_EQ(Stored(name), value) << name;
    }
    EXPECT_EQ(BVOpenSettingsStore()->allKeys().size(), 22);
    EXPECT_TRUE(BVLoadSettings() == s);
}

// Each case stores one value; Expect changes the defaults to what must be read.
TEST_F(SettingsTest, ValuesAreReadWhateverTheirFormAndBadOnesGiveTheDefault) {
    struct Case {
        const char* Name;
        QVariant Raw;
        std::function<void(TBVSettings&)> Expect;  // empty: the default stays
    };
    const Case cases[] = {
        // Forms of a good value.
        {"Background Color", -16777211, [](TBVSettings& s) { s.BackgroundColor = 0xFF000005u; }},
        {"Init Color", QVariant::fromValue<quint32>(0xFF000018u),
         [](TBVSettings& s) { s.InitColor = bvcolor::clInfoBk; }},
        {"Hint Number Color", "8421376",
         [](TBVSettings& s) { s.HintNumberColor = bvcolor::clTeal; }},
        {"Auto Save", " 0 ", [](TBVSettings& s) { s.AutoSave = false; }},
        {"Auto Fill", 2, [](TBVSettings& s) { s.AutoFill = true; }},
        // The ends of each range.
        {"Recent", 0, [](TBVSettings& s) { s.Recent = 0; }},
        {"Recent", 10, [](TBVSettings& s) { s.Recent = 10; }},
        {"Delay", 0, [](TBVSettings& s) { s.Delay = 0; }},
        {"Delay", BVMaxDelaySeconds, [](TBVSettings& s) { s.Delay = BVMaxDelaySeconds; }},
        {"Numbers", 0, [](TBVSettings& s) { s.Numbers = 0; }},
        {"Assistance Level", 4, [](TBVSettings& s) { s.AssistanceLevel = 4; }},
        {"Difficulty", 0, [](TBVSettings& s) { s.Difficulty = 0; }},
        // Not a number, or not one its setting can take.
        {"Wrong Number Color", "not a colour", {}},
        {"Number Color", "4294967296", {}},
        {"Show Enabled", "yes", {}},
        {"Use Times", "", {}},
        {"Numbers", 2, [](TBVSettings& s) { s.Numbers = 2; }},  // the number pad
        {"Numbers", 3, {}},
        {"Numbers", -1, {}},
        {"Numbers", "99999999999", {}},
        {"Recent", 11, {}},
        {"Recent", -1, {}},
        {"Delay", -1, {}},
        {"Delay", BVMaxDelaySeconds + 1, {}},
        {"Assistance Level", 5, {}},
        {"Difficulty", 4, [](TBVSettings& s) { s.Difficulty = 4; }},  // Very Hard
        {"Difficulty", 5, {}},
        {"Difficulty", "2.5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << " = " << c.Raw.toString().toStdString());
        Clear();
        auto store = BVOpenSettingsStore();
        store->setValue(QString::fromLatin1(c.Name), c.Raw);
        TBVSettings want;
        if (c.Expect) {
            c.Expect(want);
        }
        EXPECT_TRUE(TBVSettings::Load(*store) == want);
    }
}

TEST_F(SettingsTest, AFileWrittenByTheEarlierDialogReadsTheSame) {
    // Plain keys at the top of the file, beside the Reopen list.
    const QString path = BVOpenSettingsStore()->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        "[General]\n"
        "Assistance%20Level=1\n"
        "Auto%20Fill=1\n"
        "Auto%20Save=0\n"
        "Background%20Color=16777215\n"
        "Delay=4\n"
        "Difficulty=3\n"
        "Enable%20Assistance=1\n"
        "Hint%20Color=4278190104\n"
        "Hint%20Number%20Color=8388736\n"
        "Init%20Color=32896\n"
        "Load%20On%20Start=0\n"
        "Number%20Color=8388608\n"
        "Numbers=0\n"
        "Recent=9\n"
        "Recent%20Saved=2\n"
        "Recent0=/home/player/a.sud\n"
        "Recent1=/home/player/b.sud\n"
        "Show%20Enabled=1\n"
        "Use%20Times=0\n"
        "Wrong%20Number%20Color=128\n");
    file.close();

    // The View menu's ticks came later: missing, they read as their defaults.
    TBVSettings expected = Changed();
    expected.Highlight = expected.ShowConflicts = expected.MarksInPlace = true;
    expected.ShowImpossibleMarks = true;
    expected.ShowMistakes = false;
    EXPECT_TRUE(BVLoadSettings() == expected);
}

TEST_F(SettingsTest, EverySettingCountsAsAChangeAndOnlyTheReopenLimitSkipsApply) {
    struct Change {
        const char* Name;
        std::function<void(TBVSettings&)> Do;
    };
    const Change changes[] = {
        {"AutoSave", [](TBVSettings& s) { s.AutoSave = false; }},
        {"LoadOnStart", [](TBVSettings& s) { s.LoadOnStart = false; }},
        {"UseTimer", [](TBVSettings& s) { s.UseTimer = false; }},
        {"Numbers", [](TBVSettings& s) { s.Numbers = 0; }},
        {"NumberColor", [](TBVSettings& s) { s.NumberColor = 1; }},
        {"BackgroundColor", [](TBVSettings& s) { s.BackgroundColor = 1; }},
        {"HintNumberColor", [](TBVSettings& s) { s.HintNumberColor = 1; }},
        {"WrongNumberColor", [](TBVSettings& s) { s.WrongNumberColor = 1; }},
        {"InitColor", [](TBVSettings& s) { s.InitColor = 1; }},
        {"HintColor", [](TBVSettings& s) { s.HintColor = 1; }},
        {"Delay", [](TBVSettings& s) { s.Delay = 2; }},
        {"AssistanceLevel", [](TBVSettings& s) { s.AssistanceLevel = 0; }},
        {"AutoFill", [](TBVSettings& s) { s.AutoFill = true; }},
        {"ShowEnabled", [](TBVSettings& s) { s.ShowEnabled = true; }},
        {"EnableAssistance", [](TBVSettings& s) { s.EnableAssistance = true; }},
        {"Difficulty", [](TBVSettings& s) { s.Difficulty = 0; }},
        {"Highlight", [](TBVSettings& s) { s.Highlight = false; }},
        {"ShowConflicts", [](TBVSettings& s) { s.ShowConflicts = false; }},
        {"MarksInPlace", [](TBVSettings& s) { s.MarksInPlace = false; }},
        {"ShowImpossibleMarks", [](TBVSettings& s) { s.ShowImpossibleMarks = false; }},
        {"ShowMistakes", [](TBVSettings& s) { s.ShowMistakes = true; }},
    };
    const TBVSettings base;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        TBVSettings other;
        change.Do(other);
        EXPECT_FALSE(other == base);
        EXPECT_TRUE(other.DiffersForApply(base));
        EXPECT_TRUE(base.DiffersForApply(other));
    }
    TBVSettings recent;
    recent.Recent = 0;
    EXPECT_FALSE(recent == base);
    EXPECT_FALSE(recent.DiffersForApply(base));
}

TEST_F(SettingsTest, WhatTheGameTakesFromTheValues) {
    TBVSettings s;
    // Filling the last number and filtering the pop-up need assistance on.
    s.AutoFill = true;
    s.ShowEnabled = true;
    EXPECT_FALSE(s.FillLastOn());
    EXPECT_FALSE(s.ShowEnabledOn());
    s.EnableAssistance = true;
    EXPECT_TRUE(s.FillLastOn());
    EXPECT_TRUE(s.ShowEnabledOn());
    s.AutoFill = false;
    EXPECT_FALSE(s.FillLastOn());
    EXPECT_TRUE(s.ShowEnabledOn());

    s.Numbers = 0;
    EXPECT_EQ(s.NumbersInput(), niPopup);
    s.AssistanceLevel = 4;
    s.Difficulty = 0;
    EXPECT_EQ(s.Assistance(), dlVeryHard);
    EXPECT_EQ(s.GeneratorLevel(), dlVeryEasy);
    // Levels set from code beyond their range give the default level.
    s.AssistanceLevel = 7;
    s.Difficulty = 5;
    EXPECT_EQ(s.Assistance(), dlHard);
    EXPECT_EQ(s.GeneratorLevel(), dlMedium);
}

}  // namespace
