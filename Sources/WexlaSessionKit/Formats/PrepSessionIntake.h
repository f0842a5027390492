#pragma once

#include <QString>

#include <array>
#include <optional>

/// Which sessions a preparation tool accepts, and where their audio files are.
namespace wexla::PrepSessionIntake {

inline constexpr auto readableExtensions = std::to_array<QStringView>({u"ptx", u"luna", u"dpdoc", u"rpp"});

struct AudioFolder {
    enum class Kind {
        /// "Audio Files", beside the session file.
        sibling,
        /// "audio", inside a LUNA bundle.
        bundle,
    };

    Kind kind = Kind::sibling;
    QString path;

    bool operator==(const AudioFolder&) const = default;
};

/// Nothing for a session of another format, and when the folder is not there.
std::optional<AudioFolder> audioFolder(const QString& sessionPath);
std::optional<QString> siblingAudioFolder(const QString& sessionPath);

} // namespace wexla::PrepSessionIntake
