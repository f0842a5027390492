#pragma once

#include "PluginScanCore/ErrorPresentation.h"
#include "PluginScanCore/Inventory/Plugin.h"
#include "Support/Collections.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QSet>

// What the moves to the Unused folder and to the Trash have in common. An item of a batch is a
// `Plugin`, or the record of an earlier move.

namespace wexla::MoveBatch {

/// Where the item's bundle is while it is installed.
template <class Item>
const QString& installedPath(const Item& item)
{
    if constexpr (std::is_same_v<Item, Plugin>)
        return item.path;
    else
        return item.originalPath;
}

template <class Item>
QSet<QString> installedPaths(const std::vector<Item>& items)
{
    return mapped<QSet<QString>>(items, installedPath<Item>);
}

/// The first item of each bundle. Those without a file all stay, to be refused one by one.
template <class Item>
std::vector<Item> onePerBundle(const std::vector<Item>& items)
{
    QSet<QString> seen;
    return filtered(items, [&](const Item& item) {
        const QString& path = installedPath(item);
        const bool isFirst = path.isEmpty() || !seen.contains(path);
        seen.insert(path);
        return isFirst;
    });
}

inline QString failureLine(const QString& name, const std::exception& error)
{
    return name + ": " + errorMessage(error);
}

/// `format` is a key that takes the number of lines and the lines.
inline QString failureReport(const QString& format, const QStringList& lines)
{
    return localized(format, lines.size(), lines.join(u'\n'));
}

} // namespace wexla::MoveBatch
