/*
 * Builds the page from the inside out: cells make rows, rows make one card per vendor, and the
 * cards go into the page template. Names, versions, vendors and paths are escaped where they enter
 * a cell or heading, because what the helpers return is inserted as finished markup and must not
 * be escaped again. The header and the rows test the same options in the same order, which keeps
 * the columns aligned.
 */
#include "PluginScanCore/Exports/ShareHTML.h"

#include "Support/Collation.h"
#include "Support/Collections.h"
#include "Support/Formatting.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/FormatString.h"
#include "WexlaLocalizationKit/ResourceBundle.h"

namespace wexla::ShareHTML {
namespace {

// The placeholders take the style sheet, date, plug-in count, plural ending and body, in the order
// in which render passes them.
constexpr auto pageTemplate = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>WEXLA Manager plugin inventory</title>
<style>
%@
</style>
</head>
<body>
<div class="wrap">
<header>
<div class="brand"><span class="mark"></span>WEXLA Manager</div>
<h1>Plugin inventory</h1>
<p class="meta">%@ &middot; %lld plugin%@</p>
<p class="notice">A static snapshot shared directly by the sender. It is not hosted anywhere and cannot be revoked once sent.</p>
</header>
<main>
%@
</main>
</div>
</body>
</html>)";

// Takes the vendor, the count, the header cells and the rows. The closing tbody follows its
// placeholder directly, as each row brings its own line break.
constexpr auto cardTemplate = R"(<section class="card">
<div class="card-head"><h2>%@</h2><span class="count">%lld</span></div>
<table>
<thead><tr>%@</tr></thead>
<tbody>
%@</tbody>
</table>
</section>
)";

struct VendorCard {
    QString vendor;
    std::vector<Plugin> plugins;
};

// Vendors are grouped by exact text, so two spellings that differ in case get two cards. Rows of
// vendors B, A, B give card 0 for B with two plug-ins and card 1 for A; sorting then puts A first.
std::vector<VendorCard> groupByVendor(const std::vector<ExportRow>& rows)
{
    std::vector<VendorCard> cards;
    // Holds positions rather than pointers, which would dangle when the vector grows.
    QHash<QString, std::size_t> indexByVendor;
    for (const auto& [plugin, vendor] : rows) {
        if (!indexByVendor.contains(vendor)) {
            indexByVendor.insert(vendor, cards.size());
            cards.push_back({vendor, {}});
        }
        cards[indexByVendor[vendor]].plugins.push_back(plugin);
    }

    // Must follow the grouping loop, because sorting the cards makes the positions in
    // indexByVendor stale. Being stable, it leaves equal names in the order of the rows.
    std::ranges::stable_sort(cards, Collation::less, &VendorCard::vendor);
    for (VendorCard& card : cards)
        std::ranges::stable_sort(card.plugins, Collation::less, &Plugin::name);
    return cards;
}

QString headerCells(const Options& options)
{
    QString cells =
        R"(<th class="c-name">Name</th><th class="c-ver">Version</th><th class="c-fmt">Format</th>)";
    if (options.includeArch)
        cells += R"(<th class="c-arch">Arch</th>)";
    if (options.includeProtected)
        cells += R"(<th class="c-prot">Protected</th>)";
    if (options.includePath)
        cells += R"(<th class="c-path">Path</th>)";
    return cells;
}

// Inserts the markup as it is, so a caller with plain text has to escape it first.
QString cell(const QString& styleClass, const QString& markup)
{
    return "<td class=\"" + styleClass + "\">" + markup + "</td>";
}

QString formatBadge(PluginFormat format)
{
    return "<span class=\"fmt fmt-" + rawValue(format).toLower() + "\">" + rawValue(format) + "</span>";
}

// A plug-in without a version shows "-", while a version that is present but empty gives an empty
// cell. A new column needs its counterpart at the same place in headerCells.
QString tableRow(const Plugin& plugin, const Options& options, const QString& home)
{
    QString cells = cell("c-name", Text::escapedForHtml(ExportSanitize::printedName(plugin.name)))
                    + cell("c-ver", Text::escapedForHtml(plugin.version.value_or("-")))
                    + cell("c-fmt", formatBadge(plugin.format));
    if (options.includeArch)
        cells += cell("c-arch", rawValue(plugin.archClass()));
    if (options.includeProtected)
        cells += plugin.isProtected ? cell("c-prot", R"(<span class="lock">Protected</span>)")
                                    : cell("c-prot dim", "no");
    if (options.includePath)
        cells += cell("c-path", Text::escapedForHtml(ExportSanitize::path(plugin.path, home)));
    return "<tr>" + cells + "</tr>\n";
}

QString body(const std::vector<ExportRow>& rows, const Options& options, const QString& home)
{
    if (rows.empty())
        return "<p class=\"empty\">No plugins in this export scope.</p>\n";

    QString cards;
    for (const auto& [vendor, plugins] : groupByVendor(rows)) {
        QString tableRows;
        for (const Plugin& plugin : plugins)
            tableRows += tableRow(plugin, options, home);
        cards += formatString(cardTemplate, {Text::escapedForHtml(ExportSanitize::printedName(vendor)),
                                             plugins.size(), headerCells(options), tableRows});
    }
    return cards;
}

} // namespace

QString render(const std::vector<ExportRow>& rows, const Options& options, Date generatedAt,
               const QString& home)
{
    // The styles are placed inside the page, so that it needs no second file.
    const QString styleSheet =
        QString::fromUtf8(ResourceBundle::main().contents("exports/share.css").value());
    const QString date = Text::escapedForHtml(Formatting::mediumDateShortTime(generatedAt));
    // Only a count of 1 drops the plural ending: "1 plugin", but "0 plugins".
    return formatString(pageTemplate, {styleSheet.trimmed(), date, rows.size(), rows.size() == 1 ? "" : "s",
                                       body(rows, options, home)});
}

} // namespace wexla::ShareHTML
