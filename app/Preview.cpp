#include "Preview.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cmath>
#include <stdexcept>

#include "About.h"
#include "CvSudokuGrid.h"
#include "PdfFile.h"
#include "Prompter.h"

namespace {

// Restores the status text and the cursor however the preview ends.
class TPreparingGuard {
public:
    explicit TPreparingGuard(const std::function<void(const QString&)>& Status) : FStatus(Status) {
        if (FStatus) {
            FStatus(TfmPreview::tr("Preparing Preview..."));
        }
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TPreparingGuard() {
        QGuiApplication::restoreOverrideCursor();
        if (FStatus) {
            FStatus(QString());
        }
    }
    TPreparingGuard(const TPreparingGuard&) = delete;
    TPreparingGuard& operator=(const TPreparingGuard&) = delete;

private:
    const std::function<void(const QString&)>& FStatus;
};

}  // namespace

TfmPreview::TfmPreview(QObject* AOwner)
    : QObject(AOwner),
      FWebAddress(BVWebSiteDisplay(BVWebSite())),
      FBitmap(ImageSize, ImageSize, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("fmPreview"));
    // Screen resolution, so that point sizes in the picture mean what they
    // mean on screen.
    const int dotsPerMeter = static_cast<int>(std::lround(ScreenDpi / 0.0254));
    FBitmap.setDotsPerMeterX(dotsPerMeter);
    FBitmap.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&FBitmap);
    PaintPicture(painter);
}

TfmPreview::~TfmPreview() = default;

QString TfmPreview::PuzzleTitleFor(const QString& FilePath, const QString& Title,
                                   const QString& Level) {
    const QString name = QFileInfo(FilePath.trimmed()).fileName();
    QString title = tr("Sudoku Puzzle");
    if (!name.isEmpty()) {
        title += QStringLiteral(": ") + name;
    } else if (!Title.isEmpty()) {
        title += QStringLiteral(": ") + Title;
    }
    // The level, when known, tells the solver on paper what to expect.
    if (!Level.isEmpty()) {
        title += QStringLiteral(" (%1)").arg(Level);
    }
    return title;
}

QString TfmPreview::MarksText(const TCvNumberList& Marks) {
    QString text;
    for (int mark : Marks) {
        text += QString::number(mark);
    }
    return text;
}

QPageLayout TfmPreview::PageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

void TfmPreview::DrawPuzzle(const TCvSudokuGrid& Grid) {
    const TCvSudokuBase& sudoku = Grid.Sudoku();
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const TCvCellData& cell = sudoku.GetCell(r, c);
            TBVPrintCell& out = FCells[static_cast<std::size_t>((r - 1) * 9 + (c - 1))];
            out.Number = cell.Number;
            out.Origin = cell.Origin;
            out.Marks = cell.Number == 0 ? MarksText(cell.Marks) : QString();
        }
    }
    FBackgroundColor = Grid.BackgroundColor();
    FInitColor = Grid.InitColor();
    FHintNumberColor = Grid.HintNumberColor();
    FNumberColor = Grid.NumberColor();
    FMarksInPlace = Grid.MarksInPlace();

    QPainter painter(&FBitmap);
    PaintPicture(painter);
}

// The picture in the grid view's stored colours (BVPaintGridPicture). System
// colours are resolved through a light palette and the screen's dark
// stand-ins are never used: paper is white, so the page prints (and the
// preview and PDF show it) the same under a dark desktop scheme as under a
// light one.
void TfmPreview::PaintPicture(QPainter& Painter) const {
    const QPalette paper = BVLightPalette(QGuiApplication::palette());
    TBVPrintColors colors;
    colors.Background = BVColorToQColor(FBackgroundColor, paper);
    colors.Given = BVColorToQColor(FInitColor, paper);
    colors.HintNumber = BVColorToQColor(FHintNumberColor, paper);
    colors.Number = BVColorToQColor(FNumberColor, paper);
    BVPaintGridPicture(Painter, FCells, colors, FMarksInPlace);
}

void TfmPreview::PaintSheet(QPainter& Painter, const QPageLayout& Layout, double DotsPerMm) const {
    const QRectF paper = Layout.fullRect(QPageLayout::Millimeter);
    const auto mm = [DotsPerMm](double Value) { return Value * DotsPerMm; };
    const double pointPx = DotsPerMm * 25.4 / 72.0;

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);

    // The title band spans the width between the margins.
    const QRectF band(mm(MarginMm), mm(MarginMm), mm(paper.width() - 2 * MarginMm),
                      mm(BandHeightMm));
    Painter.fillRect(band, Qt::white);
    Painter.setPen(Qt::black);
    Painter.setFont(BVPrintFont(SmallFontPt * pointPx));
    Painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FWebAddress);
    const QDateTime when = FPrintTime.isValid() ? FPrintTime : QDateTime::currentDateTime();
    Painter.drawText(band, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                     QLocale().toString(when, QLocale::ShortFormat));
    Painter.setFont(BVPrintFont(TitleFontPt * pointPx, true));
    const QRectF titleBox = band.adjusted(0, mm(TitleTopMm), 0, 0);
    Painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FTitle);

    // The picture, centred across the sheet, its origin on a whole device
    // pixel so that lines stay sharp at every resolution.
    const double scale = DotsPerMm * 25.4 / ScreenDpi;
    const QPointF origin(std::round(mm((paper.width() - ImageMm) / 2)), std::round(mm(ImageTopMm)));
    Painter.translate(origin);
    Painter.scale(scale, scale);
    Painter.setClipRect(QRect(0, 0, ImageSize, ImageSize));
    PaintPicture(Painter);
    Painter.restore();
}

void TfmPreview::RenderPage(QPainter& Painter, QPagedPaintDevice& Device) const {
    const QPageLayout layout = Device.pageLayout();
    const double dotsPerMm = Device.logicalDpiX() / 25.4;
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    Painter.save();
    Painter.translate(-paint.left() * dotsPerMm, -paint.top() * dotsPerMm);
    PaintSheet(Painter, layout, dotsPerMm);
    Painter.restore();
}

QImage TfmPreview::RenderPageImage(double Dpi) const {
    const QPageLayout layout = PageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const double dotsPerMm = Dpi / 25.4;
    QImage image(static_cast<int>(std::lround(paper.width() * dotsPerMm)),
                 static_cast<int>(std::lround(paper.height() * dotsPerMm)), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(Dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(Dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSheet(painter, layout, dotsPerMm);
    return image;
}

void TfmPreview::Preview(TBVPrompter& Prompter, QWidget* Parent,
                         const std::function<void(const QString&)>& Status) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageLayout());
    printer.setDocName(FTitle);
    QPrintPreviewDialog dialog(&printer, Parent);
    dialog.setObjectName(QStringLiteral("qrPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* Target) {
        QPainter painter(Target);
        RenderPage(painter, *Target);
    });
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // The dialog's tool buttons take no focus, so its Print gets the key
    // players know for printing.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() == printText) {
            action->setShortcuts(QKeySequence::Print);
        }
    }
    {
        TPreparingGuard preparing(Status);
        // 100 % through the dialog's own zoom box, so that its fit buttons
        // and the shown percentage agree with the view.
        if (auto* zoom = dialog.findChild<QComboBox*>()) {
            const int index = zoom->findText(QStringLiteral("100%"));
            if (index >= 0) {
                zoom->setCurrentIndex(index);
            }
        }
        if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
            view->setZoomMode(QPrintPreviewWidget::CustomZoom);
            view->setZoomFactor(1.0);
            view->updatePreview();
        }
    }
    Prompter.Exec(dialog);
}

bool TfmPreview::Print(TBVPrompter& Prompter, QWidget* Parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageLayout());
    printer.setDocName(FTitle);
    if (!Prompter.PrintDialog(Parent, printer)) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error(tr("The printer could not be started.").toStdString());
    }
    RenderPage(painter, printer);
    if (!painter.end()) {
        throw std::runtime_error(tr("The page could not be printed.").toStdString());
    }
    return true;
}

void TfmPreview::ExportPdf(const QString& FileName) const {
    BVWritePdf(FileName, PageLayout(), FTitle, tr("the page could not be started"),
               [this](QPainter& Painter, QPdfWriter& Writer) { RenderPage(Painter, Writer); });
}

bool TfmPreview::ExportPdfAs(TBVPrompter& Prompter, QWidget* Parent, const QString& SuggestedName) {
    const QString name = BVChooseSaveFile(Prompter, Parent, tr("Export PDF"), SuggestedName,
                                          tr("PDF files (*.pdf)"), QStringLiteral(".pdf"));
    if (name.isEmpty()) {
        return false;
    }
    ExportPdf(name);
    return true;
}
