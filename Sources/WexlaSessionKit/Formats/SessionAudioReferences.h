#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

// The audio files that a session refers to. No reader throws: damaged input gives fewer references.

namespace wexla {

struct SessionAudioReference {
    QString basename;
    /// The path or name as the session stores it.
    QString rawValue;

    bool operator==(const SessionAudioReference&) const = default;
    friend size_t qHash(const SessionAudioReference& reference, size_t seed = 0)
    {
        return qHashMulti(seed, reference.basename, reference.rawValue);
    }
};

struct SessionAudioReferences {
    std::vector<SessionAudioReference> references;
    /// Those of a Digital Performer document that lie outside "Audio Files", and so do not travel with it.
    std::vector<SessionAudioReference> nonDeliveryReferences;

    /// Of `references` alone, in order of first appearance.
    QStringList distinctBasenames() const;
    qsizetype nonDeliveryReferenceCount() const { return std::ssize(nonDeliveryReferences); }

    bool operator==(const SessionAudioReferences&) const = default;
};

size_t qHash(const SessionAudioReferences& found, size_t seed = 0);

namespace SessionAudioReferenceFetcher {

/// A LUNA session needs its `bundlePath`; Digital Performer and REAPER need `bytes`. Nothing without
/// them, and for every other format.
std::optional<SessionAudioReferences> audioFileReferences(const QString& extension,
                                                          std::optional<QByteArrayView> bytes,
                                                          const std::optional<QString>& bundlePath);

} // namespace SessionAudioReferenceFetcher

namespace DpReader {

/// Nothing when the bytes are no document.
std::optional<SessionAudioReferences> audioFileReferences(QByteArrayView bytes);
/// Whether the file's own folder is "Audio Files", with ":" or "/" between the components.
bool pathIsDelivery(const QString& path);

} // namespace DpReader

namespace RppReader {
SessionAudioReferences audioFileReferences(QByteArrayView bytes);
}

namespace LunaReader {
SessionAudioReferences audioFileReferences(const QString& bundlePath);
}

} // namespace wexla
