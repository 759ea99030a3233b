#include "BookletDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "BVEngineText.h"
#include "Prompter.h"

namespace {

constexpr int PerPageChoices[] = {1, 2, 4, 6};

int Tenths(const QDoubleSpinBox* Box) {
    return static_cast<int>(std::lround(Box->value() * 10.0));
}

template <class T>
T* Named(T* Widget, const char* Name) {
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

}  // namespace

// --- options ----------------------------------------------------------------

TfmBooklet::TfmBooklet(TCvDifficulty Level, QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("fmBooklet"));
    setWindowTitle(tr("Print Booklet"));

    edtCount = Named(new QSpinBox(this), "edtCount");
    edtCount->setRange(1, TBVBooklet::MaxPuzzles);
    edtCount->setValue(12);

    cbLevel = Named(new QComboBox(this), "cbLevel");
    for (int level = dlVeryEasy; level <= dlVeryHard; ++level) {
        cbLevel->addItem(BVLevelName(level));
    }
    cbLevel->setCurrentIndex(Level);

    // The rating scale of the step-by-step help, 1.0 (Full House) to 10.0.
    const auto rating = [this](const char* Name, double Value) {
        auto* box = Named(new QDoubleSpinBox(this), Name);
        box->setRange(0.0, CvTechniqueRating(tqBeyond) / 10.0);
        box->setDecimals(1);
        box->setSingleStep(0.1);
        box->setValue(Value);
        connect(box, &QDoubleSpinBox::valueChanged, this, &TfmBooklet::RatingChanged);
        return box;
    };
    edtMinRating = rating("edtMinRating", 0.0);
    edtMaxRating = rating("edtMaxRating", CvTechniqueRating(tqBeyond) / 10.0);

    cbPerPage = Named(new QComboBox(this), "cbPerPage");
    for (int perPage : PerPageChoices) {
        cbPerPage->addItem(QString::number(perPage), perPage);
    }
    cbPerPage->setCurrentIndex(cbPerPage->findData(4));

    cbPaper = Named(new QComboBox(this), "cbPaper");
    cbPaper->addItem(QStringLiteral("A4"), bpA4);
    cbPaper->addItem(tr("Letter"), bpLetter);
    // The paper the desktop's region uses; the player can change it.
    cbPaper->setCurrentIndex(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? 1 : 0);

    chkSolutions = Named(new QCheckBox(tr("Solution pages at the end"), this), "chkSolutions");
    chkSolutions->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Puzzles:"), edtCount);
    form->addRow(tr("&Level:"), cbLevel);
    form->addRow(tr("Lo&west rating:"), edtMinRating);
    form->addRow(tr("&Highest rating:"), edtMaxRating);
    form->addRow(tr("Puzzles per pa&ge:"), cbPerPage);
    form->addRow(tr("Pape&r:"), cbPaper);
    form->addRow(QString(), chkSolutions);

    auto* buttons = Named(new QDialogButtonBox(this), "bbBooklet");
    buttons->addButton(AddOutputButton("btnPrint", tr("Print..."), boPrint),
                       QDialogButtonBox::AcceptRole);
    buttons->addButton(AddOutputButton("btnPreview", tr("Preview..."), boPreview),
                       QDialogButtonBox::AcceptRole);
    QPushButton* pdf = AddOutputButton("btnPdf", tr("Save PDF..."), boPdf);
    buttons->addButton(pdf, QDialogButtonBox::AcceptRole);
    pdf->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QPushButton* TfmBooklet::AddOutputButton(const char* Name, const QString& Caption,
                                         TBVBookletOutput Output) {
    auto* button = Named(new QPushButton(Caption, this), Name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, Output] {
        FOutput = Output;
        accept();
    });
    return button;
}

// The range stays a range: moving one end past the other takes it along.
void TfmBooklet::RatingChanged() {
    if (edtMinRating->value() > edtMaxRating->value()) {
        if (sender() == edtMinRating) {
            edtMaxRating->setValue(edtMinRating->value());
        } else {
            edtMinRating->setValue(edtMaxRating->value());
        }
    }
}

TCvBatchRequest TfmBooklet::Request() const {
    TCvBatchRequest request;
    request.Count = edtCount->value();
    request.Level = static_cast<TCvDifficulty>(cbLevel->currentIndex());
    request.MinRating = Tenths(edtMinRating);
    request.MaxRating = Tenths(edtMaxRating);
    return request;
}

TBVBookletOptions TfmBooklet::BookletOptions() const {
    TBVBookletOptions options;
    options.PerPage = cbPerPage->currentData().toInt();
    options.Paper = static_cast<TBVBookletPaper>(cbPaper->currentData().toInt());
    options.Solutions = chkSolutions->isChecked();
    options.Level = static_cast<TCvDifficulty>(cbLevel->currentIndex());
    return options;
}

// --- progress ---------------------------------------------------------------

TfmBookletProgress::TfmBookletProgress(const TCvBatchRequest& Request, QWidget* Parent)
    : QDialog(Parent), FRequest(Request) {
    setObjectName(QStringLiteral("fmBookletProgress"));
    setWindowTitle(tr("Generating Booklet"));
    lblProgress = Named(new QLabel(this), "lblProgress");
    pbProgress = Named(new QProgressBar(this), "pbProgress");
    pbProgress->setRange(0, FRequest.Count);
    btnCancel = Named(new QPushButton(tr("Cancel"), this), "btnCancel");
    connect(btnCancel, &QPushButton::clicked, this, &TfmBookletProgress::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgress);
    layout->addWidget(pbProgress);
    layout->addWidget(btnCancel, 0, Qt::AlignRight);
    OnProgress(0);
}

TfmBookletProgress::~TfmBookletProgress() {
    // Before the QObject goes: the worker posts to it until it is joined.
    StopWorker();
}

void TfmBookletProgress::Start() {
    const TCvBatchRequest request = FRequest;
    // The worker owns what it makes until it hands it over; it touches nothing
    // of this object but the queued calls, which Qt makes thread-safe, and a
    // call still queued when the dialog is gone is dropped with it.
    FWorker = std::jthread([this, request](std::stop_token Stop) {
        QString error;
        auto puzzles = std::make_shared<std::vector<TCvBatchPuzzle>>();
        try {
            *puzzles = CvGeneratePuzzles(request, Stop, [this](int Done) {
                QMetaObject::invokeMethod(
                    this, [this, Done] { OnProgress(Done); }, Qt::QueuedConnection);
            });
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = tr("unexpected error");
        }
        if (!Stop.stop_requested()) {
            QMetaObject::invokeMethod(
                this, [this, puzzles, error] { OnFinished(puzzles, error); }, Qt::QueuedConnection);
        }
    });
}

void TfmBookletProgress::OnProgress(int Done) {
    pbProgress->setValue(Done);
    lblProgress->setText(tr("Generating puzzle %1 of %2...")
                             .arg(std::min(Done + 1, FRequest.Count))
                             .arg(FRequest.Count));
}

void TfmBookletProgress::OnFinished(std::shared_ptr<std::vector<TCvBatchPuzzle>> Puzzles,
                                    const QString& Error) {
    if (FEnded) {
        return;
    }
    FEnded = true;
    StopWorker();
    if (!Error.isEmpty()) {
        FError = tr("Cannot make the booklet: %1").arg(BVEngineText(Error));
        QDialog::reject();
        return;
    }
    FPuzzles = std::move(*Puzzles);
    accept();
}

void TfmBookletProgress::reject() {
    if (!FEnded) {
        FEnded = true;
        // Generation looks at the stop request inside its loops, so this
        // join is short; nothing is written after a cancel.
        StopWorker();
    }
    QDialog::reject();
}

void TfmBookletProgress::StopWorker() {
    if (FWorker.joinable()) {
        FWorker.request_stop();
        FWorker.join();
    }
}

// --- the command ------------------------------------------------------------

bool BVPrintBooklet(TBVPrompter& Prompter, QWidget* Parent, TCvDifficulty Level,
                    const QString& SuggestedPdf) {
    TfmBooklet options(Level, Parent);
    if (Prompter.Exec(options) != QDialog::Accepted) {
        return false;
    }
    const TBVBookletOptions bookletOptions = options.BookletOptions();
    const TBVBookletOutput output = options.Output();

    QString pdf;
    std::unique_ptr<QPrinter> printer;
    if (output == boPdf) {
        pdf =
            BVChooseSaveFile(Prompter, Parent, TfmBooklet::tr("Save Booklet as PDF"), SuggestedPdf,
                             TfmBooklet::tr("PDF files (*.pdf)"), QStringLiteral(".pdf"));
        if (pdf.isEmpty()) {
            return false;
        }
    } else if (output == boPrint) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(TBVBooklet::PageLayout(bookletOptions.Paper));
        printer->setDocName(bookletOptions.Title);
        if (!Prompter.PrintDialog(Parent, *printer)) {
            return false;
        }
    }

    TfmBookletProgress progress(options.Request(), Parent);
    progress.Start();
    if (Prompter.Exec(progress) != QDialog::Accepted) {
        if (!progress.Error().isEmpty()) {
            throw std::runtime_error(progress.Error().toStdString());
        }
        return false;
    }
    const TBVBooklet booklet(bookletOptions, progress.TakePuzzles());

    switch (output) {
        case boPdf:
            booklet.ExportPdf(pdf);
            break;
        case boPrint: {
            QPainter painter;
            if (!painter.begin(printer.get())) {
                throw std::runtime_error(
                    TfmBooklet::tr("The printer could not be started.").toStdString());
            }
            booklet.Render(painter, *printer);
            if (!painter.end()) {
                throw std::runtime_error(
                    TfmBooklet::tr("The booklet could not be printed.").toStdString());
            }
            break;
        }
        case boPreview: {
            QPrinter target(QPrinter::HighResolution);
            target.setPageLayout(TBVBooklet::PageLayout(bookletOptions.Paper));
            target.setDocName(bookletOptions.Title);
            QPrintPreviewDialog dialog(&target, Parent);
            dialog.setObjectName(QStringLiteral("qrBookletPreview"));
            QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                             [&booklet](QPrinter* Printer) {
                                 QPainter painter(Printer);
                                 // Nothing may throw through the event loop; a
                                 // page the preview cannot add stays away.
                                 try {
                                     booklet.Render(painter, *Printer);
                                 } catch (const std::exception&) {
                                 }
                             });
            dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
            Prompter.Exec(dialog);
            break;
        }
    }
    return true;
}
