#pragma once

#include "PluginCore/InstalledIndex.h"
#include "Support/RawValue.h"

/// Decides whether this machine can load a plug-in that a session names, and says why.
namespace wexla::SessionCompare {

enum class Status { installed, missing, needsReview };

constexpr auto enumCases(Status)
{
    return std::to_array<EnumCase<Status>>({
        {Status::installed, "installed"},
        {Status::missing, "missing"},
        {Status::needsReview, "needsReview"},
    });
}

struct Verdict {
    Status status = Status::missing;
    /// In English, and a key for `localized`.
    QString reason;
    /// The installed formats or names that were found.
    std::optional<QString> detail;

    bool operator==(const Verdict&) const = default;
};

struct Index {
    Index(const std::vector<InstalledItem>& items, bool hasWaveShell);

    InstalledIndex engine;
    /// The first installed name under each product key, whoever the vendor is.
    QHash<QString, QString> nameTokens;
    /// The same under each family key.
    QHash<QString, QString> nameFamilyTokens;
};

/// `ext` is the session's extension in lower case.
Verdict classify(const QString& vendor, const QString& name, const std::optional<QString>& bundleID,
                 const QString& ext, const Index& index);

} // namespace wexla::SessionCompare
