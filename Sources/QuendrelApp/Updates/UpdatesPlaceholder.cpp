/*
 * Shows one empty-state panel with a symbol, a title and at most one button, according to why no
 * update is listed. The two public setters only choose the texts and the offer. present() applies
 * both together, and a click then emits the signal that the current offer names.
 */
#include "QuendrelApp/Updates/UpdatesPlaceholder.h"

#include <functional>

namespace wexla {

// The button reads m_offer when it is clicked, so a single button serves every state. It is
// declared before m_emptyState and therefore exists by the time the empty state receives it.
UpdatesPlaceholder::UpdatesPlaceholder()
    : m_button(new Button({.name = "placeholderAction", .small = true},
                          [this] { std::invoke(m_offer.signal, this); })),
      m_emptyState(new EmptyState({}, m_button))
{
    setLayout(Layout::stack({m_emptyState}));
}

void UpdatesPlaceholder::setNoUpdates(const UpdatesEmptyState& state)
{
    using enum UpdatesEmptyState::Kind;
    constexpr auto uncertain = "questionmark.circle";
    switch (state.kind) {
    case notChecked:
        return present({uncertain, localized("Not checked yet"),
                        localized("Press the check-for-updates button to check for the first time.")},
                       {});
    case updatesFiltered:
        return present(
            {uncertain, localized("%lld updates are hidden by filters or visibility settings", state.count)},
            {localized("Review Update Verification"), &UpdatesPlaceholder::verificationRequested});
    case needsManualCheck:
        return present(
            {uncertain, localized("No updates found · %lld products need manual checking", state.count)},
            {localized("Review Manual Check"), &UpdatesPlaceholder::verificationRequested});
    case everythingUpToDate:
        return present({"checkmark.seal", localized("Everything is up to date"),
                        localized("Press the check-for-updates button to scan again."), Tint::green},
                       {});
    }
}

void UpdatesPlaceholder::setFilteredEmpty(std::optional<PluginFormat> format)
{
    constexpr auto filter = "line.3.horizontal.decrease";
    if (format) {
        present({filter, localized("No %@ updates", rawValue(*format))},
                {localized("Show all"), &UpdatesPlaceholder::allFormatsRequested});
    } else {
        present({filter, localized("All remaining updates are snoozed or marked up to date.")},
                {localized("Show"), &UpdatesPlaceholder::suppressedRequested,
                 localized("Show or hide the updates you snoozed or marked as up to date.")});
    }
}

void UpdatesPlaceholder::present(const EmptyState::Content& content, const Offer& offer)
{
    m_emptyState->setContent(content);
    m_offer = offer;
    m_button->setTitle(offer.title);
    m_button->setHelp(offer.help);
    // An offer of {} has a null signal, as when nothing was checked yet or everything is up to
    // date. Hiding the button then also keeps a click from invoking a null member pointer.
    m_button->setVisible(offer.signal != nullptr);
}

} // namespace wexla
