/*
 * Lists the installers that the scan model has found and those in quarantine, below a bar of the
 * scanned folders. Buttons only call the model; the screen changes when the model announces its
 * downloads as changed and the folders and rows are read anew. Each row carries its own copy of
 * its item, so it does not depend on the model's lists staying as they are. Either the list or the
 * empty state is visible, not both.
 */
#include "QuendrelApp/Updates/DownloadsView.h"

#include "Platform/Locations.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "Support/Formatting.h"
#include "Support/Paths.h"

#include <QPainter>

namespace wexla {
namespace {

using namespace Layout;

// A capsule with a folder's name and, if it may be removed, a button for that. The object name
// keeps the folder as the model spells it, while tooltip and label come from the expanded path:
// "~/Downloads" reads "Downloads".
class FolderChip : public QWidget {
public:
    /// Without the action it has no remove button.
    FolderChip(const QString& folder, const Action& remove)
    {
        const QString path = Locations::expandingTilde(folder);
        setObjectName("folder-" + folder);
        setHelp(this, path);
        setFixedHeight(Metrics::controlHeight);

        auto* name = new CellView(Cells::labelled("folder", Paths::lastComponent(path)));
        // The right margin narrows when the remove button follows, as that button then stands at
        // the rounded end instead of the text.
        setLayout(row({name}, {.spacing = 0,
                               .margins = {Metrics::roomy, 0, remove ? Metrics::tight : Metrics::roomy, 0}}));
        if (remove) {
            layout()->addWidget(new Button({.name = "removeFolder",
                                            .symbol = "xmark.circle.fill",
                                            .kind = ButtonKind::borderless,
                                            .small = true,
                                            .help = localized("Stop scanning this folder"),
                                            .tint = Tint::tertiary},
                                           remove));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fillCapsule(painter, rect(), color(Tint::panel));
        // Drawn after the fill, which would otherwise cover the inner part of the outline. Half
        // the height as radius makes its ends follow the capsule.
        strokeRounded(painter, rect(), height() / 2.0, color(Tint::border));
    }
};

// Found and quarantined installers share this layout and differ in the action alone. An item
// without a version or a matching plugin passes an empty cell in that place. Eliding the name in
// the middle keeps both its beginning and its extension, such as ".pkg", in view.
Cell downloadsRow(const DownloadsItem& item, Cell action)
{
    Cell title =
        Cells::row({Cells::text(item.fileName, {.role = TextRole::bodyMedium, .elide = Qt::ElideMiddle}),
                    item.extractedVersion ? Cells::badge("v" + *item.extractedVersion, Tint::blue) : Cell()});
    Cell match = item.matchedPlugin
                     ? Cells::text(localized("updates %@", *item.matchedPlugin), Styles::caption)
                     : Cell();
    Cell place = Cells::selectableText(Formatting::byteCount(item.size) + "  ·  " + item.path,
                                       {TextRole::caption2, Tint::tertiary, 2});
    return Cells::row(
        {Cells::column({std::move(title), std::move(match), std::move(place)}).growing(), std::move(action)},
        {.spacing = Metrics::roomy, .alignment = Qt::AlignTop});
}

ListRow sectionRow(const QString& id, const QString& title)
{
    // The cell is built by a function that runs after this one has returned, so the title is
    // captured by value and not by reference.
    return {id, [title] { return Cells::text(title, Styles::sectionTitle); }, ListRow::Kind::header};
}

// Stands in the quarantine section when its records cannot be read, so that the user sees a
// message there and not just missing rows. The message can be selected, for instance to copy it.
ListRow unreadableRow(const UnreadableRecords& unreadable)
{
    return {"unreadable", [unreadable] {
                return Cells::row(
                    {Cells::symbol("exclamationmark.triangle", Tint::warn),
                     Cells::column(
                         {Cells::text(unreadable.title, {TextRole::bodyMedium}),
                          Cells::selectableText(unreadable.message, {TextRole::caption, Tint::secondary, 4})})
                         .growing()},
                    {.spacing = Metrics::roomy, .alignment = Qt::AlignTop});
            }};
}

} // namespace

DownloadsView::DownloadsView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services), m_folderChips(flow({})),
      m_list(new RowList("downloadsList", localized("Downloads"))),
      m_emptyState(new EmptyState(
          {"tray.and.arrow.down", localized("No installers found in Downloads"),
           localized(
               "Installer files (dmg/pkg/zip/mpkg) in your scan folders show up here. Move old ones to quarantine to tidy up - restorable any time, nothing is deleted.")}))
{
    setObjectName("downloadsView");
    setLayout(stack({makeFoldersBar(), grow(m_list), grow(m_emptyState)}));

    const auto refresh = [this] {
        showFolders();
        showInstallers();
    };
    model.observe(Change::downloads, this, refresh);
    // Fills the screen for the first time with the same steps that a change in the model takes.
    refresh();
}

QWidget* DownloadsView::makeFoldersBar()
{
    auto* rescan =
        new Button({.name = "rescanDownloads", .title = localized("Rescan"), .symbol = "arrow.clockwise"},
                   [this] { m_model.scanDownloads(); });
    auto* addFolder =
        new Button({.name = "addFolder", .title = localized("Add folder"), .symbol = "folder.badge.plus"},
                   [this] { chooseFolder(); });
    return controlBar({grow(column({row({rescan, addFolder, stretch}), m_folderChips}))});
}

void DownloadsView::showFolders()
{
    // A scan that leaves the folders alone keeps the chips as they are, and with them the keyboard
    // focus on a remove button. Before the first fill the shown list is empty, so any folder in
    // the model counts as a change.
    if (m_shownFolders == m_model.downloadsFolders())
        return;
    m_shownFolders = m_model.downloadsFolders();
    clear(m_folderChips);
    for (const QString& folder : std::as_const(m_shownFolders)) {
        const Action remove = [this, folder] { m_model.removeDownloadsFolder(folder); };
        // The last folder cannot be removed. Of two folders both have the button; once one is
        // gone, the other's chip must lose it, which is why the whole row of chips is built again
        // and not just one taken out.
        m_folderChips->addWidget(new FolderChip(folder, m_shownFolders.size() >= 2 ? remove : Action()));
    }
}

void DownloadsView::showInstallers()
{
    // References into the model, used only while the rows are built here.
    const std::vector<DownloadsItem>& found = m_model.downloadsItems();
    const std::vector<DownloadsItem>& quarantined = m_model.quarantinedDownloads();

    std::vector<ListRow> rows;
    // A heading appears only above rows of its own, so an empty group leaves no trace, and with
    // both groups empty and the quarantine readable there are no rows at all.
    if (!found.empty())
        rows.push_back(sectionRow("found", localized("In Downloads (%lld)", std::ssize(found))));
    for (const DownloadsItem& item : found)
        rows.push_back(foundRow(item));
    if (const auto unreadable = m_model.unreadableQuarantine()) {
        rows.push_back(sectionRow("quarantined", localized("Quarantined")));
        rows.push_back(unreadableRow(*unreadable));
    }
    if (!quarantined.empty())
        rows.push_back(sectionRow("quarantined", localized("Quarantined (%lld)", std::ssize(quarantined))));
    for (const DownloadsItem& item : quarantined)
        rows.push_back(quarantinedRow(item));

    // Visibility is settled first, because the rows are moved into the list below and can no
    // longer be asked whether they are empty.
    m_list->setHidden(rows.empty());
    m_emptyState->setVisible(rows.empty());
    m_list->setRows(std::move(rows));
}

ListRow DownloadsView::foundRow(const DownloadsItem& item)
{
    // The copy capture below takes the item itself although the parameter is a reference, so the
    // row still has its data after the model has replaced its list.
    const ButtonSpec move{.name = "quarantine",
                          .title = localized("Move to Quarantine"),
                          .symbol = "archivebox",
                          .kind = ButtonKind::destructive,
                          .small = true};
    // Its id changes with every scan; its path keeps the keyboard on the row.
    return {item.path, [=, this] {
                return downloadsRow(item, Cells::button(move, [this, item] { confirmMove(item); }));
            }};
}

ListRow DownloadsView::quarantinedRow(const DownloadsItem& item)
{
    const ButtonSpec restore{
        .name = "restore", .title = localized("Restore"), .symbol = "arrow.uturn.backward", .small = true};
    // Here the item's id identifies the row, not its path as for a found one. Restoring starts at
    // once, without the question that comes before a move.
    return {item.id, [=, this] {
                return downloadsRow(item,
                                    Cells::button(restore, [this, item] { m_model.restoreDownload(item); }));
            }};
}

void DownloadsView::chooseFolder()
{
    // The screen can be destroyed while the panel is open.
    ScanModel& model = m_model;
    const std::optional<QString> folder = m_services.panels.open({
        .choice = OpenPanel::Choice::folder,
        .message = localized("Choose a folder to scan for installer files (dmg / pkg / zip / mpkg)."),
        .prompt = localized("Add folder"),
    });
    // Uses the two local variables and no member, since `this` may no longer exist by now. Without
    // a chosen folder nothing changes.
    if (folder)
        model.addDownloadsFolder(*folder);
}

void DownloadsView::confirmMove(const DownloadsItem& item)
{
    // The move happens in the callback, after the user has agreed. The item is captured by value
    // because a rescan may have replaced the row and the model's entry while the question was
    // open.
    confirm(
        this,
        {localized("Move installer to Quarantine?"),
         localized(
             "The installer is moved into a managed quarantine folder. You can restore it any time - nothing is deleted.")},
        localized("Move to Quarantine"), ButtonKind::destructive,
        [this, item] { m_model.moveDownloadToQuarantine(item); });
}

} // namespace wexla
