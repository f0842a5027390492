/*
 * Interprets the status and activation texts of a licence row. status() looks for known words in a
 * fixed order, and the badge functions look up the resulting value in one table.
 * activationCounts() works on its own and accepts a text only if both numbers can be read.
 */
#include "PluginScanCore/ILok/ILokLicenseDisplay.h"

#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QRegularExpression>

namespace wexla::ILokLicenseDisplay {
namespace {

// The table below qualifies wexla::localizationKey because this namespace has a function of the
// same name that would hide it.
struct Badge {
    const char* key;
    const char* colorName;
};

/// In the order of `Status`.
constexpr auto badges = std::to_array<Badge>({
    {wexla::localizationKey("Active"), "wexlaOk"},
    {wexla::localizationKey("Expired"), "wexlaFail"},
    {wexla::localizationKey("Surrendered"), "wexlaWarn"},
});

const Badge& badgeOf(Status status)
{
    return badges.at(static_cast<std::size_t>(status));
}

bool saysActive(QString lowercased)
{
    // Removes phrases such as "inactive", "not yet active" and "no longer active" first, since
    // each contains "active". The pattern is case-sensitive, so the text must arrive in lower
    // case.
    static const QRegularExpression negated(R"(\b(in|not(\s+yet)?|non|no\s+longer)[\s_-]*active)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return lowercased.remove(negated).contains(u"active");
}

} // namespace

std::optional<Status> status(const QString& text)
{
    const QString lowercased = Text::lowercased(text);
    // "Active" is tested first, so it wins over the other words. "Inactive (expired)" loses its
    // negated word and goes on to give expired.
    if (saysActive(lowercased))
        return Status::active;
    if (lowercased.contains(u"expired"))
        return Status::expired;
    if (lowercased.contains(u"surrender"))
        return Status::surrendered;
    return std::nullopt;
}

std::optional<ActivationCounts> activationCounts(const QString& text)
{
    static const QRegularExpression pattern(R"(^(\d+)\s+of\s+(\d+)\s+activations?\s+used\b)",
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = pattern.match(Text::trimmed(text));

    bool hasUsed = false;
    bool hasTotal = false;
    const ActivationCounts counts{match.captured(1).toLongLong(&hasUsed),
                                  match.captured(2).toLongLong(&hasTotal)};
    // Without a match the captures are empty and fail to convert, as does a number too large for
    // 64 bits, so this one test covers both cases.
    return hasUsed && hasTotal ? std::optional(counts) : std::nullopt;
}

QString localizationKey(Status status)
{
    return badgeOf(status).key;
}

QString colorName(Status status)
{
    return badgeOf(status).colorName;
}

} // namespace wexla::ILokLicenseDisplay
