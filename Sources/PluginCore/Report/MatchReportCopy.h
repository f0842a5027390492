#pragma once

#include "PluginCore/Report/MatchReport.h"

namespace wexla::MatchReportHtml {

/// The page's fixed texts in one language. They are HTML already. A report is written in the language
/// of whoever will read it, so they do not come from the application's string tables.
struct Copy {
    const char* sampleRate;
    const char* bitDepth;
    const char* length;
    const char* start;
    const char* frameRate;
    const char* tracks;
    const char* unavailable;
    const char* noTracks;
    const char* findIt;
    const char* caveat;
    const char* footer;
    const char* ready;
    const char* unavailablePlugins;
    const char* toInstall;
    const char* reportTitle;
    const char* coveragePlugins;
    const char* coverageInstances;
    const char* coverageScanned;
    const char* tierInstalled;
    const char* tierWavesShell;
    const char* tierNameMatch;
    const char* tierBuiltin;
    const char* tierDifferentVersion;
    const char* tierMissing;
    const char* legendInstalled;
    const char* legendWavesShell;
    const char* legendNameMatch;
    const char* legendBuiltin;
    const char* legendDifferentVersion;
    const char* legendMissing;
    const char* haveSuggestion;
    const char* unnamedTrack;

    static const Copy& forLanguage(MatchReport::ReportLanguage language);

    /// Both give the key itself for one that names no tier.
    QString legendLabel(const QString& tierKey) const;
    QString tierHeadingText(const QString& tierKey) const;
};

} // namespace wexla::MatchReportHtml
