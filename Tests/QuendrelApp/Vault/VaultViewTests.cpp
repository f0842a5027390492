/*
 * Uses the vault screen as its owner would, by clicks and typing, and compares what it shows with
 * what the store holds. After open the vault is still locked, while openUnlocked has already
 * passed one owner prompt. The prompts, clipboard, file panels and keychain are test doubles, so a
 * test sets their answers before the click that needs them. Attachments are added and removed
 * through the editor and the detail sheet as well as directly through the model.
 */
#include "Support/Files.h"
#include "VaultFixture.h"

#include <QTest>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Answer = FakeOwnerAuthentication::Answer;

using VaultViewTest = VaultFixture;

/// As the window system delivers it: the second click goes to whatever is under the pointer by then.
void doubleClick(QWidget& widget, QPoint position)
{
    // Window and position are worked out before the first click, since that click may move or
    // destroy the widget. Events are flushed in between, so the screen has its new layout when the
    // second click lands.
    QWindow* const window = widget.window()->windowHandle();
    const QPoint place = widget.mapTo(widget.window(), position);
    QTest::mouseClick(window, Qt::LeftButton, {}, place);
    flushEvents();
    // Qt Test moves its clock on after each click, to keep two from counting as a double one.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(window, Qt::LeftButton, {}, place);
    flushEvents();
}

TEST_F(VaultViewTest, TheFirstItemNeedsNoPasswordAndLeavesTheVaultLocked)
{
    open();
    EXPECT_THAT(visibleTexts(*view), Contains("No vault items"));
    click(*view, "addVaultItem");
    // Blanks alone don't count as a title, yet the blanks around a real title are stored as typed.
    typeText(sheet(), "title", "  ");
    EXPECT_FALSE(find(sheet(), "save").isEnabled());

    typeText(sheet(), "title", " Big Verb ");
    for (const QString kind : {"Notes", "Serial", "Login credentials"})
        click(sheet(), "kind-" + kind);
    typeText(sheet(), "serial", "AAAA-1111");
    typeText(sheet(), "password", "hunter2");
    EXPECT_EQ(find<QLineEdit>(sheet(), "password").echoMode(), QLineEdit::Password);
    // Clicking a kind again takes it off and hides its fields, but the password typed there is
    // still saved.
    click(sheet(), "kind-Login credentials");
    EXPECT_FALSE(isShown(sheet(), "password"));
    click(sheet(), "save");

    // The id and creation time are made up during the save, so the expected item borrows them. Its
    // types come out as Serial, Notes although Notes was clicked first.
    const VaultItem item = stored().at(0);
    EXPECT_EQ(item, (VaultItem{.id = item.id,
                               .title = " Big Verb ",
                               .types = {"Serial", "Notes"},
                               .serial = "AAAA-1111",
                               .password = "hunter2",
                               .createdAt = item.createdAt}));
    // Adding the first item asks for no owner, and the vault shows as locked right afterwards.
    EXPECT_THAT(authentication.reasons, IsEmpty());
    EXPECT_THAT(visibleTexts(*view), Contains("Vault locked"));
}

TEST_F(VaultViewTest, NothingGetsPastTheLockWithoutTheOwner)
{
    open({bigVerb()});
    // A refused prompt and an unavailable one must have the same effect: each action leaves the
    // vault locked, with no rows, sheet or file panel.
    for (const Answer answer : {Answer::refuse, Answer::unavailable}) {
        authentication.answer = answer;
        click(*view, "unlock");
        click(*view, "addVaultItem");
        for (const QString item : {"exportTransfer", "importTransfer"})
            choose(find<Button>(*view, "transfer").ensureMenu(), item);
        typeText(*view, "vaultSearch", "verb");

        EXPECT_THAT(visibleTexts(*view), Contains("Vault locked"));
        EXPECT_THAT(rowIDs(list()), IsEmpty());
        EXPECT_EQ(currentSheet(), nullptr);
        EXPECT_TRUE(panels.openPanels.empty());
    }
}

TEST_F(VaultViewTest, ARowMasksItsSecretsUntilAskedAndThenCopiesThem)
{
    // The markup and the %1 in this title have to appear literally in the row.
    openUnlocked({bigVerb(), {.id = "other", .title = "<b>R&D</b> %1", .serial = "B"}});
    EXPECT_EQ(
        rowText(list(), "verb"),
        "Big Verb, Acme, Edit, Delete, Serial · Login credentials, Username, kim, Copy, Serial, ••••, Show, Password, ••••, Show");

    // Show is clicked on the password and Copy on the serial, which the masked row above does not
    // offer. The other row stays masked.
    clickInRow(list(), "verb", "show-Password");
    clickInRow(list(), "verb", "copy-Serial");
    EXPECT_EQ(clipboard.text, "AAAA-1111");
    EXPECT_TRUE(rowText(list(), "verb").contains("hunter2"));
    EXPECT_EQ(rowText(list(), "other"), "<b>R&D</b> %1, Edit, Delete, Serial, ••••, Show");
    // Unlocking was the one prompt; showing and copying asked for nothing more.
    EXPECT_THAT(authentication.reasons, ElementsAre("Authenticate to unlock your vault."));

    typeText(*view, "vaultSearch", "hunter2");
    EXPECT_THAT(visibleTexts(*view), Contains("No matches"));
}

TEST_F(VaultViewTest, ADoubleClickOnShowDoesNotCopyTheSecret)
{
    openUnlocked({bigVerb()});
    // The place is taken while the button still says Show. Revealing changes the row, so the
    // second click may land on another control, and it must not copy the password.
    const QPoint button = list().controlRect("verb", "show-Password").center();
    doubleClick(*list().viewport(), button);
    EXPECT_TRUE(rowText(list(), "verb").contains("hunter2"));
    EXPECT_NE(clipboard.text, "hunter2");
}

TEST_F(VaultViewTest, RowsGrowWithTheirItemsAndASearchStartsAtItsFirstMatch)
{
    // The copies differ in id alone and share one creation time, so item "0" keeps its place at
    // the top.
    std::vector<VaultItem> items(12, bigVerb());
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index].id = QString::number(index);
    openUnlocked(items);
    const int height = list().rowRect("0").height();
    // Notes of two lines make the row taller. The unchanged item is passed along as the version
    // being replaced.
    VaultItem annotated = items[0];
    annotated.notes = "Two\nlines";
    app.model().saveVaultItem(annotated, items[0]);

    // Scrolling down first gives the search something to undo. All twelve items match "verb", so
    // the first match is row "0", which must end up at the top.
    list().scrollToBottom();
    typeText(*view, "vaultSearch", "verb");
    EXPECT_EQ(list().rowRect("0").top(), 0);
    EXPECT_GT(list().rowRect("0").height(), height);
}

TEST_F(VaultViewTest, HidingTheScreenLocksItClosesItsSheetsAndVoidsAnOpenPrompt)
{
    openUnlocked({bigVerb()});
    // Two things must not outlive the hiding: a revealed serial and an open detail sheet.
    clickInRow(list(), "verb", "show-Serial");
    clickRow(list(), "verb");
    view->hide();
    EXPECT_EQ(currentSheet(), nullptr);

    view->show();
    // The prompt is left open while the screen is hidden, so the approval that arrives later
    // belongs to an earlier visit and must not unlock anything.
    authentication.answer = Answer::waitForReply;
    click(*view, "unlock");
    view->hide();
    authentication.reply(true);
    flushEvents();
    view->show();
    EXPECT_THAT(visibleTexts(*view), Contains("Vault locked"));

    click(*view, "unlock");
    // This approval comes while the screen is shown, so it unlocks. The serial revealed before the
    // first hiding is masked again.
    authentication.reply(true);
    EXPECT_FALSE(screenText().contains("AAAA-1111"));
    EXPECT_THAT(rowIDs(list()), ElementsAre("verb"));
}

TEST_F(VaultViewTest, DeletingAsksFirst)
{
    openUnlocked({bigVerb()});
    clickInRow(list(), "verb", "remove");
    EXPECT_THAT(visibleTexts(sheet()), Contains("Delete “Big Verb” from the vault?"));
    click(sheet(), "cancel");
    EXPECT_EQ(stored().size(), 1u);

    clickInRow(list(), "verb", "remove");
    click(sheet(), "confirm");
    EXPECT_TRUE(stored().empty());
    EXPECT_THAT(visibleTexts(*view), Contains("No vault items"));
}

TEST_F(VaultViewTest, TheDetailSheetRevealsEachSecretApartAndLeadsToTheEditor)
{
    openUnlocked({bigVerb()});
    clickRow(list(), "verb");
    // A secret can be copied here without being shown first.
    click(sheet(), "copy-Password");
    EXPECT_EQ(clipboard.text, "hunter2");
    click(sheet(), "show-Serial");
    EXPECT_THAT(visibleTexts(sheet()), testing::AllOf(Contains("AAAA-1111"), Not(Contains("hunter2"))));
    // A second click on Show masks the serial again.
    click(sheet(), "show-Serial");
    EXPECT_THAT(visibleTexts(sheet()), Not(Contains("AAAA-1111")));

    click(sheet(), "edit");
    EXPECT_EQ(find<QLineEdit>(sheet(), "title").text(), "Big Verb");
    // Cancelling the editor closes it without going back to the detail sheet it was opened from.
    click(sheet(), "cancel");
    EXPECT_EQ(currentSheet(), nullptr);

    clickRow(list(), "verb");
    pressKey(sheet(), Qt::Key_Return);
    EXPECT_EQ(currentSheet(), nullptr);
}

TEST_F(VaultViewTest, AnEditChangesOnlyWhatTheUserTouched)
{
    // These values hold what a text field would alter or cut short: line breaks in single-line
    // text, 40,000 characters, a no-break space and a line separator. Fields left alone must
    // therefore keep the item's own values, not be read back from the widgets.
    VaultItem item = bigVerb();
    item.title = "Two\nlines";
    item.types = {"Zebra", "Notes", "Dongle"};
    item.serial = QString(40'000, 'x') + "\r\n";
    item.notes = "one\r\ntwo\u00a0three\u2028four";
    openUnlocked({item});

    clickInRow(list(), "verb", "edit");
    typeText(sheet(), "vendor", "");
    click(sheet(), "kind-Serial");
    click(sheet(), "save");

    // A vendor that was emptied is stored as absent rather than as an empty string.
    item.vendor.reset();
    // Adding Serial also puts the types in order, and types such as "Zebra" are carried along.
    item.types = {"Serial", "Notes", "Dongle", "Zebra"};
    EXPECT_EQ(stored().at(0), item);
}

TEST_F(VaultViewTest, AnEditorWhoseSaveFailedKeepsWhatWasTyped)
{
    openUnlocked({bigVerb()});
    clickInRow(list(), "verb", "edit");
    typeText(sheet(), "serial", "BBBB-2222");
    // The save fails on the locked keychain and the sheet stays open. The second click on Save,
    // with nothing retyped, stores the new serial.
    app.keychain->lock();
    click(sheet(), "save");
    EXPECT_TRUE(app.model().lastError());

    app.keychain->unlock();
    click(sheet(), "save");
    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_EQ(stored().at(0).serial, "BBBB-2222");
}

TEST_F(VaultViewTest, AnAttachmentAddedInTheEditorSurvivesItsSaveAndComesOutAgain)
{
    openUnlocked({bigVerb()});
    clickInRow(list(), "verb", "edit");
    // The editor was opened before this attachment existed, so its save must change the title
    // without dropping the attachment. The size shown later is the length of "licence", 7 bytes.
    panels.answer = writeFile(scratchPath("key.txt"), "licence");
    click(sheet(), "addAttachment");
    typeText(sheet(), "title", "Bigger Verb");
    click(sheet(), "save");

    clickRow(list(), "verb");
    EXPECT_THAT(visibleTexts(sheet()), testing::IsSupersetOf({"Bigger Verb", "key.txt", "7 bytes"}));
    panels.answer = scratchPath("copy.txt");
    click(sheet(), "saveAttachment");
    EXPECT_EQ(panels.savePanels.at(0).proposedName, "key.txt");
    EXPECT_EQ(Files::read(scratchPath("copy.txt")), "licence");

    click(sheet(), "removeAttachment");
    EXPECT_THAT(visibleTexts(sheet()), Contains("No attachments"));
    EXPECT_TRUE(stored().at(0).attachments.empty());
}

TEST_F(VaultViewTest, ADoubleClickRemovesOneAttachmentAndNotTheNextAsWell)
{
    openUnlocked({bigVerb()});
    for (const QString name : {"first.txt", "second.txt"})
        app.model().addVaultAttachment("verb", writeFile(scratchPath(name), "licence"));
    clickInRow(list(), "verb", "edit");

    // Once the first attachment is gone, the second may move up under the pointer. Its button must
    // not take the second click, so one attachment remains. Removal reaches the store without a
    // click on Save.
    QWidget& remove = find(find(sheet(), "attachment-first.txt"), "removeAttachment");
    doubleClick(remove, remove.rect().center());
    EXPECT_EQ(stored().at(0).attachments.size(), 1u);
}

TEST_F(VaultViewTest, AnAttachmentsFailureStaysUntilTheNextSuccess)
{
    openUnlocked({bigVerb()});
    clickRow(list(), "verb");
    const QString file = writeFile(scratchPath("key.txt"), "licence");

    app.keychain->failEvery(FakeKeychain::Operation::store);
    panels.answer = file;
    click(sheet(), "addAttachment");
    // Trying again without success leaves the message in place; it goes away after the add that
    // works.
    click(sheet(), "addAttachment");
    EXPECT_TRUE(sheetText().contains("Couldn't add the attachment: "));

    app.keychain->unlock();
    panels.answer = file;
    click(sheet(), "addAttachment");
    EXPECT_FALSE(isShown(sheet(), "attachmentError"));

    // A path below a regular file can't be created, so writing there fails.
    panels.answer = file + "/below-a-file";
    click(sheet(), "saveAttachment");
    EXPECT_TRUE(sheetText().contains("Couldn't save the attachment: "));
}

} // namespace
} // namespace wexla::test
