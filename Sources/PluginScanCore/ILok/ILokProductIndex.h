#pragma once

#include "PluginScanCore/ILok/ILokImporter.h"
#include "PluginScanCore/Inventory/Plugin.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

namespace wexla {

/// The installed products, as licence rows are matched against them. A product is known by the
/// names of its first plug-in.
class ILokProductIndex {
public:
    explicit ILokProductIndex(const std::vector<Plugin>& plugins);

    /// The key of the product with the row's publisher and name, or else of the only one with its name.
    std::optional<QString> match(const ILokLicense& license) const;

    /// The few products whose names come closest to the row's, the best first.
    std::vector<ILokMatchSuggestion> looseCandidates(const ILokLicense& license,
                                                     const QSet<QString>& excludedKeys) const;

private:
    struct Product {
        QString key;
        QString name;
        QString company;
        QString looseName;
    };

    std::vector<Product> m_products;
    /// Keyed by the normalised name.
    QHash<QString, std::vector<Product>> m_namesakes;
};

} // namespace wexla
