/*
 * Lists the products with iLok licences, or offers the import in an empty state when there are
 * none. refresh() computes m_owned from the model and derives the count, the visible parts and the
 * rows from it. Import buttons and progress displays connect themselves to importingChanged when
 * they are made, so one signal switches them together, the toolbar's button included. The
 * selection is a plug-in's id while rows go by product key; showSelection() and choose() translate
 * between the two.
 */
#include "QuendrelApp/Vault/LicenseVaultView.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/ILokImportBanner.h"
#include "Support/Collections.h"

#include <QPointer>

namespace wexla {
namespace {

using namespace Layout;

constexpr auto importSymbol = "square.and.arrow.down";

QString importTitle()
{
    return localized("Import from iLok License Manager CSV…");
}

// The content holds its own copy of the item, so it can be built after m_owned has been replaced.
// Products with equally many records share a height class: two with three records each are both in
// class 3.
ListRow listRow(const OwnedLicense& item)
{
    // Each record is one line.
    return {.id = item.id,
            .content = [item] { return ownedLicenseRow(item); },
            .heightClass = int(item.records.size())};
}

} // namespace

LicenseVaultView::LicenseVaultView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_panels(services.panels), m_banner(new ILokImportBanner),
      m_count(new Label({}, Styles::caption, "licenseCount")),
      m_header(controlBar(
          {grow(m_count), makeProgress(),
           makeImportButton(
               {.name = "importLicenses", .title = importTitle(), .symbol = importSymbol, .small = true})})),
      m_list(new RowList("licenseList", localized("License vault")))
{
    setObjectName("licenseVaultView");
    // The header is hidden while there are no licences, so the empty state needs a button and a
    // progress display of its own.
    QWidget* const firstImport =
        makeImportButton({.name = "importLicenses", .title = importTitle(), .kind = ButtonKind::prominent});
    m_emptyState = new EmptyState(
        {"key.fill", localized("No licenses imported yet"),
         localized(
             "Import your iLok License Manager CSV export (“Licenses in account”) to see the licenses you own.")},
        widget(column({firstImport, aligned(makeProgress(), Qt::AlignHCenter)})));
    setLayout(stack(
        {m_banner, m_header, grow(m_list), grow(m_emptyState),
         footnoteBar(localized(
             "iLok and PACE are trademarks of PACE Anti-Piracy, Inc.; WEXLA Manager is not affiliated with or endorsed by PACE."))}));

    connect(m_list, &RowList::chosen, this, &LicenseVaultView::choose);
    model.observe(Change::licenses | Change::inventory | Change::hidden, this, [this] { refresh(); });
    refresh();
}

void LicenseVaultView::setSelectedID(const std::optional<QString>& pluginID)
{
    // The id is kept even if no row matches it, so that a later refresh() can highlight the row
    // once it exists.
    m_selectedID = pluginID;
    showSelection();
}

QWidget* LicenseVaultView::makeToolbarButton()
{
    QWidget* const button = makeImportButton(
        {.name = "toolbarImportLicenses", .symbol = importSymbol, .kind = ButtonKind::borderless});
    // The button shows only a symbol, so a screen reader needs the title from here.
    button->setAccessibleName(importTitle());
    connect(this, &QObject::destroyed, button, &QObject::deleteLater);
    return button;
}

QWidget* LicenseVaultView::makeImportButton(ButtonSpec spec)
{
    spec.help = localized(
        "Reads an iLok License Manager CSV export you downloaded yourself and matches it against your installed plugins. The file is processed locally and stays on this Mac.");
    auto* button = new Button(std::move(spec));
    connect(button, &Button::clicked, this, &LicenseVaultView::importCSV);
    // The signal's value goes straight into setDisabled(): true when an import begins, false when
    // it ends.
    connect(this, &LicenseVaultView::importingChanged, button, &QWidget::setDisabled);
    return button;
}

QWidget* LicenseVaultView::makeProgress()
{
    QWidget* const progress = widget(
        row({new Spinner, new Label(localized("Importing…"), Styles::caption)}, {.spacing = Metrics::close}),
        "importProgress");
    // It starts hidden, or it would appear together with its parent before any import.
    progress->hide();
    connect(this, &LicenseVaultView::importingChanged, progress, &QWidget::setVisible);
    return progress;
}

void LicenseVaultView::refresh()
{
    m_owned = ownedLicenses(m_model);
    m_count->setText(localized("%lld product(s) licensed", std::ssize(m_owned)));
    m_header->setHidden(m_owned.empty());
    m_list->setHidden(m_owned.empty());
    m_emptyState->setVisible(m_owned.empty());
    // The rows come before the selection, whose id has to refer to the new rows.
    m_list->setRows(mapped<std::vector<ListRow>>(m_owned, listRow));
    showSelection();
}

void LicenseVaultView::showSelection()
{
    // The first test matters when nothing is selected: two empty optionals compare equal, so the
    // first product that is not installed would be highlighted.
    const OwnedLicense* const selected = findFirst(
        m_owned, [this](const OwnedLicense& item) { return item.pluginID && item.pluginID == m_selectedID; });
    m_list->setSelectedIDs(selected ? QSet{selected->id} : QSet<QString>());
}

void LicenseVaultView::choose(const QString& productKey)
{
    // The index has nothing for a product that is not installed, so choosing one changes no
    // selection and emits no signal.
    if (const PluginRowPtr installed = m_model.productKeyIndex().value(productKey)) {
        setSelectedID(installed->id);
        Q_EMIT pluginSelected(installed->id);
    }
}

void LicenseVaultView::importCSV()
{
    // The screen can be destroyed while the panel is open.
    const QPointer alive(this);
    const auto path = m_panels.open({
        .type = FileType{"CSV", {"csv"}},
        .message = localized("Choose an iLok License Manager CSV export (“Licenses in account”)."),
    });
    // `alive` has to be tested before any member is used. An empty path means that no file was
    // chosen.
    if (!alive || !path)
        return;

    // This is emitted before the import starts, so that the callback's false comes last even if
    // the callback runs at once.
    Q_EMIT importingChanged(true);
    m_model.importILokCSV(*path, this, [this](const std::optional<ILokImportSummary>& summary) {
        // The banner gets the result whether or not there is a summary, and the buttons are
        // enabled again in both cases.
        m_banner->setSummary(summary);
        Q_EMIT importingChanged(false);
    });
}

} // namespace wexla
