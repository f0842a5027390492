#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "QuendrelApp/Model/Usage/SessionUsageScanner.h"

#include <vector>

namespace wexla {

/// How often each product occurred in the sessions that the user had analysed.
struct UsageStore {
    struct UsageEntry {
        /// A `SessionUsageScanner::productKey`.
        QString productKey;
        QString name;
        std::optional<QString> vendor;
        qint64 count = 0;
        /// When an analysis last counted it.
        Date lastSeen;

        /// "2026-01-05", in the user's time zone.
        QString lastSeenShort() const;

        static UsageEntry fromJson(const JsonReader& json);
        void toJson(JsonWriter& json) const;

        bool operator==(const UsageEntry&) const = default;
    };

    /// The most used first.
    std::vector<UsageEntry> entries;
    qint64 sessionCount = 0;

    static QString url();

    /// Empty when the file is missing, unreadable or damaged.
    static UsageStore load();
    /// Statistics can be gathered again, so a failure is only logged.
    void save() const;

    /// Adds the counts, and saves.
    void merge(const SessionUsageScanner::Summary& summary, Date now = Date::now());

    /// The first entries, each named as it is installed, if it is.
    std::vector<UsageEntry> topUsed(std::size_t count, const std::vector<Plugin>& allPlugins) const;

    bool operator==(const UsageStore&) const = default;
};

} // namespace wexla
