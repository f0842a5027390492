#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace wexla {

class UserDefaults;

struct LanguagePreferenceSnapshot {
    std::optional<QStringList> languages;
    bool chosenKeyExisted = false;
    bool chosenValue = false;

    bool operator==(const LanguagePreferenceSnapshot&) const = default;
};

/// Writes a language choice so that it can be taken back. The choice is two settings: a list of
/// language codes, and a flag that says that the user made it.
namespace LanguagePreferenceTransaction {

/// Whether the changes have reached the disk.
using Synchronize = std::function<bool()>;

LanguagePreferenceSnapshot snapshot(const UserDefaults& defaults, const QString& languagesKey,
                                    const QString& chosenKey);

/// Returns what `synchronize` does; the settings stay changed either way.
[[nodiscard]] bool persist(const QString& language, UserDefaults& defaults, const QString& languagesKey,
                           const QString& chosenKey, const Synchronize& synchronize);

[[nodiscard]] bool rollback(const LanguagePreferenceSnapshot& snapshot, UserDefaults& defaults,
                            const QString& languagesKey, const QString& chosenKey,
                            const Synchronize& synchronize);

} // namespace LanguagePreferenceTransaction
} // namespace wexla
