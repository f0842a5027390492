/*
 * Turns metadata, wording and a report ID into one draft that can leave by two routes. `make`
 * builds recipient, subject and body once, then puts the same three into the mailto URL and the
 * clipboard text, so both say the same.
 */
#include "BugReportCore/BugReportDraft.h"

#include "Platform/Host.h"
#include "Support/Text.h"

#include <QStringList>

namespace wexla {
namespace {

QString question(const QString& label, const QString& prompt)
{
    // The closing line break and the one that `join` adds leave an empty line after each prompt:
    // "What happened:", "[Describe what you saw]", then a blank.
    return label + ":\n[" + prompt + "]\n";
}

QString bodyOf(const BugReportMetadata& metadata, const BugReportCopy& copy, const QUuid& reportID)
{
    const QStringList lines{
        question(copy.whatHappened, copy.whatHappenedPrompt),
        question(copy.expected, copy.expectedPrompt),
        question(copy.steps, copy.stepsPrompt),
        question(copy.frequency, copy.frequencyPrompt),
        "---",
        copy.app + ": " + metadata.appDisplayName,
        copy.versionBuild + ": " + metadata.version + " (" + metadata.build + ")",
        copy.macOS + ": " + metadata.macOSVersion,
        copy.architecture + ": " + metadata.architecture,
        copy.language + ": " + metadata.language,
        copy.reportID + ": " + reportID.toString(QUuid::WithoutBraces).toUpper(),
    };
    return lines.join(u'\n');
}

} // namespace

BugReportMetadata BugReportMetadata::current(const QString& language)
{
    return {
        .appDisplayName = "WEXLA Manager",
        .version = BuildSettings::version,
        // Builds are not numbered.
        .build = "—",
        .macOSVersion = Host::operatingSystem(),
        .architecture = Host::architecture(),
        .language = language,
    };
}

BugReportDraft BugReportDraftBuilder::make(const BugReportMetadata& metadata, const BugReportCopy& copy,
                                           const QUuid& reportID)
{
    const QString recipient = supportAddress;
    const QString subject = "[Beta Bug] " + metadata.appDisplayName + " " + metadata.version;
    const QString body = bodyOf(metadata, copy, reportID);
    // Subject and body are escaped separately, before they are joined. An & or # within either
    // would otherwise end its field early, while the & before "body=" must stay bare to part the
    // two.
    const QString query =
        "subject=" + Text::escapedForQuery(subject) + "&body=" + Text::escapedForQuery(body);
    return {
        .recipient = recipient,
        .subject = subject,
        .body = body,
        .mailtoURL = QUrl("mailto:" + recipient + "?" + query),
        .clipboardText = "To: " + recipient + "\nSubject: " + subject + "\n\n" + body,
    };
}

} // namespace wexla
