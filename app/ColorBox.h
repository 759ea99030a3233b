// A drop-down list of colours, each shown with a swatch and its name.
//
// The list holds the standard, extended and system colours in their stored
// form, headed by a "Custom..." entry: choosing it asks the player for any
// colour through the prompter, and that colour then stays in the entry. A
// colour set from code that is not in the list goes into the custom entry too.
#pragma once

#include <QComboBox>

#include "CvColors.h"

class TBVPrompter;

class TBVColorBox : public QComboBox {
    Q_OBJECT

public:
    TBVColorBox(TBVPrompter& Prompter, const QString& Title, QWidget* Parent = nullptr);

    // The selected colour in its stored form.
    TBVColor Selected() const;
    void SetSelected(TBVColor Value);

    // The display name of a named colour ("Money Green" for clMoneyGreen).
    static QString DisplayName(const QString& ColorName);

signals:
    // The selected colour changed, by the player or from code.
    void SelectedChanged();

private:
    void SetCustom(TBVColor Value);
    void Activated(int Index);
    void IndexChanged(int Index);

    TBVPrompter& FPrompter;
    QString FTitle;
    int FCurrentIndex = -1;
    int FPreviousIndex = -1;  // the selection before the latest change
    bool FJustChanged = false;
};
