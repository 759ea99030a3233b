// The greeting shown for a solved puzzle.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Greetings.h"

namespace {

TEST(GreetingsTest, LooksLikeTheGameAndCongratulates) {
    TfrmGreetings frm;
    EXPECT_EQ(frm.windowTitle(), "Greetings");
    EXPECT_EQ(frm.size(), QSize(362, 144));
    EXPECT_EQ(frm.GradientType(), gtDiagonal);
    EXPECT_EQ(frm.ColorFrom(), 0xFFF0F0u);
    EXPECT_EQ(frm.ColorTo(), 0xFFC6C6u);
    EXPECT_EQ(frm.Label1->text(), "Congratulations!");
    EXPECT_EQ(frm.Label2->text(), "You solved the puzzle!");
    EXPECT_TRUE(frm.Label1->font().bold());
    EXPECT_EQ(frm.Label1->font().pointSize(), 12);
    EXPECT_EQ(frm.imgCong->geometry(), QRect(16, 16, 59, 65));
    EXPECT_FALSE(frm.imgCong->pixmap().isNull());
    EXPECT_EQ(frm.Button1->text(), "Ok");
    EXPECT_EQ(frm.Button1->geometry(), QRect(143, 96, 75, 25));
    EXPECT_TRUE(frm.Button1->isDefault());
    // Both lines fit beside the picture.
    for (const QLabel* label : {frm.Label1, frm.Label2}) {
        EXPECT_GT(label->x(), frm.imgCong->geometry().right());
        EXPECT_LE(label->geometry().right(), frm.width());
    }
}

TEST(GreetingsTest, EveryWayOutClosesWithCancel) {
    const std::pair<const char*, std::function<void(TfrmGreetings&)>> ways[] = {
        {"Escape", [](TfrmGreetings& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"Enter", [](TfrmGreetings& f) { QTest::keyClick(&f, Qt::Key_Return); }},
        {"Ok", [](TfrmGreetings& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); }},
    };
    for (const auto& [name, press] : ways) {
        SCOPED_TRACE(name);
        TfrmGreetings frm;
        frm.setResult(-1);
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
        press(frm);
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(frm.result(), QDialog::Rejected);
    }
}

}  // namespace
