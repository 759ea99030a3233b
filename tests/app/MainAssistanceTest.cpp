// Undo and redo, hint, reveal, marks, and bookmarks.
#include "MainTestFixture.h"

TEST_F(MainTest, UndoAndRedoFollowTheMoves) {
    Start();
    Main->OpenPuzzle(WritePuzzle("u.sud", Mask27));
    EXPECT_FALSE(Main->aliUndo->isEnabled());
    EXPECT_FALSE(Main->aliRedo->isEnabled());
    Select(1, 2);
    ChooseFromPopup(1);
    EXPECT_TRUE(Main->aliUndo->isEnabled());

    Main->aliUndo->trigger();
    EXPECT_EQ(Number(1, 2), 0);
    EXPECT_FALSE(Main->aliUndo->isEnabled());
    EXPECT_TRUE(Main->aliRedo->isEnabled());
    EXPECT_EQ(Panel(1), "27/54");

    Main->aliRedo->trigger();
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_TRUE(Main->aliUndo->isEnabled());
    EXPECT_FALSE(Main->aliRedo->isEnabled());
    EXPECT_EQ(Panel(1), "27/53");
}

TEST_F(MainTest, HintAndRevealNeedAssistance) {
    Start();
    Main->OpenPuzzle(WritePuzzle("h.sud", MaskNearlyDone));
    EXPECT_FALSE(Main->aliHint->isVisible());
    EXPECT_FALSE(Main->aliReveal->isVisible());
    TearDown();

    Store("Enable Assistance", 1);
    Start();
    Main->OpenPuzzle(WritePuzzle("h.sud", Mask27));
    EXPECT_TRUE(Main->aliHint->isVisible());
    Main->aliHint->trigger();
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
    Main->aliReveal->trigger();
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_EQ(Model().GetCell(1, 2).Origin, 2);
    EXPECT_TRUE(Prompter.Asked.empty());
}

TEST_F(MainTest, AutoMarksAndClearMarks) {
    Start();
    Main->OpenPuzzle(WritePuzzle("a.sud", Mask27));
    Main->mmiShowAllMarks->trigger();
    EXPECT_TRUE(Main->aliShowAllMarks->isChecked());
    EXPECT_TRUE(Main->mmiShowAllMarks->isChecked());
    EXPECT_TRUE(Model().ShowMarks());
    EXPECT_TRUE(Model().GetCell(1, 2).Marks.Contains(1));
    EXPECT_FALSE(Model().GetCell(1, 2).Marks.Contains(2));

    Prompter.Buttons.push_back(QMessageBox::No);
    Main->aliClearMarks->trigger();
    EXPECT_FALSE(Model().GetCell(1, 2).Marks.Empty());
    Prompter.Buttons.push_back(QMessageBox::Yes);
    Main->aliClearMarks->trigger();
    EXPECT_TRUE(Model().GetCell(1, 2).Marks.Empty());
    EXPECT_EQ(Prompter.Messages(),
              QStringList({"Clear all pencil marks?", "Clear all pencil marks?"}));
    EXPECT_TRUE(Main->aliShowAllMarks->isChecked());

    Main->aliShowAllMarks->trigger();
    EXPECT_FALSE(Main->mmiShowAllMarks->isChecked());
    EXPECT_FALSE(Model().ShowMarks());
}

TEST_F(MainTest, BookmarksKeepAndRestorePositions) {
    Start();
    Main->OpenPuzzle(WritePuzzle("b.sud", Mask27));
    EXPECT_FALSE(Main->aliGoToBookmark->isEnabled());
    EXPECT_FALSE(Main->mmiClearBookmarks->isEnabled());

    Select(1, 2);
    ChooseFromPopup(1);
    ChooseFromPopup(4, Qt::ControlModifier);
    Prompter.Inputs.push_back(QStringLiteral("Bookmark0"));
    Main->aliAddBookmark->trigger();
    Prompter.Inputs.push_back(QStringLiteral("R&D"));
    Main->aliAddBookmark->trigger();
    EXPECT_EQ(Prompter.Asked[0].Title, "Add Bookmark");
    EXPECT_EQ(Prompter.Asked[0].Text, "Bookmark Name");
    EXPECT_TRUE(Main->aliGoToBookmark->isEnabled());
    EXPECT_TRUE(Main->mmiClearBookmarks->isEnabled());
    ASSERT_EQ(Main->mmiGoToBookmark->actions().size(), 2);

    // The same name again replaces that bookmark's position.
    Select(1, 3);
    ChooseFromPopup(3);
    Prompter.Inputs.push_back(QStringLiteral("R&D"));
    Main->aliAddBookmark->trigger();
    EXPECT_EQ(Main->mmiGoToBookmark->actions().size(), 2);
    Main->aliAddBookmark->trigger();  // cancelled: nothing changes
    EXPECT_EQ(Main->mmiGoToBookmark->actions().size(), 2);

    Main->aliRestartExecute();
    Main->mmiGoToBookmark->actions().at(0)->trigger();
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_EQ(Number(1, 3), 0);
    EXPECT_TRUE(Model().GetCell(1, 2).Marks.Contains(4));
    Main->mmiGoToBookmark->actions().at(1)->trigger();
    EXPECT_EQ(Number(1, 3), 3);

    // Proposals count the bookmarks; clearing starts them again at 0.
    Main->ClearBookmarks();
    EXPECT_TRUE(Main->mmiGoToBookmark->actions().isEmpty());
    EXPECT_FALSE(Main->aliGoToBookmark->isEnabled());
    Prompter.Inputs.push_back(QStringLiteral("again"));
    Main->aliAddBookmark->trigger();
    EXPECT_EQ(Main->mmiGoToBookmark->actions().size(), 1);

    // Opening a file discards them.
    Main->OpenPuzzle(WritePuzzle("b2.sud", Mask27));
    EXPECT_TRUE(Main->mmiGoToBookmark->actions().isEmpty());
    EXPECT_FALSE(Main->mmiClearBookmarks->isEnabled());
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
    Main = std::make_unique<TfmMain>(recorder, StockFolder());
    Main->show();
    Main->aliAddBookmark->trigger();
    Main->aliAddBookmark->trigger();
    Main->aliClearBookmarks->trigger();
    Main->aliAddBookmark->trigger();
    EXPECT_EQ(proposals, QStringList({"Bookmark0", "Bookmark1", "Bookmark0"}));
    Main.reset();
}
