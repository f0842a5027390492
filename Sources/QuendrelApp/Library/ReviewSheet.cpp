/*
 * Asks which plug-ins to move to Unused or to the Trash, and stays open until the move is over.
 * Check marks are kept per bundle, and the checked candidates go to the model in
 * moveCheckedPlugins(). showState() alone sets the button, the progress row and whether the sheet
 * can be dismissed; toggles, waiting notes and changes in the model all lead to it. It also closes
 * the sheet when a started move has ended.
 */
#include "QuendrelApp/Library/ReviewSheet.h"

#include "QuendrelApp/Library/BundleMates.h"
#include "QuendrelApp/Library/MoveProgress.h"
#include "QuendrelApp/Library/PathCell.h"
#include "Support/Collections.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace wexla {

using namespace Layout;

namespace {

using Destination = ReviewSheet::Destination;

constexpr int tallestList = 260;

/// A bundle moves whole, so the plug-ins within it share one check mark.
QString bundleOf(const Plugin& plugin)
{
    // The id stands in for a missing path; otherwise all plug-ins without one would share a single
    // check mark.
    return plugin.path.isEmpty() ? plugin.id() : plugin.path;
}

QString confirmLabel(Destination destination, qsizetype count)
{
    return destination == Destination::unused ? localized("Move %lld to Unused", count)
                                              : localized("Move %lld to Trash", count);
}

QString confirmAccessibilityLabel(Destination destination, qsizetype count)
{
    if (destination == Destination::unused)
        return localized(
            "Move %lld plugin bundle(s) to Unused. This does not uninstall them, and can be undone.", count);
    return localized(
        "Move %lld plugin bundle(s) to the Trash. This moves files to Trash — it does not permanently delete them, and can be undone.",
        count);
}

/// It may be cut short, as the list below it has them all.
QWidget* matesWarning(const std::optional<QString>& text)
{
    return text ? new Label(*text, {TextRole::calloutMedium, Tint::warn, 3}, "bundleMates") : nullptr;
}

} // namespace

ReviewSheet::ReviewSheet(const Review& review, ScanModel& model, QWidget* parent)
    : Sheet(parent,
            {review.title, review.destination == Destination::unused ? "archivebox" : "trash", Tint::red}),
      m_model(model), m_destination(review.destination),
      m_candidates(BundleMates::including(review.candidates, model.plugins())),
      m_list(new RowList("candidates", review.title)),
      m_progressNote(new Label({}, {TextRole::callout, Tint::secondary}, "progressNote")),
      m_progress(widget(row({new Spinner, m_progressNote}), "progress"))
{
    m_list->fitToSheet(tallestList);
    m_list->setRows(mapped<std::vector<ListRow>>(m_candidates, [this](const Plugin& plugin) {
        // The row refers to its plug-in instead of copying it, so m_candidates must not change
        // while the list is in use.
        return ListRow{.id = plugin.id(),
                       .content = [this, &plugin] { return candidateCell(plugin); },
                       .heightClass = pathHeightClass(plugin.path)};
    }));
    // The rows were made from m_candidates in order, so a row number is also an index into it.
    connect(m_list, &RowList::opened, this, [this] { toggle(m_candidates[m_list->currentIndex().row()]); });

    addContent({new Label(review.explanation, Styles::explanation, "explanation"),
                matesWarning(BundleMates::warning(review.candidates, model.plugins())),
                stack({divider(), m_list, divider()})});
    addFooter({m_progress});
    addCancelButton();
    m_confirm = addButton({.name = "confirm", .kind = ButtonKind::destructive}, [this] { confirmTapped(); });

    model.observe(Change::trash | Change::unusedMove, this, [this] { showState(); });
    // Gives the confirm button its first title and state, so it has to come after the button is
    // made.
    showState();
}

std::vector<Plugin> ReviewSheet::checkedPlugins() const
{
    return filtered(m_candidates, [this](const Plugin& plugin) { return isChecked(plugin); });
}

qsizetype ReviewSheet::checkedCount() const
{
    return std::ranges::count_if(m_candidates, [this](const Plugin& plugin) { return isChecked(plugin); });
}

// Counts each bundle once: three checked plug-ins, two of them in the same bundle, make 2 here and
// 3 in checkedCount().
qsizetype ReviewSheet::checkedBundleCount() const
{
    QSet<QString> bundles;
    for (const Plugin& plugin : m_candidates) {
        if (isChecked(plugin))
            bundles.insert(bundleOf(plugin));
    }
    return bundles.size();
}

void ReviewSheet::moveCheckedPlugins()
{
    // Set before the model is called, because showState() closes the sheet only with this set, and
    // a change in the model can bring it about from then on.
    m_hasMoved = true;
    if (destination() == Destination::unused) {
        // The ids of what has moved arrive in the callback, which may come after this method has
        // returned, and the sheet stays open as long as the model reports a move.
        m_model.performMoveToUnused(checkedPlugins(), localized("Move to Unused"), this,
                                    [this](const QSet<QString>& ids) {
                                        Q_EMIT moved(ids);
                                        showState();
                                    });
        return showState();
    }

    // Hundreds of bundles hold up the window for seconds, and it must not seem to wait for the user.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QScopeGuard restoreCursor(&QGuiApplication::restoreOverrideCursor);
    // Paints at once, since the call below keeps the event loop from doing so until it returns.
    repaint();
    Q_EMIT moved(m_model.performUninstallToTrash(checkedPlugins(), localized("Uninstall")));
    showState();
}

void ReviewSheet::setWaiting(const std::optional<QString>& note)
{
    // A note makes the sheet busy, whether or not anything is moving; passing no value ends that.
    m_waitingNote = note;
    showState();
}

Cell ReviewSheet::candidateCell(const Plugin& plugin)
{
    return Cells::row({Cells::checkBox("checked", isChecked(plugin), [this, &plugin] { toggle(plugin); }),
                       Cells::column({Cells::row({Cells::text(plugin.name, {TextRole::bodyMedium}),
                                                  Cells::formatBadge(plugin.format)}),
                                      pathCell(plugin.path, Tint::secondary)})
                           .growing()},
                      {.spacing = Metrics::roomy});
}

bool ReviewSheet::isChecked(const Plugin& plugin) const
{
    // Only unchecked bundles are recorded, so every candidate starts out checked.
    return !m_uncheckedBundles.contains(bundleOf(plugin));
}

void ReviewSheet::toggle(const Plugin& plugin)
{
    // remove() tells whether the bundle was there: the first toggle finds nothing and unchecks it,
    // the second removes it and so checks it again.
    if (!m_uncheckedBundles.remove(bundleOf(plugin)))
        m_uncheckedBundles.insert(bundleOf(plugin));
    // Repaints the whole list, as other rows may belong to the same bundle.
    m_list->viewport()->update();
    showState();
}

QString ReviewSheet::progressText() const
{
    // A waiting note goes before the progress of a move. The last text also serves when nothing is
    // moving, but then showState() hides it.
    if (m_waitingNote)
        return *m_waitingNote;
    if (const std::optional<ScanModel::UnusedMove>& move = m_model.unusedMove())
        return unusedMoveText(*move);
    return localized("Moving to Trash…");
}

void ReviewSheet::showState()
{
    // A move to Unused, and bundles that need authorisation, are still on their way when the model
    // returns.
    if (m_hasMoved && !m_model.isMovingPlugins())
        return accept();

    const bool isBusy = m_waitingNote || m_model.isMovingPlugins();
    m_progressNote->setText(progressText());
    m_progress->setVisible(isBusy);
    m_list->setEnabled(!isBusy);
    // Keeps the sheet in place until the move ends or the note is withdrawn.
    setDismissible(!isBusy);

    // The title counts plug-ins, like the check marks in the list. At zero the button is disabled,
    // so an empty move cannot be confirmed.
    const qsizetype count = checkedCount();
    m_confirm->setTitle(confirmLabel(destination(), count));
    // What is read out speaks of files, and the plug-ins of one bundle are one file.
    m_confirm->setAccessibleName(confirmAccessibilityLabel(destination(), checkedBundleCount()));
    m_confirm->setEnabled(!isBusy && count > 0);
}

} // namespace wexla
