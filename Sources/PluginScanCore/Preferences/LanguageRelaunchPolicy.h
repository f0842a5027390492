#pragma once

#include <QStringList>

#include <optional>

/// The decisions of the handshake by which a new instance takes over in another language.
namespace wexla::LanguageRelaunchPolicy {

/// The code of the first supported language in the list.
std::optional<QString> canonicalBundledLanguage(const QStringList& preferredLocalizations);

bool shouldBegin(const QString& currentLanguage, const QString& selectedLanguage, bool isRelaunching);

struct Handshake {
    QString expectedToken;
    std::optional<QString> receivedToken;
    qint32 currentProcessID = 0;
    std::optional<qint32> acknowledgedProcessID;
    std::optional<qint32> openedProcessID;
    QString expectedLanguage;
    std::optional<QString> actualLanguage;
};

/// Whether the very process that was opened has answered, with the token and in the language.
bool acceptsAcknowledgement(const Handshake& handshake);

} // namespace wexla::LanguageRelaunchPolicy
