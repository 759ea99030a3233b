// Command pictures painted with QPainter on a 24 x 24 design box that is
// scaled to whatever size the tool bar, menu or screen asks for.
#include "MainIcons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <cmath>
#include <functional>

#include "CvColors.h"

namespace {

// The colours of one painting. On a light palette they are the pictures'
// own; on a dark one the outlines and digits turn light and the cells dark,
// worked out from the palette, so a picture shows on a dark tool bar and
// menu as well as on a light one.
struct TInks {
    bool Enabled = true;
    QColor Ink{31, 58, 122};
    QColor Grey{150, 150, 150};
    QColor CellTop{255, 255, 255};
    QColor CellBottom{214, 222, 255};
    QColor Arrow{40, 110, 40};
    QColor Marks{90, 90, 110};
    QColor PenTip{60, 60, 60};

    // A part's colour, or the grey of a disabled command.
    QColor Tint(const QColor& C) const { return Enabled ? C : Grey; }

    static TInks For(const QPalette& Palette, bool IsEnabled) {
        TInks inks;
        inks.Enabled = IsEnabled;
        if (!IsEnabled) {
            inks.CellTop = QColor(245, 245, 245);
            inks.CellBottom = QColor(225, 225, 225);
        }
        if (!BVIsDarkPalette(Palette)) {
            return inks;
        }
        const QColor ground = Palette.color(QPalette::Window);
        const QColor highlight = Palette.color(QPalette::Highlight);
        inks.Grey = BVMix(ground, Palette.color(QPalette::WindowText), 0.40);
        inks.CellTop = IsEnabled ? BVMix(ground, highlight, 0.18) : ground.lighter(115);
        inks.CellBottom = IsEnabled ? BVMix(ground, highlight, 0.32) : ground.lighter(125);
        inks.Ink = BVReadableOn(inks.Ink, {ground, inks.CellTop, inks.CellBottom}, 4.5);
        inks.Arrow = BVReadableOn(inks.Arrow, {ground}, 4.5);
        inks.Marks = BVReadableOn(inks.Marks, {inks.CellTop, inks.CellBottom}, 4.5);
        inks.PenTip = BVReadableOn(inks.PenTip, {ground}, 3.0);
        return inks;
    }
};

using TPaintFn = std::function<void(QPainter&, const TInks&)>;

class TBVPaintedIconEngine : public QIconEngine {
public:
    explicit TBVPaintedIconEngine(TPaintFn Paint) : FPaint(std::move(Paint)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State) override {
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing);
        Painter->setRenderHint(QPainter::TextAntialiasing);
        const qreal side = std::min(Rect.width(), Rect.height());
        Painter->translate(Rect.x() + (Rect.width() - side) / 2.0,
                           Rect.y() + (Rect.height() - side) / 2.0);
        Painter->scale(side / 24.0, side / 24.0);
        // The palette is read at every painting, so the pictures follow a
        // change of the desktop's scheme without being made anew.
        FPaint(*Painter, TInks::For(QGuiApplication::palette(), Mode != QIcon::Disabled));
        Painter->restore();
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return scaledPixmap(Size, Mode, State, 1.0);
    }

    // QIcon asks with the size in device pixels and the screen's ratio
    // (QIcon::pixmap(size, ratio)); the picture is drawn afresh at exactly
    // that many pixels, so 1.5x and 2x screens get no scaled-up bitmap.
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override {
        QPixmap pm(Size);
        pm.fill(Qt::transparent);
        {
            QPainter painter(&pm);
            paint(&painter, QRect(QPoint(0, 0), Size), Mode, State);
        }
        pm.setDevicePixelRatio(Scale > 0 ? Scale : 1.0);
        return pm;
    }

    QIconEngine* clone() const override { return new TBVPaintedIconEngine(FPaint); }

private:
    TPaintFn FPaint;
};

QIcon Painted(TPaintFn Fn) {
    return QIcon(new TBVPaintedIconEngine(std::move(Fn)));
}

// Sizes in design units, so that the digits scale with the picture whatever
// the device's resolution.
QFont DigitFont(int Size) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(Size);
    return font;
}

// A cell of the grid: a rounded square with a light fill.
void Cell(QPainter& p, const TInks& k, const QRectF& r = QRectF(2.5, 2.5, 19, 19)) {
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, k.CellTop);
    fill.setColorAt(1, k.CellBottom);
    p.setBrush(fill);
    p.setPen(QPen(k.Tint(k.Ink), 1.2));
    p.drawRoundedRect(r, 3, 3);
}

void Page(QPainter& p, const TInks& k, const QRectF& r) {
    QPainterPath page;
    const qreal fold = 5;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(k.Tint(k.Ink), 1.2));
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void Arrow(QPainter& p, const TInks& k, bool Mirror) {
    if (Mirror) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    QPen pen(k.Tint(k.Arrow), 2.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(6, 10);
    arc.cubicTo(10, 4, 21, 5, 20, 13);
    arc.cubicTo(19.5, 17, 16, 19, 12, 19);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(2.5, 5);
    head.lineTo(9.5, 12.5);
    head.lineTo(2.5, 13.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(k.Tint(k.Arrow));
    p.drawPath(head);
}

void PaintIcon(TBVIcon Kind, QPainter& p, const TInks& k) {
    switch (Kind) {
        case TBVIcon::App: {
            Cell(p, k, QRectF(1.5, 1.5, 21, 21));
            p.setPen(QPen(k.Tint(k.Ink), 0.8));
            for (int i = 1; i < 3; ++i) {
                p.drawLine(QPointF(1.5 + 7 * i, 2), QPointF(1.5 + 7 * i, 22));
                p.drawLine(QPointF(2, 1.5 + 7 * i), QPointF(22, 1.5 + 7 * i));
            }
            p.setFont(DigitFont(7));
            p.setPen(k.Tint(k.Ink));
            p.drawText(QRectF(1.5, 1.5, 7, 7), Qt::AlignCenter, QStringLiteral("5"));
            p.drawText(QRectF(8.5, 8.5, 7, 7), Qt::AlignCenter, QStringLiteral("3"));
            p.setPen(k.Tint(QColor(200, 30, 30)));
            p.drawText(QRectF(15.5, 15.5, 7, 7), Qt::AlignCenter, QStringLiteral("9"));
            break;
        }
        case TBVIcon::New: {
            Page(p, k, QRectF(4, 3, 14, 18));
            // A small star: something new.
            QPainterPath star;
            const QPointF c(17.5, 7);
            for (int i = 0; i < 10; ++i) {
                const qreal r = i % 2 == 0 ? 5.5 : 2.2;
                const qreal a = -M_PI / 2 + i * M_PI / 5;
                const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
                i == 0 ? star.moveTo(pt) : star.lineTo(pt);
            }
            star.closeSubpath();
            p.setPen(QPen(k.Tint(QColor(170, 120, 0)), 0.8));
            p.setBrush(k.Tint(QColor(255, 205, 40)));
            p.drawPath(star);
            break;
        }
        case TBVIcon::Open: {
            QPainterPath back;
            back.moveTo(2.5, 6);
            back.lineTo(9, 6);
            back.lineTo(11, 8);
            back.lineTo(20.5, 8);
            back.lineTo(20.5, 19.5);
            back.lineTo(2.5, 19.5);
            back.closeSubpath();
            p.setPen(QPen(k.Tint(QColor(150, 100, 10)), 1.1));
            p.setBrush(k.Tint(QColor(240, 200, 90)));
            p.drawPath(back);
            QPainterPath front;
            front.moveTo(2.5, 19.5);
            front.lineTo(6, 11);
            front.lineTo(23, 11);
            front.lineTo(20.5, 19.5);
            front.closeSubpath();
            p.setBrush(k.Tint(QColor(255, 225, 130)));
            p.drawPath(front);
            break;
        }
        case TBVIcon::Save: {
            p.setPen(QPen(k.Tint(k.Ink), 1.2));
            p.setBrush(k.Tint(QColor(70, 110, 200)));
            p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6.5, 3, 11, 7));
            p.setBrush(k.Tint(QColor(220, 225, 240)));
            p.drawRect(QRectF(6, 13.5, 12, 7.5));
            p.setPen(Qt::NoPen);
            p.setBrush(k.Tint(k.Ink));
            p.drawRect(QRectF(14, 4.2, 2, 4.5));
            break;
        }
        case TBVIcon::Print: {
            p.setPen(QPen(k.Tint(k.Ink), 1.1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.setBrush(k.Tint(QColor(170, 175, 190)));
            p.drawRoundedRect(QRectF(2.5, 9, 19, 8.5), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 14, 10, 7));
            p.setPen(QPen(k.Tint(k.Ink), 0.8));
            p.drawLine(QPointF(9, 17), QPointF(15, 17));
            p.drawLine(QPointF(9, 19), QPointF(14, 19));
            p.setPen(Qt::NoPen);
            p.setBrush(k.Tint(QColor(60, 170, 60)));
            p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
            break;
        }
        case TBVIcon::Preview: {
            Page(p, k, QRectF(3, 2.5, 13, 17));
            p.setPen(QPen(k.Tint(k.Ink), 1.6));
            p.setBrush(QColor(220, 235, 255, 200));
            p.drawEllipse(QPointF(13, 13), 4.8, 4.8);
            p.setPen(QPen(k.Tint(QColor(120, 80, 30)), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16.8, 16.8), QPointF(21, 21));
            break;
        }
        case TBVIcon::Undo:
            Arrow(p, k, false);
            break;
        case TBVIcon::Redo:
            Arrow(p, k, true);
            break;
        case TBVIcon::NumbersMode: {
            // A pen writing a number: distinct from the number buttons.
            Cell(p, k);
            p.setFont(DigitFont(11));
            p.setPen(k.Tint(k.Ink));
            p.drawText(QRectF(3, 3, 12, 14), Qt::AlignCenter, QStringLiteral("12"));
            p.setPen(QPen(k.Tint(QColor(200, 120, 20)), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(13, 20), QPointF(21, 12));
            p.setPen(QPen(k.Tint(k.PenTip), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12, 21), QPointF(13, 20));
            break;
        }
        case TBVIcon::Marks: {
            Cell(p, k);
            p.setFont(DigitFont(5));
            p.setPen(k.Tint(k.Marks));
            for (int i = 0; i < 9; ++i) {
                if (i == 1 || i == 5 || i == 6) {
                    continue;  // a cell's marks are rarely complete
                }
                const QRectF box(3.5 + (i % 3) * 5.7, 3.5 + (i / 3) * 5.7, 5.7, 5.7);
                p.drawText(box, Qt::AlignCenter, QString::number(i + 1));
            }
            break;
        }
    }
}

}  // namespace

QIcon BVDrawnCommandIcon(TBVIcon Kind) {
    return Painted([Kind](QPainter& p, const TInks& k) { PaintIcon(Kind, p, k); });
}

QString BVIconThemeName(TBVIcon Kind) {
    switch (Kind) {
        case TBVIcon::New:
            return QStringLiteral("document-new");
        case TBVIcon::Open:
            return QStringLiteral("document-open");
        case TBVIcon::Save:
            return QStringLiteral("document-save");
        case TBVIcon::Print:
            return QStringLiteral("document-print");
        case TBVIcon::Preview:
            return QStringLiteral("document-print-preview");
        case TBVIcon::Undo:
            return QStringLiteral("edit-undo");
        case TBVIcon::Redo:
            return QStringLiteral("edit-redo");
        case TBVIcon::App:
        case TBVIcon::NumbersMode:
        case TBVIcon::Marks:
            break;
    }
    return {};
}

QIcon BVCommandIcon(TBVIcon Kind) {
    const QString name = BVIconThemeName(Kind);
    if (name.isEmpty()) {
        return BVDrawnCommandIcon(Kind);
    }
    return QIcon::fromTheme(name, BVDrawnCommandIcon(Kind));
}

QIcon BVNumberIcon(int N) {
    return Painted([N](QPainter& p, const TInks& k) {
        Cell(p, k);
        p.setFont(DigitFont(15));
        p.setPen(k.Tint(k.Ink));
        p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QString::number(N));
    });
}
