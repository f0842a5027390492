/*
 * Drives export and import of transfer files through the vault screen's menu and sheets, then
 * checks the alerts, the files and the stored items. A transfer can still be running when exportTo
 * or importFrom returns, so the tests wait with dismissAlert or sheetSays before they look at its
 * outcome. The answer of a file panel has to be set before the click that opens the panel. Files
 * from transferFile take the passphrase "open", which is also the default of importFrom.
 */
#include "Helpers/StoreFixture.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "VaultFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

class VaultTransferFlowTest : public VaultFixture {
protected:
    // Writes the file straight through VaultTransfer, so its items need not be in the vault under
    // test.
    static QString transferFile(const std::vector<VaultItem>& items)
    {
        const QString path = scratchPath("in.wexlavault");
        VaultTransfer::exportFile(items, {}, "open", path);
        return path;
    }

    void chooseTransfer(const QString& item) { choose(find<Button>(*view, "transfer").ensureMenu(), item); }

    // An empty path stands for a file panel that the user cancelled. The passphrase is typed twice
    // because the export button stays disabled until both fields agree.
    void exportTo(const std::optional<QString>& path)
    {
        chooseTransfer("exportTransfer");
        typeText(sheet(), "passphrase", "open");
        typeText(sheet(), "confirmation", "open");
        panels.answer = path;
        click(sheet(), "export");
    }

    // The order is the reverse of exportTo: the file is picked first and the passphrase sheet
    // follows, so the panel's answer must be set before the menu item is chosen.
    void importFrom(const QString& path, const QString& passphrase = "open")
    {
        panels.answer = path;
        chooseTransfer("importTransfer");
        typeText(sheet(), "passphrase", passphrase);
        pressKey(sheet(), Qt::Key_Return);
    }

    /// Waits for the alert that ends a transfer.
    static QString dismissAlert()
    {
        // A timeout is returned as text, so it shows up in the caller's comparison together with
        // what the open sheet says. The alertMessage label tells the alert from the other sheets
        // of a transfer.
        if (!waitUntil(
                [] { return currentSheet() && currentSheet()->findChild<SelectableLabel*>("alertMessage"); }))
            return "no alert: " + sheetText();
        const QString message = find<SelectableLabel>(sheet(), "alertMessage").text();
        click(sheet(), "cancel");
        return message;
    }

    /// Waits until the sheet that is open says it.
    static bool sheetSays(const QString& text)
    {
        // There may be no sheet for a moment while one gives way to another, so currentSheet is
        // tested before its text is read.
        return waitUntil([&] { return currentSheet() && sheetText().contains(text); });
    }
};

TEST_F(VaultTransferFlowTest, AnExportWaitsForTwoPassphrasesThatAgree)
{
    open({bigVerb()});
    chooseTransfer("exportTransfer");
    // Gives the pair of export button enabled and mismatch warning shown.
    const auto offers = [](const QString& passphrase, const QString& confirmation) {
        typeText(sheet(), "passphrase", passphrase);
        typeText(sheet(), "confirmation", confirmation);
        return std::pair(find(sheet(), "export").isEnabled(), isShown(sheet(), "mismatch"));
    };
    EXPECT_EQ(offers("", ""), std::pair(false, false));
    // With the confirmation still empty the button is off, but no mismatch is reported yet.
    EXPECT_EQ(offers("é", ""), std::pair(false, false));
    EXPECT_EQ(offers("é", "e"), std::pair(false, true));
    // A precomposed "é" and "e" with U+0301 are the same text in two encodings, so they must
    // agree. The file is opened with the precomposed form further down.
    EXPECT_EQ(offers("é", "e\u0301"), std::pair(true, false));
    EXPECT_THAT(visibleTexts(sheet()), Contains("Weak — consider a longer passphrase"));

    panels.answer = scratchPath("out.wexlavault");
    click(sheet(), "export");
    EXPECT_EQ(dismissAlert(), "Exported 1 vault item(s) to out.wexlavault.");
    EXPECT_EQ(VaultTransfer::importFile(scratchPath("out.wexlavault"), "é").at(0).serial, "AAAA-1111");
}

TEST_F(VaultTransferFlowTest, TheWindowAnswersWhileALargeAttachmentGoesThereAndBack)
{
    // The attachment is large so that the transfer lasts long enough for its progress to be
    // observed.
    QByteArray content(32 * Files::mebibyte, Qt::Uninitialized);
    // The product wraps at 32 bits and its top byte is kept, so the content starts 0x00, 0x9E,
    // 0x3C. Bytes that vary like this let the final comparison notice a piece that was lost or
    // moved.
    std::ranges::generate(
        content, [value = 0u]() mutable { return static_cast<char>((value++ * 2654435761u) >> 24); });
    const QString attachment = writeFile(scratchPath("manual.pdf"), content);
    openUnlocked({bigVerb()});
    app.model().addVaultAttachment("verb", attachment);
    // "No matches" can appear during a transfer only if the window still handles events. Clearing
    // the search afterwards gives the next call a fresh change to wait for.
    const auto searchAnswers = [&] {
        typeText(*view, "vaultSearch", "no such item");
        const bool answered = waitUntil([&] { return visibleTexts(*view).contains("No matches"); });
        typeText(*view, "vaultSearch", "");
        return answered;
    };

    exportTo(scratchPath("out.wexlavault"));
    ASSERT_TRUE(waitUntil([&] { return isShown(*view, "transferProgress"); }));
    EXPECT_THAT(visibleTexts(*view), Contains("Exporting…"));
    // A second transfer can't be started while one is running.
    EXPECT_FALSE(find(*view, "transfer").isEnabled());
    EXPECT_TRUE(searchAnswers());
    EXPECT_EQ(dismissAlert(), "Exported 1 vault item(s) to out.wexlavault.");
    EXPECT_FALSE(isShown(*view, "transferProgress"));

    // The exported item is still in the vault, so importing it meets a conflict on the id "verb".
    importFrom(scratchPath("out.wexlavault"));
    EXPECT_TRUE(isShown(sheet(), "importProgress"));
    EXPECT_FALSE(find(sheet(), "import").isEnabled());
    ASSERT_TRUE(sheetSays("Resolve conflicts"));
    // Keeping both leaves two stored items, and the loop at the end checks that each carries the
    // whole attachment.
    click(find(sheet(), "conflict-verb"), "keepBoth");
    click(sheet(), "apply");
    ASSERT_TRUE(waitUntil([&] { return isShown(*view, "transferProgress"); }));
    EXPECT_THAT(visibleTexts(*view), Contains("Importing…"));
    EXPECT_TRUE(searchAnswers());
    EXPECT_EQ(dismissAlert(), "Imported 1 vault item(s).");

    const std::vector<VaultItem> items = stored();
    ASSERT_EQ(items.size(), 2u);
    for (const VaultItem& item : items)
        EXPECT_TRUE(attachmentContent(item, 0) == content) << item.id.toStdString();
}

TEST_F(VaultTransferFlowTest, ACancelledExportSaysNothingAndARefusedOneGivesNoCount)
{
    open({bigVerb()});
    // Cancelling at the file panel closes the sheet, and no alert follows.
    exportTo(std::nullopt);
    EXPECT_EQ(panels.savePanels.at(0).proposedName, "vault-transfer.wexlavault");
    EXPECT_EQ(currentSheet(), nullptr);

    // With the keychain locked the export fails after a path was chosen, and it must not leave a
    // file there.
    app.keychain->lock();
    exportTo(scratchPath("out.wexlavault"));
    EXPECT_TRUE(dismissAlert().startsWith("Couldn't export the transfer file: "));
    EXPECT_FALSE(Files::exists(scratchPath("out.wexlavault")));
}

TEST_F(VaultTransferFlowTest, AWrongPassphraseCanBeCorrectedInTheSameSheet)
{
    open();
    // An empty vault has nothing to export, though it can still import.
    EXPECT_FALSE(view->findChild<QAction*>("exportTransfer")->isEnabled());
    importFrom(transferFile({bigVerb()}), "shut");
    // Importing asks for the owner even when the vault is empty.
    EXPECT_EQ(authentication.reasons.size(), 1);
    EXPECT_TRUE(
        sheetSays("Couldn't import the transfer file: Incorrect passphrase. Check it and try again."));

    // The sheet keeps the chosen file, so typing the right passphrase is enough to try again.
    typeText(sheet(), "passphrase", "open");
    click(sheet(), "import");
    EXPECT_EQ(dismissAlert(), "Imported 1 vault item(s).");
    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_THAT(rowIDs(list()), Contains("verb"));
}

TEST_F(VaultTransferFlowTest, ADamagedNewerOrEmptyFileGetsItsMessageAndChangesNothing)
{
    open({bigVerb()});
    // A valid file without items is the base of the three cases: cut to 40 bytes it no longer
    // parses, with formatVersion 2 it counts as newer, and unchanged it is merely empty.
    const QByteArray empty = Files::read(transferFile({}));
    QJsonObject newer = QJsonDocument::fromJson(empty).object();
    newer["formatVersion"] = 2;
    const std::vector<std::pair<QByteArray, QString>> cases{
        {empty.left(40), "That file isn't a valid WEXLA Manager transfer file."},
        {QJsonDocument(newer).toJson(), "newer version of WEXLA Manager (format 2)"},
        {empty, "The transfer file has no vault items."},
    };
    for (const auto& [contents, message] : cases) {
        importFrom(writeFile(scratchPath("bad.wexlavault"), contents));
        EXPECT_TRUE(sheetSays(message)) << sheetText().toStdString();
        click(sheet(), "cancel");
        EXPECT_EQ(currentSheet(), nullptr);
        EXPECT_EQ(stored(), std::vector{bigVerb()});
    }
}

TEST_F(VaultTransferFlowTest, EachConflictGoesAsChosenAndOnlyChangesAreCounted)
{
    // Both sides use the same ids, and the prefix in the title shows which side a stored item came
    // from.
    const auto items = [](const QStringList& ids, const QString& side) {
        return mapped<std::vector<VaultItem>>(
            ids, [&](const QString& id) { return VaultItem{.id = id, .title = side + id}; });
    };
    open(items({"a", "b", "c", "d"}, "mine "));
    const QString file = transferFile(items({"a", "b", "c", "d", "e"}, "their "));
    importFrom(file);
    ASSERT_TRUE(sheetSays("1 other item(s) have no conflict and will be added as-is."));
    // Cancelling at the conflicts adds nothing, not even "e", which has no conflict.
    click(sheet(), "cancel");
    EXPECT_EQ(stored().size(), 4u);

    importFrom(file);
    ASSERT_TRUE(sheetSays("1 other item(s) have no conflict and will be added as-is."));
    click(find(sheet(), "conflict-a"), "useIncoming");
    click(find(sheet(), "conflict-b"), "keepBoth");
    // The later choice for "c" replaces this one, and "d" gets no choice at all, which keeps the
    // existing item.
    click(find(sheet(), "conflict-c"), "useIncoming");
    click(find(sheet(), "conflict-c"), "keepExisting");
    click(sheet(), "apply");
    // The count is "a" replaced, "b" added beside its namesake and "e" added, so 3. Four items
    // plus the two additions give the six titles below.
    EXPECT_EQ(dismissAlert(), "Imported 3 vault item(s).");
    EXPECT_THAT(mapped<QStringList>(stored(), &VaultItem::title),
                UnorderedElementsAre("their a", "mine b", "their b", "mine c", "mine d", "their e"));
}

TEST_F(VaultTransferFlowTest, AnImportThatCannotBeSavedSaysSo)
{
    open();
    // The file itself can be read, and it is storing the result that fails.
    app.keychain->failEvery(FakeKeychain::Operation::store);
    importFrom(transferFile({bigVerb()}));
    EXPECT_TRUE(dismissAlert().startsWith("Couldn't import the transfer file: "));
    EXPECT_TRUE(app.model().vaultItems().empty());
}

} // namespace
} // namespace wexla::test
