#pragma once

#include <QString>

namespace wexla {

/// The keys under which a plug-in that a session names is compared with the installed ones. They are
/// not `Plugin::productKey`, under which the user's own records are stored.
namespace PluginIdentity {

/// "Waves Audio" and "waves" both give "waves". Empty for a text without letters or digits.
QString vendor(const QString& vendor);

/// The name without the vendor it may begin with: "FabFilter Pro-Q 3" by FabFilter gives "proq3".
QString product(const QString& name, const QString& vendor);

/// A product key without its version: "proq3" gives "proq", while "1176" stays as it is.
QString family(const QString& productKey);

/// Whether a piece of a bundle identifier names a plug-in format, such as "AAX", instead of a product.
bool isGenericWord(const QString& piece);

/// The same for the identifiers of all formats of one product.
QString bundle(const QString& bundleID);

} // namespace PluginIdentity

/// A vendor key and a product key.
struct ProductRef {
    QString vendor;
    QString product;

    /// From the texts as a session or a bundle spells them.
    static ProductRef of(const QString& vendor, const QString& name);

    QString key() const { return vendor + u'|' + product; }

    bool operator==(const ProductRef&) const = default;
};

} // namespace wexla
