/*
 * Copies the settings of a legacy domain into the current one and records completion with a marker
 * key. A run reads the current domain, stops if the marker is there, reads the legacy domain,
 * copies what is missing, confirms the copies in a fresh snapshot and writes the marker last. Each
 * step throws on failure, which keeps the later ones from running. The outcome is filled in along
 * the way, so it still tells what was done when a run ends early.
 */
#include "PluginScanCore/Preferences/IdentityMigration.h"

#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla::IdentityMigration {
namespace {

using Dictionary = PropertyList::Dictionary;

QStringList keysToMigrate(const Dictionary& legacy)
{
    const auto keys = mapped<QStringList>(legacy, &Dictionary::value_type::first);
    // A marker copied from the legacy domain would make the next run believe that this migration
    // had finished. Sorting gives the key lists of the outcome a fixed order.
    return Text::sorted(filtered(keys, [](const QString& key) { return !contains(excludedKeys, key); }));
}

/// A key that fails does not stop the others, but ends the run afterwards.
void copyValues(const Dictionary& legacy, const Dictionary& current, PreferenceDomainStorage& storage,
                MigrationOutcome& outcome)
{
    // Stays in use if only unsupported values failed; otherwise the error of the last failed write
    // replaces it.
    QString failure = "one or more legacy values could not be migrated";
    for (const QString& key : keysToMigrate(legacy)) {
        if (current.contains(key)) {
            // After a partial run, the keys copied then turn up here, which is how a new attempt
            // resumes without writing them again.
            outcome.skippedNewWins.append(key);
        } else if (!isSupportedPlistValue(Dictionary{{key, legacy.at(key)}})) {
            // Recorded in both lists, so an unsupported value also ends the run before the marker
            // is written.
            outcome.unsupportedSourceValues.append(key);
            outcome.failedKeys.append(key);
        } else {
            try {
                storage.write(key, legacy.at(key));
                outcome.copiedKeys.append(key);
            } catch (const Error& error) {
                outcome.failedKeys.append(key);
                failure = errorDescription(error);
            }
        }
    }
    if (!outcome.failedKeys.isEmpty())
        throw Error(failure);
}

void verifyCopies(PreferenceDomainStorage& storage, MigrationOutcome& outcome)
{
    // A copy counts as failed until it has been seen on the disk.
    outcome.failedKeys = outcome.copiedKeys;
    storage.synchronize();
    const Dictionary saved = storage.readPersistentSnapshot();
    // Checks that the key is present, not what it holds. If "a" and "b" were copied and only "a"
    // is found, "b" remains as failed.
    outcome.failedKeys.removeIf([&](const QString& key) { return saved.contains(key); });

    if (!outcome.failedKeys.isEmpty())
        throw Error("migrated keys missing after synchronize: " + outcome.failedKeys.join(", "));
}

void writeMarker(PreferenceDomainStorage& storage, Date now)
{
    // Has to come after the copies are verified: with the marker in place, later runs return at
    // once and would never pick up what is missing.
    storage.write(completionMarkerKey, now);
    storage.synchronize();
    if (!storage.readPersistentSnapshot().contains(completionMarkerKey))
        throw Error("completion marker did not survive readback");
}

// Has its own handler so that a failure is blamed on the source. No value means unreadable and
// stops the run; an empty dictionary means nothing to copy, and the run goes on to write the
// marker.
std::optional<Dictionary> readLegacy(PreferenceDomainStorage* storage, MigrationOutcome& outcome)
{
    try {
        return storage ? storage->readPersistentSnapshot() : Dictionary();
    } catch (const Error& error) {
        outcome.fatalSourceError = errorDescription(error);
        return std::nullopt;
    }
}

} // namespace

bool MigrationOutcome::succeeded() const
{
    return !fatalSourceError && !fatalDestinationError && failedKeys.isEmpty()
           && (alreadyCompleted || completionMarkerWritten);
}

QString MigrationOutcome::failureSummary() const
{
    QStringList lines;
    if (fatalSourceError)
        lines.append("source: " + *fatalSourceError);
    if (fatalDestinationError)
        lines.append("destination: " + *fatalDestinationError);
    if (!failedKeys.isEmpty())
        lines.append("keys not migrated: " + failedKeys.join(", "));
    if (lines.isEmpty())
        lines.append("migration did not complete");

    // Counts the copies of this run only, not those of earlier attempts.
    if (wrotePartialData()) {
        lines.append(QString::number(copiedKeys.size()) + " preference(s) were already copied; "
                     + "the migration will resume from that point on the next attempt");
    } else {
        lines.append("no preferences have been copied yet");
    }
    return lines.join(u'\n');
}

Storages productionStorages()
{
    // The order matters, as the fields are filled by position: destination first, then source.
    // Both objects are built in place, since their mutex rules out copying and moving.
    return {CFPreferencesDomainStorage(newBundleIdentifier),
            CFPreferencesDomainStorage(legacyBundleIdentifier)};
}

MigrationOutcome run(PreferenceDomainStorage& newStorage, PreferenceDomainStorage* legacyStorage, Date now)
{
    // Declared outside the `try`, so the keys recorded before an error survive it.
    MigrationOutcome outcome;
    try {
        const Dictionary current = newStorage.readPersistentSnapshot();
        // Checked before the legacy domain is read, so a finished migration no longer depends on
        // that domain being readable.
        if (current.contains(completionMarkerKey))
            return {.alreadyCompleted = true, .completionMarkerWritten = true};

        if (const auto legacy = readLegacy(legacyStorage, outcome)) {
            copyValues(*legacy, current, newStorage, outcome);
            verifyCopies(newStorage, outcome);
            writeMarker(newStorage, now);
            outcome.completionMarkerWritten = true;
        }
    } catch (const Error& error) {
        outcome.fatalDestinationError = errorDescription(error);
    }
    return outcome;
}

// Tested by a round trip through XML. `copyValues` passes a dictionary with one entry, so the key
// is tested along with its value.
bool isSupportedPlistValue(const PropertyList& value)
{
    // A binary file can hold what the XML form cannot, and one such value would spoil the whole file.
    return attempt([&] { return PropertyList::parse(value.toXml()); }).has_value();
}

} // namespace wexla::IdentityMigration
