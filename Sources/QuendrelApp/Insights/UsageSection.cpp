#include "QuendrelApp/Insights/UsageSection.h"

#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

using namespace Layout;

namespace {

constexpr std::size_t mostUsedCount = 10;

Cell usageRow(const UsageStore::UsageEntry& entry)
{
    // Every date takes the same room, so that the counts before them line up.
    constexpr TextStyle date{.role = TextRole::caption, .tint = Tint::tertiary, .alignment = Qt::AlignRight};
    const int dateWidth = textWidth("0000-00-00", date) + Metrics::spacing;

    return Cells::row({Cells::text(entry.name), Cells::text(entry.vendor, Styles::caption), Cells::stretch(),
                       Cells::text(localized("%lld×", entry.count), Styles::secondary),
                       Cells::text(entry.lastSeenShort(), date).withWidth(dateWidth)},
                      {.spacing = Metrics::spacing});
}

} // namespace

UsageSection::UsageSection(const Action& analyse)
    : Card(localized("Most-used plugins"), {}), m_subtitle(new Label({}, Styles::note)), m_rows(column({})),
      m_analyse(new Button({.name = "analyse",
                            .title = localized("Analyse session folder…"),
                            .symbol = "folder.badge.gearshape"},
                           analyse)),
      m_spinner(new Spinner), m_progress(new Label({}, Styles::caption, "scanProgress")),
      m_prompt(emptyUsagePrompt())
{
    setObjectName("usageSection");
    append(static_cast<QBoxLayout*>(layout()), {m_subtitle, m_rows, m_prompt});
}

void UsageSection::setUsage(const UsageStore& usage, const std::vector<Plugin>& installed)
{
    const bool hasSessions = usage.sessionCount > 0;
    m_subtitle->setText(hasSessions
                            ? localized("Based on %lld session(s) you've analysed.", usage.sessionCount)
                            : localized("Analyse a session folder to populate usage stats."));
    m_prompt->setVisible(!hasSessions);

    clear(m_rows);
    for (const UsageStore::UsageEntry& entry : usage.topUsed(hasSessions ? mostUsedCount : 0, installed))
        append(m_rows, {divider(), new CellView(usageRow(entry), entry.productKey)});
}

void UsageSection::setProgress(const std::optional<QString>& scanProgress)
{
    // A button that is disabled while it has the focus passes it on, and the page scrolls after it.
    if (scanProgress)
        m_analyse->clearFocus();
    m_analyse->setEnabled(!scanProgress);
    m_spinner->setVisible(scanProgress.has_value());
    m_progress->setOptionalText(scanProgress);
}

QWidget* UsageSection::emptyUsagePrompt() const
{
    const QString explanation = localized(
        "Pick a folder containing .ptx / .ptf / .cpr / .npr / .rpp / .logicx / .dpdoc / .luna files. "
        "Sessions are parsed locally; only (plugin name → count, last seen) is stored. "
        "No session contents, paths, or project names are kept.");
    return widget(
        column({new Label(localized("No session data yet."), Styles::secondary),
                new Label(explanation, Styles::note), row({m_analyse, m_spinner, m_progress, stretch})},
               {.spacing = Metrics::roomy}));
}

} // namespace wexla
