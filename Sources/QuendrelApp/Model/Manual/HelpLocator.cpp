/*
 * Looks for the manual in the wanted language, then in English, and hands the result out either as
 * an address or as text. Both public functions go through the same lookup, so they agree on which
 * file is the manual.
 */
#include "QuendrelApp/Model/Manual/HelpLocator.h"

#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QFileInfo>

namespace wexla::HelpLocator {
namespace {

std::optional<QString> pathInBundle(AppLanguage language, const ResourceBundle& bundle)
{
    // When the language is already English, the same path is simply tried twice.
    for (const AppLanguage candidate : {language, AppLanguage::english}) {
        const QString path = "manual/" + candidate.rawValue() + ".md";
        if (QFileInfo(Paths::join(bundle.path, path)).isFile())
            return path;
    }
    return std::nullopt;
}

} // namespace

std::optional<QUrl> userManualURL(AppLanguage language, const ResourceBundle& bundle)
{
    const auto found = pathInBundle(language, bundle);
    if (!found)
        return std::nullopt;
    const QString path = Paths::join(bundle.path, *found);
    // A path such as ":/manual/en.md" lies in Qt's resources and becomes "qrc:/manual/en.md".
    return path.startsWith(u':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
}

QString userManual(AppLanguage language, const ResourceBundle& bundle)
{
    const auto found = pathInBundle(language, bundle);
    const auto bytes = found ? bundle.contents(*found) : std::nullopt;
    const auto markdown = bytes ? Text::fromUtf8(*bytes) : std::nullopt;
    // A missing file, unreadable contents and a failed decoding all end here; an empty manual
    // stays empty.
    return markdown.value_or(localized("Manual not found."));
}

} // namespace wexla::HelpLocator
