/*
 * Holds the decisions of a relaunch as functions of their arguments alone, with no state kept
 * between calls.
 */
#include "PluginScanCore/Preferences/LanguageRelaunchPolicy.h"

#include "PluginScanCore/Preferences/SupportedLanguage.h"

namespace wexla::LanguageRelaunchPolicy {

std::optional<QString> canonicalBundledLanguage(const QStringList& preferredLocalizations)
{
    for (const QString& localization : preferredLocalizations) {
        if (auto code = canonicalCode(localization))
            return code;
    }
    return std::nullopt;
}

bool shouldBegin(const QString& currentLanguage, const QString& selectedLanguage, bool isRelaunching)
{
    return currentLanguage != selectedLanguage && !isRelaunching;
}

bool acceptsAcknowledgement(const Handshake& handshake)
{
    const auto& sender = handshake.acknowledgedProcessID;
    // An empty expected token matches nothing, so a handshake without a token is refused even if
    // the reply is empty too.
    const bool hasToken =
        !handshake.expectedToken.isEmpty() && handshake.receivedToken == handshake.expectedToken;
    // The test for a sender comes first because two absent process IDs would compare as equal.
    const bool isFromOpenedProcess =
        sender && sender != handshake.currentProcessID && sender == handshake.openedProcessID;
    return hasToken && isFromOpenedProcess && handshake.actualLanguage == handshake.expectedLanguage;
}

} // namespace wexla::LanguageRelaunchPolicy
