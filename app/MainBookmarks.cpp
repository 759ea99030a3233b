// TfmMain: bookmarks — named copies of the puzzle's cells that the player can
// return to during a game. They live while the program runs; opening a
// puzzle file discards them.
#include <QAction>
#include <QMenu>

#include "CvSudokuBookmark.h"
#include "CvSudokuGrid.h"
#include "Main.h"
#include "Prompter.h"

namespace {

// The bookmark's name is kept in the item's data: the menu shows a name
// with '&' literally (doubled in the text), and the name is the key by
// which the bookmark is found.
QString BookmarkName(const QAction* Item) {
    return Item->data().toString();
}

}  // namespace

void TfmMain::aliAddBookmarkExecute() {
    const QString proposal = QStringLiteral("Bookmark%1").arg(FBookmarks->Count());
    const std::optional<QString> name =
        FPrompter.InputText(this, tr("Add Bookmark"), tr("Bookmark Name"), proposal);
    if (!name) {
        return;
    }
    const std::string key = name->toStdString();
    QAction* existing = nullptr;
    for (QAction* item : mmiGoToBookmark->actions()) {
        if (BookmarkName(item) == *name) {
            existing = item;
            break;
        }
    }
    if (existing == nullptr) {
        FBookmarks->Add(key, Sudoku());
        QAction* item = mmiGoToBookmark->addAction(
            QString(*name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setData(*name);
        connect(item, &QAction::triggered, this,
                [this, item] { Guarded([&] { DoGoToBookmarkExecute(item); }); });
    } else {
        FBookmarks->FindByName(key).Assign(Sudoku());
    }
    UpdateCommands();
}

void TfmMain::DoGoToBookmarkExecute(QAction* Sender) {
    Sudoku().Assign(FBookmarks->FindByName(BookmarkName(Sender).toStdString()));
    FGrid->update();
    RefreshAfterChange();
}

void TfmMain::aliClearBookmarksExecute() {
    ClearBookmarks();
}

void TfmMain::ClearBookmarks() {
    mmiGoToBookmark->clear();  // deletes the items, which the submenu owns
    FBookmarks->Clear();
    UpdateCommands();
}
