#include "OptionsControls.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>

TBVRadioGroup::TBVRadioGroup(const QString& Title, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Title, Parent), FGroup(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    for (int i = 0; i < Items.size(); ++i) {
        auto* button = new QRadioButton(Items.at(i), this);
        FGroup->addButton(button, i);
        FButtons.push_back(button);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int, bool Checked) {
        if (Checked) {
            emit Click();
        }
    });
}

int TBVRadioGroup::ItemIndex() const {
    return FGroup->checkedId();
}

void TBVRadioGroup::SetItemIndex(int Value) {
    if (Value >= 0 && Value < Count()) {
        FButtons[static_cast<size_t>(Value)]->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    FGroup->setExclusive(false);
    for (QRadioButton* button : FButtons) {
        button->setChecked(false);
    }
    FGroup->setExclusive(true);
    emit Click();
}

TBVHeadedGroupBox::TBVHeadedGroupBox(QWidget* Parent) : QGroupBox(Parent) {}

void TBVHeadedGroupBox::SetHeading(QWidget* Heading, int Indent) {
    FHeading = Heading;
    FIndent = Indent;
    PlaceHeading();
    update();
}

void TBVHeadedGroupBox::PlaceHeading() {
    if (FHeading == nullptr) {
        return;
    }
    // The heading sits where the style draws a group's title: just above the
    // frame's top line, which it overlaps by a few pixels.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    const QSize size = FHeading->sizeHint();
    FHeading->setGeometry(x() + FIndent, y() + frame.top() - size.height() + 4, size.width(),
                          size.height());
    FHeading->raise();
}

void TBVHeadedGroupBox::moveEvent(QMoveEvent* Event) {
    QGroupBox::moveEvent(Event);
    PlaceHeading();
}

void TBVHeadedGroupBox::resizeEvent(QResizeEvent* Event) {
    QGroupBox::resizeEvent(Event);
    PlaceHeading();
}

void TBVHeadedGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    if (FHeading != nullptr) {
        // Leave the top edge open behind the heading.
        const QRect gap(FHeading->geometry().translated(-pos()).adjusted(-2, 0, 2, 0));
        painter.setClipRegion(QRegion(rect()).subtracted(gap));
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
