/*
 * Keeps each artifact as a compact JSON file named after its digest and producer. Writing and
 * reading build the path through the same function, which refuses a malformed digest before any
 * folder is made. Reading turns failures into an empty result, then compares the content with the
 * name asked for and with the limits of the format. Those limits are not applied on writing, so a
 * successful write does not promise that the artifact can be read back.
 */
#include "WexlaSessionKit/Artifacts/SisterArtifactStore.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <sys/stat.h>

#include <algorithm>

namespace wexla {
namespace {

// Upper case is refused, so that one digest has one file name. As no dot or slash passes, the text
// cannot lead out of the folder when it becomes part of a path.
bool isDigest(const QString& text)
{
    constexpr QStringView digits = u"0123456789abcdef";
    return text.size() == 64
           && std::ranges::all_of(text, [&](QChar digit) { return digits.contains(digit); });
}

void validateDigest(const QString& text)
{
    if (!isDigest(text))
        throw SisterArtifactStoreError::invalidDigest(text);
}

bool isSoundRequirement(const SisterPluginRequirement& entry)
{
    return entry.count >= 0 && Text::characterCount(entry.name) <= SisterArtifact::maxStringLength
           && Text::characterCount(entry.vendor) <= SisterArtifact::maxStringLength;
}

// The producer must fit the kind of payload: requirements labelled `prep` are refused even if each
// entry is sound.
bool isSoundPayload(const SisterPayload::PluginRequirements& requirements, SisterProducer producer)
{
    return producer == SisterProducer::scan && std::ssize(requirements.entries) <= SisterArtifact::maxEntries
           && std::ranges::all_of(requirements.entries, isSoundRequirement);
}

bool isSoundPayload(const SisterPayload::MaterialCheck& check, SisterProducer producer)
{
    // The smallest count speaks for all four: of 10, 8, -1 and 0 it is -1, and the payload is
    // refused.
    const qint64 lowestCount = std::min({check.referencedWavTokens, check.matchedExact,
                                         check.missingReferenced, check.folderWavsWithoutTokenMatch});
    return producer == SisterProducer::prep && lowestCount >= 0
           && check.audioFolderDigests.size() <= SisterArtifact::maxEntries
           && std::ranges::all_of(check.audioFolderDigests, isDigest);
}

// The version must be equal, not just low enough: while the current one is 1, both 0 and 2 are
// refused.
bool isSound(const SisterArtifact& artifact)
{
    return artifact.schemaVersion == SisterArtifact::currentSchemaVersion && artifact.sourceByteCount >= 0
           && std::visit([&](const auto& content) { return isSoundPayload(content, artifact.producer); },
                         artifact.payload.content);
}

} // namespace

SisterArtifactStoreError SisterArtifactStoreError::invalidDigest(const QString& text)
{
    return {Kind::invalidDigest, "Not a SHA-256 digest: " + text};
}

SisterArtifactStoreError SisterArtifactStoreError::writeFailed(int errorNumber)
{
    return {Kind::writeFailed, "The artifact cannot be written: " + systemMessage(errorNumber), errorNumber};
}

QString SisterArtifactStore::directoryURL(const std::optional<QString>& baseDirectory)
{
    // A given base directory is not created here; `write` makes the whole path when it needs it.
    if (baseDirectory)
        return Paths::join(*baseDirectory, "Wexla/SisterArtifacts");

    const QString supportFolder = Locations::inHome("Library/Application Support");
    Files::createDirectories(supportFolder);
    return Paths::join(supportFolder, "Wexla/SisterArtifacts");
}

QString SisterArtifactStore::url(const QString& digest, SisterProducer producer,
                                 const std::optional<QString>& baseDirectory)
{
    validateDigest(digest);
    return Paths::join(directoryURL(baseDirectory), digest + '.' + rawValue(producer) + ".json");
}

void SisterArtifactStore::write(const SisterArtifact& artifact, const std::optional<QString>& baseDirectory)
{
    const QString path = url(artifact.sourceDigestSHA256, artifact.producer, baseDirectory);
    const QString folder = Paths::parent(path);
    Files::createDirectories(folder);
    // Another application may have created it more openly. The file is private even if this fails.
    ::chmod(nativePath(folder).constData(), 0700);

    try {
        Files::writeAtomically(path, Json::encode(artifact, JsonLayout::compact));
    } catch (const PosixError& error) {
        // Only a failure of the file write is translated; what the steps before the `try` throw
        // reaches the caller unchanged.
        throw SisterArtifactStoreError::writeFailed(error.code());
    }
}

std::optional<SisterArtifact> SisterArtifactStore::read(const QString& digest, SisterProducer producer,
                                                        const std::optional<QString>& baseDirectory)
{
    // The path is built inside the attempt, so that a malformed digest also yields nothing instead
    // of throwing `invalidDigest`.
    const auto artifact = attempt([&] {
        const QString path = url(digest, producer, baseDirectory);
        return Json::decode<SisterArtifact>(Files::read(path, SisterArtifact::maxFileBytes, Links::noFollow));
    });
    // A file that was renamed or copied to another digest or producer decodes well, so its content
    // must confirm its name.
    if (!artifact || artifact->sourceDigestSHA256 != digest || artifact->producer != producer)
        return std::nullopt;
    return isSound(*artifact) ? artifact : std::nullopt;
}

} // namespace wexla
