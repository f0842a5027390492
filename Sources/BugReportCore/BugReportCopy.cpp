/*
 * Builds the wording of the bug report and its fallback alert in one language. A local helper
 * looks up each label by its own key, with the same language code and bundle throughout. Each
 * lookup carries its own English text, so labels fall back one by one and a half-translated table
 * gives a mix of two languages.
 */
#include "BugReportCore/BugReportCopy.h"

#include "BugReportCore/BugReportDraft.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaLocalizationKit/WexlaLocalization.h"

namespace wexla {

BugReportCopy BugReportCopy::inLanguage(const QString& code, const ResourceBundle& bundle)
{
    // The English wording stands in for a label that no table has, not the key.
    const auto text = [&](const QString& key, const QString& english) {
        // Every text gets the support address as its format argument, though in the English
        // wording only the two fallback messages have a place for it, the %@ in their last
        // sentence.
        return formatString(WexlaLocalization::string(key, {.language = code, .fallback = english}, bundle),
                            {BugReportDraftBuilder::supportAddress});
    };
    // C++ requires designated initialisers to follow the order in which BugReportCopy declares its
    // fields, so a new label goes at the same place in both. A field left out here would be an
    // empty string.
    return {
        .reportProblem = text(localizationKey("bug_report.title"), "Report a Problem…"),
        .whatHappened = text(localizationKey("bug_report.what_happened"), "What happened"),
        .whatHappenedPrompt =
            text(localizationKey("bug_report.what_happened_prompt"), "Describe what you saw"),
        .expected = text(localizationKey("bug_report.expected"), "What did you expect"),
        .expectedPrompt =
            text(localizationKey("bug_report.expected_prompt"), "Describe the result you expected"),
        .steps = text(localizationKey("bug_report.steps"), "Steps to reproduce"),
        .stepsPrompt = text(localizationKey("bug_report.steps_prompt"), "List the steps, one per line"),
        .frequency = text(localizationKey("bug_report.frequency"), "How often does it happen"),
        .frequencyPrompt =
            text(localizationKey("bug_report.frequency_prompt"), "Every time, sometimes, or once"),
        .app = text(localizationKey("bug_report.app"), "App"),
        .versionBuild = text(localizationKey("bug_report.version_build"), "Version / Build"),
        .macOS = text(localizationKey("bug_report.macos"), "macOS"),
        .architecture = text(localizationKey("bug_report.architecture"), "Architecture"),
        .language = text(localizationKey("bug_report.language"), "Language"),
        .reportID = text(localizationKey("bug_report.report_id"), "Report ID"),
        .fallbackTitle = text(localizationKey("bug_report.fallback_title"), "Couldn’t open your email app"),
        .fallbackCopied =
            text(localizationKey("bug_report.fallback_copied"),
                 "The full report draft was copied to the clipboard. Paste it into a new email to %@."),
        .fallbackCopyFailed = text(
            localizationKey("bug_report.fallback_copy_failed"),
            "The email app and clipboard were unavailable. Copy the draft below into a new email to %@."),
    };
}

} // namespace wexla
