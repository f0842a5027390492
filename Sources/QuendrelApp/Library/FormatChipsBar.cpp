/*
 * Makes one chip for each format up front, then shows, counts and marks them as the rows change.
 * It keeps no choice itself: a click is just announced, and the owner answers with setRows().
 */
#include "QuendrelApp/Library/FormatChipsBar.h"

#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {

FormatChipsBar::FormatChipsBar()
    : m_all(new FormatChip({localized("All")}, [this] { Q_EMIT formatChosen(std::nullopt); }))
{
    setObjectName("formatChips");
    std::vector<Layout::Item> items{m_all};
    for (const PluginFormat format : allCases<PluginFormat>()) {
        // A click on a chip that is already checked asks for no format, which lifts the
        // restriction just as All does.
        m_chips[format] = new FormatChip({rawValue(format)}, [this, format] {
            Q_EMIT formatChosen(m_chips[format]->isChecked() ? std::nullopt : std::optional(format));
        });
        items.emplace_back(m_chips[format]);
    }
    items.emplace_back(Layout::stretch);
    setLayout(Layout::stack({controlBar(items)}));
}

void FormatChipsBar::setRows(const PluginRows& rows, std::optional<PluginFormat> chosen)
{
    m_all->setContent({.label = localized("All"), .count = std::ssize(rows), .selected = !chosen});
    for (const auto& [format, chip] : m_chips) {
        const qsizetype count =
            std::ranges::count(rows, format, [](const PluginRowPtr& row) { return row->plugin.format; });
        chip->setContent({rawValue(format), count, formatTint(format), chosen == format});
        // A format without rows loses its chip, even if it is the chosen one.
        chip->setVisible(count > 0);
    }
}

} // namespace wexla
