// A booklet: new puzzles printed several to a page, each with its number,
// level and rating, followed by their solutions in small print.
//
// The pages are painted on any paged device: a printer, the print preview's
// printer or a PDF writer (ExportPdf, written atomically). Measures are in
// millimetres on the paper; each grid is the printed page's grid picture
// (PrintGrid.h) scaled to its place. Qt Gui only, so the command-line tool
// writes the same PDF as the game.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "CvPuzzleBatch.h"
#include "CvSudokuTypes.h"

class QPagedPaintDevice;
class QPainter;

enum TBVBookletPaper : std::uint8_t { bpA4, bpLetter };

struct TBVBookletOptions {
    int PerPage = 4;  // puzzles on a page: 1, 2, 4 or 6
    TBVBookletPaper Paper = bpA4;
    bool Solutions = true;
    TCvDifficulty Level = dlMedium;
    QString Title = QCoreApplication::translate("TBVBooklet", "Sudoku Booklet");
};

class TBVBooklet {
public:
    static constexpr double MarginMm = 10.0;
    static constexpr double HeaderMm = 12.0;  // title line and the gap below it
    static constexpr double FooterMm = 6.0;   // page number line
    static constexpr double MaxGridMm = 150.0;
    static constexpr int SolutionColumns = 4;
    static constexpr int SolutionRows = 5;
    static constexpr int SolutionsPerPage = SolutionColumns * SolutionRows;
    static constexpr int MaxPuzzles = 1000;

    static bool ValidPerPage(int PerPage) {
        return PerPage == 1 || PerPage == 2 || PerPage == 4 || PerPage == 6;
    }
    // Grids across and down a page of puzzles: 1x1, 1x2, 2x2, 2x3.
    static int Columns(int PerPage) { return PerPage >= 4 ? 2 : 1; }
    static int Rows(int PerPage) { return PerPage / Columns(PerPage); }
    static int PageCount(int Puzzles, int PerPage, bool Solutions);
    // Portrait with 10 mm margins.
    static QPageLayout PageLayout(TBVBookletPaper Paper);

    // Throws std::invalid_argument for a count per page other than 1, 2, 4, 6.
    TBVBooklet(const TBVBookletOptions& Options, std::vector<TCvBatchPuzzle> Puzzles);

    const TBVBookletOptions& Options() const { return FOptions; }
    const std::vector<TCvBatchPuzzle>& Puzzles() const { return FPuzzles; }
    int PageCount() const;
    // Puzzle pages come first, then solution pages.
    bool IsSolutionPage(int Page) const { return Page >= PuzzlePages(); }
    // The squares of the grids on Page (0-based), in millimetres from the
    // paper's top left corner, in reading order.
    QList<QRectF> GridRects(int Page) const;
    // The same on paper of PaperMm (a printer may hold other paper than asked for).
    QList<QRectF> GridRects(int Page, const QSizeF& PaperMm) const;

    // Paints every page on Device, starting on its current page.
    void Render(QPainter& Painter, QPagedPaintDevice& Device) const;
    // One page as an image at Dpi, white paper.
    QImage RenderPageImage(int Page, double Dpi) const;
    // Writes the booklet as a PDF file, atomically: a failure throws with
    // the path and the reason and leaves an existing file as it was.
    void ExportPdf(const QString& FileName) const;

private:
    int PuzzlePages() const;
    // The first puzzle on Page and how many it holds.
    int FirstOnPage(int Page) const;
    int CountOnPage(int Page) const;
    void PaintPage(QPainter& Painter, int Page, const QSizeF& PaperMm, double DotsPerMm) const;

    TBVBookletOptions FOptions;
    std::vector<TCvBatchPuzzle> FPuzzles;
};
