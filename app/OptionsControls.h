// Small controls of the options dialog.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed group of radio buttons with one selected index (-1: none).
class TBVRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TBVRadioGroup(const QString& Title, const QStringList& Items, QWidget* Parent = nullptr);

    int ItemIndex() const;
    // An index outside the items selects none.
    void SetItemIndex(int Value);
    int Count() const { return static_cast<int>(FButtons.size()); }
    QRadioButton* Button(int Index) const { return FButtons.at(static_cast<size_t>(Index)); }

signals:
    // The selection changed, by the player or from code.
    void Click();

private:
    QButtonGroup* FGroup;
    std::vector<QRadioButton*> FButtons;
};

// A group frame whose heading is a control of its own (a check box) in the
// place of a title; the frame leaves a gap where the heading overlaps it. The heading is a
// sibling, not a child, so disabling the group leaves the heading usable.
class TBVHeadedGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TBVHeadedGroupBox(QWidget* Parent = nullptr);

    // Places Heading on the top edge, Indent pixels from the left.
    void SetHeading(QWidget* Heading, int Indent = 8);
    QWidget* Heading() const { return FHeading; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceHeading();

    QWidget* FHeading = nullptr;
    int FIndent = 8;
};
