#pragma once

#include "WexlaSessionKit/Artifacts/SisterArtifact.h"

#include <optional>

namespace wexla {

class SisterArtifactStoreError : public Error {
public:
    enum class Kind { invalidDigest, writeFailed };

    static SisterArtifactStoreError invalidDigest(const QString& text);
    static SisterArtifactStoreError writeFailed(int errorNumber);

    Kind kind() const { return m_kind; }
    /// The system's, for `writeFailed`.
    int errorNumber() const { return m_errorNumber; }

private:
    SisterArtifactStoreError(Kind kind, const QString& description, int errorNumber = 0)
        : Error(description), m_kind(kind), m_errorNumber(errorNumber)
    {}

    Kind m_kind;
    int m_errorNumber;
};

/// The folder in which the applications of the family leave artifacts for each other: at most one for
/// each session file and producer. `baseDirectory` stands in for the user's Application Support folder.
namespace SisterArtifactStore {

/// Makes the user's Application Support folder if it is missing, and throws if that fails; the
/// artifacts' own folders need not exist.
QString directoryURL(const std::optional<QString>& baseDirectory = std::nullopt);

/// Throws `invalidDigest` for anything but 64 lower-case hexadecimal digits.
QString url(const QString& digest, SisterProducer producer,
            const std::optional<QString>& baseDirectory = std::nullopt);

/// Atomically, and for the user's eyes only. Of the artifact only the digest is checked.
void write(const SisterArtifact& artifact, const std::optional<QString>& baseDirectory = std::nullopt);

/// Nothing for a file that is missing, linked, oversized, damaged or not what its name says.
std::optional<SisterArtifact> read(const QString& digest, SisterProducer producer,
                                   const std::optional<QString>& baseDirectory = std::nullopt);

} // namespace SisterArtifactStore
} // namespace wexla
