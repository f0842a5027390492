/*
 * Puts the source label of an update into localized words: nothing for a missing or empty label,
 * and otherwise a local installer, the official site or the catalog with its grade and date.
 */
#include "QuendrelApp/Appearance/UpdateSourceUI.h"

#include "PluginScanCore/Updates/UpdateSourceLabel.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaLocalizationKit/WexlaLocalization.h"

#include <QLocale>

namespace wexla::UpdateSourceUI {

namespace {

// Converted to local time before the date is cut off, so the day is the user's own: 23:30 UTC is
// already tomorrow at UTC+2.
QString shortDate(Date date)
{
    return QLocale(WexlaLocalization::currentLanguage())
        .toString(date.dateTime().toLocalTime().date(), QLocale::ShortFormat);
}

} // namespace

QString tooltip(const std::optional<QString>& label)
{
    if (!label || label->isEmpty())
        return {};
    if (!UpdateSourceLabel::isCatalog(label))
        return UpdateSourceLabel::isLocalInstaller(label) ? localized("Local installer")
                                                          : localized("official site (auto)");

    const auto grade = UpdateSourceLabel::catalogGrade(label);
    const auto checkedAt = UpdateSourceLabel::catalogCheckedAt(label);
    // Grade and date appear together or not at all.
    return grade && checkedAt ? localized("WEXLA catalog (%@, checked %@)", *grade, shortDate(*checkedAt))
                              : localized("WEXLA catalog");
}

} // namespace wexla::UpdateSourceUI
