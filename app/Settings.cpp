#include "Settings.h"

#include <QSettings>
#include <iterator>
#include <type_traits>
#include <variant>

#include "SettingsStore.h"

namespace {

using TBoolField = bool TBVSettings::*;
using TIntField = int TBVSettings::*;
using TColorField = TBVColor TBVSettings::*;

// One stored setting. The kind is the type of the member it maps to.
struct TSettingDef {
    const char* Name;
    std::variant<TBoolField, TIntField, TColorField> Field;
    // Integers only: the values a control can show. A stored value outside
    // them gives the default rather than a control with nothing selected.
    int Min = 0;
    int Max = 0;
    // The Reopen limit alone stays out of Apply's change test.
    bool InApplyTest = true;
};

// In the order the values are written. Reading order is free (each value
// is read on its own), so the one table serves both.
constexpr TSettingDef Defs[] = {
    {"Auto Save", &TBVSettings::AutoSave},
    {"Load On Start", &TBVSettings::LoadOnStart},
    {"Use Times", &TBVSettings::UseTimer},
    {"Numbers", &TBVSettings::Numbers, 0, 2},
    {"Recent", &TBVSettings::Recent, 0, BVMaxRecentFiles, false},
    {"Number Color", &TBVSettings::NumberColor},
    {"Hint Number Color", &TBVSettings::HintNumberColor},
    {"Wrong Number Color", &TBVSettings::WrongNumberColor},
    {"Background Color", &TBVSettings::BackgroundColor},
    {"Init Color", &TBVSettings::InitColor},
    {"Hint Color", &TBVSettings::HintColor},
    {"Enable Assistance", &TBVSettings::EnableAssistance},
    {"Auto Fill", &TBVSettings::AutoFill},
    {"Show Enabled", &TBVSettings::ShowEnabled},
    {"Delay", &TBVSettings::Delay, 0, BVMaxDelaySeconds},
    {"Assistance Level", &TBVSettings::AssistanceLevel, dlVeryEasy, dlVeryHard},
    {"Difficulty", &TBVSettings::Difficulty, dlVeryEasy, dlVeryHard},
    {"Highlight", &TBVSettings::Highlight},
    {"Show Conflicts", &TBVSettings::ShowConflicts},
    {"Marks In Place", &TBVSettings::MarksInPlace},
    {"Show Impossible Marks", &TBVSettings::ShowImpossibleMarks},
    {"Show Mistakes", &TBVSettings::ShowMistakes},
};
static_assert(std::size(Defs) == 22, "every stored setting has one row");

bool SameField(const TSettingDef& Def, const TBVSettings& A, const TBVSettings& B) {
    return std::visit([&](auto Field) { return A.*Field == B.*Field; }, Def.Field);
}

TCvDifficulty LevelOrDefault(int Value, int Max, int Default) {
    return static_cast<TCvDifficulty>(Value >= 0 && Value <= Max ? Value : Default);
}

}  // namespace

TCvDifficulty TBVSettings::Assistance() const {
    return LevelOrDefault(AssistanceLevel, dlVeryHard, TBVSettings{}.AssistanceLevel);
}

TCvDifficulty TBVSettings::GeneratorLevel() const {
    return LevelOrDefault(Difficulty, dlVeryHard, TBVSettings{}.Difficulty);
}

TBVSettings TBVSettings::Load(const QSettings& Store) {
    const TBVSettings defaults;
    TBVSettings result;
    for (const TSettingDef& def : Defs) {
        const QString name = QString::fromLatin1(def.Name);
        std::visit(
            [&](auto Field) {
                using T = std::remove_reference_t<decltype(result.*Field)>;
                if constexpr (std::is_same_v<T, bool>) {
                    result.*Field = BVReadBool(Store, name, defaults.*Field);
                } else if constexpr (std::is_same_v<T, int>) {
                    const int value = BVReadInteger(Store, name, defaults.*Field);
                    result.*Field = value >= def.Min && value <= def.Max ? value : defaults.*Field;
                } else {
                    result.*Field = BVReadColor(Store, name, defaults.*Field);
                }
            },
            def.Field);
    }
    return result;
}

void TBVSettings::Save(QSettings& Store) const {
    for (const TSettingDef& def : Defs) {
        const QString name = QString::fromLatin1(def.Name);
        std::visit(
            [&](auto Field) {
                using T = std::remove_cvref_t<decltype(this->*Field)>;
                if constexpr (std::is_same_v<T, bool>) {
                    BVWriteBool(Store, name, this->*Field);
                } else if constexpr (std::is_same_v<T, int>) {
                    BVWriteInteger(Store, name, this->*Field);
                } else {
                    BVWriteColor(Store, name, this->*Field);
                }
            },
            def.Field);
    }
}

bool TBVSettings::operator==(const TBVSettings& Other) const {
    for (const TSettingDef& def : Defs) {
        if (!SameField(def, *this, Other)) {
            return false;
        }
    }
    return true;
}

bool TBVSettings::DiffersForApply(const TBVSettings& Other) const {
    for (const TSettingDef& def : Defs) {
        if (def.InApplyTest && !SameField(def, *this, Other)) {
            return true;
        }
    }
    return false;
}

TBVSettings BVLoadSettings() {
    return TBVSettings::Load(*BVOpenSettingsStore());
}

QString BVSaveSettings(const TBVSettings& Settings) {
    return BVWriteSettings([&Settings](QSettings& Store) { Settings.Save(Store); });
}
