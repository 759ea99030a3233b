// The booklet: page layout for every count per page and both papers, its PDF
// (atomic), and File > Print Booklet... end to end with generation on the
// worker thread, its cancel, and a failed write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <chrono>

#include "BookletDialog.h"
#include "MainTestFixture.h"
#include "PdfPages.h"

namespace {

// Opaque white in ARGB form, which is what QImage::pixel returns for untouched paper.
constexpr QRgb White = 0xFFFFFFFF;

// Puzzles for layout only: the sample grid with every third cell given.
std::vector<TCvBatchPuzzle> SamplePuzzles(int Count) {
    // SampleSolution holds the digits as characters, so subtracting '0' gives 1..9. Cells whose
    // index is a multiple of 3 become givens (27 of 81), and the rest stay 0. Every returned
    // puzzle is a copy of this one.
    TCvBatchPuzzle puzzle;
    for (std::size_t i = 0; i < 81; ++i) {
        puzzle.Solution[i] = static_cast<std::uint8_t>(SampleSolution[i] - '0');
        puzzle.Givens[i] = i % 3 == 0 ? puzzle.Solution[i] : 0;
    }
    puzzle.Rating.Hardest = tqXYWing;
    return std::vector<TCvBatchPuzzle>(static_cast<std::size_t>(Count), puzzle);
}

TBVBookletOptions Options(int PerPage, TBVBookletPaper Paper, bool Solutions = true) {
    TBVBookletOptions options;
    options.PerPage = PerPage;
    options.Paper = Paper;
    options.Solutions = Solutions;
    return options;
}

struct TLayoutCase {
    int PerPage;
    TBVBookletPaper Paper;
    int Puzzles;
    bool Solutions;
    // Expected page sequence: puzzle pages first, then solution pages.
    std::vector<int> GridsPerPage;  // one entry per page
};

TEST(BookletLayout, PagesHoldTheirGridsWithinTheMargins) {
    // Twelve pages of one puzzle each, then a single page holding all twelve solutions.
    const std::vector<int> twelveOnes(12, 1);
    std::vector<int> oneEach = twelveOnes;
    oneEach.push_back(12);
    // Solution pages hold up to 20 grids. For example, 25 puzzles at 6 per page give puzzle pages
    // 6, 6, 6, 6, 1, then solution pages of 20 and 5, which is seven pages. Without solutions, 7
    // puzzles at 4 per page give just 4 and 3.
    const std::vector<TLayoutCase> cases = {
        {1, bpA4, 12, true, oneEach},       {2, bpLetter, 12, true, {2, 2, 2, 2, 2, 2, 12}},
        {4, bpA4, 12, true, {4, 4, 4, 12}}, {6, bpLetter, 12, true, {6, 6, 12}},
        {4, bpLetter, 7, false, {4, 3}},    {6, bpA4, 25, true, {6, 6, 6, 6, 1, 20, 5}},
    };
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.PerPage << " per page, " << c.Puzzles << " puzzles, "
                                        << (c.Paper == bpA4 ? "A4" : "Letter"));
        const TBVBooklet booklet(Options(c.PerPage, c.Paper, c.Solutions),
                                 SamplePuzzles(c.Puzzles));
        const int pages = static_cast<int>(c.GridsPerPage.size());
        EXPECT_EQ(booklet.PageCount(), pages);
        // The static count from bare numbers must agree with the count of a built booklet.
        EXPECT_EQ(TBVBooklet::PageCount(c.Puzzles, c.PerPage, c.Solutions), pages);
        // A page index one past the last has no grids, rather than failing.
        EXPECT_TRUE(booklet.GridRects(pages).isEmpty());

        const QSizeF paper =
            TBVBooklet::PageLayout(c.Paper).fullRect(QPageLayout::Millimeter).size();
        double puzzleSide = 0;
        for (int page = 0; page < pages; ++page) {
            const QList<QRectF> rects = booklet.GridRects(page);
            ASSERT_EQ(rects.size(), c.GridsPerPage[static_cast<std::size_t>(page)]) << page;
            // The printable area in millimetres: the margin on every side, plus the header band at
            // the top and the footer band at the bottom.
            const QRectF inside(TBVBooklet::MarginMm, TBVBooklet::MarginMm + TBVBooklet::HeaderMm,
                                paper.width() - 2 * TBVBooklet::MarginMm,
                                paper.height() - 2 * TBVBooklet::MarginMm - TBVBooklet::HeaderMm -
                                    TBVBooklet::FooterMm);
            for (int i = 0; i < rects.size(); ++i) {
                EXPECT_TRUE(inside.contains(rects[i])) << page << ":" << i;
                EXPECT_DOUBLE_EQ(rects[i].width(), rects[0].width());
                // All grids on a page have the same size, and each one is square.
                EXPECT_DOUBLE_EQ(rects[i].width(), rects[i].height());
                for (int j = 0; j < i; ++j) {
                    // Apart by more than a caption line, in reading order.
                    EXPECT_FALSE(rects[i].adjusted(-4, -4, 4, 4).intersects(rects[j]));
                    // An earlier grid is either higher on the page, or on the same row and further
                    // left.
                    EXPECT_TRUE(
                        rects[j].top() < rects[i].top() ||
                        (rects[j].top() == rects[i].top() && rects[j].left() < rects[i].left()));
                }
            }
            // Puzzle pages always come before solution pages, so puzzleSide holds the last puzzle
            // size when the first solution page is checked.
            if (booklet.IsSolutionPage(page)) {
                EXPECT_LT(rects[0].width(), puzzleSide) << "solutions print smaller";
            } else {
                puzzleSide = rects[0].width();
            }
        }
    }
}

TEST(BookletLayout, PaperSizesAndPerPageChoices) {
    EXPECT_EQ(TBVBooklet::PageLayout(bpA4).pageSize().id(), QPageSize::A4);
    EXPECT_EQ(TBVBooklet::PageLayout(bpLetter).pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(TBVBooklet::PageLayout(bpLetter).margins(QPageLayout::Millimeter),
              QMarginsF(10, 10, 10, 10));
    // Only 1, 2, 4 and 6 grids per page appear as valid in these tests; the other counts tried
    // here must throw invalid_argument.
    for (int perPage : {0, 3, 5, 8}) {
        EXPECT_THROW(TBVBooklet(Options(perPage, bpA4), SamplePuzzles(1)), std::invalid_argument);
    }
    // With no puzzles there are no pages, even when solutions are requested.
    EXPECT_EQ(TBVBooklet::PageCount(0, 4, true), 0);
}

// Every grid is painted where the layout puts it: its top left corner is
// the thick frame line, and givens are drawn inside.
TEST(BookletLayout, PagesPaintTheirGrids) {
    // 7 puzzles at 6 per page: pages 0 and 1 hold puzzles (6 and 1), and page 2 holds all 7
    // solutions at the smaller size.
    const TBVBooklet booklet(Options(6, bpA4), SamplePuzzles(7));
    constexpr double Dpi = 100;
    for (int page : {0, 1, 2}) {
        const QImage image = booklet.RenderPageImage(page, Dpi);
        for (const QRectF& rect : booklet.GridRects(page)) {
            const auto px = [](double Mm) {
                // Converts millimetres to pixels at 100 dpi; for example, 10 mm is 10 × 100 / 25.4
                // = 39.37, which rounds to 39.
                return static_cast<int>(std::lround(Mm * Dpi / 25.4));
            };
            const int x0 = px(rect.left());
            const int y0 = px(rect.top());
            // The frame is about a pixel wide at the solutions' size.
            EXPECT_TRUE(image.pixel(x0, y0) != White || image.pixel(x0 + 1, y0 + 1) != White)
                << page;
            int dark = 0;
            // Index 0 satisfies i % 3 == 0, so this cell is always a given. The rectangle is inset
            // 2 px from the frame and shrunk by 3 px so that no grid line falls inside it.
            const QRect cell(px(rect.left()) + 2, px(rect.top()) + 2, px(rect.width() / 9) - 3,
                             px(rect.height() / 9) - 3);  // cell (1, 1): a given
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    // A pixel counts as dark when its grey level is below 128; more than three
                    // dark pixels means a digit was drawn.
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
                }
            }
            EXPECT_GT(dark, 3) << page;
        }
    }
}

TEST(BookletPdf, WritesEveryPageOnItsPaperAndAFailureKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("booklet.pdf"));
    // 12 puzzles at 4 per page give 3 puzzle pages plus 1 solution page, so 4 pages. 595 x 842
    // points is A4, and 612 x 792 points is Letter.
    TBVBooklet(Options(4, bpA4), SamplePuzzles(12)).ExportPdf(good);
    std::string bytes = BVReadFileBytes(good.toStdString());
    // rfind with a start position of 0 can only match at the beginning, so this checks the file
    // starts with the PDF header.
    EXPECT_EQ(bytes.rfind("%PDF-1.", 0), 0u);
    EXPECT_EQ(BVPdfPageCount(bytes), 4);
    EXPECT_EQ(BVPdfPaper(bytes), "595 x 842");
    // 7 puzzles at 6 per page without solutions give 2 pages, and this export overwrites the A4
    // file.
    TBVBooklet(Options(6, bpLetter, false), SamplePuzzles(7)).ExportPdf(good);
    bytes = BVReadFileBytes(good.toStdString());
    EXPECT_EQ(BVPdfPageCount(bytes), 2);
    EXPECT_EQ(BVPdfPaper(bytes), "612 x 792");

    // The parent folder does not exist, so the export must throw, with a message that names the
    // target path.
    const QString nowhere = dir.filePath(QStringLiteral("missing/booklet.pdf"));
    try {
        TBVBooklet(Options(4, bpA4), SamplePuzzles(1)).ExportPdf(nowhere);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_TRUE(
            QString::fromUtf8(Error.what())
                .startsWith(QStringLiteral("Cannot write the PDF file \"%1\": ").arg(nowhere)))
            << Error.what();
    }

    // A write cut off by the file-size limit leaves the old file whole.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error, instead of the signal
    // ending the test process.
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 2048 bytes is the largest file this process may write, so a four-page PDF is cut off part
    // way.
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(TBVBooklet(Options(4, bpA4), SamplePuzzles(12)).ExportPdf(good),
                 std::runtime_error);
    // The limit and the signal handler are restored before the checks, so a failing expectation
    // cannot leave them set.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(BVReadFileBytes(good.toStdString()), bytes);
    // No temporary or partial file is left beside the kept one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"booklet.pdf"}));
}

// --- the window's command -----------------------------------------------------------

class BookletCommandTest : public MainTest {
protected:
    // Answers the options dialog: Count puzzles at PerPage, then the button
    // of the output; the progress dialog runs as it would for the player,
    // with Progress given a chance to act first.
    void Script(int Count, int PerPage, const char* Button,
                std::function<void(QDialog&)> Progress = {}) {
        // The options dialog is answered at once, and its result comes from the clicked button.
        // Any other dialog must be the progress dialog, which runs its own event loop so the
        // worker can report back.
        Prompter.OnExec = [=](QDialog& Dialog) {
            if (Dialog.objectName() == QLatin1String("fmBooklet")) {
                Dialog.findChild<QSpinBox*>(QStringLiteral("edtCount"))->setValue(Count);
                auto* perPage = Dialog.findChild<QComboBox*>(QStringLiteral("cbPerPage"));
                // The per-page choices carry their grid count as item data, so the count is looked
                // up rather than the row.
                perPage->setCurrentIndex(perPage->findData(PerPage));
                Dialog.findChild<QComboBox*>(QStringLiteral("cbLevel"))->setCurrentIndex(dlEasy);
                Dialog.findChild<QPushButton*>(QString::fromLatin1(Button))->click();
                return Dialog.result();
            }
            EXPECT_EQ(Dialog.objectName(), QStringLiteral("fmBookletProgress"));
            if (Progress) {
                Progress(Dialog);
            }
            return Dialog.exec();
        };
    }
    QStringList Files() { return QDir(Temp.path()).entryList({"*.pdf"}, QDir::Files); }
};

TEST_F(BookletCommandTest, MenuWritesTwelvePuzzlesWithSolutionsAsPdf) {
    Start();
    const QString pdf = Temp.filePath(QStringLiteral("booklet.pdf"));
    // The name is given without an extension, yet the file is expected as booklet.pdf.
    Prompter.FileNames.push_back(Temp.filePath(QStringLiteral("booklet")));
    Script(12, 4, "btnPdf");
    Act(QStringLiteral("aliPrintBooklet"))->trigger();
    const std::string bytes = BVReadFileBytes(pdf.toStdString());
    EXPECT_EQ(BVPdfPageCount(bytes), 4);  // three pages of four, one of solutions
    QStringList kinds;
    for (const auto& q : Prompter.Asked) {
        kinds << q.Kind;
    }
    // The prompts come in this order: the options dialog, the save dialog, then the progress
    // dialog.
    EXPECT_EQ(kinds, QStringList({"exec", "save", "exec"}));
    EXPECT_TRUE(Prompter.Messages().isEmpty()) << Prompter.Messages().join('\n').toStdString();
}

TEST_F(BookletCommandTest, PrintGoesToThePrinterTheDialogSetUp) {
    class PrintToFile : public TScriptedPrompter {
    public:
        QString Target;
        // Sends the printer's output to a PDF file, and checks that the A4 choice from the options
        // dialog reached the printer first.
        bool PrintDialog(QWidget* Parent, QPrinter& Printer) override {
            EXPECT_EQ(Printer.pageLayout().pageSize().id(), QPageSize::A4);
            Printer.setOutputFormat(QPrinter::PdfFormat);
            Printer.setOutputFileName(Target);
            return TScriptedPrompter::PrintDialog(Parent, Printer);
        }
    };
    PrintToFile printer;
    printer.Target = Temp.filePath(QStringLiteral("printed.pdf"));
    QDialog host;
    printer.OnExec = [](QDialog& Dialog) {
        if (Dialog.objectName() == QLatin1String("fmBooklet")) {
            Dialog.findChild<QSpinBox*>(QStringLiteral("edtCount"))->setValue(3);
            Dialog.findChild<QComboBox*>(QStringLiteral("cbPaper"))->setCurrentIndex(0);
            Dialog.findChild<QPushButton*>(QStringLiteral("btnPrint"))->click();
            return Dialog.result();
        }
        return Dialog.exec();
    };
    // The print dialog cancelled: nothing is generated or printed.
    EXPECT_FALSE(BVPrintBooklet(printer, &host, dlVeryEasy, QString()));
    EXPECT_FALSE(QFile::exists(printer.Target));
    printer.PrintAnswers.push_back(true);
    EXPECT_TRUE(BVPrintBooklet(printer, &host, dlVeryEasy, QString()));
    // 3 puzzles at the default 4 per page give one puzzle page and one solution page.
    EXPECT_EQ(BVPdfPageCount(BVReadFileBytes(printer.Target.toStdString())), 2);
}

TEST_F(BookletCommandTest, PreviewShowsEveryPage) {
    QDialog host;
    int pages = -1;
    Prompter.OnExec = [&pages](QDialog& Dialog) {
        if (Dialog.objectName() == QLatin1String("fmBooklet")) {
            Dialog.findChild<QSpinBox*>(QStringLiteral("edtCount"))->setValue(3);
            auto* perPage = Dialog.findChild<QComboBox*>(QStringLiteral("cbPerPage"));
            perPage->setCurrentIndex(perPage->findData(1));
            Dialog.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
            return Dialog.result();
        }
        // The preview is built and its pages counted; returning 0 closes it without showing it.
        if (auto* view = Dialog.findChild<QPrintPreviewWidget*>()) {
            view->updatePreview();
            pages = view->pageCount();
            return 0;
        }
        return Dialog.exec();
    };
    EXPECT_TRUE(BVPrintBooklet(Prompter, &host, dlVeryEasy, QString()));
    EXPECT_EQ(pages, 4);  // a page for each puzzle, one of solutions
}

// Cancel stops the worker at once and writes nothing: the old file stays.
TEST_F(BookletCommandTest, CancelStopsGenerationAndWritesNothing) {
    Start();
    const QString pdf = Temp.filePath(QStringLiteral("booklet.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Prompter.FileNames.push_back(pdf);
    // Answers the question about replacing the existing file. It must be the only message, so a
    // cancel reports nothing further.
    Prompter.Buttons.push_back(QMessageBox::Yes);  // replace the existing file
    qint64 cancelMs = -1;
    int shownDone = -1;
    Script(TBVBooklet::MaxPuzzles, 6, "btnPdf", [&](QDialog& Dialog) {
        // Cancel once the worker has handed back its first puzzle.
        auto* bar = Dialog.findChild<QProgressBar*>(QStringLiteral("pbProgress"));
        // Polls every 5 ms. The timer is owned by the dialog, so it goes away with it, and it is
        // stopped so the cancel is clicked once.
        auto* poll = new QTimer(&Dialog);
        QObject::connect(poll, &QTimer::timeout, &Dialog, [&, bar, poll] {
            if (bar->value() >= 1) {
                poll->stop();
                shownDone = bar->value();
                QElapsedTimer clock;
                clock.start();
                Dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                // Measures how long the click takes to return, which includes stopping the worker.
                cancelMs = clock.elapsed();
            }
        });
        poll->start(5);
    });
    Act(QStringLiteral("aliPrintBooklet"))->trigger();
    EXPECT_GE(shownDone, 1);
    EXPECT_GE(cancelMs, 0);
    EXPECT_LT(cancelMs, 5000) << "the worker did not stop promptly";
    EXPECT_EQ(BVReadFileBytes(pdf.toStdString()), "old");
    EXPECT_EQ(Files(), QStringList({"booklet.pdf"}));
    EXPECT_EQ(Prompter.Messages(), QStringList({"File already exists. Do you want override it?"}));
}

// A write that fails leaves the old file and says why.
TEST_F(BookletCommandTest, FailedWriteKeepsTheOldFileAndIsReported) {
    Start();
    const QString pdf = Temp.filePath(QStringLiteral("booklet.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Prompter.FileNames.push_back(pdf);
    // Two messages are expected: the replace question, then the write error.
    Prompter.Buttons.push_back(QMessageBox::Yes);
    Script(4, 4, "btnPdf");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Act(QStringLiteral("aliPrintBooklet"))->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(BVReadFileBytes(pdf.toStdString()), "old");
    EXPECT_EQ(Files(), QStringList({"booklet.pdf"}));
    ASSERT_EQ(Prompter.Messages().size(), 2);
    EXPECT_TRUE(Prompter.Messages()[1].startsWith(
        QStringLiteral("Cannot write the PDF file \"%1\": ").arg(pdf)))
        << Prompter.Messages()[1].toStdString();
}

// The options dialog keeps the rating range a range and hands over what it shows.
TEST(BookletDialog, OptionsBecomeTheRequestAndThePages) {
    TfmBooklet dialog(dlHard);
    EXPECT_EQ(dialog.Request().Level, dlHard);
    // Defaults are 12 puzzles at 4 per page.
    EXPECT_EQ(dialog.Request().Count, 12);
    EXPECT_EQ(dialog.BookletOptions().PerPage, 4);
    auto* min = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("edtMinRating"));
    auto* max = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("edtMaxRating"));
    max->setValue(4.2);
    // Raising the minimum above the maximum pulls the maximum up with it. The request holds
    // ratings times ten, so 5.0 becomes 50 for both ends.
    min->setValue(5.0);
    EXPECT_EQ(dialog.Request().MinRating, 50);
    EXPECT_EQ(dialog.Request().MaxRating, 50);
    min->setValue(3.1);
    // Lowering the maximum below the minimum pulls the minimum down, so 2.0 becomes 20 for both
    // ends.
    max->setValue(2.0);
    EXPECT_EQ(dialog.Request().MinRating, 20);
    EXPECT_EQ(dialog.Request().MaxRating, 20);
}

}  // namespace
