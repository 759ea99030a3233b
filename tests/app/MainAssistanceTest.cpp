// Undo and redo, hint, reveal, marks, and bookmarks.
#include <QLabel>

#include "MainTestFixture.h"

TEST_F(MainTest, UndoAndRedoFollowTheMoves) {
    Start();
    Main->Game().Open(WritePuzzle("u.sud", Mask27));
    EXPECT_FALSE(Act("aliUndo")->isEnabled());
    EXPECT_FALSE(Act("aliRedo")->isEnabled());
    Select(1, 2);
    ChooseFromPopup(1);
    EXPECT_TRUE(Act("aliUndo")->isEnabled());

    Act("aliUndo")->trigger();
    EXPECT_EQ(Number(1, 2), 0);
    EXPECT_FALSE(Act("aliUndo")->isEnabled());
    EXPECT_TRUE(Act("aliRedo")->isEnabled());
    EXPECT_EQ(Panel(1), "27/54");

    Act("aliRedo")->trigger();
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_TRUE(Act("aliUndo")->isEnabled());
    EXPECT_FALSE(Act("aliRedo")->isEnabled());
    EXPECT_EQ(Panel(1), "27/53");
}

TEST_F(MainTest, HintAndRevealNeedAssistance) {
    Start();
    Main->Game().Open(WritePuzzle("h.sud", MaskNearlyDone));
    EXPECT_FALSE(Act("aliHint")->isVisible());
    EXPECT_FALSE(Act("aliReveal")->isVisible());
    TearDown();

    Store("Enable Assistance", 1);
    Start();
    Main->Game().Open(WritePuzzle("h.sud", Mask27));
    EXPECT_TRUE(Act("aliHint")->isVisible());
    Act("aliHint")->trigger();
    int hinted = 0;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            hinted += Model().GetCell(row, col).Hinted ? 1 : 0;
        }
    }
    EXPECT_EQ(hinted, 1);

    // Reveal replaces a wrong number with the solution, placed by the program.
    Select(1, 2);
    ChooseFromPopup(3);  // breaks no rule, but the solution is 1
    ASSERT_EQ(Number(1, 2), 3);
    Act("aliReveal")->trigger();
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_EQ(Model().GetCell(1, 2).Origin, TCvOrigin::Program);
    EXPECT_TRUE(Prompter.Asked.empty());
}

TEST_F(MainTest, AutoMarksAndClearMarks) {
    Start();
    Main->Game().Open(WritePuzzle("a.sud", Mask27));
    Select(1, 2);
    ChooseFromPopup(9, Qt::ControlModifier);  // a mark of the player's
    Act("mmiShowAllMarks")->trigger();
    EXPECT_TRUE(Act("aliShowAllMarks")->isChecked());
    EXPECT_TRUE(Act("mmiShowAllMarks")->isChecked());
    EXPECT_TRUE(Model().ShowMarks());
    EXPECT_TRUE(Model().GetCell(1, 2).Marks.Contains(1));
    EXPECT_FALSE(Model().GetCell(1, 2).Marks.Contains(2));

    // While the marks are automatic, Clear Marks says why it waits.
    Prompter.Buttons.push_back(QMessageBox::Yes);
    Act("aliClearMarks")->trigger();
    EXPECT_FALSE(Model().GetCell(1, 2).Marks.Empty());
    ASSERT_EQ(Prompter.Messages().size(), 2);
    EXPECT_TRUE(Prompter.Messages().at(1).startsWith("The marks are automatic now."));
    EXPECT_TRUE(Act("aliShowAllMarks")->isChecked());
    Prompter.Asked.clear();

    // Off again: the player's own mark is back, and Clear Marks clears it.
    Act("aliShowAllMarks")->trigger();
    EXPECT_FALSE(Act("mmiShowAllMarks")->isChecked());
    EXPECT_FALSE(Model().ShowMarks());
    EXPECT_EQ(
        std::vector<int>(Model().GetCell(1, 2).Marks.begin(), Model().GetCell(1, 2).Marks.end()),
        std::vector<int>({9}));
    Prompter.Buttons.push_back(QMessageBox::No);
    Act("aliClearMarks")->trigger();
    EXPECT_FALSE(Model().GetCell(1, 2).Marks.Empty());
    Prompter.Buttons.push_back(QMessageBox::Yes);
    Act("aliClearMarks")->trigger();
    EXPECT_TRUE(Model().GetCell(1, 2).Marks.Empty());
    EXPECT_EQ(Prompter.Messages(),
              QStringList({"Clear all pencil marks?", "Clear all pencil marks?"}));
}

TEST_F(MainTest, BookmarksKeepAndRestorePositions) {
    Start();
    Main->Game().Open(WritePuzzle("b.sud", Mask27));
    EXPECT_FALSE(Act("aliGoToBookmark")->isEnabled());
    EXPECT_FALSE(Act("mmiClearBookmarks")->isEnabled());

    Select(1, 2);
    ChooseFromPopup(1);
    ChooseFromPopup(4, Qt::ControlModifier);
    Prompter.Inputs.push_back(QStringLiteral("Bookmark0"));
    Act("aliAddBookmark")->trigger();
    Prompter.Inputs.push_back(QStringLiteral("R&D"));
    Act("aliAddBookmark")->trigger();
    EXPECT_EQ(Prompter.Asked[0].Title, "Add Bookmark");
    EXPECT_EQ(Prompter.Asked[0].Text, "Bookmark Name");
    EXPECT_TRUE(Act("aliGoToBookmark")->isEnabled());
    EXPECT_TRUE(Act("mmiClearBookmarks")->isEnabled());
    ASSERT_EQ(Menu("mmiGoToBookmark")->actions().size(), 2);

    // The same name again replaces that bookmark's position.
    Select(1, 3);
    ChooseFromPopup(3);
    Prompter.Inputs.push_back(QStringLiteral("R&D"));
    Act("aliAddBookmark")->trigger();
    EXPECT_EQ(Menu("mmiGoToBookmark")->actions().size(), 2);
    Act("aliAddBookmark")->trigger();  // cancelled: nothing changes
    EXPECT_EQ(Menu("mmiGoToBookmark")->actions().size(), 2);

    Act("aliRestart")->trigger();
    Menu("mmiGoToBookmark")->actions().at(0)->trigger();
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_EQ(Number(1, 3), 0);
    EXPECT_TRUE(Model().GetCell(1, 2).Marks.Contains(4));
    Menu("mmiGoToBookmark")->actions().at(1)->trigger();
    EXPECT_EQ(Number(1, 3), 3);

    // Proposals count the bookmarks; clearing starts them again at 0.
    Act("aliClearBookmarks")->trigger();
    EXPECT_TRUE(Menu("mmiGoToBookmark")->actions().isEmpty());
    EXPECT_FALSE(Act("aliGoToBookmark")->isEnabled());
    Prompter.Inputs.push_back(QStringLiteral("again"));
    Act("aliAddBookmark")->trigger();
    EXPECT_EQ(Menu("mmiGoToBookmark")->actions().size(), 1);

    // Opening a file discards them.
    Main->Game().Open(WritePuzzle("b2.sud", Mask27));
    EXPECT_TRUE(Menu("mmiGoToBookmark")->actions().isEmpty());
    EXPECT_FALSE(Act("mmiClearBookmarks")->isEnabled());
}

TEST_F(MainTest, BookmarkNamesAreProposedByCount) {
    Start();
    QStringList proposals;
    struct TRecorder : TScriptedPrompter {
        QStringList* Seen;
        std::optional<QString> InputText(QWidget*, const QString&, const QString&,
                                         const QString& Text) override {
            *Seen << Text;
            return Text;
        }
    };
    TRecorder recorder;
    recorder.Seen = &proposals;
    TearDown();
    Main = std::make_unique<TfmMain>(recorder, StockFolder(), BVLoadSettings());
    Main->show();
    Act("aliAddBookmark")->trigger();
    Act("aliAddBookmark")->trigger();
    Act("aliClearBookmarks")->trigger();
    Act("aliAddBookmark")->trigger();
    EXPECT_EQ(proposals, QStringList({"Bookmark0", "Bookmark1", "Bookmark0"}));
    Main.reset();
}

TEST_F(MainTest, ExplainWorksWithoutAssistanceAndShowsItsSentenceUnderTheGrid) {
    Start();
    Main->Game().Open(WritePuzzle("e.sud", MaskNearlyDone));
    EXPECT_FALSE(Act("aliHint")->isVisible());
    ASSERT_TRUE(Act("aliExplain")->isEnabled());
    EXPECT_EQ(Act("aliExplain")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    QLabel* sentence = Find<QLabel>(QStringLiteral("lblExplain"));
    EXPECT_FALSE(sentence->isVisible());

    Act("aliExplain")->trigger();
    EXPECT_TRUE(sentence->isVisible());
    EXPECT_TRUE(sentence->text().startsWith("Look at ")) << sentence->text().toStdString();
    // The sentence never lies over the grid, whatever the window's size.
    for (const QSize size : {Main->size(), QSize(800, 760), QSize(1600, 1200), QSize(420, 400)}) {
        Main->resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(size.width());
        EXPECT_FALSE(sentence->geometry().intersects(Grid().geometry()));
        EXPECT_GE(sentence->geometry().top(), Grid().geometry().bottom());
        EXPECT_LE(sentence->geometry().bottom(), sentence->parentWidget()->height());
    }
    Act("aliExplain")->trigger();
    EXPECT_TRUE(sentence->text().contains("Full House")) << sentence->text().toStdString();
    Act("aliExplain")->trigger();  // the move: one of the two empty cells is filled
    EXPECT_FALSE(sentence->isVisible());
    EXPECT_TRUE(Number(1, 1) != 0 || Number(1, 2) != 0);
    EXPECT_TRUE(Prompter.Messages().isEmpty());

    // Not while a puzzle is typed in.
    Prompter.Buttons.push_back(QMessageBox::Yes);
    Act("aliNew")->trigger();
    Act("aliSettingUp")->trigger();
    EXPECT_FALSE(Act("aliExplain")->isEnabled());
}
