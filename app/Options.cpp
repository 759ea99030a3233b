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
#include <climits>
#include <typeinfo>

#include "Application.h"
#include "ColorBox.h"
#include "CvSudokuGrid.h"
#include "OptionsControls.h"
#include "Prompter.h"
#include "SettingsStore.h"

namespace {

// Stored values and their defaults.
const QString vnAutoSave = QStringLiteral("Auto Save");
const QString vnLoadOnStart = QStringLiteral("Load On Start");
const QString vnUseTimes = QStringLiteral("Use Times");
const QString vnNumbers = QStringLiteral("Numbers");
const QString vnRecent = QStringLiteral("Recent");
const QString vnNumberColor = QStringLiteral("Number Color");
const QString vnBackgroundColor = QStringLiteral("Background Color");
const QString vnHintNumberColor = QStringLiteral("Hint Number Color");
const QString vnWrongNumberColor = QStringLiteral("Wrong Number Color");
const QString vnInitColor = QStringLiteral("Init Color");
const QString vnHintColor = QStringLiteral("Hint Color");
const QString vnDelay = QStringLiteral("Delay");
const QString vnAssistanceLevel = QStringLiteral("Assistance Level");
const QString vnAutoFill = QStringLiteral("Auto Fill");
const QString vnShowEnabled = QStringLiteral("Show Enabled");
const QString vnEnableAssistance = QStringLiteral("Enable Assistance");
const QString vnDifficulty = QStringLiteral("Difficulty");

constexpr int DefaultNumbers = 1;
constexpr TBVColor DefaultNumberColor = bvcolor::clBlack;
constexpr TBVColor DefaultBackgroundColor = bvcolor::clInactiveBorder;
constexpr TBVColor DefaultHintNumberColor = bvcolor::clRed;
constexpr TBVColor DefaultWrongNumberColor = bvcolor::clRed;
constexpr TBVColor DefaultInitColor = bvcolor::clBlue;
constexpr TBVColor DefaultHintColor = bvcolor::clGray;
constexpr int DefaultDelay = 1;
constexpr int DefaultAssistanceLevel = 3;
constexpr int DefaultDifficulty = 2;

// The delay is remembered in milliseconds; its spin box stops where that
// product still fits an int.
constexpr int MaxDelaySeconds = INT_MAX / 1000;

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

TfmOptions::TfmOptions(IBVOptionsHost& Host, TBVPrompter& Prompter, QWidget* Parent)
    : TCvForm(Parent), FHost(Host), FPrompter(Prompter), FStorage(BVOpenSettingsStore()) {
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(QStringLiteral("Brevikon Sudoku Options"));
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
    FHost.LoadRecentFiles(Storage());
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

    pnlGeneral = CreatePage(QStringLiteral("General"), "pnlGeneral");
    pnlColors = CreatePage(QStringLiteral("Colors"), "pnlColors");
    pnlAssistance = CreatePage(QStringLiteral("Assistance and Hints"), "pnlAssistance");
    pnlGenerator = CreatePage(QStringLiteral("Generator"), "pnlGenerator");
    CreateGeneralPage(pnlGeneral);
    CreateColorsPage(pnlColors);
    CreateAssistancePage(pnlAssistance);
    CreateGeneratorPage(pnlGenerator);
    connect(tvOptions, &QTreeWidget::currentItemChanged, this, &TfmOptions::tvOptionsChange);

    bvlSeparator = Named(new QFrame(this), "bvlSeparator");
    bvlSeparator->setFrameShape(QFrame::HLine);
    bvlSeparator->setFrameShadow(QFrame::Sunken);
    bvlSeparator->setGeometry(191, 352, 270, 2);

    Button3 = Named(new QPushButton(QStringLiteral("Close"), this), "Button3");
    Button3->setGeometry(224, 360, 75, 25);
    Button3->setDefault(true);
    btnApply = Named(new QPushButton(QStringLiteral("Apply"), this), "btnApply");
    btnApply->setGeometry(305, 360, 75, 25);
    btnApply->setAutoDefault(false);
    btnCancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
    btnCancel->setGeometry(386, 360, 75, 25);
    btnCancel->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, &TfmOptions::Button3Click);
    connect(btnApply, &QPushButton::clicked, this, &TfmOptions::btnApplyClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfmOptions::btnCancelClick);

    setTabOrder(tvOptions, Button3);
    setTabOrder(Button3, btnApply);
    setTabOrder(btnApply, btnCancel);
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
    chkAutoSave = Named(new QCheckBox(QStringLiteral("Auto &Save"), gbGeneral), "chkAutoSave");
    Place(chkAutoSave, 14, 14, 240);
    chkLoadOnStart = Named(new QCheckBox(QStringLiteral("Load Last Puzzle On Start"), gbGeneral),
                           "chkLoadOnStart");
    Place(chkLoadOnStart, 14, 40, 240);
    chkUseTimer = Named(new QCheckBox(QStringLiteral("Use Timer"), gbGeneral), "chkUseTimer");
    Place(chkUseTimer, 14, 66, 240);
    lblRecent = Named(new QLabel(QStringLiteral("Recent Files"), gbGeneral), "lblRecent");
    edtRecent = Named(new QSpinBox(gbGeneral), "edtRecent");
    edtRecent->setRange(0, BVMaxRecentFiles);
    Place(edtRecent, 120, 100, 60);
    Place(lblRecent, 16, 100, 100, edtRecent->height());
    lblRecent->setBuddy(edtRecent);

    rgNumbers = Named(new TBVRadioGroup(QStringLiteral(" Numbers "),
                                        {QStringLiteral("Popup"), QStringLiteral("Toolbar")}, Page),
                      "rgNumbers");
    rgNumbers->setGeometry(0, 152, 265, 84);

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
    add(lblNumberColor, "lblNumberColor", clcbNumberColor, "clcbNumberColor",
        QStringLiteral("Number Color"));
    add(lblInitColor, "lblInitColor", clcbInitColor, "clcbInitColor",
        QStringLiteral("Setup Color"));
    add(lblHintNumberColor, "lblHintNumberColor", clcbHintNumberColor, "clcbHintNumberColor",
        QStringLiteral("Revealed Number"));
    add(lblWrongNumberColor, "lblWrongNumberColor", clcbWrongNumberColor, "clcbWrongNumberColor",
        QStringLiteral("Wrong Number"));
    add(lblBackgroundColor, "lblBackgroundColor", clcbBackgroundColor, "clcbBackgroundColor",
        QStringLiteral("Backgroud Color"));
    add(lblHintColor, "lblHintColor", clcbHintColor, "clcbHintColor", QStringLiteral("Hint Color"));
    layout->setRowStretch(row, 1);
}

void TfmOptions::CreateAssistancePage(QWidget* Page) {
    chkEnableAssistance =
        Named(new QCheckBox(QStringLiteral("Enable Assitance"), Page), "chkEnableAssistance");
    gbAssistance = Named(new TBVHeadedGroupBox(Page), "gbAssistance");
    gbAssistance->setGeometry(0, 12, 265, 128);
    gbAssistance->SetHeading(chkEnableAssistance);
    chkAutoFill =
        Named(new QCheckBox(QStringLiteral("&Fill Last Number"), gbAssistance), "chkAutoFill");
    Place(chkAutoFill, 14, 22, 240);
    chkShowEnabled =
        Named(new QCheckBox(QStringLiteral("Show Only &Enabled"), gbAssistance), "chkShowEnabled");
    Place(chkShowEnabled, 14, 48, 240);
    cbAssistanceLevel = Named(new QComboBox(gbAssistance), "cbAssistanceLevel");
    cbAssistanceLevel->addItems({QStringLiteral("Beginner"), QStringLiteral("Student"),
                                 QStringLiteral("Master"), QStringLiteral("Expert"),
                                 QStringLiteral("Genius")});
    Place(cbAssistanceLevel, 70, 84, 130);
    // The label lies on the group without belonging to it, so it keeps its
    // look while the group is disabled.
    lblLevel = Named(new QLabel(QStringLiteral("Level"), Page), "lblLevel");
    Place(lblLevel, gbAssistance->x() + 16, gbAssistance->y() + cbAssistanceLevel->y(), 50,
          cbAssistanceLevel->height());
    lblLevel->setBuddy(cbAssistanceLevel);

    chkEnableSolution =
        Named(new QCheckBox(QStringLiteral("Enable Solution"), Page), "chkEnableSolution");
    gbSolution = Named(new TBVHeadedGroupBox(Page), "gbSolution");
    gbSolution->setGeometry(0, 164, 265, 64);
    gbSolution->SetHeading(chkEnableSolution);
    lblDelay = Named(new QLabel(QStringLiteral("&Delay (seconds)"), gbSolution), "lblDelay");
    edtDelay = Named(new QSpinBox(gbSolution), "edtDelay");
    edtDelay->setRange(0, MaxDelaySeconds);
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
    rgDifficulty = Named(new TBVRadioGroup(QStringLiteral(" Level "),
                                           {QStringLiteral("Very Ea&sy"), QStringLiteral("&Easy"),
                                            QStringLiteral("&Medium"), QStringLiteral("&Hard")},
                                           Page),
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

int TfmOptions::Execute() {
    return FPrompter.Exec(*this);
}

void TfmOptions::LoadSettings() {
    const QSettings& store = *FStorage;
    chkAutoSave->setChecked(BVReadBool(store, vnAutoSave, true));
    chkLoadOnStart->setChecked(BVReadLoadOnStart(store));
    chkUseTimer->setChecked(BVReadBool(store, vnUseTimes, true));
    rgNumbers->SetItemIndex(IndexOrDefault(BVReadInteger(store, vnNumbers, DefaultNumbers),
                                           rgNumbers->Count(), DefaultNumbers));
    edtRecent->setValue(BVReadRecentLimit(store));
    clcbNumberColor->SetSelected(BVReadColor(store, vnNumberColor, DefaultNumberColor));
    clcbBackgroundColor->SetSelected(BVReadColor(store, vnBackgroundColor, DefaultBackgroundColor));
    clcbHintNumberColor->SetSelected(BVReadColor(store, vnHintNumberColor, DefaultHintNumberColor));
    clcbWrongNumberColor->SetSelected(
        BVReadColor(store, vnWrongNumberColor, DefaultWrongNumberColor));
    clcbInitColor->SetSelected(BVReadColor(store, vnInitColor, DefaultInitColor));
    clcbHintColor->SetSelected(BVReadColor(store, vnHintColor, DefaultHintColor));
    edtDelay->setValue(BVReadInteger(store, vnDelay, DefaultDelay));
    cbAssistanceLevel->setCurrentIndex(
        IndexOrDefault(BVReadInteger(store, vnAssistanceLevel, DefaultAssistanceLevel),
                       cbAssistanceLevel->count(), DefaultAssistanceLevel));
    chkAutoFill->setChecked(BVReadBool(store, vnAutoFill, false));
    chkShowEnabled->setChecked(BVReadBool(store, vnShowEnabled, false));
    chkEnableAssistance->setChecked(BVReadBool(store, vnEnableAssistance, false));
    rgDifficulty->SetItemIndex(IndexOrDefault(BVReadInteger(store, vnDifficulty, DefaultDifficulty),
                                              rgDifficulty->Count(), DefaultDifficulty));
    // Also when the tick did not change, so the group matches it from the start.
    chkEnableAssistanceClick();
    UpdateButtons();
}

void TfmOptions::RememberSettings() {
    TSettings& r = FRemembered;
    r.AutoSave = chkAutoSave->isChecked();
    r.LoadOnStart = chkLoadOnStart->isChecked();
    r.UseTimer = chkUseTimer->isChecked();
    r.NumbersInput = rgNumbers->ItemIndex() == 0 ? niPopup : niToolbar;
    r.NumberColor = clcbNumberColor->Selected();
    r.HintNumberColor = clcbHintNumberColor->Selected();
    r.WrongNumberColor = clcbWrongNumberColor->Selected();
    r.BackgroundColor = clcbBackgroundColor->Selected();
    r.InitColor = clcbInitColor->Selected();
    r.HintColor = clcbHintColor->Selected();
    r.EnableAssistance = chkEnableAssistance->isChecked();
    r.FillLast = chkAutoFill->isChecked();
    r.ShowEnabled = chkShowEnabled->isChecked();
    r.DelayMs = edtDelay->value() * 1000;
    r.AssistanceLevel = static_cast<TCvDifficulty>(IndexOrDefault(
        cbAssistanceLevel->currentIndex(), cbAssistanceLevel->count(), DefaultAssistanceLevel));
    r.Difficulty = static_cast<TCvDifficulty>(
        IndexOrDefault(rgDifficulty->ItemIndex(), rgDifficulty->Count(), DefaultDifficulty));
}

void TfmOptions::WriteSettings(QSettings& Store) const {
    BVWriteBool(Store, vnAutoSave, chkAutoSave->isChecked());
    BVWriteBool(Store, vnLoadOnStart, chkLoadOnStart->isChecked());
    BVWriteBool(Store, vnUseTimes, chkUseTimer->isChecked());
    BVWriteInteger(Store, vnNumbers, rgNumbers->ItemIndex());
    BVWriteInteger(Store, vnRecent, edtRecent->value());
    BVWriteColor(Store, vnNumberColor, clcbNumberColor->Selected());
    BVWriteColor(Store, vnHintNumberColor, clcbHintNumberColor->Selected());
    BVWriteColor(Store, vnWrongNumberColor, clcbWrongNumberColor->Selected());
    BVWriteColor(Store, vnBackgroundColor, clcbBackgroundColor->Selected());
    BVWriteColor(Store, vnInitColor, clcbInitColor->Selected());
    BVWriteColor(Store, vnHintColor, clcbHintColor->Selected());
    BVWriteBool(Store, vnEnableAssistance, chkEnableAssistance->isChecked());
    BVWriteBool(Store, vnAutoFill, chkAutoFill->isChecked());
    BVWriteBool(Store, vnShowEnabled, chkShowEnabled->isChecked());
    BVWriteInteger(Store, vnDelay, edtDelay->value());
    BVWriteInteger(Store, vnAssistanceLevel, cbAssistanceLevel->currentIndex());
    BVWriteInteger(Store, vnDifficulty, rgDifficulty->ItemIndex());
}

bool TfmOptions::SaveSettings() {
    const QString error = BVWriteSettings([this](QSettings& Store) { WriteSettings(Store); });
    if (!error.isEmpty()) {
        BVShowError(&FPrompter, this, error);
        return false;
    }
    return true;
}

void TfmOptions::ApplySettings() {
    TCvSudokuGrid& grid = FHost.Grid();
    grid.SetBackgroundColor(BackgroundColor());
    grid.SetNumberColor(NumberColor());
    grid.SetHintNumberColor(HintNumberColor());
    grid.SetWrongNumberColor(WrongNumberColor());
    grid.SetInitColor(InitColor());
    grid.SetHintColor(HintColor());
    TCvSudoku& sudoku = grid.Sudoku();
    sudoku.SetEnableAssistance(FRemembered.EnableAssistance);
    sudoku.SetEnableFillLast(AutoFillLast());
    sudoku.SetAssistanceLevel(AssistanceLevel());
    sudoku.SetDifficultyLevel(Difficulty());
    FHost.SetNumberInput(NumbersInput());
    FHost.UpdateNumberToolbar();
    grid.update();
}

void TfmOptions::UpdateButtons() {
    const TSettings& r = FRemembered;
    const bool changed =
        chkAutoSave->isChecked() != r.AutoSave || chkLoadOnStart->isChecked() != r.LoadOnStart ||
        chkUseTimer->isChecked() != r.UseTimer ||
        rgNumbers->ItemIndex() != static_cast<int>(r.NumbersInput) ||
        clcbNumberColor->Selected() != r.NumberColor ||
        clcbHintNumberColor->Selected() != r.HintNumberColor ||
        clcbWrongNumberColor->Selected() != r.WrongNumberColor ||
        clcbBackgroundColor->Selected() != r.BackgroundColor ||
        clcbInitColor->Selected() != r.InitColor || clcbHintColor->Selected() != r.HintColor ||
        chkEnableAssistance->isChecked() != r.EnableAssistance ||
        chkAutoFill->isChecked() != r.FillLast || chkShowEnabled->isChecked() != r.ShowEnabled ||
        edtDelay->value() * 1000 != r.DelayMs ||
        cbAssistanceLevel->currentIndex() != static_cast<int>(r.AssistanceLevel) ||
        rgDifficulty->ItemIndex() != static_cast<int>(r.Difficulty);
    btnApply->setEnabled(changed);
    btnCancel->setEnabled(btnApply->isEnabled());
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
        ApplySettings();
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
