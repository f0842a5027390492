/*
 * Writes artifacts into the store and reads them back, or puts files in its place that reading
 * must ignore. The digest of the source and the producer together name the file, so each digest
 * has one file for a scan and one for a preparation. Writing reports failures by throwing, whereas
 * reading answers with nothing for whatever it does not accept. The size limits are enforced on
 * reading, which is why an artifact can be written and still not survive.
 */
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "Support/Files.h"
#include "WexlaSessionKit/Artifacts/SisterArtifactStore.h"

namespace wexla::test {
namespace {

using namespace SisterArtifactStore;
using enum SisterProducer;
using Check = SisterPayload::MaterialCheck;
using Requirements = std::vector<SisterPluginRequirement>;

const QString digest(64, u'a');

// In order: the schema version, the producer, the digest and the byte count of the source, then
// the payload.
SisterArtifact scanned(const Requirements& entries = {{"Pro-Q 3", "FabFilter", 2}})
{
    return {1, scan, digest, 10, {SisterPayload::PluginRequirements{entries}}};
}

// Four tokens referenced, three matched exactly, one missing, and two files in the folder without
// a match.
SisterArtifact prepared(const Check& check = {4, 3, 1, 2, {digest}})
{
    return {1, prep, digest, 10, {check}};
}

// False means that reading refused what was written. An artifact that comes back altered is a
// failure in itself, not a false.
bool survives(const SisterArtifact& artifact)
{
    write(artifact);
    const auto found = read(digest, artifact.producer);
    EXPECT_TRUE(!found || found == artifact);
    return found.has_value();
}

TEST(SisterArtifactStore, WritesCompactSortedJsonForTheUserAlone)
{
    // The folder is there before the first write, so its mode is checked below on one that the
    // store did not create.
    const QString folder = makeFolder(Locations::inHome("Library/Application Support/Wexla/SisterArtifacts"));
    EXPECT_TRUE(survives(scanned()));
    EXPECT_TRUE(survives(prepared()));

    // The keys are sorted, so everything after the producer is the same in both files.
    const QString ending =
        R"("schema_version":1,"source_byte_count":10,"source_digest_sha256":")" + digest + "\"}";
    EXPECT_EQ(Files::read(folder + '/' + digest + ".scan.json"),
              R"({"payload":{"entries":[{"count":2,"name":"Pro-Q 3","vendor":"FabFilter"}],)"
              R"("kind":"plugin_requirements"},"producer":"scan",)"
                  + ending.toUtf8());
    EXPECT_EQ(Files::read(url(digest, prep)),
              (R"({"payload":{"audio_folder_digests":[")" + digest
               + R"("],"folder_wavs_without_token_match":2,"kind":"material_check","matched_exact":3,)"
                 R"("missing_referenced":1,"referenced_wav_tokens":4},"producer":"prep",)"
               + ending)
                  .toUtf8());
    EXPECT_EQ(Files::status(folder)->mode & 0777, 0700U);
    EXPECT_EQ(Files::status(url(digest, scan))->mode & 0777, 0600U);
    // One file for each producer, and no temporary left over.
    EXPECT_EQ(Files::list(folder).size(), 2U);
}

TEST(SisterArtifactStore, MakesTheSupportFolderButNotItsOwn)
{
    const QString support = Locations::inHome("Library/Application Support");
    // A file where the Library folder belongs makes it impossible to create the support folder.
    // Asking for the path throws, while reading finds nothing.
    const QString library = writeFile(Locations::inHome("Library"));
    EXPECT_THROW(url(digest, scan), PosixError);
    EXPECT_FALSE(read(digest, scan));

    Files::removeFile(library);
    EXPECT_EQ(url(digest, prep), support + "/Wexla/SisterArtifacts/" + digest + ".prep.json");
    EXPECT_TRUE(Files::isDirectory(support));
    // Asking for a path creates nothing below the support folder.
    EXPECT_FALSE(Files::exists(support + "/Wexla"));
}

TEST(SisterArtifactStore, OnlyADigestCanNameAFile)
{
    // One character short, one too many, and upper case. The last has the right length, 3 + 61 =
    // 64, but would lead out of the folder.
    for (const QString& text :
         {digest.chopped(1), digest + 'a', digest.toUpper(), "../" + digest.chopped(3)}) {
        SisterArtifact artifact = scanned();
        artifact.sourceDigestSHA256 = text;
        EXPECT_EQ(thrownKind<SisterArtifactStoreError>([&] { write(artifact); }),
                  SisterArtifactStoreError::Kind::invalidDigest);
        EXPECT_FALSE(read(text, scan));
    }
}

TEST(SisterArtifactStore, AFailedWriteGivesTheErrorNumberAndLeavesNothing)
{
    const QString base = scratchPath("base");
    // A folder at the file's own path lets the write fail only when the file is to take its place.
    makeFolder(url(digest, scan, base));

    EXPECT_EQ(thrown<SisterArtifactStoreError>([&] { write(scanned(), base); }).value().errorNumber(),
              EISDIR);
    // Only the folder in the way is left.
    EXPECT_EQ(Files::list(directoryURL(base)).size(), 1U);
}

TEST(SisterArtifactStore, ReadsUpToItsLimitsAndNoFurther)
{
    // The limit of 512 counts characters as a reader sees them: each of these is two code points,
    // 1024 in all, and still passes, while 513 plain letters do not.
    EXPECT_TRUE(survives(scanned({{"a", QString("👍🏽").repeated(512), 0}})));
    EXPECT_FALSE(survives(scanned({{"a", QString(513, u'v'), 0}})));
    EXPECT_FALSE(survives(scanned({{QString(513, u'n'), "", 0}})));
    EXPECT_FALSE(survives(scanned({{"a", "b", -1}})));
    EXPECT_TRUE(survives(scanned(Requirements(4096))));
    EXPECT_FALSE(survives(scanned(Requirements(4097))));
    // The number of entries and each name are within their limits, but the names alone come to
    // 4096 * 256 = 1,048,576 bytes, so the JSON around them takes the file over.
    EXPECT_FALSE(survives(scanned(Requirements(4096, {.name = QString(256, u'n')})))) << "over 1 MiB";

    EXPECT_FALSE(survives(prepared({.missingReferenced = -1})));
    EXPECT_FALSE(survives(prepared({.audioFolderDigests = {"abc"}})));
    EXPECT_FALSE(survives(prepared({.audioFolderDigests = QStringList(4097, digest)})));
}

TEST(SisterArtifactStore, IgnoresAForeignOrLinkedFile)
{
    const QString path = url(digest, scan);
    const auto json = [](const SisterArtifact& artifact) {
        return Json::encode(artifact, JsonLayout::compact);
    };
    const QByteArray sound = json(scanned());
    // Works on a copy, since replace changes the array it is called on.
    const auto changed = [&](const char* before, const char* after) {
        return QByteArray(sound).replace(before, after);
    };

    // Each differs from a sound file in one respect: the version, a digest that is well formed but
    // not the one in the name, a negative count, a number as text, an unknown kind, a missing end,
    // the other producer, and a producer whose payload is of the other kind.
    for (const QByteArray& foreign :
         {changed("version\":1", "version\":2"), changed("aaaa", "bbbb"), changed("count\":10", "count\":-1"),
          changed("count\":2", "count\":\"2\""), changed("plugin_", "other_"), sound.chopped(1),
          json(prepared()), json(prepared()).replace("\"prep\"", "\"scan\"")}) {
        writeFile(path, foreign);
        EXPECT_FALSE(read(digest, scan)) << foreign.data();
    }

    Files::removeFile(path);
    // The content is sound, so only the link can be the reason for refusing it.
    makeLink(path, writeFile(scratchPath("elsewhere.json"), sound));
    EXPECT_FALSE(read(digest, scan));
}

} // namespace
} // namespace wexla::test
