/*
 * Represents a sidebar choice as a small value: a kind, plus a format or a list's id for the two
 * kinds that need one. Equality and hashing cover the same three fields, so a filter can be
 * compared or serve as a hash key.
 */
#pragma once

#include "PluginScanCore/Inventory/PluginFormat.h"

#include <QHashFunctions>
#include <QString>

namespace wexla {

/// The sidebar's selection: a slice of the library, or a screen of its own.
/// `Filter::starred`, `Filter::ofFormat(PluginFormat::au)`, `Filter::ofList(id)`.
class Filter {
public:
    enum class Kind {
        all,
        starred,
        format,
        intelOnly,
        iLok,
        duplicates,
        updateAvailable,
        immersive,
        demosTrials,
        installedLongAgo,
        licenses,
        unused,
        downloads,
        hiddenVendors,
        profileCompare,
        vault,
        sessionCompare,
        insights,
        namedList,
    };
    using enum Kind;

    // Implicit on purpose of use: a bare kind can stand wherever a filter is expected. It leaves
    // the format and the list's id at their defaults, so those two kinds come from the factories
    // below.
    Filter(Kind kind = all) : m_kind(kind) {}
    static Filter ofFormat(PluginFormat pluginFormat) { return {format, pluginFormat, {}}; }
    static Filter ofList(const QString& listID) { return {namedList, {}, listID}; }

    Kind kind() const { return m_kind; }
    /// Of a `format` filter.
    PluginFormat pluginFormat() const { return m_format; }
    /// Of a `namedList` filter.
    const QString& listID() const { return m_listID; }

    bool operator==(const Filter&) const = default;

    friend std::size_t qHash(const Filter& filter, std::size_t seed = 0)
    {
        // Must cover no field that equality ignores, or equal filters could hash differently.
        return qHashMulti(seed, static_cast<int>(filter.m_kind), rawValue(filter.m_format), filter.m_listID);
    }

private:
    Filter(Kind kind, PluginFormat pluginFormat, QString listID)
        : m_kind(kind), m_format(pluginFormat), m_listID(std::move(listID))
    {}

    Kind m_kind;
    PluginFormat m_format{};
    QString m_listID;
};

} // namespace wexla
