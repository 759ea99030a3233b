// File > Print Booklet...: the booklet's options, the generation of its
// puzzles on a worker thread behind a progress dialog that can be cancelled,
// and the output (printer, preview or PDF file). The pages themselves are
// TBVBooklet (print/Booklet.h), which the command-line tool shares.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "Booklet.h"
#include "CvPuzzleBatch.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class TBVPrompter;

// What the player chose to do with the booklet; each has its own button.
enum TBVBookletOutput : std::uint8_t { boPrint, boPreview, boPdf };

class TfmBooklet : public QDialog {
    Q_OBJECT

public:
    explicit TfmBooklet(TCvDifficulty Level, QWidget* Parent = nullptr);

    TCvBatchRequest Request() const;
    TBVBookletOptions BookletOptions() const;
    TBVBookletOutput Output() const { return FOutput; }

private:
    QPushButton* AddOutputButton(const char* Name, const QString& Caption, TBVBookletOutput Output);
    void RatingChanged();

    TBVBookletOutput FOutput = boPdf;
    QSpinBox* edtCount = nullptr;
    QComboBox* cbLevel = nullptr;
    QDoubleSpinBox* edtMinRating = nullptr;
    QDoubleSpinBox* edtMaxRating = nullptr;
    QComboBox* cbPerPage = nullptr;
    QComboBox* cbPaper = nullptr;
    QCheckBox* chkSolutions = nullptr;
};

// Generates the booklet's puzzles on a std::jthread while it shows how many
// are done. Finished puzzles come back to the user-interface thread with a
// queued call; the dialog then accepts. Cancel (or closing) asks the worker
// to stop, joins it and rejects; a failure rejects with Error() set.
class TfmBookletProgress : public QDialog {
    Q_OBJECT

public:
    TfmBookletProgress(const TCvBatchRequest& Request, QWidget* Parent = nullptr);
    ~TfmBookletProgress() override;

    // Starts the worker; call once, before the dialog runs.
    void Start();
    // The puzzles once the dialog accepted.
    std::vector<TCvBatchPuzzle> TakePuzzles() { return std::move(FPuzzles); }
    const QString& Error() const { return FError; }

    void reject() override;

private:
    void OnProgress(int Done);
    void OnFinished(std::shared_ptr<std::vector<TCvBatchPuzzle>> Puzzles, const QString& Error);
    void StopWorker();

    TCvBatchRequest FRequest;
    std::jthread FWorker;
    std::vector<TCvBatchPuzzle> FPuzzles;
    QString FError;
    bool FEnded = false;
    QLabel* lblProgress = nullptr;
    QProgressBar* pbProgress = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The whole command: options, then the file name or the print dialog (so a
// cancel there costs no generation), then the puzzles, then the output.
// False when the player cancelled a step; a failure throws with its message.
bool BVPrintBooklet(TBVPrompter& Prompter, QWidget* Parent, TCvDifficulty Level,
                    const QString& SuggestedPdf);
