#include "NumberPad.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace {

// Buttons at least this many pixels square: a comfortable touch target.
constexpr int ButtonSize = 48;

}  // namespace

TBVNumberPad::TBVNumberPad(QWidget* Parent) : QFrame(Parent, Qt::Popup) {
    setObjectName(QStringLiteral("NumberPad"));
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(tr("Number pad"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    QFont big = font();
    big.setPixelSize(ButtonSize / 2);
    auto make = [&](const QString& Text) {
        auto* b = new QToolButton(this);
        b->setText(Text);
        b->setFont(big);
        b->setMinimumSize(ButtonSize, ButtonSize);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return b;
    };
    for (int n = 1; n <= 9; ++n) {
        QToolButton* b = make(QString::number(n));
        b->setObjectName(QStringLiteral("padNumber%1").arg(n));
        b->setAccessibleName(tr("Number %1").arg(n));
        layout->addWidget(b, (n - 1) / 3, (n - 1) % 3);
        connect(b, &QToolButton::clicked, this, [this, n] {
            const bool mark = Marks();
            emit NumberChosen(n, mark);
            // Marks often come several to a cell: the pad stays for them.
            if (!mark) {
                close();
            }
        });
        FNumbers.at(static_cast<std::size_t>(n - 1)) = b;
    }
    QFont small = font();
    small.setPixelSize(ButtonSize / 3);
    FMarks = make(tr("Marks"));
    FMarks->setObjectName(QStringLiteral("padMarks"));
    FMarks->setFont(small);
    FMarks->setCheckable(true);
    FMarks->setToolTip(tr("Numbers chosen now toggle marks"));
    layout->addWidget(FMarks, 3, 0, 1, 2);
    FClear = make(tr("Clear"));
    FClear->setObjectName(QStringLiteral("padClear"));
    FClear->setFont(small);
    layout->addWidget(FClear, 3, 2);
    connect(FClear, &QToolButton::clicked, this, [this] {
        emit ClearChosen();
        close();
    });
}

bool TBVNumberPad::Marks() const {
    return FMarks->isChecked();
}

void TBVNumberPad::Open(const QPoint& Where, unsigned Disabled) {
    for (int n = 1; n <= 9; ++n) {
        NumberButton(n)->setEnabled((Disabled & (1u << n)) == 0);
    }
    adjustSize();
    QRect area(Where, size());
    if (const QScreen* screen = QGuiApplication::screenAt(Where)) {
        const QRect avail = screen->availableGeometry();
        area.moveLeft(std::max(avail.left(), std::min(area.left(), avail.right() - width())));
        area.moveTop(std::max(avail.top(), std::min(area.top(), avail.bottom() - height())));
    }
    move(area.topLeft());
    show();
    NumberButton(1)->setFocus();
}
