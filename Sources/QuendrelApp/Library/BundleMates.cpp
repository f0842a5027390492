#include "QuendrelApp/Library/BundleMates.h"

#include "Support/Collections.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QSet>

namespace wexla::BundleMates {
namespace {

std::vector<Plugin> matesOf(const std::vector<Plugin>& chosen, const std::vector<Plugin>& installed)
{
    const auto ids = mapped<QSet<QString>>(chosen, &Plugin::id);
    const auto paths = mapped<QSet<QString>>(chosen, &Plugin::path);
    return filtered(installed, [&](const Plugin& plugin) {
        return !plugin.path.isEmpty() && paths.contains(plugin.path) && !ids.contains(plugin.id());
    });
}

} // namespace

std::vector<Plugin> including(const std::vector<Plugin>& chosen, const std::vector<Plugin>& installed)
{
    return concatenated(chosen, matesOf(chosen, installed));
}

std::optional<QString> warning(const std::vector<Plugin>& chosen, const std::vector<Plugin>& installed)
{
    const auto names = mapped<QStringList>(matesOf(chosen, installed), &Plugin::name);
    if (names.isEmpty())
        return std::nullopt;
    return localized("%lld other plugin(s) share a bundle with your selection and move with it: %@",
                     names.size(), names.join(", "));
}

QString withWarning(const QString& message, const std::vector<Plugin>& chosen,
                    const std::vector<Plugin>& installed)
{
    const std::optional<QString> paragraph = warning(chosen, installed);
    return paragraph ? message + "\n\n" + *paragraph : message;
}

} // namespace wexla::BundleMates
