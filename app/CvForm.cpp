#include "CvForm.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>
#include <cmath>
#include <numbers>

namespace {

// The size of Client's top-level window with its frame (before the window is
// shown the frame is not known and the size is the plain one).
QSize OuterSizeOf(const QWidget& Client) {
    return Client.window()->frameGeometry().size();
}

QRgb ToRgb(TBVColor Color) {
    return qRgb(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

// Sets the busy flag for a scope and clears it again, also on an exception.
class TBusyScope {
public:
    explicit TBusyScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TBusyScope() { FFlag = false; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& FFlag;
};

}  // namespace

// --- TCvGradient ----------------------------------------------------------

bool TCvGradient::SetColorFrom(TBVColor Value, QSize OuterSize, QSize ClientSize) {
    if (Value == FColorFrom) {
        return false;
    }
    FColorFrom = Value;
    UpdateGradient(OuterSize, ClientSize);
    return true;
}

bool TCvGradient::SetColorTo(TBVColor Value, QSize OuterSize, QSize ClientSize) {
    if (Value == FColorTo) {
        return false;
    }
    FColorTo = Value;
    UpdateGradient(OuterSize, ClientSize);
    return true;
}

bool TCvGradient::SetGradientType(TCvGradientType Value, QSize OuterSize, QSize ClientSize) {
    if (Value == FGradientType) {
        return false;
    }
    FGradientType = Value;
    UpdateGradient(OuterSize, ClientSize);
    return true;
}

bool TCvGradient::SetColorFrom(TBVColor Value, const QWidget& Client) {
    return SetColorFrom(Value, OuterSizeOf(Client), Client.size());
}

bool TCvGradient::SetColorTo(TBVColor Value, const QWidget& Client) {
    return SetColorTo(Value, OuterSizeOf(Client), Client.size());
}

bool TCvGradient::SetGradientType(TCvGradientType Value, const QWidget& Client) {
    return SetGradientType(Value, OuterSizeOf(Client), Client.size());
}

TCvGradient::TColorPair TCvGradient::StandardColors(const QPalette& Palette) {
    // The light blues only where the desktop's window text reads on them: a
    // mid-grey scheme with light text gets its own colours like a dark one.
    const QColor text = Palette.color(QPalette::Active, QPalette::WindowText);
    if (!BVIsDarkPalette(Palette) &&
        BVContrastRatio(text, BVColorToQColor(StandardColorFrom)) >= 4.5 &&
        BVContrastRatio(text, BVColorToQColor(StandardColorTo)) >= 4.5) {
        return {StandardColorFrom, StandardColorTo};
    }
    // The same idea on a dark desktop: the window's own colour, a little
    // bluer towards the far corner, so the palette's light text stays
    // readable on every part of it.
    const QColor window = Palette.color(QPalette::Active, QPalette::Window);
    const QColor highlight = Palette.color(QPalette::Active, QPalette::Highlight);
    return {QColorToBVColor(BVMix(window, highlight, 0.06)),
            QColorToBVColor(BVMix(window, highlight, 0.24))};
}

bool TCvGradient::ApplyStandardLook(QSize OuterSize, QSize ClientSize) {
    return ApplyStandardLook(OuterSize, ClientSize, QApplication::palette());
}

bool TCvGradient::ApplyStandardLook(QSize OuterSize, QSize ClientSize, const QPalette& Palette) {
    const TColorPair colors = StandardColors(Palette);
    bool changed = SetColorFrom(colors.From, OuterSize, ClientSize);
    changed = SetColorTo(colors.To, OuterSize, ClientSize) || changed;
    changed = SetGradientType(gtDiagonal, OuterSize, ClientSize) || changed;
    return changed;
}

bool TCvGradient::ApplyStandardLook(const QWidget& Client) {
    return ApplyStandardLook(OuterSizeOf(Client), Client.size(), Client.palette());
}

bool TCvGradient::Paint(QPainter& Painter, const QRect& Rect) const {
    if (FGradientType == gtNone || FBitmap.isNull()) {
        return false;
    }
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.drawImage(Rect, FBitmap);
    Painter.restore();
    return true;
}

void TCvGradient::MakeColorArray(TBVColor FromColor, TBVColor ToColor, int Count,
                                 TColorArray& Colors) {
    const QColor from = BVColorToQColor(FromColor);
    const QColor to = BVColorToQColor(ToColor);
    Colors.clear();
    if (Count <= 0) {
        // A window without size: the angle pi * k / n has no value; the one
        // entry is the start colour.
        Colors.push_back(QColorToBVColor(from));
        return;
    }
    Colors.reserve(static_cast<std::size_t>(Count) + 1);
    // Extended precision and rounding to nearest with ties to even make the
    // table the same on every machine that has an 80-bit long double.
    const long double pi = std::numbers::pi_v<long double>;
    const auto channel = [&](int From, int To, int k) {
        const long double f = From;
        const long double t = To;
        const long double v = (f + t) / 2.0L - (t - f) / 2.0L * std::cos(pi * k / Count);
        return static_cast<int>(std::nearbyint(v));
    };
    for (int k = 0; k <= Count; ++k) {
        Colors.push_back(bvcolor::Rgb(channel(from.red(), to.red(), k),
                                      channel(from.green(), to.green(), k),
                                      channel(from.blue(), to.blue(), k)));
    }
}

namespace {

// Fills Image (sized to Rect) pixel by pixel with the table entry that
// IndexOf(x, y) names, clamped to the last entry.
template <typename TIndexOf>
void FillFromTable(QImage& Image, const QRect& Rect, const TColorArray& Colors, TIndexOf IndexOf) {
    const int w = std::abs(Rect.width());
    const int h = std::abs(Rect.height());
    if (w == 0 || h == 0 || Colors.empty()) {
        Image = QImage();
        return;
    }
    Image = QImage(w, h, QImage::Format_RGB32);
    const int last = static_cast<int>(Colors.size()) - 1;
    std::vector<QRgb> rgb(Colors.size());
    for (std::size_t i = 0; i < Colors.size(); ++i) {
        rgb[i] = ToRgb(Colors[i]);
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            line[x] = rgb[static_cast<std::size_t>(std::min(IndexOf(x, y), last))];
        }
    }
}

}  // namespace

void TCvGradient::DrawHorizontal(const QRect& Rect, const TColorArray& Colors) {
    FillFromTable(FBitmap, Rect, Colors, [](int x, int) { return x; });
}

void TCvGradient::DrawVertical(const QRect& Rect, const TColorArray& Colors) {
    FillFromTable(FBitmap, Rect, Colors, [](int, int y) { return y; });
}

void TCvGradient::DrawDiagonal(const QRect& Rect, const TColorArray& Colors) {
    FillFromTable(FBitmap, Rect, Colors, [](int x, int y) { return x + y; });
}

void TCvGradient::UpdateGradient(QSize OuterSize, QSize ClientSize) {
    if (FBusy) {
        return;
    }
    const TBusyScope busy(FBusy);
    const QRect client(QPoint(0, 0), ClientSize);
    TColorArray colors;
    switch (FGradientType) {
        case gtHorizontal:
            MakeColorArray(FColorFrom, FColorTo, OuterSize.width(), colors);
            DrawHorizontal(client, colors);
            break;
        case gtVertical:
            MakeColorArray(FColorFrom, FColorTo, OuterSize.height(), colors);
            DrawVertical(client, colors);
            break;
        case gtDiagonal:
            MakeColorArray(FColorFrom, FColorTo, OuterSize.width() + OuterSize.height(), colors);
            DrawDiagonal(client, colors);
            break;
        case gtNone:
            return;
    }
    ++FRenderCount;
}

// --- TCvForm ---------------------------------------------------------------

TCvForm::TCvForm(QWidget* AOwner) : QDialog(AOwner) {}

TCvForm::~TCvForm() = default;

void TCvForm::SetColorFrom(TBVColor Value) {
    FStandardLook = false;
    if (FGradient.SetColorFrom(Value, *this)) {
        update();
    }
}

void TCvForm::SetColorTo(TBVColor Value) {
    FStandardLook = false;
    if (FGradient.SetColorTo(Value, *this)) {
        update();
    }
}

void TCvForm::SetGradientType(TCvGradientType Value) {
    FStandardLook = false;
    if (FGradient.SetGradientType(Value, *this)) {
        update();
    }
}

void TCvForm::ApplyStandardLook() {
    FStandardLook = true;
    if (FGradient.ApplyStandardLook(*this)) {
        update();
    }
}

void TCvForm::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    if (FStandardLook && Event->type() == QEvent::PaletteChange) {
        ApplyStandardLook();
    }
}

void TCvForm::paintEvent(QPaintEvent* Event) {
    if (GradientType() == gtNone) {
        QDialog::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    FGradient.Paint(painter, rect());
}

void TCvForm::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    // The image rendered at the last property change is stretched anew.
    if (GradientType() != gtNone) {
        update();
    }
}

// --- TCvGradientBackground -------------------------------------------------

TCvGradientBackground::TCvGradientBackground(QWidget* Target, const TCvGradient* Gradient)
    : QObject(Target), FTarget(Target), FGradient(Gradient) {
    Target->installEventFilter(this);
}

bool TCvGradientBackground::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FTarget && Event->type() == QEvent::Paint &&
        FGradient->GradientType() != gtNone) {
        // The paint event is being delivered, so painting on the target is
        // allowed here; the target's own painting follows on top.
        QPainter painter(FTarget);
        FGradient->Paint(painter, FTarget->rect());
    } else if (Watched == FTarget && Event->type() == QEvent::Resize) {
        FTarget->update();
    }
    return false;
}
