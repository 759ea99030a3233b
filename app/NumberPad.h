// The number pad: large buttons 1 to 9, a marks switch and Clear, shown
// beside the selected cell in number-pad input mode. Big enough to hit with
// a mouse or a finger; it only reports the choice, the window makes the move.
#pragma once

#include <QFrame>
#include <array>

class QToolButton;

class TBVNumberPad : public QFrame {
    Q_OBJECT

public:
    explicit TBVNumberPad(QWidget* Parent = nullptr);

    // Opens the pad with its top-left corner near Where (global), kept on
    // the screen; Disabled numbers (a bit per number, bit 1 for 1) are off.
    void Open(const QPoint& Where, unsigned Disabled);
    bool Marks() const;
    QToolButton* NumberButton(int N) const { return FNumbers.at(static_cast<std::size_t>(N - 1)); }
    QToolButton* MarksButton() const { return FMarks; }
    QToolButton* ClearButton() const { return FClear; }

signals:
    // A number was chosen: as the cell's number, or (Mark) as a mark to toggle.
    void NumberChosen(int Number, bool Mark);
    void ClearChosen();

private:
    std::array<QToolButton*, 9> FNumbers{};
    QToolButton* FMarks = nullptr;
    QToolButton* FClear = nullptr;
};
