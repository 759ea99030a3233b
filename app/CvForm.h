// The gradient background shared by every window of the game.
//
// TCvGradient renders a horizontal, vertical or diagonal gradient between two
// stored colours into an off-screen image when a property really changes, and
// stretches that image over the client area on every paint. TCvForm is the
// dialog base that uses it; the main window holds one as well, so both kinds
// of window share a single implementation.
#pragma once

#include <QDialog>
#include <QImage>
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

    // Stretches the last rendered image over Rect; false with gtNone or
    // before anything was rendered.
    bool Paint(class QPainter& Painter, const QRect& Rect) const;

    const QImage& Bitmap() const { return FBitmap; }
    int RenderCount() const { return FRenderCount; }

    // Table of n + 1 colours from FromColor to ToColor with cosine easing.
    static void MakeColorArray(TBVColor FromColor, TBVColor ToColor, int Count,
                               TColorArray& Colors);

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

    // The look every window of the game takes: very light blue to light blue, diagonal.
    void ApplyStandardLook();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TCvGradient FGradient;
};
