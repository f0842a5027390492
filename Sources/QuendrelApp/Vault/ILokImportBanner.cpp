/*
 * Shows the counts of an iLok import, with a button that unfolds samples of the unmatched rows.
 * setSummary() fills in the texts and shows the banner, while setShowUnmatched() alone decides
 * whether the samples are visible. The banner starts hidden, and dismissing it only hides it, so
 * the next summary brings it back.
 */
#include "QuendrelApp/Vault/ILokImportBanner.h"

#include "PluginScanCore/ILok/ILokImporter.h"
#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {
namespace {

using namespace Layout;

constexpr int tallestSamples = 140;
/// Lines the samples up with the text of the button above them.
constexpr QMargins samplesMargins{Metrics::section + Metrics::spacing, 0, 0, 0};

} // namespace

ILokImportBanner::ILokImportBanner()
    : Surface(Tint::panel), m_result(new Label({}, {TextRole::callout, Tint::primary, 3}, "importResult")),
      m_disclosure(new Button({.name = "showUnmatched",
                               .symbol = "chevron.right",
                               .kind = ButtonKind::borderless,
                               .small = true,
                               .tint = Tint::orange},
                              [this] { setShowUnmatched(!m_showUnmatched); })),
      m_samples(new Label({}, Styles::note, "unmatchedSamples")),
      m_samplesPage(new ScrollPage(column({m_samples}), samplesMargins))
{
    setObjectName("importBanner");
    // Samples that need more height than this scroll inside the page instead of stretching the
    // banner.
    m_samplesPage->setMaximumHeight(tallestSamples);
    auto* dismiss = new Button({.name = "dismissBanner",
                                .symbol = "xmark",
                                .kind = ButtonKind::borderless,
                                .small = true,
                                .help = localized("Dismiss")},
                               [this] { hide(); });
    setLayout(stack({column({row({new CellView(Cells::symbol("checkmark.circle.fill", Tint::ok)),
                                  grow(m_result), dismiss}),
                             row({m_disclosure, stretch}), m_samplesPage},
                            {.spacing = Metrics::tight, .margins = Metrics::barMargins}),
                     divider()}));
    hide();
}

void ILokImportBanner::setSummary(const std::optional<ILokImportSummary>& summary)
{
    if (!summary)
        return hide();

    m_result->setText(localized("Imported %lld license row(s) — %lld product(s) matched",
                                summary->matchedRows, summary->matchedProducts));
    m_disclosure->setTitle(
        localized("%lld unmatched row(s) — not linked to an installed product", summary->unmatchedRows));
    // Must come before setShowUnmatched(), which reads whether this button is hidden.
    m_disclosure->setVisible(summary->unmatchedRows > 0);
    m_samples->setText(summary->unmatchedSamples.join('\n'));
    // Applies the remembered choice to the new summary. If the samples were unfolded and an import
    // has 0 unmatched rows, the page is hidden but the choice stays, so a later import with 3
    // unmatched rows opens unfolded.
    setShowUnmatched(m_showUnmatched);
    show();
}

void ILokImportBanner::setShowUnmatched(bool shown)
{
    m_showUnmatched = shown;
    m_disclosure->setSymbol(shown ? "chevron.down" : "chevron.right");
    // Asks isHidden() and not isVisible(), because the banner itself may still be hidden here.
    // isVisible() would then be false for the button too, and the samples would stay away.
    m_samplesPage->setVisible(shown && !m_disclosure->isHidden());
}

} // namespace wexla
