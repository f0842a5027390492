/*
 * Feeds bytes to the application's parsers, importers and store, and lists each of these readers
 * by name together with the seeds to start from. A reader returns when it accepts its input,
 * throws Error when it refuses it, and throws a logic_error through promise when the code under
 * test contradicts itself. Readers that need files write them below the scratch folder and replace
 * or clear what the last input left there, so that a finding can be repeated from its input alone.
 */
#include "Fuzz/Targets/FuzzTargets.h"

#include "Fuzz/Targets/Seeds.h"
#include "Helpers/FakeKeychain.h"
#include "Helpers/Plugins.h"
#include "Helpers/Scratch.h"
#include "Helpers/Sessions.h"
#include "PluginScanCore/ILok/ILokImporter.h"
#include "PluginScanCore/ILok/ILokLicenseDisplay.h"
#include "PluginScanCore/Inventory/ScanResult.h"
#include "PluginScanCore/Scanners/ArchReader.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "PluginScanCore/Updates/UpdateSourceLabel.h"
#include "PluginScanCore/Updates/VersionMentions.h"
#include "PluginScanCore/Vault/VaultTransfer.h"
#include "SessionParseCore/PtxReader.h"
#include "SessionParseCore/SessionParser.h"
#include "Support/Crypto.h"
#include "Support/FileTree.h"
#include "Support/Json.h"
#include "WexlaSessionKit/Audio/StemWaveformBuilder.h"
#include "WexlaSessionKit/Formats/SessionAudioReferences.h"

#include <stdexcept>

namespace wexla::test {
namespace {

/// What is thrown here is no `Error`, so it counts as a finding.
void promise(bool isKept, const char* text)
{
    if (!isKept)
        throw std::logic_error(text);
}

// Some of the code under test answers unreadable input with an empty result instead of throwing.
// Turning that into an Error makes a seed that yields nothing fail its test, while the fuzzer
// takes it as an ordinary refusal.
void refuseUnless(bool isAccepted)
{
    if (!isAccepted)
        throw Error("Nothing was read.");
}

const ScanResult& installed()
{
    static const ScanResult result({makePlugin("Big Verb"), makePlugin("Tilt-Q 3"), makePlugin("Tape", {})});
    return result;
}

void readPropertyList(const QByteArray& bytes)
{
    const QByteArray xml = PropertyList::parse(bytes).toXml();
    // The first parse may refuse the input, but the second reads our own output. Its refusal is
    // caught by attempt and leaves an empty value, which differs from xml and so breaks the
    // promise instead of passing for a refused input.
    promise(attempt([&] { return PropertyList::parse(xml).toXml(); }) == xml, "A written list reads back.");
}

void readMachO(const QByteArray& bytes)
{
    refuseUnless(!ArchReader::architecturesInHeader(bytes).isEmpty());
}

void readSession(const QByteArray& bytes, const QString& extension)
{
    SessionAudioReferenceFetcher::audioFileReferences(extension, bytes, {});
    SessionParser::parse(bytes, extension);
}

void readProTools(const QByteArray& bytes)
{
    readSession(bytes, "ptx");
    PtxReader(bytes).trackAssociations();
    PTXParser::parse(bytes);
    // The names are dropped, as it only matters that taking them from any token works.
    for (const auto& token : PTXParser::audioFileNameTokens(bytes).wavTokens)
        token.basename();
}

/// For a header that states the file's size, which most mutations make untrue.
void readWithTrueSizeToo(const QByteArray& bytes, const QString& extension,
                         QByteArray (*fileAround)(const QByteArray&))
{
    // An empty body shows how long the header is, and that many bytes are cut from the input
    // before the rest gets a header with the right size. If the header took 16 bytes, an input of
    // 100 would have its last 84 wrapped again. A shorter input leaves an empty body. The first
    // reading may fail without consequence, so the second decides whether the input is accepted.
    attempt([&] { readSession(bytes, extension); });
    readSession(fileAround(bytes.mid(fileAround({}).size())), extension);
}

void readLuna(const QByteArray& bytes)
{
    const QString bundle = scratchPath("Song.luna");
    writeFile(bundle + "/audio/take.json", bytes);
    SessionParser::lunaSession(bundle);
    // The session read above does not decide anything, so an input counts as accepted only if it
    // refers to audio.
    refuseUnless(!LunaReader::audioFileReferences(bundle).references.empty());
}

void readWav(const QByteArray& bytes)
{
    // Passes the first half along with the size of the whole, such as 50 bytes of 100, so that
    // chunks may reach past the bytes at hand. A refusal here is ignored, because the full input
    // is read next.
    attempt([&] { WAVChunkReader::parse(bytes.first(bytes.size() / 2), bytes.size()); });
    WAVChunkReader::parse(bytes);

    const auto track =
        AuditionTrack::readingHeader(1, "Stem", writeFile(scratchPath("stem.wav"), bytes)).input();
    refuseUnless(track.has_value());
    StemWaveformBuilder::build(*track, 3);
}

void readILokCSV(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    for (const ILokLicense& license : ILokCSV::parse(text)) {
        ILokLicenseDisplay::status(license.status);
        ILokLicenseDisplay::activationCounts(license.activations);
    }
    UserData data;
    refuseUnless(ILokImporter::importCSV(text, data, installed()).totalRows > 0);
}

/// A store that holds this data file and the sample's secrets, and nothing from the input before.
PluginStore storeWith(const QByteArray& dataFile)
{
    const QString folder = scratchPath("store");
    // Without this, a journal or attachment from the input before could change what the store does
    // with this one.
    FileTree::remove(folder);

    const auto keychain = std::make_shared<FakeKeychain>();
    keychain->setSecrets(Seeds::secrets());
    // A journal names the folder to delete from, and this one's author is the fuzzer.
    const auto removeInsideOnly = [=](const QString& path) {
        // The slash after the folder keeps out neighbours such as "store2", and the second
        // condition keeps out paths that climb back up. Other paths are passed over without an
        // error, so the store carries on as if they had been removed.
        if (path.startsWith(folder + '/') && !path.contains("/../"))
            Files::removeFile(path);
    };
    return PluginStore({.path = writeFile(folder + "/data.json", dataFile),
                        .keychainBackend = keychain,
                        .persistence = {.remove = removeInsideOnly},
                        .attachmentDirectory = folder + "/attachments"});
}

void loadSaveAndLoadAgain(const PluginStore& store)
{
    const auto [data, status] = store.loadResult();
    // Input that does not load ends here as a refusal. Once it has loaded, the store vouches for
    // it, and a difference after saving is a finding.
    refuseUnless(status == StoreLoadStatus::loaded());
    store.save(data);

    const StoreLoadResult again = store.loadResult();
    promise(again.status == StoreLoadStatus::loaded(), "A saved store loads.");
    promise(Json::encode(again.data, JsonLayout::compact) == Json::encode(data, JsonLayout::compact),
            "A save loses nothing.");
}

void readJournal(const QByteArray& bytes)
{
    const PluginStore store = storeWith(Seeds::dataFiles().first());
    // The data file is a good one and only the journal comes from the input. It has to be in place
    // before the first load, which is to find it beside the data file.
    writeFile(store.path() + ".transaction.json", bytes);
    loadSaveAndLoadAgain(store);
}

void importTransfer(const QByteArray& bytes)
{
    const QString path = writeFile(scratchPath("vault.wexlavault"), bytes);
    // An imported item with the id "item" meets this one, and the resolution below is given for
    // that id, so that keeping both is tried as well.
    const std::vector<VaultItem> existing{{.id = "item", .title = "Here already"}};
    const auto plan = VaultTransfer::plan(VaultTransfer::importFile(path, Seeds::passphrase), existing);

    const QString attachments = scratchPath("imported");
    FileTree::remove(attachments);
    VaultTransfer::applyImport(plan, {{"item", VaultTransfer::ConflictResolution::keepBoth}}, existing,
                               attachments);
}

void readTransferFile(const QByteArray& bytes)
{
    // A file may ask for seconds of key derivation, which is slow on purpose and would pass for a hang.
    const qint64 rounds =
        attempt([&] { return Json::parse(bytes)["kdfIterations"].as<qint64>(); }).value_or(0);
    // Counts up to 1000 go on, and 1001 is turned away here. Those above the importer's maximum go
    // on too, so that its own limit is put to the test. A count that cannot be read is taken as 0
    // and left to the importer.
    refuseUnless(rounds <= 1000 || rounds > VaultTransfer::maxImportIterations);
    importTransfer(bytes);
}

void readCatalog(const QByteArray& bytes)
{
    // The digest is taken from the input itself, so a mutation is not turned away for a wrong
    // checksum and its content gets read.
    const CatalogCache cache{CatalogDocument::verified(bytes, Crypto::sha256Hex(bytes))};
    const CatalogFreshness grade = CatalogHealth::evaluate(cache, Date()).freshness;
    static const ProductIndex products(installed().plugins);
    for (const CatalogVendor& vendor : cache.document.vendors) {
        // The label made for a vendor is handed straight back to the function that takes the date
        // out of it.
        UpdateSourceLabel::catalogCheckedAt(UpdateSourceLabel::catalog(grade, vendor.checkedAt));
        for (const CatalogProduct& product : vendor.products)
            products.productKeys(product.name, vendor.key);
    }
}

void readVendorPage(const QByteArray& bytes)
{
    static const ProductIndex products(installed().plugins);
    refuseUnless(
        !VersionMentions::candidates(VersionMentions::inPage(bytes), products, "Acme", "page").empty());
}

} // namespace

const std::vector<FuzzTarget>& fuzzTargets()
{
    using Bytes = const QByteArray&;
    // The lambdas supply what a reader needs besides the bytes. "transfer-payload" seals the input
    // itself, so that mutations reach the import instead of ending at a broken envelope, which is
    // what "transfer-file" tries. The list is static because the fuzzer's main keeps a pointer to
    // the chosen entry.
    static const std::vector<FuzzTarget> targets{
        {"plist", readPropertyList, Seeds::propertyLists},
        {"mach-o", readMachO, Seeds::machOHeaders},
        {"ptx", readProTools, Seeds::proToolsSessions},
        {"cpr", [](Bytes bytes) { readWithTrueSizeToo(bytes, "cpr", cubaseFile); }, Seeds::cubaseProjects},
        {"logicx", [](Bytes bytes) { readWithTrueSizeToo(bytes, "logicx", logicFile); },
         Seeds::logicProjects},
        {"rpp", [](Bytes bytes) { readSession(bytes, "rpp"); }, Seeds::reaperProjects},
        {"dpdoc", [](Bytes bytes) { readSession(bytes, "dpdoc"); }, Seeds::digitalPerformerDocuments},
        {"luna", readLuna, Seeds::lunaDescriptions},
        {"wav", readWav, Seeds::wavFiles},
        {"ilok", readILokCSV, Seeds::iLokLists},
        {"data-file", [](Bytes bytes) { loadSaveAndLoadAgain(storeWith(bytes)); }, Seeds::dataFiles},
        {"journal", readJournal, Seeds::journals},
        {"transfer-file", readTransferFile, Seeds::transferFiles},
        {"transfer-payload", [](Bytes bytes) { importTransfer(Seeds::sealed(bytes)); },
         Seeds::transferPayloads},
        {"catalog", readCatalog, Seeds::catalogs},
        {"vendor-page", readVendorPage, Seeds::vendorPages},
    };
    return targets;
}

} // namespace wexla::test
