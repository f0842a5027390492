#pragma once

#include "WexlaLocalizationKit/ResourceBundle.h"

#include <QString>

namespace wexla {

/// The wording of a bug report and of the alert that follows when no mail program takes it.
struct BugReportCopy {
    QString reportProblem;
    QString whatHappened;
    QString whatHappenedPrompt;
    QString expected;
    QString expectedPrompt;
    QString steps;
    QString stepsPrompt;
    QString frequency;
    QString frequencyPrompt;
    QString app;
    QString versionBuild;
    QString macOS;
    QString architecture;
    QString language;
    QString reportID;
    QString fallbackTitle;
    QString fallbackCopied;
    QString fallbackCopyFailed;

    /// A text that the language's string table lacks is English.
    static BugReportCopy inLanguage(const QString& code,
                                    const ResourceBundle& bundle = ResourceBundle::main());

    bool operator==(const BugReportCopy&) const = default;
};

} // namespace wexla
