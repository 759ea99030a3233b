#include "ColorBox.h"

#include <QPainter>
#include <QPixmap>

#include "Prompter.h"

namespace {

constexpr int CustomIndex = 0;

QIcon Swatch(TBVColor Color, QSize Size) {
    QPixmap pixmap(Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(BVColorToQColor(Color));
    painter.drawRect(0, 0, Size.width() - 1, Size.height() - 1);
    return QIcon(pixmap);
}

// The shown names of the stored colours (DisplayName of each), for the
// translators; the box shows them in the player's language.
[[maybe_unused]] const char* const ColorNames[] = {
    QT_TRANSLATE_NOOP("TBVColorBox", "Black"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Maroon"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Green"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Olive"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Navy"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Purple"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Teal"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Gray"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Silver"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Red"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Lime"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Yellow"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Blue"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Fuchsia"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Aqua"),
    QT_TRANSLATE_NOOP("TBVColorBox", "White"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Money Green"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Sky Blue"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Cream"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Med Gray"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Scroll Bar"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Background"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Active Caption"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Inactive Caption"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Menu"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Window"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Window Frame"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Menu Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Window Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Caption Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Active Border"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Inactive Border"),
    QT_TRANSLATE_NOOP("TBVColorBox", "App Work Space"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Highlight"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Highlight Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Btn Face"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Btn Shadow"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Gray Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Btn Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Inactive Caption Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Btn Highlight"),
    QT_TRANSLATE_NOOP("TBVColorBox", "3D Dk Shadow"),
    QT_TRANSLATE_NOOP("TBVColorBox", "3D Light"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Info Text"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Info Bk"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Hot Light"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Gradient Active Caption"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Gradient Inactive Caption"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Menu Highlight"),
    QT_TRANSLATE_NOOP("TBVColorBox", "Menu Bar"),
};

}  // namespace

TBVColorBox::TBVColorBox(TBVPrompter& Prompter, const QString& Title, QWidget* Parent)
    : QComboBox(Parent), FPrompter(Prompter), FTitle(Title) {
    setMaxVisibleItems(16);
    setIconSize(QSize(22, 12));
    addItem(Swatch(bvcolor::clBlack, iconSize()), tr("Custom..."),
            QVariant::fromValue<quint32>(bvcolor::clBlack));
    for (const TBVNamedColor& named : BVNamedColors()) {
        addItem(Swatch(named.Value, iconSize()), tr(DisplayName(named.Name).toUtf8().constData()),
                QVariant::fromValue<quint32>(named.Value));
    }
    setCurrentIndex(CustomIndex + 1);
    FCurrentIndex = currentIndex();
    connect(this, &QComboBox::activated, this, &TBVColorBox::Activated);
    connect(this, &QComboBox::currentIndexChanged, this, &TBVColorBox::IndexChanged);
}

QString TBVColorBox::DisplayName(const QString& ColorName) {
    // "clInactiveCaptionText" -> "Inactive Caption Text"; "cl3DDkShadow" keeps
    // its digits together: "3D Dk Shadow".
    const QString bare = ColorName.startsWith(QStringLiteral("cl")) ? ColorName.mid(2) : ColorName;
    QString out;
    for (int i = 0; i < bare.size(); ++i) {
        const QChar c = bare.at(i);
        if (i > 0 && c.isUpper() && !bare.at(i - 1).isDigit() &&
            (bare.at(i - 1).isLower() || (i + 1 < bare.size() && bare.at(i + 1).isLower()))) {
            out += QLatin1Char(' ');
        }
        out += c;
    }
    return out;
}

TBVColor TBVColorBox::Selected() const {
    const int index = currentIndex();
    if (index < 0) {
        return bvcolor::clBlack;
    }
    return static_cast<TBVColor>(itemData(index).value<quint32>());
}

void TBVColorBox::SetSelected(TBVColor Value) {
    int found = -1;
    for (int i = CustomIndex + 1; i < count() && found < 0; ++i) {
        if (static_cast<TBVColor>(itemData(i).value<quint32>()) == Value) {
            found = i;
        }
    }
    if (found >= 0) {
        setCurrentIndex(found);
    } else {
        SetCustom(Value);
    }
    // A change from code is not a choice in the list that Activated answers.
    FJustChanged = false;
}

void TBVColorBox::SetCustom(TBVColor Value) {
    const bool changed = currentIndex() == CustomIndex && Selected() != Value;
    setItemData(CustomIndex, QVariant::fromValue<quint32>(Value));
    setItemIcon(CustomIndex, Swatch(Value, iconSize()));
    setCurrentIndex(CustomIndex);
    if (changed) {
        emit SelectedChanged();
    }
}

void TBVColorBox::Activated(int Index) {
    if (Index != CustomIndex) {
        FJustChanged = false;
        return;
    }
    // The list has already moved to the custom entry when this runs; the
    // dialog starts from the colour shown before, and a cancel goes back to it.
    const int before = FJustChanged && FPreviousIndex >= 0 ? FPreviousIndex : CustomIndex;
    FJustChanged = false;
    const QColor picked = FPrompter.PickColor(
        this, BVColorToQColor(static_cast<TBVColor>(itemData(before).value<quint32>())), FTitle);
    if (!picked.isValid()) {
        setCurrentIndex(before);
        return;
    }
    SetSelected(QColorToBVColor(picked));
}

void TBVColorBox::IndexChanged(int Index) {
    FPreviousIndex = FCurrentIndex;
    FCurrentIndex = Index;
    FJustChanged = true;
    emit SelectedChanged();
}
