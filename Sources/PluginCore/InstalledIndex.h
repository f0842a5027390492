#pragma once

#include "PluginCore/PluginIdentity.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace wexla {

class EquivalenceTable;

struct InstalledItem {
    /// Empty when unknown.
    QString vendor;
    QString name;
    /// The raw value of its `PluginFormat`.
    QString format;
    std::optional<QString> bundleID;

    bool operator==(const InstalledItem&) const = default;
};

struct MatchResult {
    enum class Kind { installed, nameMatch, differentVersion, wavesShell, proToolsStock, missing };

    Kind kind = Kind::missing;
    /// The sorted formats for `installed`, the one installed name for `nameMatch`, and the sorted
    /// installed names for `differentVersion`.
    QStringList found;

    bool operator==(const MatchResult&) const = default;
};

/// Finds the plug-ins that a session names among the installed ones. Only an identifier, or vendor and
/// product together, make a plug-in `installed`; anything less is left for the user to confirm.
class InstalledIndex {
public:
    InstalledIndex(const std::vector<InstalledItem>& items, bool hasWaveShell);

    /// No product has a vendor or a name this long, and taking one apart takes seconds, so such a
    /// plug-in can match only by its bundle.
    static constexpr qsizetype longestName = 1000;
    static bool hasOverlongName(const QString& vendor, const QString& name)
    {
        return std::max(vendor.size(), name.size()) > longestName;
    }

    /// `nameTruncatedTo` is the number of UTF-8 bytes to which the session's format cuts names short.
    MatchResult classify(const QString& vendor, const QString& name,
                         const std::optional<QString>& bundleID = std::nullopt,
                         std::optional<qsizetype> nameTruncatedTo = std::nullopt) const;

    /// The names of the plug-in's peers that this machine can load, in the table's order.
    QStringList substitutes(const QString& vendor, const QString& name, const EquivalenceTable& table) const;

private:
    struct Entry {
        ProductRef ref;
        QString name;
        /// The key of the whole name, less the words for its build.
        QString stem;
    };

    void add(const InstalledItem& item);
    QStringList installedFormats(const ProductRef& ref, const std::optional<QString>& bundleID) const;
    std::optional<QString> fuzzyMatch(const ProductRef& ref, const QString& name) const;
    std::optional<QString> prefixMatch(const ProductRef& ref, const QString& name) const;
    QStringList otherVersions(const ProductRef& ref) const;
    MatchResult classifyByNameAlone(const QString& name) const;

    std::vector<Entry> m_entries;
    QHash<QString, QStringList> m_formatsByBundle;
    QHash<QString, QStringList> m_formatsByProduct;
    QHash<QString, QStringList> m_namesByFamily;
    QHash<QString, QString> m_nameBySpelling;
    bool m_hasWaveShell;
};

} // namespace wexla
