// Placeholder: properties only; rendering follows.
#include "CvForm.h"

#include <QPaintEvent>
#include <QPainter>

bool TCvGradient::SetColorFrom(TBVColor Value, QSize, QSize) {
    if (Value == FColorFrom) return false;
    FColorFrom = Value;
    return true;
}
bool TCvGradient::SetColorTo(TBVColor Value, QSize, QSize) {
    if (Value == FColorTo) return false;
    FColorTo = Value;
    return true;
}
bool TCvGradient::SetGradientType(TCvGradientType Value, QSize, QSize) {
    if (Value == FGradientType) return false;
    FGradientType = Value;
    return true;
}
bool TCvGradient::Paint(QPainter&, const QRect&) const { return false; }
void TCvGradient::MakeColorArray(TBVColor, TBVColor, int, TColorArray&) {}
void TCvGradient::UpdateGradient(QSize, QSize) {}

TCvForm::TCvForm(QWidget* AOwner) : QDialog(AOwner) {}
TCvForm::~TCvForm() = default;
void TCvForm::SetColorFrom(TBVColor Value) { FGradient.SetColorFrom(Value, frameSize(), size()); }
void TCvForm::SetColorTo(TBVColor Value) { FGradient.SetColorTo(Value, frameSize(), size()); }
void TCvForm::SetGradientType(TCvGradientType Value) {
    FGradient.SetGradientType(Value, frameSize(), size());
}
void TCvForm::ApplyStandardLook() {
    SetColorFrom(0xFFF0F0);
    SetColorTo(0xFFC6C6);
    SetGradientType(gtDiagonal);
}
void TCvForm::paintEvent(QPaintEvent* Event) { QDialog::paintEvent(Event); }
