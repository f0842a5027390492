#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace wexla {

/// Finds installed products by the names that others give them. Only a whole name matches, with or
/// without its vendor's name in front; case, blanks and punctuation do not count.
class ProductIndex {
public:
    explicit ProductIndex(const std::vector<Plugin>& plugins);

    /// The words of a name in lower case. A plus sign stays, as it tells products apart.
    static QStringList words(const QString& name);

    bool hasVendor(const QString& vendor) const;

    /// Several where the formats spell the vendor differently. Without a vendor, a name that two
    /// vendors use gives none.
    QStringList productKeys(const QString& name, const std::optional<QString>& vendor) const;

private:
    using KeysByVendor = QHash<QString, QSet<QString>>;

    QHash<QString, KeysByVendor> m_bySpelling;
    QSet<QString> m_vendors;
};

} // namespace wexla
