/*
 * Writes two related settings together and can put both back. A caller takes the snapshot before
 * `persist` and keeps it, then hands it to `rollback` with the same two keys if the change must be
 * undone.
 */
#include "PluginScanCore/Preferences/LanguagePreferenceTransaction.h"

#include "Platform/UserDefaults.h"

namespace wexla::LanguagePreferenceTransaction {

LanguagePreferenceSnapshot snapshot(const UserDefaults& defaults, const QString& languagesKey,
                                    const QString& chosenKey)
{
    return {
        .languages = defaults.texts(languagesKey),
        .chosenKeyExisted = defaults.storedValue(chosenKey).has_value(),
        .chosenValue = defaults.boolean(chosenKey).value_or(false),
    };
}

bool persist(const QString& language, UserDefaults& defaults, const QString& languagesKey,
             const QString& chosenKey, const Synchronize& synchronize)
{
    defaults.set(languagesKey, QStringList{language});
    defaults.set(chosenKey, true);
    return synchronize();
}

bool rollback(const LanguagePreferenceSnapshot& snapshot, UserDefaults& defaults, const QString& languagesKey,
              const QString& chosenKey, const Synchronize& synchronize)
{
    defaults.set(languagesKey, snapshot.languages);
    // A key that was absent is removed again, not set to false: a stored false would make the next
    // snapshot report that the key existed.
    if (snapshot.chosenKeyExisted)
        defaults.set(chosenKey, snapshot.chosenValue);
    else
        defaults.remove(chosenKey);
    return synchronize();
}

} // namespace wexla::LanguagePreferenceTransaction
