/*
 * Builds the whole report page as one string. Small helpers wrap content in tags, each part of the
 * page has a function that returns its HTML, and bodyHTML joins these in reading order, while
 * headHTML adds the title and the style sheet. Content passed to the helpers counts as finished
 * HTML, so text from the session has to go through escaped first; attribute values are escaped by
 * element itself. The parts are linked by tier keys, which choose the entries, the labels and,
 * through data-k, the colours.
 */
#include "PluginCore/Report/MatchReport.h"
#include "PluginCore/Report/MatchReportCopy.h"
#include "PluginCore/Report/MatchReportStyle.h"
#include "PluginCore/Report/MatchReportValues.h"
#include "PluginCore/Report/VendorLinks.h"
#include "Support/Collections.h"
#include "Support/Text.h"

#include <initializer_list>

namespace wexla::MatchReportHtml {
namespace {

// Contains entities, so it must be joined in after the texts around it have been escaped.
constexpr auto separator = " &nbsp;·&nbsp; ";
// Has to equal the key in MatchReport::tiers. It decides the headline, its colour and which
// entries get a link.
constexpr auto missingTier = "missing";

struct Attribute {
    const char* name;
    QString value;
};

// The ampersand must be replaced first: "a<b" gives "a&lt;b", whereas in the reverse order the new
// ampersand would be escaped again into "a&amp;lt;b". Quotes stay as they are, so this suits
// element content but not attribute values.
QString escaped(QString text)
{
    return text.replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
}

/// Attribute values are escaped here; the content is HTML already.
QString element(const QString& tag, std::initializer_list<Attribute> attributes, const QString& content = {})
{
    QString html = '<' + tag;
    // The first space is made a QString because a char plus a const char* would be pointer
    // arithmetic, not joined text.
    for (const auto& [name, value] : attributes)
        html += QString(' ') + name + "='" + Text::escapedForHtml(value) + '\'';
    // A closing tag is written in every case, which void elements must not have; that is why
    // headHTML spells out its meta tags by hand.
    return html + '>' + content + "</" + tag + '>';
}

QString span(const QString& styleClass, const QString& content = {})
{
    return element("span", {{"class", styleClass}}, content);
}

QString block(const QString& tag, const QString& content)
{
    return element(tag, {}, content) + '\n';
}

QString division(const QString& styleClass, const QString& content)
{
    return element("div", {{"class", styleClass}}, content) + '\n';
}

QString bold(const QString& content)
{
    return element("b", {}, content);
}

// The dot has no content; the style sheet gives it its size and picks its colour by data-k.
QString dot(const QString& tierKey)
{
    return element("i", {{"class", "dot"}, {"data-k", tierKey}});
}

// The words go in unchanged, so a caller that needs them escaped does so on the result.
QString counted(qint64 count, const QString& words)
{
    return QString::number(count) + ' ' + words;
}

QString summaryHTML(const MatchReport& report, const Copy& copy)
{
    const QStringList parts{escaped(report.sessionFormat),
                            counted(report.uniquePlugins, copy.coveragePlugins) + " / "
                                + counted(report.totalInstances, copy.coverageInstances),
                            counted(report.installedScanned, copy.coverageScanned)};
    return division("meta", parts.join(separator));
}

// With 10 unique plug-ins and 3 missing entries this shows "7/10" and "3 to install". The
// subtraction makes sense only while uniquePlugins counts the same things as the entries. At 0
// unique plug-ins the last assignment wins, so an unreadable plug-in list does not appear as ready
// to open.
QString headlineHTML(const MatchReport& report, const Copy& copy)
{
    const qint64 missing = report.count(missingTier);
    QString word = missing > 0 ? counted(missing, copy.toInstall) : copy.ready;
    if (report.uniquePlugins == 0)
        word = copy.unavailablePlugins;

    const QString figure = QString::number(report.uniquePlugins - missing)
                           + element("span", {}, '/' + QString::number(report.uniquePlugins));
    return division("covhead", division("covnum", figure) + division("covword", escaped(word)));
}

// One of 3 gives "33.333". The casts keep the division from being cut to a whole number, and
// QString::number writes a decimal point in any locale, as CSS requires. A whole below 1 gives "0"
// instead of a division by zero.
QString percentage(qint64 part, qint64 whole)
{
    return whole < 1 ? "0"
                     : QString::number(static_cast<double>(part) / static_cast<double>(whole) * 100, 'f', 3);
}

QString coverageHTML(const MatchReport& report, const Copy& copy)
{
    QString bar;
    QString legend;
    for (const MatchReport::Tier& tier : MatchReport::tiers) {
        // Empty tiers are skipped because the style sheet gives each segment a minimum width and
        // would show a sliver for them. Entries with an unknown status belong to no segment, so
        // they leave part of the bar unfilled.
        const qint64 count = report.count(tier.key);
        if (count == 0)
            continue;
        const QString width = "width:" + percentage(count, report.uniquePlugins) + '%';
        bar += element("span", {{"class", "seg"}, {"data-k", tier.key}, {"style", width}});
        legend +=
            span("lg", dot(tier.key) + escaped(copy.legendLabel(tier.key)) + bold(QString::number(count)));
    }
    return division("cov", headlineHTML(report, copy) + division("bar", bar) + division("legend", legend));
}

QString caveatHTML(const std::optional<QString>& note, const Copy& copy)
{
    return note ? division("caveat", bold(copy.caveat) + element("span", {}, escaped(*note))) : QString();
}

QString metadataHTML(const MatchReport::SessionMetadata& metadata, const Copy& copy)
{
    QStringList parts;
    // The value is inserted as HTML, so the start timecode and the frame rate, which are free
    // text, are escaped at the call.
    const auto add = [&](const char* label, const QString& value) {
        parts.append(bold(label) + ' ' + value);
    };

    if (metadata.sampleRate)
        add(copy.sampleRate, formatHz(*metadata.sampleRate));
    if (metadata.bitDepth)
        add(copy.bitDepth, QString::number(*metadata.bitDepth) + "-bit");
    // Nothing is added if the length is missing or if formatLength gives no text for it.
    if (const auto length = metadata.lengthSeconds ? formatLength(*metadata.lengthSeconds) : std::nullopt)
        add(copy.length, *length);
    if (metadata.startTimecode)
        add(copy.start, escaped(*metadata.startTimecode));
    if (metadata.frameRate)
        add(copy.frameRate, escaped(*metadata.frameRate) + " fps");
    if (metadata.trackCount)
        add(copy.tracks, QString::number(*metadata.trackCount));
    return parts.isEmpty() ? QString() : division("sessmeta", parts.join(separator));
}

// The first case that applies wins: a missing entry gets its search link and neither suggestion
// nor detail, and a suggestion hides the detail.
QString actionHTML(const MatchReport::Entry& entry, const Copy& copy)
{
    if (entry.status == missingTier) {
        const QString address = PluginCore::VendorLinks::url(entry.vendor, entry.name);
        return element("a", {{"class", "find"}, {"href", address}}, copy.findIt);
    }
    // The inner parentheses are needed: without them the const char* would be added to a char,
    // which moves the pointer instead of joining text.
    if (entry.suggestion)
        return span("detail", copy.haveSuggestion + (' ' + escaped(*entry.suggestion)));
    if (const auto detail = Text::nonEmpty(entry.detail))
        return span("detail", escaped(*detail));
    return {};
}

// The empty "sp" span is the stretching spacer that pushes the action to the right edge, so it has
// to stay between vendor and action. A single instance gets no "×1".
QString entryHTML(const MatchReport::Entry& entry, const Copy& copy)
{
    QString name = escaped(entry.name);
    if (entry.count > 1)
        name += element("i", {{"class", "x"}}, "×" + QString::number(entry.count));
    const QString vendor = entry.vendor.isEmpty() ? QString() : span("vendor", escaped(entry.vendor));
    return block("li", span("name", name) + vendor + span("sp") + actionHTML(entry, copy));
}

QString sectionHTML(const MatchReport& report, const QString& tierKey, const Copy& copy)
{
    // Only the filtered list is sorted, so the report keeps its own order. A tier without entries
    // yields no section at all.
    auto entries = filtered(report.entries, [&](const auto& entry) { return entry.status == tierKey; });
    if (entries.empty())
        return {};
    // Lowercased keys keep upper and lower case from splitting the alphabet.
    sortByKey(
        entries, [](const auto& entry) { return Text::lowercased(entry.name); }, Text::less);

    QString rows;
    for (const MatchReport::Entry& entry : entries)
        rows += entryHTML(entry, copy);
    const QString heading =
        dot(tierKey) + escaped(copy.tierHeadingText(tierKey)) + span("n", QString::number(entries.size()));
    return block("section", block("h2", heading) + block("ul", rows));
}

QString trackHTML(const MatchReport::SessionTrack& track, const Copy& copy)
{
    QString row;
    // The colour may be any text the session stored and ends up in a style attribute, so only what
    // sanitizedSwatchColor returns is used.
    if (const auto color = sanitizedSwatchColor(track.color.value_or(QString())))
        row += element("i", {{"class", "swatch"}, {"style", "background:" + *color}});
    if (track.name)
        row += span("name", escaped(*track.name));
    else
        row += element("span", {{"class", "name"}, {"style", "color:var(--faint)"}}, copy.unnamedTrack);
    row += span("sp");
    if (track.kind)
        row += span("tkind", escaped(*track.kind));
    if (track.channelFormat)
        row += ' ' + span("tkind", escaped(*track.channelFormat));
    return block("li", row);
}

// There are three outcomes: a list with tracks shows its size and rows, an empty one shows 0 and
// "No tracks.", and an absent one shows no number and the text for an unavailable list.
QString tracksHTML(const std::optional<std::vector<MatchReport::SessionTrack>>& tracks, const Copy& copy)
{
    QString summary = span("chev", "›") + copy.tracks;
    QString rows;
    if (tracks) {
        summary += ' ' + span("n", QString::number(tracks->size()));
        for (const MatchReport::SessionTrack& track : *tracks)
            rows += trackHTML(track, copy);
    }

    const QString list = rows.isEmpty()
                             ? element("p", {{"class", "tnone"}}, tracks ? copy.noTracks : copy.unavailable)
                             : block("ul", rows);
    return element("details", {{"class", "tracks"}}, block("summary", summary) + list) + '\n';
}

QString headHTML(const MatchReport& report, const Copy& copy)
{
    // Uses the same test as the headline, so the headline's words take the missing colour exactly
    // when at least one entry is missing.
    const QString coverageTier = report.count(missingTier) > 0 ? missingTier : "installed";
    // The style sheet is inserted unescaped: browsers do not decode entities inside a style
    // element, and selectors such as "details.tracks>summary" would break.
    return block("head", "<meta charset='utf-8'>\n"
                         "<meta name='viewport' content='width=device-width, initial-scale=1'>\n"
                             + block("title", escaped(report.session + " — " + copy.reportTitle))
                             + block("style", styleSheet(coverageTier)));
}

QString bodyHTML(const MatchReport& report, const Copy& copy)
{
    QString content = summaryHTML(report, copy);
    content += block("h1", escaped(report.session));
    content += coverageHTML(report, copy);
    content += caveatHTML(report.note, copy);
    if (report.metadata)
        content += metadataHTML(*report.metadata, copy);
    // Sections follow the order of the tiers array, as the bar and the legend do.
    for (const MatchReport::Tier& tier : MatchReport::tiers)
        content += sectionHTML(report, tier.key, copy);
    content += tracksHTML(report.tracks, copy);
    content += block("footer", copy.footer);
    return block("body", division("wrap", content));
}

} // namespace
} // namespace wexla::MatchReportHtml

namespace wexla {

// The doctype has to come first, or browsers fall back to quirks mode. The lang attribute takes
// the raw value of the language.
QString MatchReport::html(ReportLanguage language) const
{
    using namespace MatchReportHtml;
    const Copy& copy = Copy::forLanguage(language);
    const QString page = headHTML(*this, copy) + bodyHTML(*this, copy);
    return "<!doctype html>\n" + element("html", {{"lang", rawValue(language)}}, page) + '\n';
}

} // namespace wexla
