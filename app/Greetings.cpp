#include "Greetings.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtMath>
#include <algorithm>

TfrmGreetings::TfrmGreetings(QWidget* Parent) : TCvForm(Parent) {
    setObjectName(QStringLiteral("frmGreetings"));
    setWindowTitle(tr("Greetings"));
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont font = general;
    font.setPointSize(8);
    setFont(font);
    setFixedSize(362, 144);

    imgCong = new QLabel(this);
    imgCong->setObjectName(QStringLiteral("imgCong"));
    imgCong->setGeometry(16, 16, 59, 65);
    imgCong->setPixmap(Picture());
    imgCong->setAlignment(Qt::AlignCenter);

    QFont big = general;
    big.setPointSize(12);
    big.setBold(true);
    Label1 = new QLabel(tr("Congratulations!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(big);
    Label2 = new QLabel(tr("You solved the puzzle!"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(big);
    // The two lines are centred on each other, right of the picture.
    Label2->adjustSize();
    Label1->adjustSize();
    const int left = imgCong->geometry().right() + 16;
    const int centre = left + (width() - 16 - left) / 2;
    Label1->move(centre - Label1->width() / 2, 32);
    Label2->move(centre - Label2->width() / 2, 32 + Label1->height() + 4);

    lblTime = new QLabel(this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setAlignment(Qt::AlignCenter);
    lblTime->setGeometry(left, Label2->geometry().bottom() + 2, width() - 16 - left,
                         std::max(14, 94 - Label2->geometry().bottom()));

    Button1 = new QPushButton(tr("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(143, 96, 75, 25);
    Button1->setDefault(true);
    // "Ok" only closes the greeting; it answers no question.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    ApplyStandardLook();
}

void TfrmGreetings::SetTime(const QString& Time, bool Helped, const QString& NewBestLevel) {
    QString text = tr("Time: %1").arg(Time);
    if (Helped) {
        text += tr(" (with help)");
    } else if (!NewBestLevel.isEmpty()) {
        text += tr(" - a new best for %1!").arg(NewBestLevel);
    }
    lblTime->setText(text);
}

QPixmap TfrmGreetings::Picture() {
    // A gold star with a ribbon: drawn, so it is sharp at any scale.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(60, 64) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Ribbon tails.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC0, 0x30, 0x30));
    painter.drawPolygon(QPolygonF({{18, 38}, {26, 42}, {20, 62}, {16, 56}, {10, 58}}));
    painter.setBrush(QColor(0x30, 0x50, 0xB0));
    painter.drawPolygon(QPolygonF({{42, 38}, {34, 42}, {40, 62}, {44, 56}, {50, 58}}));

    // Five-pointed star.
    QPainterPath star;
    const QPointF centre(30, 26);
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 25.0 : 11.0;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    QLinearGradient gold(0, 0, 60, 52);
    gold.setColorAt(0.0, QColor(0xFF, 0xE8, 0x70));
    gold.setColorAt(1.0, QColor(0xE0, 0x98, 0x10));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(0x9A, 0x60, 0x00), 1.5));
    painter.drawPath(star);
    return pixmap;
}
