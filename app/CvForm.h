// The gradient background shared by every window of the game.
//
// TCvGradient renders a horizontal, vertical or diagonal gradient between two
// stored colours into an off-screen image when a property really changes, and
// stretches that image over the client area on every paint. TCvForm is the
// dialog base that uses it; the main window holds one as well, so both kinds
// of window share a single implementation.
//
// The colour table is sized by the window's outer size (frame included) and
// indexed by client coordinates, so the far edges stop a little short of
// ColorTo. A resize does not render again: the image from the last property
// change is stretched, which keeps resizing cheap.
//
// For a window that is not a TCvForm (the main window paints the gradient
// behind its central widget):
//
//     FGradient.ApplyStandardLook(*centralWidget());
//     new TCvGradientBackground(centralWidget(), &FGradient);
#pragma once

#include <QDialog>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <cstdint>
#include <vector>

#include "CvColors.h"

enum TCvGradientType : std::uint8_t { gtNone, gtHorizontal, gtVertical, gtDiagonal };

using TColorArray = std::vector<TBVColor>;

class TCvGradient {
public:
    TBVColor ColorFrom() const { return FColorFrom; }
    TBVColor ColorTo() const { return FColorTo; }
    TCvGradientType GradientType() const { return FGradientType; }

    // Each returns true when the value changed and the gradient was rendered
    // anew for the given window: OuterSize is the size including the frame,
    // ClientSize the area to paint.
    bool SetColorFrom(TBVColor Value, QSize OuterSize, QSize ClientSize);
    bool SetColorTo(TBVColor Value, QSize OuterSize, QSize ClientSize);
    bool SetGradientType(TCvGradientType Value, QSize OuterSize, QSize ClientSize);

    // The same for the window of Client, painted over Client's whole area.
    bool SetColorFrom(TBVColor Value, const QWidget& Client);
    bool SetColorTo(TBVColor Value, const QWidget& Client);
    bool SetGradientType(TCvGradientType Value, const QWidget& Client);

    // The look every window of the game takes: very light blue to light blue,
    // diagonal, on a light palette; on a dark one the palette's window colour
    // running into a little of its highlight (StandardColors). Colours first,
    // type last, so it renders once. Applying it again after the palette
    // changed follows the new palette.
    static constexpr TBVColor StandardColorFrom = 0xFFF0F0;
    static constexpr TBVColor StandardColorTo = 0xFFC6C6;
    struct TColorPair {
        TBVColor From;
        TBVColor To;
    };
    static TColorPair StandardColors(const QPalette& Palette);
    // With the application's palette.
    bool ApplyStandardLook(QSize OuterSize, QSize ClientSize);
    bool ApplyStandardLook(QSize OuterSize, QSize ClientSize, const QPalette& Palette);
    // With Client's palette.
    bool ApplyStandardLook(const QWidget& Client);

    // Stretches the last rendered image over Rect; false with gtNone or
    // before anything was rendered.
    bool Paint(class QPainter& Painter, const QRect& Rect) const;

    const QImage& Bitmap() const { return FBitmap; }
    int RenderCount() const { return FRenderCount; }

    // Table of n + 1 plain colours from FromColor to ToColor with cosine
    // easing: slow at both ends, fastest in the middle. A Count of 0 or less
    // gives the single entry FromColor.
    static void MakeColorArray(TBVColor FromColor, TBVColor ToColor, int Count,
                               TColorArray& Colors);

    // Render into the image, sized to Rect: column x takes entry x, row y
    // entry y, pixel (x, y) entry x + y (clamped to the table).
    void DrawHorizontal(const QRect& Rect, const TColorArray& Colors);
    void DrawVertical(const QRect& Rect, const TColorArray& Colors);
    void DrawDiagonal(const QRect& Rect, const TColorArray& Colors);

private:
    void UpdateGradient(QSize OuterSize, QSize ClientSize);

    bool FBusy = false;
    TBVColor FColorTo = 0;
    TBVColor FColorFrom = 0;
    QImage FBitmap;
    TCvGradientType FGradientType = gtNone;
    int FRenderCount = 0;
};

// Base of the game's dialogs: a QDialog with a gradient background.
class TCvForm : public QDialog {
    Q_OBJECT

public:
    explicit TCvForm(QWidget* AOwner = nullptr);
    ~TCvForm() override;

    TBVColor ColorFrom() const { return FGradient.ColorFrom(); }
    void SetColorFrom(TBVColor Value);
    TBVColor ColorTo() const { return FGradient.ColorTo(); }
    void SetColorTo(TBVColor Value);
    TCvGradientType GradientType() const { return FGradient.GradientType(); }
    void SetGradientType(TCvGradientType Value);

    const TCvGradient& Gradient() const { return FGradient; }

    // The look every window of the game takes (TCvGradient::StandardColors);
    // it follows the palette when that changes, until a colour or the type
    // is set otherwise.
    void ApplyStandardLook();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    TCvGradient FGradient;
    bool FStandardLook = false;
};

// Paints a gradient behind everything a widget draws itself, for windows that
// cannot derive from TCvForm. It is a child of Target, so it goes with it; the
// gradient must live at least as long as Target paints (e.g. a member of
// Target's window).
class TCvGradientBackground : public QObject {
    Q_OBJECT

public:
    TCvGradientBackground(QWidget* Target, const TCvGradient* Gradient);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* FTarget;
    const TCvGradient* FGradient;
};
