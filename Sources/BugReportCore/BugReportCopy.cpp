#include "BugReportCore/BugReportCopy.h"

#include "BugReportCore/BugReportDraft.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaLocalizationKit/WexlaLocalization.h"

namespace wexla {

BugReportCopy BugReportCopy::inLanguage(const QString& code, const ResourceBundle& bundle)
{
    const auto text = [&](const QString& key) {
        return formatString(WexlaLocalization::string(key, {.language = code}, bundle),
                            {BugReportDraftBuilder::supportAddress});
    };
    return {
        .reportProblem = text(localizationKey("bug_report.title")),
        .whatHappened = text(localizationKey("bug_report.what_happened")),
        .whatHappenedPrompt = text(localizationKey("bug_report.what_happened_prompt")),
        .expected = text(localizationKey("bug_report.expected")),
        .expectedPrompt = text(localizationKey("bug_report.expected_prompt")),
        .steps = text(localizationKey("bug_report.steps")),
        .stepsPrompt = text(localizationKey("bug_report.steps_prompt")),
        .frequency = text(localizationKey("bug_report.frequency")),
        .frequencyPrompt = text(localizationKey("bug_report.frequency_prompt")),
        .app = text(localizationKey("bug_report.app")),
        .versionBuild = text(localizationKey("bug_report.version_build")),
        .macOS = text(localizationKey("bug_report.macos")),
        .architecture = text(localizationKey("bug_report.architecture")),
        .language = text(localizationKey("bug_report.language")),
        .reportID = text(localizationKey("bug_report.report_id")),
        .fallbackTitle = text(localizationKey("bug_report.fallback_title")),
        .fallbackCopied = text(localizationKey("bug_report.fallback_copied")),
        .fallbackCopyFailed = text(localizationKey("bug_report.fallback_copy_failed")),
    };
}

} // namespace wexla
