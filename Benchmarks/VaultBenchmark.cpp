/*
 * Measures the time and peak memory of exporting and importing a vault item with a 200 MiB
 * attachment. The program runs itself again for each step, with the mode as first argument:
 * "attach" fills the vault, "export" writes the transfer file, "import" reads it into a second
 * vault and leaves a receipt, and "compare" checks the content against that receipt. The steps
 * share nothing but files and arguments, and each needs what the one before it wrote.
 */
#include "Harness/Figures.h"
#include "Helpers/Scratch.h"
#include "PluginScanCore/Vault/VaultTransfer.h"
#include "Support/Base64.h"
#include "Support/Crypto.h"
#include "Support/Files.h"
#include "Support/Json.h"

#include <QCoreApplication>

#include <random>

using namespace wexla;

namespace {

constexpr qint64 attachmentSize = 200 * Files::mebibyte;
constexpr char passphrase[] = "bench passphrase";
constexpr char itemID[] = "ITEM";
constexpr char attachmentID[] = "ATTACHMENT";

QByteArray randomContent()
{
    // The fixed seed lets the "compare" child make the same content again, with no copy of the
    // original to read.
    std::mt19937_64 random(7);
    QByteArray content(attachmentSize, Qt::Uninitialized);
    // Whole words of 8 bytes fill the buffer exactly, as 209,715,200 / 8 = 26,214,400. A size that
    // 8 does not divide would make the last copy run past the end.
    for (qsizetype offset = 0; offset < content.size(); offset += 8) {
        const std::uint64_t word = random();
        std::memcpy(content.data() + offset, &word, 8);
    }
    return content;
}

VaultItem itemWithAttachment(const QString& key)
{
    // The ids must be those under which "attach" wrote the content, as the export gets only this
    // item, the key and the vault's folder.
    return {.id = itemID,
            .title = "Big Verb",
            .serial = "AAAA-1111",
            .attachments = {{.id = attachmentID, .filename = "manual.pdf", .sizeBytes = attachmentSize}},
            .attachmentKeys = {{attachmentID, key}}};
}

/// Where the imported attachment went and its key, so that the bench can read it back.
struct Receipt {
    QString itemID;
    QString attachmentID;
    QString key;

    static Receipt fromJson(const JsonReader& json)
    {
        return {json["itemID"].as<QString>(), json["attachmentID"].as<QString>(), json["key"].as<QString>()};
    }
    void toJson(JsonWriter& json) const
    {
        json.set("itemID", itemID);
        json.set("attachmentID", attachmentID);
        json.set("key", key);
    }
};

/// What a child process does. Each runs apart, as a process's peak memory starts at that of the
/// one that runs it, and the bench must stay small.
bool runChild(const QStringList& arguments)
{
    // Argument 0 is the program's own path. A mode that no branch names, such as "idle", does
    // nothing and succeeds, which gives the memory of a bare process.
    const QString& mode = arguments.at(1);
    if (mode == "attach") {
        VaultAttachmentStore::write(randomContent(), "manual.pdf", *Base64::decode(arguments.at(3)), itemID,
                                    attachmentID, arguments.at(2));
    } else if (mode == "export") {
        const std::vector<VaultItem> items{itemWithAttachment(arguments.at(3))};
        VaultTransfer::exportFile(items, VaultTransfer::attachmentKeysOf(items), passphrase, arguments.at(4),
                                  arguments.at(2));
    } else if (mode == "import") {
        const auto plan =
            VaultTransfer::validatedPlan(VaultTransfer::importFile(arguments.at(2), passphrase), {});
        const VaultItem item = VaultTransfer::applyImport(plan, {}, {}, arguments.at(3)).items.at(0);
        // Taken from the imported item and not from the constants above, so the check holds
        // whichever ids the import settles on.
        const QString id = item.attachments.at(0).id;
        Files::writeAtomically(
            arguments.at(4),
            Json::encode(Receipt{item.id, id, item.attachmentKeys.value(id)}, JsonLayout::compact));
    } else if (mode == "compare") {
        const auto receipt = Json::decode<Receipt>(Files::read(arguments.at(3)));
        // A mismatch returns false, which `main` turns into a failing exit status for the parent
        // to see.
        return VaultAttachmentStore::read(receipt.itemID, receipt.attachmentID, *Base64::decode(receipt.key),
                                          arguments.at(2))
               == randomContent();
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Children leave before the scratch is made, and work in the parent's folders by the paths
    // they are given.
    if (argc > 1)
        return runChild(application.arguments()) ? EXIT_SUCCESS : EXIT_FAILURE;

    const QString program = QCoreApplication::applicationFilePath();
    const test::Scratch scratch;
    const QString vault = test::makeFolder(test::scratchPath("vault"));
    const QString importedVault = test::scratchPath("imported");
    const QString transfer = test::scratchPath("vault.wexlavault");
    const QString receipt = test::scratchPath("receipt.json");

    const QString key = Base64::encode(Crypto::randomBytes(Crypto::keySize));
    bench::runProgram({program, "attach", vault, key});
    const QStringList exporting{program, "export", vault, key, transfer};
    const QStringList importing{program, "import", transfer, importedVault, receipt};

    bench::Figures figures;
    // Taken off each peak, so that the limits count what the work itself adds. With 20 MB idle and
    // a peak of 649 MB, 629 / 209.7 gives 3.0 times the attachment.
    const double idle = bench::runProgram({program, "idle"});
    const double megabytes = static_cast<double>(attachmentSize) / 1e6;
    figures.limit("export of a 200 MiB attachment, peak memory",
                  (bench::runProgram(exporting) - idle) / megabytes, 5, "times the attachment");
    figures.limit("import of a 200 MiB attachment, peak memory",
                  (bench::runProgram(importing) - idle) / megabytes, 5, "times the attachment");
    // Throws unless the attachment came back byte for byte.
    bench::runProgram({program, "compare", importedVault, receipt});

    // Needs the transfer file, so it can run only after the first export.
    const auto digest = [&] { bench::runProgram({"sha256sum", transfer}); };
    const bench::Milliseconds baseline = bench::medianTime(digest);
    // These times include starting the child, as the idle run is taken off the memory figures
    // alone.
    figures.compare("export of a 200 MiB attachment",
                    bench::medianTime([&] { bench::runProgram(exporting); }), 4,
                    "sha256sum of the transfer file", baseline);
    figures.compare("import of a 200 MiB attachment",
                    bench::medianTime([&] { bench::runProgram(importing); }), 4,
                    "sha256sum of the transfer file", baseline);
    return figures.exitStatus();
}
