#pragma once

#include <QHash>
#include <QString>

/// Where to get a plug-in that a session needs and this machine lacks.
namespace wexla::PluginCore::VendorLinks {

/// The vendor in lower case, with its letters, marks and numbers only.
QString normalize(const QString& vendor);

/// The vendors' own pages, by normalized name.
const QHash<QString, QString>& directLinks();
bool isDirect(const QString& vendor);

/// The vendor's own page, or else a web search for the plug-in.
QString url(const QString& vendor, const QString& name);

} // namespace wexla::PluginCore::VendorLinks
