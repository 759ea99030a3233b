#include "Options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <typeinfo>

#include "Application.h"
#include "ColorBox.h"
#include "OptionsControls.h"
#include "Prompter.h"

namespace {

// An index that its control does not offer gives the default.
int IndexOrDefault(int Index, int Count, int Default) {
    return Index >= 0 && Index < Count ? Index : Default;
}

template <class W>
W* Named(W* Widget, const char* Name) {
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

void Place(QWidget* Widget, int X, int Y, int Width = -1, int Height = -1) {
    const QSize hint = Widget->sizeHint();
    Widget->setGeometry(X, Y, Width < 0 ? hint.width() : Width,
                        Height < 0 ? hint.height() : Height);
}

}  // namespace

TfmOptions::TfmOptions(TBVPrompter& Prompter, QWidget* Parent)
    : TCvForm(Parent), FPrompter(Prompter) {
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(tr("Brevikon Sudoku Options"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    setFont(font);
    setFixedSize(471, 395);
    CreateControls();
    // "Enable Solution" is not stored: the delay group starts closed at every start.
    chkEnableSolutionClick();

    ApplyStandardLook();
    // General shows first.
    for (const auto& [name, panel] : FPages) {
        panel->setVisible(panel == pnlGeneral);
    }
    tvOptions->setCurrentItem(tvOptions->topLevelItem(0));

    LoadSettings();
    RememberSettings();
    UpdateButtons();
}

TfmOptions::~TfmOptions() = default;

void TfmOptions::CreateControls() {
    tvOptions = Named(new QTreeWidget(this), "tvOptions");
    tvOptions->setGeometry(8, 16, 177, 321);
    tvOptions->setHeaderHidden(true);
    tvOptions->setRootIsDecorated(false);
    tvOptions->setIndentation(4);
    tvOptions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvOptions->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvOptions->setMouseTracking(true);
    tvOptions->setAttribute(Qt::WA_Hover);
    // The selected page stays marked while another control has the focus.
    QPalette palette = tvOptions->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    tvOptions->setPalette(palette);
    // The selection looks the same with and without the focus, so the focus
    // shows as a frame of its own.
    tvOptions->setStyleSheet(
        QStringLiteral("QTreeWidget#tvOptions:focus { border: 2px solid palette(highlight); }"));

    pnlGeneral = CreatePage(tr("General"), "pnlGeneral");
    pnlColors = CreatePage(tr("Colors"), "pnlColors");
    pnlAssistance = CreatePage(tr("Assistance and Hints"), "pnlAssistance");
    pnlGenerator = CreatePage(tr("Generator"), "pnlGenerator");
    CreateGeneralPage(pnlGeneral);
    CreateColorsPage(pnlColors);
    CreateAssistancePage(pnlAssistance);
    CreateGeneratorPage(pnlGenerator);
    connect(tvOptions, &QTreeWidget::currentItemChanged, this, &TfmOptions::tvOptionsChange);

    bvlSeparator = Named(new QFrame(this), "bvlSeparator");
    bvlSeparator->setFrameShape(QFrame::HLine);
    bvlSeparator->setFrameShadow(QFrame::Sunken);
    bvlSeparator->setGeometry(191, 352, 270, 2);

    Button3 = Named(new QPushButton(tr("Close"), this), "Button3");
    Button3->setGeometry(224, 360, 75, 25);
    Button3->setDefault(true);
    btnApply = Named(new QPushButton(tr("Apply"), this), "btnApply");
    btnApply->setGeometry(305, 360, 75, 25);
    btnApply->setAutoDefault(false);
    btnCancel = Named(new QPushButton(tr("Cancel"), this), "btnCancel");
    btnCancel->setGeometry(386, 360, 75, 25);
    btnCancel->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, &TfmOptions::Button3Click);
    connect(btnApply, &QPushButton::clicked, this, &TfmOptions::btnApplyClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfmOptions::btnCancelClick);

    // Tab follows creation order: the page list, the controls of the page
    // shown (hidden pages drop out of the chain), then Close, Apply, Cancel.
}

QWidget* TfmOptions::CreatePage(const QString& Name, const QString& ObjectName) {
    auto* page = new QWidget(this);
    page->setObjectName(ObjectName);
    page->setAccessibleName(Name);
    page->setGeometry(191, 8, 265, 337);
    page->hide();
    tvOptions->addTopLevelItem(new QTreeWidgetItem(QStringList(Name)));
    FPages.emplace_back(Name, page);
    return page;
}

void TfmOptions::CreateGeneralPage(QWidget* Page) {
    gbGeneral = Named(new QGroupBox(Page), "gbGeneral");
    gbGeneral->setGeometry(0, 0, 265, 140);
    chkAutoSave = Named(new QCheckBox(tr("Auto &Save"), gbGeneral), "chkAutoSave");
    Place(chkAutoSave, 14, 14, 240);
    chkLoadOnStart =
        Named(new QCheckBox(tr("Load Last Puzzle On Start"), gbGeneral), "chkLoadOnStart");
    Place(chkLoadOnStart, 14, 40, 240);
    chkUseTimer = Named(new QCheckBox(tr("Use Timer"), gbGeneral), "chkUseTimer");
    Place(chkUseTimer, 14, 66, 240);
    lblRecent = Named(new QLabel(tr("Recent Files"), gbGeneral), "lblRecent");
    edtRecent = Named(new QSpinBox(gbGeneral), "edtRecent");
    edtRecent->setRange(0, BVMaxRecentFiles);
    Place(edtRecent, 120, 100, 60);
    Place(lblRecent, 16, 100, 100, edtRecent->height());
    lblRecent->setBuddy(edtRecent);

    rgNumbers = Named(
        new TBVRadioGroup(tr(" Numbers "), {tr("Popup"), tr("Toolbar"), tr("Number pad")}, Page),
        "rgNumbers");
    rgNumbers->setGeometry(0, 152, 265, 110);

    for (QCheckBox* box : {chkAutoSave, chkLoadOnStart, chkUseTimer}) {
        connect(box, &QCheckBox::toggled, this, &TfmOptions::DataChanged);
    }
    connect(rgNumbers, &TBVRadioGroup::Click, this, &TfmOptions::rgNumbersClick);
}

void TfmOptions::CreateColorsPage(QWidget* Page) {
    auto* layout = new QGridLayout(Page);
    layout->setContentsMargins(8, 8, 4, 8);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(14);
    layout->setColumnStretch(1, 1);
    int row = 0;
    auto add = [&](QLabel*& Label, const char* LabelName, TBVColorBox*& Box, const char* BoxName,
                   const QString& Caption) {
        Label = Named(new QLabel(Caption, Page), LabelName);
        Box = Named(new TBVColorBox(FPrompter, Caption, Page), BoxName);
        Label->setBuddy(Box);
        layout->addWidget(Label, row, 0);
        layout->addWidget(Box, row, 1);
        connect(Box, &TBVColorBox::SelectedChanged, this, &TfmOptions::DataChanged);
        ++row;
    };
    add(lblNumberColor, "lblNumberColor", clcbNumberColor, "clcbNumberColor", tr("Number Color"));
    add(lblInitColor, "lblInitColor", clcbInitColor, "clcbInitColor", tr("Setup Color"));
    add(lblHintNumberColor, "lblHintNumberColor", clcbHintNumberColor, "clcbHintNumberColor",
        tr("Revealed Number"));
    add(lblWrongNumberColor, "lblWrongNumberColor", clcbWrongNumberColor, "clcbWrongNumberColor",
        tr("Wrong Number"));
    add(lblBackgroundColor, "lblBackgroundColor", clcbBackgroundColor, "clcbBackgroundColor",
        tr("Background Color"));
    add(lblHintColor, "lblHintColor", clcbHintColor, "clcbHintColor", tr("Hint Color"));
    layout->setRowStretch(row, 1);
}

void TfmOptions::CreateAssistancePage(QWidget* Page) {
    chkEnableAssistance =
        Named(new QCheckBox(tr("Enable Assistance"), Page), "chkEnableAssistance");
    gbAssistance = Named(new TBVHeadedGroupBox(Page), "gbAssistance");
    gbAssistance->setGeometry(0, 12, 265, 128);
    gbAssistance->SetHeading(chkEnableAssistance);
    chkAutoFill = Named(new QCheckBox(tr("&Fill Last Number"), gbAssistance), "chkAutoFill");
    Place(chkAutoFill, 14, 22, 240);
    chkShowEnabled = Named(new QCheckBox(tr("Show Only &Enabled"), gbAssistance), "chkShowEnabled");
    Place(chkShowEnabled, 14, 48, 240);
    cbAssistanceLevel = Named(new QComboBox(gbAssistance), "cbAssistanceLevel");
    cbAssistanceLevel->addItems(
        {tr("Beginner"), tr("Student"), tr("Master"), tr("Expert"), tr("Genius")});
    Place(cbAssistanceLevel, 70, 84, 130);
    // The label lies on the group without belonging to it, so it keeps its
    // look while the group is disabled.
    lblLevel = Named(new QLabel(tr("Level"), Page), "lblLevel");
    Place(lblLevel, gbAssistance->x() + 16, gbAssistance->y() + cbAssistanceLevel->y(), 50,
          cbAssistanceLevel->height());
    lblLevel->setBuddy(cbAssistanceLevel);

    chkEnableSolution = Named(new QCheckBox(tr("Enable Solution"), Page), "chkEnableSolution");
    gbSolution = Named(new TBVHeadedGroupBox(Page), "gbSolution");
    gbSolution->setGeometry(0, 164, 265, 64);
    gbSolution->SetHeading(chkEnableSolution);
    lblDelay = Named(new QLabel(tr("&Delay (seconds)"), gbSolution), "lblDelay");
    edtDelay = Named(new QSpinBox(gbSolution), "edtDelay");
    edtDelay->setRange(0, BVMaxDelaySeconds);
    Place(edtDelay, 130, 24, 70);
    Place(lblDelay, 16, 24, 110, edtDelay->height());
    lblDelay->setBuddy(edtDelay);

    for (QCheckBox* box : {chkAutoFill, chkShowEnabled}) {
        connect(box, &QCheckBox::toggled, this, &TfmOptions::DataChanged);
    }
    connect(cbAssistanceLevel, &QComboBox::currentIndexChanged, this, &TfmOptions::DataChanged);
    connect(chkEnableAssistance, &QCheckBox::toggled, this, &TfmOptions::chkEnableAssistanceClick);
    connect(chkEnableSolution, &QCheckBox::toggled, this, &TfmOptions::chkEnableSolutionClick);
}

void TfmOptions::CreateGeneratorPage(QWidget* Page) {
    rgDifficulty = Named(
        new TBVRadioGroup(
            tr(" Level "),
            {tr("Very Ea&sy"), tr("&Easy"), tr("&Medium"), tr("&Hard"), tr("Ve&ry Hard")}, Page),
        "rgDifficulty");
    rgDifficulty->setGeometry(0, 0, 265, 136);
    connect(rgDifficulty, &TBVRadioGroup::Click, this, &TfmOptions::DataChanged);
}

bool TfmOptions::EnableAssistance() const {
    return chkEnableAssistance->isChecked();
}

int TfmOptions::RecentMaxCount() const {
    return edtRecent->value();
}

int TfmOptions::Execute(const TBVSettings& Current) {
    if (Current != FRemembered) {
        SetSettings(Current);
    }
    return FPrompter.Exec(*this);
}

void TfmOptions::SetSettings(const TBVSettings& Value) {
    ShowSettings(Value);
    RememberSettings();
    UpdateButtons();
}

void TfmOptions::ShowSettings(const TBVSettings& Value) {
    FShown = Value;
    chkAutoSave->setChecked(Value.AutoSave);
    chkLoadOnStart->setChecked(Value.LoadOnStart);
    chkUseTimer->setChecked(Value.UseTimer);
    rgNumbers->SetItemIndex(Value.Numbers);
    edtRecent->setValue(Value.Recent);
    clcbNumberColor->SetSelected(Value.NumberColor);
    clcbBackgroundColor->SetSelected(Value.BackgroundColor);
    clcbHintNumberColor->SetSelected(Value.HintNumberColor);
    clcbWrongNumberColor->SetSelected(Value.WrongNumberColor);
    clcbInitColor->SetSelected(Value.InitColor);
    clcbHintColor->SetSelected(Value.HintColor);
    edtDelay->setValue(Value.Delay);
    cbAssistanceLevel->setCurrentIndex(Value.AssistanceLevel);
    chkAutoFill->setChecked(Value.AutoFill);
    chkShowEnabled->setChecked(Value.ShowEnabled);
    chkEnableAssistance->setChecked(Value.EnableAssistance);
    rgDifficulty->SetItemIndex(Value.Difficulty);
    // Also when the tick did not change, so the group matches it from the start.
    chkEnableAssistanceClick();
}

TBVSettings TfmOptions::ControlSettings() const {
    // A control with nothing selected (only an index set from code can do
    // that) counts as its default, as a stored value out of range does.
    const TBVSettings defaults;
    TBVSettings s = FShown;
    s.AutoSave = chkAutoSave->isChecked();
    s.LoadOnStart = chkLoadOnStart->isChecked();
    s.UseTimer = chkUseTimer->isChecked();
    s.Numbers = IndexOrDefault(rgNumbers->ItemIndex(), rgNumbers->Count(), defaults.Numbers);
    s.Recent = edtRecent->value();
    s.NumberColor = clcbNumberColor->Selected();
    s.BackgroundColor = clcbBackgroundColor->Selected();
    s.HintNumberColor = clcbHintNumberColor->Selected();
    s.WrongNumberColor = clcbWrongNumberColor->Selected();
    s.InitColor = clcbInitColor->Selected();
    s.HintColor = clcbHintColor->Selected();
    s.Delay = edtDelay->value();
    s.AssistanceLevel = IndexOrDefault(cbAssistanceLevel->currentIndex(),
                                       cbAssistanceLevel->count(), defaults.AssistanceLevel);
    s.AutoFill = chkAutoFill->isChecked();
    s.ShowEnabled = chkShowEnabled->isChecked();
    s.EnableAssistance = chkEnableAssistance->isChecked();
    s.Difficulty =
        IndexOrDefault(rgDifficulty->ItemIndex(), rgDifficulty->Count(), defaults.Difficulty);
    return s;
}

void TfmOptions::LoadSettings() {
    ShowSettings(BVLoadSettings());
    UpdateButtons();
}

void TfmOptions::RememberSettings() {
    FRemembered = ControlSettings();
}

bool TfmOptions::SaveSettings() {
    const QString error = BVSaveSettings(ControlSettings());
    if (!error.isEmpty()) {
        BVShowError(&FPrompter, this, error);
        return false;
    }
    return true;
}

void TfmOptions::UpdateButtons() {
    btnApply->setEnabled(ControlSettings().DiffersForApply(FRemembered));
    // Cancel always closes, dropping what was not applied.
    btnCancel->setEnabled(true);
}

void TfmOptions::EnableGroupControls(bool Enabled, QWidget* GroupBox) {
    if (GroupBox == nullptr) {
        return;
    }
    for (QObject* child : GroupBox->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Plain labels keep their state; a label class of its own does not.
        if (widget == nullptr || typeid(*widget) == typeid(QLabel)) {
            continue;
        }
        widget->setEnabled(Enabled);
    }
}

void TfmOptions::tvOptionsChange() {
    const QTreeWidgetItem* node = tvOptions->currentItem();
    const QString text = node != nullptr ? node->text(0) : QString();
    for (const auto& [name, panel] : FPages) {
        panel->setVisible(name == text);
    }
}

void TfmOptions::btnApplyClick() {
    BVGuarded(&FPrompter, this, [this] {
        // A store that cannot be written is reported; the choice still holds
        // for this run, and Close tries to store it again.
        SaveSettings();
        RememberSettings();
        // A copy: a receiver may set the dialog's settings while others wait.
        const TBVSettings applied = FRemembered;
        emit Applied(applied);
        UpdateButtons();
    });
}

void TfmOptions::Button3Click() {
    btnApplyClick();
    accept();
}

void TfmOptions::btnCancelClick() {
    BVGuarded(&FPrompter, this, [this] {
        LoadSettings();
        RememberSettings();
        UpdateButtons();
    });
    reject();
}

void TfmOptions::DataChanged() {
    UpdateButtons();
}

void TfmOptions::rgNumbersClick() {
    UpdateButtons();
}

void TfmOptions::chkEnableAssistanceClick() {
    const bool enabled = chkEnableAssistance->isChecked();
    gbAssistance->setEnabled(enabled);
    cbAssistanceLevel->setEnabled(enabled);
    EnableGroupControls(enabled, gbAssistance);
    UpdateButtons();
}

void TfmOptions::chkEnableSolutionClick() {
    gbSolution->setEnabled(chkEnableSolution->isChecked());
    UpdateButtons();
}

void TfmOptions::showEvent(QShowEvent* Event) {
    TCvForm::showEvent(Event);
    UpdateButtons();
}
