// TfmMain: pause, New Puzzle at Level, Tools > Statistics, and the first
// game of a run (command line, last file, saved game, or a new puzzle).
//
// While paused the grid view is hidden, not just covered: nothing of the
// puzzle can be read, clicked or printed until the game goes on.
#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <utility>

#include "Application.h"
#include "BVEngineText.h"
#include "CvSudokuGrid.h"
#include "Main.h"
#include "Options.h"
#include "Prompter.h"
#include "Statistics.h"

namespace {

// The panel shown in place of the grid while the game is paused. Any key or
// click on it takes the game up again.
class TBVPausedPanel : public QWidget {
public:
    TBVPausedPanel(QWidget* Parent, std::function<void()> OnWake)
        : QWidget(Parent), FOnWake(std::move(OnWake)) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Pale blue with dark blue writing; on a dark palette its base with
        // its text and a highlight frame.
        const bool dark = BVIsDarkPalette(palette());
        const QColor ground = dark ? palette().color(QPalette::Base) : QColor(0xF4, 0xF6, 0xFB);
        const QColor frame = dark ? palette().color(QPalette::Highlight) : QColor(0x0A, 0x24, 0x6A);
        const QColor title = dark ? palette().color(QPalette::Text) : frame;
        const QColor note = dark ? BVMix(ground, title, 0.75) : QColor(0x40, 0x40, 0x60);
        painter.fillRect(rect(), ground);
        painter.setPen(QPen(frame, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        QFont big = font();
        big.setPixelSize(std::max(12, height() / 9));
        big.setBold(true);
        painter.setFont(big);
        const int middle = height() / 2;
        painter.setPen(title);
        painter.drawText(QRect(0, 0, width(), middle), Qt::AlignHCenter | Qt::AlignBottom,
                         TfmMain::tr("Paused"));
        QFont small = font();
        small.setPixelSize(std::max(9, height() / 28));
        painter.setFont(small);
        painter.setPen(note);
        painter.drawText(QRect(0, middle + 8, width(), height() - middle - 8),
                         Qt::AlignHCenter | Qt::AlignTop,
                         TfmMain::tr("Press any key or click here to go on."));
    }
    void mousePressEvent(QMouseEvent* Event) override {
        Event->accept();
        FOnWake();
    }
    void keyPressEvent(QKeyEvent* Event) override {
        Event->accept();
        FOnWake();
    }

private:
    std::function<void()> FOnWake;
};

}  // namespace

// --- pause -----------------------------------------------------------------

void TfmMain::CreatePausedPanel() {
    pnlPaused = new TBVPausedPanel(centralWidget(), [this] { FGame->SetPaused(false); });
    pnlPaused->setObjectName(QStringLiteral("pnlPaused"));
    pnlPaused->hide();
}

void TfmMain::PlacePausedPanel() {
    if (pnlPaused != nullptr) {
        pnlPaused->setGeometry(FGrid->geometry());
    }
}

void TfmMain::aliPauseExecute() {
    // The action has already flipped its check mark.
    FGame->SetPaused(aliPause->isChecked());
    aliPause->setChecked(FGame->Paused());
}

void TfmMain::OnPausedChanged(bool On) {
    if (!On) {
        FPausedByMinimise = false;
    }
    aliPause->setChecked(On);
    PlacePausedPanel();
    pnlPaused->setVisible(On);
    FGrid->setVisible(!On);
    (On ? static_cast<QWidget*>(pnlPaused) : FGrid)->setFocus();
    UpdateCommands();
}

// --- levels ----------------------------------------------------------------

void TfmMain::aliLevelExecute(int Level) {
    const TBVSettings before = FSettings;
    FSettings.Difficulty = Level;
    FGame->SetLevel(FSettings.GeneratorLevel());
    if (!FGame->NewPuzzle()) {
        // Cancelled at the save question (or failed): nothing changes.
        FSettings = before;
        FGame->SetLevel(FSettings.GeneratorLevel());
        aliLevel.at(static_cast<std::size_t>(FSettings.GeneratorLevel()))->setChecked(true);
        UpdateCommands();
        return;
    }
    // The Generator page of the options shows the same level from now on.
    const QString error = BVSaveSettings(FSettings);
    UpdateCommands();
    if (!error.isEmpty()) {
        BVShowError(&FPrompter, this, error);
    }
}

// --- statistics ------------------------------------------------------------

void TfmMain::aliStatisticsExecute() {
    TfmStatistics statistics(FPrompter, *FGame, this);
    FPrompter.Exec(statistics);
}

// --- status and start -------------------------------------------------------

QString TfmMain::IdleText(bool Short) const {
    // The armed number first: it says what the next click does.
    if (const QString armed = ArmedText(); !armed.isEmpty()) {
        return armed;
    }
    QStringList parts;
    if (const QString level = BVLevelName(FGame->PuzzleLevel()); !level.isEmpty()) {
        parts << (Short ? level : tr("Level: %1").arg(level));
    }
    if (!FGame->Rating().isEmpty() && !FGame->InSetup() && !FGame->Busy()) {
        // The rating's number alone ("6.7" of "6.7 · Simple Colouring").
        parts << (Short ? FGame->Rating().section(QChar(0x00B7), 0, 0).trimmed()
                        : tr("Rating %1").arg(BVEngineText(FGame->Rating())));
    }
    return parts.join(Short ? QStringLiteral(" \u00B7 ") : QStringLiteral("   "));
}

void TfmMain::ShowMessage(const QString& Text) {
    FMessage = Text;
    if (Text.isEmpty()) {
        sbMain->SetPanelText(2, IdleText(), IdleText(true));
    } else {
        sbMain->SetPanelText(2, Text);
    }
    ResizeStatusPanels();
}

void TfmMain::OnStarted() {
    ShowMessage(FMessage);
    // "Use Timer": every new puzzle shows its clock.
    if (FSettings.UseTimer && !aliShowTimer->isChecked()) {
        aliShowTimer->setChecked(true);
        ResizeStatusPanels();
        OnClockChanged();
    }
}

void TfmMain::StartFirstGame() {
    if (!FStartFile.isEmpty()) {
        const QString file = FStartFile;
        FStartFile.clear();
        if (FGame->OpenGivens(file)) {
            return;
        }
    }
    // An unfinished game in the resume file comes before reopening the last
    // file: opening would replace it, and the next auto save would lose it.
    // (Most often it is that file's game anyway, which then comes back with
    // its history, marks and clock rather than as last saved.)
    if (FSettings.AutoSave && FGame->Resume()) {
        return;
    }
    const QString last = std::exchange(FLoadOnStartFile, QString());
    if (!last.isEmpty() && QFileInfo(last).isFile() && FGame->Open(last)) {
        return;
    }
    if (!FGame->HasGivens() && !FGame->Busy()) {
        FGame->NewPuzzle();
    }
}
