/*
 * Lays out a sheet with the catalog's facts on top, a two-way picker below them and one list that
 * serves both sections. The constructor takes the summary by value and keeps it, so switching
 * sections just swaps rows already at hand. The free functions turn the catalog's health into a
 * card and one item into a cell; showSection() hands the list closures that build those cells. It
 * also decides whether the list or the empty state is seen, and the constructor ends by calling it
 * for the first section.
 */
#include "QuendrelApp/Updates/ProductVerificationSheet.h"

#include "QuendrelApp/Updates/UpdateCells.h"
#include "Support/Collections.h"
#include "Support/Formatting.h"

namespace wexla {
namespace {

using namespace Layout;

constexpr int sheetWidth = 700;
constexpr int contentHeight = 490;
constexpr int logoSize = 26;

QString dateText(const std::optional<Date>& date)
{
    // A missing date still yields a text, so the captioned facts keep their places on the card.
    return date ? Formatting::mediumDateShortTime(*date) : localized("Unavailable");
}

QLayout* catalogFacts(const CatalogHealth& health)
{
    const auto fact = [](const QString& label, const QString& value) {
        return captioned(label, new Label(value, {TextRole::callout}));
    };
    return column({
        row({fact(localized("Generated"), dateText(health.generatedAt)),
             fact(localized("Downloaded"), dateText(health.downloadedAt)),
             fact(localized("Vendors"), QString::number(health.vendorCount)),
             fact(localized("Oldest vendor fact"), dateText(health.oldestFactAt))},
            {.spacing = Metrics::section}),
        new Label(
            localized("Downloaded is the local file time. Each vendor fact may have been checked earlier."),
            Styles::note),
    });
}

QWidget* catalogCard(const CatalogHealth& health)
{
    QBoxLayout* const content = column(
        {row({new CellView(Cells::labelled("checkmark.shield", localized("WEXLA Catalog"), Styles::headline)),
              stretch, new CellView(Cells::catalogFreshnessBadge(health))})});
    // Freshness alone decides here. Any state other than unavailable shows the facts, and dates
    // that are missing then go through dateText().
    if (health.freshness == CatalogFreshness::unavailable)
        append(content, {new Label(localized("No saved catalog is available."), Styles::note)});
    else
        append(content, {catalogFacts(health)});
    return new Card(content);
}

QString reasonText(ManualCheckReason reason)
{
    switch (reason) {
    case ManualCheckReason::installedVersionUnavailable:
        return localized("Installed version unavailable");
    case ManualCheckReason::onlineCheckingDisabled:
        return localized("Online checking is off");
    // Breaks out to the return below, which also serves a value outside the enum, so that every
    // path returns a text.
    case ManualCheckReason::noVerifiedLatestVersionSource:
        break;
    }
    return localized("No verified latest-version source");
}

Cell statusLine(const ProductVerificationItem& item)
{
    // A reason takes precedence over the status. An item that has one shows it in orange, and its
    // status is not read at all.
    if (item.reason)
        return Cells::text(reasonText(*item.reason), {TextRole::caption, Tint::orange});
    const bool hasUpdate = item.status == UpdateStatus::updateAvailable;
    return Cells::text(hasUpdate ? localized("Update available") : localized("Verified up to date"),
                       Styles::caption);
}

Cell installedVersion(const ProductVerificationItem& item)
{
    // The empty cell lets productCell() place the result without asking first whether the version
    // is known.
    if (!item.installedVersion)
        return {};
    return Cells::text(localized("Installed %@", *item.installedVersion),
                       {TextRole::caption2, Tint::tertiary});
}

Cell productCell(VendorLogoStore& logos, const ProductVerificationItem& item)
{
    return Cells::row(
        {Cells::vendorLogo(logos, item.vendor, logoSize),
         Cells::column({UpdateCells::nameAndVendor(item.name, item.vendor, {TextRole::bodyMedium}),
                        statusLine(item),
                        Cells::row({UpdateCells::formatBadges(item.formats), installedVersion(item)})})},
        {.spacing = Metrics::roomy, .alignment = Qt::AlignTop});
}

} // namespace

// Members are initialised in the order in which the class declares them, so m_summary is filled
// before the picker's titles count its vectors. By then the parameter has been moved from and must
// not be read in its place. The logo store is held by reference and has to outlive the sheet.
ProductVerificationSheet::ProductVerificationSheet(ProductVerificationSummary summary,
                                                   const CatalogHealth& catalogHealth, VendorLogoStore& logos,
                                                   QWidget* parent)
    : Sheet(parent, {localized("Update Verification"), "checkmark.seal"}, sheetWidth),
      m_summary(std::move(summary)), m_logos(logos),
      m_picker(new SegmentedControl(
          localized("Verification status"),
          {{"verified", localized("Verified %lld", std::ssize(m_summary.verified))},
           {"manual", localized("Manual Check %lld", std::ssize(m_summary.manualCheck))}})),
      m_list(new RowList("verificationList", localized("Verification status"))), m_emptyState(new EmptyState)
{
    setObjectName("productVerificationSheet");
    QWidget* const content = widget(column(
        {catalogCard(catalogHealth), aligned(m_picker, Qt::AlignHCenter), grow(m_list), grow(m_emptyState)},
        {.spacing = Metrics::roomy}));
    // A fixed height keeps the content at one size while sections of different length, or the
    // empty state, take their turn.
    content->setFixedHeight(contentHeight);
    addContent({content});
    addButton({.name = "done", .title = localized("Done"), .kind = ButtonKind::prominent},
              [this] { accept(); });

    // The segment's index is cast straight to the enum: 0 is verified, 1 is manual. The order of
    // the picker's segments and the order of VerificationSection must therefore change together.
    connect(m_picker, &SegmentedControl::chosen, this,
            [this](int index) { showSection(VerificationSection(index)); });
    // Opens on the manual checks if there are some. With none it opens on the verified products,
    // even when those are empty too, and then the empty state shows.
    showSection(m_summary.manualCheck.empty() ? VerificationSection::verified : VerificationSection::manual);
}

void ProductVerificationSheet::showSection(VerificationSection section)
{
    const bool isVerified = section == VerificationSection::verified;
    const std::vector<ProductVerificationItem>& items =
        isVerified ? m_summary.verified : m_summary.manualCheck;

    m_picker->setCurrentIndex(int(section));
    m_list->setRows(mapped<std::vector<ListRow>>(items, [this](const ProductVerificationItem& item) {
        // The closure owns a copy of the item, so it does not depend on the vector or on when the
        // list calls it. The store is captured by reference.
        return ListRow{.id = item.id,
                       .content = [&logos = m_logos, item] { return productCell(logos, item); },
                       .heightClass = 0};
    }));
    // A scroll position reached in the other section has no meaning for the new rows.
    m_list->scrollToTop();
    // The list and the empty state are switched by the same test in opposite senses, so one of the
    // two is shown and never both.
    m_list->setHidden(items.empty());

    if (isVerified)
        m_emptyState->setContent({"checkmark.seal", localized("No verified products")});
    else
        m_emptyState->setContent({"checkmark.circle", localized("No products need manual checking")});
    m_emptyState->setVisible(items.empty());
}

} // namespace wexla
