/*
 * Words a batch action on a named list and puts the owner's authentication between the confirm
 * button and the move. The action in the request settles the title, the explanation and the
 * destination, which the base sheet receives along with the candidates. Confirming starts the
 * authentication; success goes on to the base sheet's move, while failure leaves the sheet open
 * with a message, ready for another try.
 */
#include "QuendrelApp/Library/ListBatchApplySheet.h"

namespace wexla {
namespace {

using enum ListBatchAction;

QString titleText(const ListBatchRequest& request)
{
    const QString& list = request.list.name;
    switch (request.action) {
    case keepOnlyList:
        return localized("Keep only “%@”?", list);
    case uninstallList:
        return localized("Uninstall “%@”?", list);
    case uninstallNonList:
        return localized("Uninstall everything not in “%@”?", list);
    }
    // Each action returns above. A new one needs a case here and in explanationText, and a look at
    // the destination chosen in the constructor.
    Q_UNREACHABLE();
}

QString explanationText(const ListBatchRequest& request)
{
    const QString& list = request.list.name;
    switch (request.action) {
    case keepOnlyList:
        return localized(
            "Every checked plugin below — everything not in “%@” — is moved to Unused. Nothing is uninstalled; restore any item from the Unused list, or undo the whole batch with ⌘Z.",
            list);
    case uninstallList:
        return localized(
            "Every checked plugin in “%@” is moved to the macOS Trash — nothing is permanently deleted. You can undo with ⌘Z, or put items back yourself from the Trash, until it is emptied.",
            list);
    case uninstallNonList:
        return localized(
            "Every checked plugin below — everything not in “%@” — is moved to the macOS Trash — nothing is permanently deleted. You can undo with ⌘Z, or put items back yourself from the Trash, until it is emptied.",
            list);
    }
    Q_UNREACHABLE();
}

} // namespace

// The texts come from free functions that need the request alone, because they are evaluated
// before the base sheet exists. Only keepOnlyList goes to Unused; both uninstall actions go to the
// Trash.
ListBatchApplySheet::ListBatchApplySheet(const ListBatchRequest& request, ScanModel& model,
                                         const ScreenServices& services, QWidget* parent)
    : ReviewSheet({titleText(request), explanationText(request),
                   request.action == keepOnlyList ? Destination::unused : Destination::trash,
                   request.candidates},
                  model, parent),
      m_authentication(services.authentication),
      m_authFailure(new Label(localized("Authentication failed or was cancelled — nothing was moved."),
                              Styles::error, "authFailure"))
{
    setObjectName("listBatchSheet");
    addContent({m_authFailure});
    m_authFailure->hide();
}

void ListBatchApplySheet::confirmTapped()
{
    // Takes away the message of an earlier failed try before the new one starts.
    m_authFailure->hide();
    setWaiting(localized("Waiting for Touch ID…"));
    m_authentication.authenticate(
        authReason(), this,
        [this] {
            // The waiting state ends on either outcome, here before the move starts, so that the
            // sheet does not go on asking for Touch ID.
            setWaiting(std::nullopt);
            moveCheckedPlugins();
        },
        [this] {
            setWaiting(std::nullopt);
            m_authFailure->show();
        });
}

// The count is read when the user confirms, so it covers what is checked then: with 5 of 8
// candidates checked, the prompt says 5.
QString ListBatchApplySheet::authReason() const
{
    return destination() == Destination::unused
               ? localized("Authenticate to move %lld plugin(s) to Unused.", checkedCount())
               : localized("Authenticate to uninstall %lld plugin(s).", checkedCount());
}

} // namespace wexla
