// The greeting shown when the player has filled every cell.
#pragma once

#include "CvForm.h"

class QLabel;
class QPushButton;

class TfrmGreetings : public TCvForm {
    Q_OBJECT

public:
    explicit TfrmGreetings(QWidget* Parent = nullptr);

    // The time the puzzle took; Helped when hints or checks were used;
    // NewBestLevel names the level when it is a new best time there.
    void SetTime(const QString& Time, bool Helped, const QString& NewBestLevel);

    // The congratulation picture drawn for the dialog (60 x 64 pixels).
    static QPixmap Picture();

    QLabel* imgCong = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblTime = nullptr;
    QPushButton* Button1 = nullptr;
};
