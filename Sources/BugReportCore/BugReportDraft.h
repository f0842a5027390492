#pragma once

#include "BugReportCore/BugReportCopy.h"
#include "Support/BuildSettings.h"

#include <QString>
#include <QUrl>
#include <QUuid>

namespace wexla {

/// All that a report tells about the application and the machine.
struct BugReportMetadata {
    QString appDisplayName;
    QString version;
    QString build;
    /// Of whichever operating system this is.
    QString macOSVersion;
    QString architecture;
    QString language;

    static BugReportMetadata current(const QString& language);

    bool operator==(const BugReportMetadata&) const = default;
};

/// An e-mail for the user to complete and send; the application sends nothing itself.
struct BugReportDraft {
    QString recipient;
    QString subject;
    QString body;
    QUrl mailtoURL;
    QString clipboardText;

    bool operator==(const BugReportDraft&) const = default;
};

namespace BugReportDraftBuilder {

inline constexpr auto supportAddress = BuildSettings::supportMailbox;

BugReportDraft make(const BugReportMetadata& metadata, const BugReportCopy& copy, const QUuid& reportID);

} // namespace BugReportDraftBuilder
} // namespace wexla
