/*
 * Compares whole words and components, so an identifier ending in ".demo" counts as a demo while
 * one ending in ".demolition" does not.
 */
#include "PluginScanCore/Scanners/DemoDetector.h"

#include "Support/Text.h"

namespace wexla::DemoDetector {

bool isDemo(const QString& name, const std::optional<QString>& bundleIdentifier)
{
    const QStringList words = Text::words(name);
    const QStringList components = Text::lowercased(bundleIdentifier.value_or(QString())).split(u'.');
    return words.contains(u"demo") || words.contains(u"trial") || words.contains(u"tryout")
           || components.contains(u"demo") || components.contains(u"trial");
}

} // namespace wexla::DemoDetector
