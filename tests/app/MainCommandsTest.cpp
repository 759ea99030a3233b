// Game commands of the main window: open, save, the save question, new
// puzzle, clear, restart, set-up, solve and check, options, and the error
// display.
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "MainTestFixture.h"
#include "OptionsControls.h"

namespace {

QByteArray ReadAll(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(MainTest, OpenShowsThePuzzleAndSaveFollowsTheFirstMove) {
    Start();
    const QString path = WritePuzzle("easy.sud", Mask27);
    Prompter.FileNames.push_back(path);
    Main->aliOpen->trigger();

    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku [ easy.sud ]");
    EXPECT_EQ(Grid().FileName(), "easy.sud");
    EXPECT_EQ(Main->FilePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(Panel(1), "27/54");
    EXPECT_FALSE(Main->aliSave->isEnabled());
    EXPECT_FALSE(Main->aliUndo->isEnabled());
    EXPECT_FALSE(Main->PuzzleChanged());

    Select(1, 2);
    ChooseFromPopup(1);
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_TRUE(Main->aliSave->isEnabled());
    EXPECT_TRUE(Main->aliUndo->isEnabled());
    EXPECT_EQ(Panel(1), "27/53");

    // Save writes to the file it came from, by its full path.
    Main->aliSave->trigger();
    EXPECT_FALSE(Main->PuzzleChanged());
    EXPECT_TRUE(ReadAll(path).startsWith("000000000"));
    EXPECT_TRUE(ReadAll(path).contains("000000000111"));
}

TEST_F(MainTest, RejectedFileShowsItsErrorAndTheGameGoesOn) {
    Start();
    const QString good = WritePuzzle("good.sud", Mask27);
    Main->OpenPuzzle(good);
    QFile bad(Temp.filePath("bad.sud"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is no puzzle\r\n");
    bad.close();

    Prompter.FileNames.push_back(bad.fileName());
    Main->aliOpen->trigger();
    ASSERT_EQ(Prompter.Messages().size(), 1);
    EXPECT_EQ(Prompter.Asked.back().Title, "Brevikon Sudoku");
    EXPECT_FALSE(Prompter.Messages().front().isEmpty());
    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku [ good.sud ]");
    EXPECT_EQ(Grid().FileName(), "good.sud");
    EXPECT_EQ(Number(1, 1), 2);

    // The window keeps working.
    Select(1, 2);
    ChooseFromPopup(1);
    EXPECT_EQ(Number(1, 2), 1);
}

TEST_F(MainTest, SaveAsAddsTheExtensionAndAsksBeforeOverwriting) {
    Start();
    Main->OpenPuzzle(WritePuzzle("start.sud", Mask27));
    Select(1, 2);
    ChooseFromPopup(1);

    Prompter.FileNames.push_back(Temp.filePath("abc"));
    Main->aliSaveAs->trigger();
    const QString abc = Temp.filePath("abc.sud");
    ASSERT_TRUE(QFileInfo::exists(abc));
    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku Puzzle abc.sud");
    EXPECT_EQ(Grid().FileName(), "abc.sud");
    EXPECT_TRUE(Prompter.Messages().isEmpty());
    const QByteArray saved = ReadAll(abc);

    // Onto an existing file: No writes nothing and keeps the caption.
    Main->OpenPuzzle(WritePuzzle("other.sud", Mask27));
    Select(1, 3);
    ChooseFromPopup(3);
    Prompter.FileNames.push_back(abc);
    Prompter.Buttons.push_back(QMessageBox::No);
    Main->aliSaveAs->trigger();
    EXPECT_EQ(Prompter.Messages(), QStringList({"File already exists. Do you want override it?"}));
    EXPECT_EQ(ReadAll(abc), saved);
    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku [ other.sud ]");

    Prompter.FileNames.push_back(abc);
    Prompter.Buttons.push_back(QMessageBox::Yes);
    Main->aliSaveAs->trigger();
    EXPECT_NE(ReadAll(abc), saved);
    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku Puzzle abc.sud");
}

// The save question on closing, by its answers.
TEST_F(MainTest, CloseQueryBranches) {
    struct Case {
        const char* Name;
        bool Changed;
        bool FromFile;
        std::optional<QMessageBox::StandardButton> Answer;  // nullopt: no question
        bool SaveDialogChoosesFile;
        bool Closes;
        bool Writes;
    };
    const Case cases[] = {
        {"unchanged", false, true, std::nullopt, false, true, false},
        {"cancel", true, true, QMessageBox::Cancel, false, false, false},
        {"no", true, true, QMessageBox::No, false, true, false},
        {"yes, known file", true, true, QMessageBox::Yes, false, true, true},
        {"yes, new file", true, false, QMessageBox::Yes, true, true, true},
        {"yes, save dialog cancelled", true, false, QMessageBox::Yes, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        Prompter.Asked.clear();
        Prompter.Buttons.clear();
        Prompter.FileNames.clear();
        Start();
        const QString path = WritePuzzle("q.sud", Mask27);
        const QString target = Temp.filePath("target.sud");
        QFile::remove(target);
        Main->OpenPuzzle(path);
        if (!c.FromFile) {
            Main->aliNewExecute();  // an empty grid without a file
        }
        const QByteArray before = ReadAll(path);
        if (c.Changed) {
            Select(1, 2);
            ChooseFromPopup(1);
        }
        if (c.Answer) {
            Prompter.Buttons.push_back(*c.Answer);
        }
        if (c.SaveDialogChoosesFile) {
            Prompter.FileNames.push_back(target);
        }
        Main->close();
        ASSERT_EQ(Prompter.Messages().size(), c.Answer ? 1 : 0);
        if (c.Answer) {
            EXPECT_EQ(Prompter.Messages().front(), "Do you want to save changes?");
        }
        EXPECT_EQ(!Main->isVisible(), c.Closes);
        const bool wrote = c.FromFile ? ReadAll(path) != before : QFileInfo::exists(target);
        EXPECT_EQ(wrote, c.Writes);
    }
}

TEST_F(MainTest, ExitAsksOnceAndSavesToTheKnownFile) {
    Start();
    const QString path = WritePuzzle("exit.sud", Mask27);
    Main->OpenPuzzle(path);
    Select(1, 2);
    ChooseFromPopup(1);
    ASSERT_TRUE(Main->aliSave->isEnabled());

    Prompter.Buttons.push_back(QMessageBox::Cancel);
    Main->aliExit->trigger();
    EXPECT_TRUE(Main->isVisible());

    Prompter.Buttons.push_back(QMessageBox::Yes);
    Main->aliExit->trigger();
    EXPECT_FALSE(Main->isVisible());
    EXPECT_EQ(Prompter.Messages().size(), 2);  // once per Exit, never again on closing
    EXPECT_TRUE(ReadAll(path).contains("000000000111"));
}

TEST_F(MainTest, NewPuzzleTakesFromTheStock) {
    Start();  // every slot holds a puzzle of 27 givens
    Main->OpenPuzzle(WritePuzzle("before.sud", MaskNearlyDone));
    Main->aliGenerate->trigger();

    EXPECT_FALSE(std::filesystem::exists(StockFolder() / "300.sud"));
    EXPECT_EQ(Panel(1), "27/54");
    EXPECT_EQ(Number(1, 2), 0);
    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku");
    EXPECT_TRUE(Grid().FileName().isEmpty());
    EXPECT_FALSE(Main->aliSave->isEnabled());
    EXPECT_FALSE(Main->PuzzleChanged());

    // A second New Puzzle takes the next slot.
    Main->aliGenerate->trigger();
    EXPECT_FALSE(std::filesystem::exists(StockFolder() / "301.sud"));
    EXPECT_TRUE(Prompter.Messages().isEmpty());
}

TEST_F(MainTest, NewPuzzleGeneratesWhenTheStockIsEmpty) {
    // The stock folder cannot be made (a file stands in the way), so the
    // stock stays empty and the puzzle is generated in the foreground.
    QFile blocker(Temp.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Main = std::make_unique<TfmMain>(
        Prompter, std::filesystem::path(blocker.fileName().toStdString()) / "sukodudata");
    Options = new TfmOptions(*Main, Prompter);
    Main->SetOptions(Options);
    Main->show();

    // Records the panel whenever events are processed during generation.
    QStringList seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { seen << Panel(2); });
    watch.start(0);
    Main->aliGenerate->trigger();
    watch.stop();

    EXPECT_TRUE(seen.contains("Generation...")) << seen.join('|').toStdString();
    EXPECT_EQ(Panel(2), "");
    EXPECT_TRUE(
        QRegularExpression("^Brevikon Sudoku Puzzle \\d{8}$").match(Main->windowTitle()).hasMatch())
        << Main->windowTitle().toStdString();
    EXPECT_EQ(Model().State(), ssUserSolution);
    EXPECT_GT(Model().InitNumbers(), 0);
    EXPECT_EQ(Panel(1),
              QStringLiteral("%1/%2").arg(Model().InitNumbers()).arg(81 - Model().InitNumbers()));
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const TCvCellData& cell = Model().GetCell(row, col);
            EXPECT_NE(cell.Solution, 0);
            EXPECT_TRUE(cell.Number == 0 || (cell.Origin == 0 && cell.Number == cell.Solution));
        }
    }
    EXPECT_TRUE(Prompter.Messages().isEmpty());
}

TEST_F(MainTest, ClearGridAndRestart) {
    Start();
    Main->OpenPuzzle(WritePuzzle("c.sud", Mask27));
    Select(1, 2);
    ChooseFromPopup(1);

    Main->aliRestartExecute();
    EXPECT_EQ(Number(1, 2), 0);
    EXPECT_EQ(Number(1, 1), 2);
    EXPECT_TRUE(Main->TimerRunning());
    EXPECT_EQ(Panel(1), "27/54");

    Main->aliNew->trigger();
    EXPECT_EQ(Number(1, 1), 0);
    EXPECT_EQ(Main->windowTitle(), "Brevikon Sudoku");
    EXPECT_TRUE(Grid().FileName().isEmpty());
    EXPECT_FALSE(Main->aliSave->isEnabled());
    EXPECT_EQ(Panel(1), "0/81");
}

TEST_F(MainTest, SetupTypesAPuzzleAndLeavingItSolvesIt) {
    Store("Enable Assistance", 1);
    Start();
    Main->OpenPuzzle(WritePuzzle("s.sud", MaskNearlyDone));
    EXPECT_TRUE(Main->aliHint->isVisible());
    Main->aliNew->trigger();

    Main->aliSettingUp->trigger();
    EXPECT_EQ(Model().State(), ssSetup);
    EXPECT_EQ(Grid().GridLineColor(), 0x0000FFu);
    EXPECT_EQ(Panel(2), "Setup...");
    EXPECT_FALSE(Main->aliHint->isVisible());
    EXPECT_FALSE(Main->aliReveal->isVisible());

    // Typed numbers are givens.
    for (int col = 1; col <= 9; ++col) {
        Select(1, col);
        ChooseFromPopup(col);
    }
    EXPECT_EQ(Model().GetCell(1, 5).Origin, 0);

    Main->aliSettingUp->trigger();
    EXPECT_FALSE(Main->aliSettingUp->isChecked());
    EXPECT_EQ(Model().State(), ssUserSolution);
    EXPECT_EQ(Grid().GridLineColor(), 0x000000u);
    EXPECT_EQ(Panel(2), "");
    EXPECT_EQ(Number(1, 5), 5);
    EXPECT_NE(Model().GetCell(2, 1).Solution, 0);
    EXPECT_EQ(Number(2, 1), 0);
    EXPECT_TRUE(Main->aliHint->isVisible());
    EXPECT_TRUE(Prompter.Messages().isEmpty());
}

TEST_F(MainTest, AnUnsolvableSetupStaysInSetup) {
    Start();
    Main->aliSettingUp->trigger();
    Select(1, 1);
    ChooseFromPopup(5);
    Select(1, 2);
    ChooseFromPopup(5);  // twice in row 1: assistance is off, so it goes in

    Main->aliSettingUp->trigger();
    EXPECT_EQ(Prompter.Messages().size(), 1);
    EXPECT_TRUE(Main->aliSettingUp->isChecked());
    EXPECT_EQ(Model().State(), ssSetup);
    EXPECT_EQ(Panel(2), "Setup...");
    EXPECT_EQ(Grid().GridLineColor(), 0x0000FFu);
}

TEST_F(MainTest, SolveAndCheckSolution) {
    Store("Enable Assistance", 1);
    Start();
    Main->OpenPuzzle(WritePuzzle("n.sud", MaskNearlyDone));
    Select(1, 1);
    ChooseFromPopup(2);
    Main->actCheckSolution->trigger();
    EXPECT_EQ(Prompter.Messages(), QStringList({"Correct solution!"}));
    Main->aliClearExecute();
    Prompter.Asked.clear();

    Select(1, 1);
    Main->aliSolvePuzzle->trigger();
    EXPECT_EQ(Number(1, 1), 2);
    EXPECT_EQ(Number(1, 2), 1);
    EXPECT_EQ(Model().GetCell(1, 2).Origin, 2);
    EXPECT_TRUE(Prompter.Messages().isEmpty());  // solving says nothing

    Model().SetNumber(1, 2, 0, 0);
    Model().GetCell(1, 1).Number = 7;
    Main->aliCheckSolution->trigger();
    EXPECT_EQ(Prompter.Messages(), QStringList({"Wrong solution!"}));
}

TEST_F(MainTest, OptionsReachModelGridAndCommands) {
    Start();
    // Defaults of an empty store: tool-bar entry, no assistance.
    EXPECT_EQ(Main->NumberInput(), niToolbar);
    EXPECT_TRUE(Main->tb[5]->isVisible());
    EXPECT_TRUE(Main->tbInput->isVisible());
    EXPECT_FALSE(Model().EnableAssistance());
    EXPECT_EQ(Model().DifficultyLevel(), dlMedium);
    Main->OpenPuzzle(WritePuzzle("o.sud", Mask27));
    EXPECT_FALSE(Main->aliHint->isVisible());

    // Apply inside the dialog, Cancel of a later change, then Close.
    Prompter.OnExec = [](QDialog& Dialog) {
        auto& options = dynamic_cast<TfmOptions&>(Dialog);
        options.chkEnableAssistance->setChecked(true);
        options.rgNumbers->SetItemIndex(0);
        options.btnApply->click();
        options.rgDifficulty->SetItemIndex(3);
        options.btnCancel->click();
        options.Button3->click();
        return int(QDialog::Accepted);
    };
    Main->aliOptions->trigger();
    EXPECT_TRUE(Model().EnableAssistance());
    EXPECT_EQ(Model().DifficultyLevel(), dlMedium);
    EXPECT_EQ(Main->NumberInput(), niPopup);
    EXPECT_FALSE(Main->tb[5]->isVisible());
    EXPECT_FALSE(Main->tbInput->isVisible());
    EXPECT_FALSE(Main->tbSplitNumbers->isVisible());
    EXPECT_TRUE(Main->aliHint->isVisible());
    EXPECT_TRUE(Main->aliRestart->isVisible());
    EXPECT_TRUE(Main->aliCheckSolution->isVisible());
    EXPECT_EQ(BVOpenSettingsStore()->value("Enable Assistance").toInt(), 1);
    EXPECT_EQ(BVOpenSettingsStore()->value("Numbers").toInt(), 0);
    EXPECT_EQ(BVOpenSettingsStore()->value("Difficulty").toInt(), 2);
}
