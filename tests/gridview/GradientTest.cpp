// The gradient background: the colour table, the three renderings, when it
// renders, and how the dialog base and a plain widget show it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "CvForm.h"

namespace {

int Red(TBVColor c) {
    return static_cast<int>(c & 0xFF);
}
int Green(TBVColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(TBVColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

TBVColor Stored(QRgb Pixel) {
    return bvcolor::Rgb(qRed(Pixel), qGreen(Pixel), qBlue(Pixel));
}

TEST(ColorArray, RunsFromStartToEndWithCosineEasing) {
    const TBVColor from = bvcolor::Rgb(10, 200, 255);
    const TBVColor to = bvcolor::Rgb(250, 20, 0);
    for (const int n : {1, 2, 7, 100, 1999}) {
        TColorArray colors;
        TCvGradient::MakeColorArray(from, to, n, colors);
        ASSERT_EQ(colors.size(), static_cast<std::size_t>(n) + 1);
        EXPECT_EQ(colors.front(), from) << n;
        EXPECT_EQ(colors.back(), to) << n;
        for (int k = 0; k <= n; ++k) {
            const TBVColor a = colors[static_cast<std::size_t>(k)];
            const TBVColor b = colors[static_cast<std::size_t>(n - k)];
            // Mirror entries lie symmetrically about the mean of the two colours.
            EXPECT_LE(std::abs(Red(a) + Red(b) - 260), 1) << n << " " << k;
            EXPECT_LE(std::abs(Green(a) + Green(b) - 220), 1) << n << " " << k;
            EXPECT_LE(std::abs(Blue(a) + Blue(b) - 255), 1) << n << " " << k;
            if (k > 0) {  // red only rises, green and blue only fall
                const TBVColor p = colors[static_cast<std::size_t>(k - 1)];
                EXPECT_GE(Red(a), Red(p));
                EXPECT_LE(Green(a), Green(p));
                EXPECT_LE(Blue(a), Blue(p));
            }
        }
    }
    // Slow at the ends, fast in the middle: with 100 steps red moves less
    // over the first ten than over the ten around the middle.
    TColorArray colors;
    TCvGradient::MakeColorArray(from, to, 100, colors);
    EXPECT_LT(Red(colors[10]) - Red(colors[0]), (Red(colors[55]) - Red(colors[45])) / 3);
}

TEST(ColorArray, MiddleOfTwoStepsRoundsHalvesToEven) {
    // Channel pairs (from, to) and the middle entry of n = 2: the mean,
    // with an exact half rounded to the even neighbour.
    const std::vector<std::tuple<int, int, int>> cases = {
        {0, 1, 0}, {1, 2, 2}, {2, 3, 2}, {0, 255, 128}, {240, 198, 219}, {17, 17, 17},
    };
    for (const auto& [f, t, mid] : cases) {
        TColorArray colors;
        TCvGradient::MakeColorArray(bvcolor::Rgb(f, f, f), bvcolor::Rgb(t, t, t), 2, colors);
        ASSERT_EQ(colors.size(), 3u);
        EXPECT_EQ(colors[1], bvcolor::Rgb(mid, mid, mid)) << f << "->" << t;
        EXPECT_LE(std::abs(2 * mid - (f + t)), 2);
    }
}

TEST(ColorArray, EqualColoursAndEmptyTables) {
    TColorArray colors;
    TCvGradient::MakeColorArray(0x123456, 0x123456, 50, colors);
    for (const TBVColor c : colors) {
        EXPECT_EQ(c, 0x123456u);
    }
    // No size: a single entry, the start colour.
    for (const int n : {0, -5}) {
        TCvGradient::MakeColorArray(0x0000FF, 0xFF0000, n, colors);
        ASSERT_EQ(colors.size(), 1u) << n;
        EXPECT_EQ(colors[0], 0x0000FFu) << n;
    }
    // System colours become their current plain colour.
    TCvGradient::MakeColorArray(bvcolor::clWindow, 0, 4, colors);
    EXPECT_EQ(colors[0], QColorToBVColor(QApplication::palette().color(QPalette::Base)));
}

TEST(Gradient, RendersOnlyOnEffectiveChangesOfATypedGradient) {
    TCvGradient g;
    const QSize outer(120, 90);
    const QSize client(100, 60);
    // While the type is none, colour changes store only.
    EXPECT_TRUE(g.SetColorFrom(0xFFF0F0, outer, client));
    EXPECT_TRUE(g.SetColorTo(0xFFC6C6, outer, client));
    EXPECT_EQ(g.RenderCount(), 0);
    EXPECT_TRUE(g.SetGradientType(gtDiagonal, outer, client));
    EXPECT_EQ(g.RenderCount(), 1);
    EXPECT_EQ(g.Bitmap().size(), client);
    // Equal values: no rendering, and the caller is told not to repaint.
    EXPECT_FALSE(g.SetColorFrom(0xFFF0F0, outer, client));
    EXPECT_FALSE(g.SetColorTo(0xFFC6C6, outer, client));
    EXPECT_FALSE(g.SetGradientType(gtDiagonal, outer, client));
    EXPECT_EQ(g.RenderCount(), 1);
    EXPECT_TRUE(g.SetColorTo(0x00FF00, outer, client));
    EXPECT_EQ(g.RenderCount(), 2);
    // Back to none: nothing to render or paint.
    EXPECT_TRUE(g.SetGradientType(gtNone, outer, client));
    EXPECT_EQ(g.RenderCount(), 2);
    QImage target(10, 10, QImage::Format_RGB32);
    QPainter p(&target);
    EXPECT_FALSE(g.Paint(p, target.rect()));
}

// Each rendering picks its table entry by column, row or their sum; the table
// is sized by the outer size, so the far edges stop short of the end colour.
TEST(Gradient, RenderingsIndexTheTableByPosition) {
    const TBVColor from = bvcolor::Rgb(0, 0, 0);
    const TBVColor to = bvcolor::Rgb(255, 120, 60);
    const QSize outer(70, 50);
    const QSize client(64, 30);
    struct Case {
        TCvGradientType Type;
        int Count;
        int (*Index)(int, int);
    };
    const std::vector<Case> cases = {
        {gtHorizontal, 70, [](int x, int) { return x; }},
        {gtVertical, 50, [](int, int y) { return y; }},
        {gtDiagonal, 120, [](int x, int y) { return x + y; }},
    };
    for (const Case& c : cases) {
        TCvGradient g;
        g.SetColorFrom(from, outer, client);
        g.SetColorTo(to, outer, client);
        g.SetGradientType(c.Type, outer, client);
        TColorArray table;
        TCvGradient::MakeColorArray(from, to, c.Count, table);
        const QImage& img = g.Bitmap();
        ASSERT_EQ(img.size(), client);
        int wrong = 0;
        for (int y = 0; y < client.height(); ++y) {
            for (int x = 0; x < client.width(); ++x) {
                wrong += Stored(img.pixel(x, y)) != table[static_cast<std::size_t>(c.Index(x, y))];
            }
        }
        EXPECT_EQ(wrong, 0) << int(c.Type);
        EXPECT_EQ(Stored(img.pixel(0, 0)), from);
        EXPECT_NE(Stored(img.pixel(63, 29)), to);
    }
}

TEST(Gradient, EmptyClientAreaRendersNothingToPaint) {
    TCvGradient g;
    g.SetColorTo(0xFFFFFF, QSize(0, 0), QSize(0, 0));
    g.SetGradientType(gtDiagonal, QSize(0, 0), QSize(0, 0));
    EXPECT_TRUE(g.Bitmap().isNull());
    QImage target(10, 10, QImage::Format_RGB32);
    QPainter p(&target);
    EXPECT_FALSE(g.Paint(p, target.rect()));
}

TEST(Form, StandardLookRendersOnceAndStretchesOnResize) {
    TCvForm form;
    form.resize(200, 150);
    form.ApplyStandardLook();
    EXPECT_EQ(form.Gradient().RenderCount(), 1);
    EXPECT_EQ(form.ColorFrom(), 0xFFF0F0u);
    EXPECT_EQ(form.ColorTo(), 0xFFC6C6u);
    EXPECT_EQ(form.GradientType(), gtDiagonal);
    form.ApplyStandardLook();
    EXPECT_EQ(form.Gradient().RenderCount(), 1);

    QImage shot = form.grab().toImage();
    EXPECT_EQ(Stored(shot.pixel(0, 0)), 0xFFF0F0u);
    const QRgb corner = shot.pixel(199, 149);

    // Enlarged, the window shows the same image stretched, not a new one.
    form.resize(400, 300);
    EXPECT_EQ(form.Gradient().RenderCount(), 1);
    EXPECT_EQ(form.Gradient().Bitmap().size(), QSize(200, 150));
    shot = form.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(400, 300));
    EXPECT_EQ(Stored(shot.pixel(0, 0)), 0xFFF0F0u);
    EXPECT_LE(std::abs(qBlue(shot.pixel(399, 299)) - qBlue(corner)), 2);
    EXPECT_LE(std::abs(qGreen(shot.pixel(399, 299)) - qGreen(corner)), 2);
}

TEST(Form, WithoutGradientPaintsLikeAPlainDialog) {
    TCvForm form;
    form.resize(80, 60);
    form.SetColorFrom(0x0000FF);
    form.SetColorTo(0x00FF00);
    const QImage shot = form.grab().toImage();
    const QRgb window = form.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(shot.pixel(0, 0), window);
    EXPECT_EQ(shot.pixel(79, 59), window);
    EXPECT_EQ(form.Gradient().RenderCount(), 0);
}

TEST(GradientBackground, PaintsBehindAPlainWidget) {
    QWidget window;
    window.resize(160, 100);
    TCvGradient gradient;
    EXPECT_TRUE(gradient.ApplyStandardLook(window));
    new TCvGradientBackground(&window, &gradient);
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(Stored(shot.pixel(0, 0)), TCvGradient::StandardColorFrom);
    EXPECT_EQ(Stored(shot.pixel(100, 50)), Stored(gradient.Bitmap().pixel(100, 50)));
}

}  // namespace
