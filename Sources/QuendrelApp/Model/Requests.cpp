/*
 * Works out which installed plug-ins a batch action on a named list would remove.
 */
#include "QuendrelApp/Model/Requests.h"

#include "Support/Collections.h"

#include <QSet>

namespace wexla {

std::vector<Plugin> ListBatchApply::candidates(ListBatchAction action, const NamedList& list,
                                               const std::vector<Plugin>& installed)
{
    const QSet<QString> listedKeys(list.productKeys.begin(), list.productKeys.end());
    const auto isListed = [&](const Plugin& plugin) { return listedKeys.contains(plugin.productKey()); };

    std::vector<Plugin> listed = filtered(installed, isListed);
    if (action == ListBatchAction::uninstallList)
        return listed;

    // If one bundle holds a listed and an unlisted product, `uninstallList` returns only the
    // first, while the other two actions return neither.
    const auto keptBundles = mapped<QSet<QString>>(listed, &Plugin::path);
    return filtered(installed, [&](const Plugin& plugin) {
        // Plug-ins without a path share no bundle, so each is judged by its own product key.
        return plugin.path.isEmpty() ? !isListed(plugin) : !keptBundles.contains(plugin.path);
    });
}

} // namespace wexla
