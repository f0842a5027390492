/*
 * Swaps the screens that stand in for the plug-in list. showScreen() empties the host and the
 * toolbar's extra controls, has makeScreen() build what the filter needs, and shows either the
 * host or the library with its controls. Screens are built anew on each visit, so they keep no
 * state of their own between visits.
 */
#include "QuendrelApp/Insights/InsightsView.h"
#include "QuendrelApp/Insights/ProfileCompareView.h"
#include "QuendrelApp/Insights/SessionCompareView.h"
#include "QuendrelApp/Library/ContentTitles.h"
#include "QuendrelApp/Library/ContentView.h"
#include "QuendrelApp/Library/HiddenVendorsView.h"
#include "QuendrelApp/Library/LibraryControls.h"
#include "QuendrelApp/Library/LibraryView.h"
#include "QuendrelApp/Library/ToolbarButtons.h"
#include "QuendrelApp/Library/UnusedView.h"
#include "QuendrelApp/Updates/DownloadsView.h"
#include "QuendrelApp/Updates/UpdatesView.h"
#include "QuendrelApp/Vault/LicenseVaultView.h"
#include "QuendrelApp/Vault/VaultView.h"

namespace wexla {
namespace {

/// For a screen whose rows put their plug-in into the inspector.
template <class Screen>
Screen* sharingFocus(Screen* screen, LibraryView* library)
{
    // A choice in the screen travels through the library's selection to the inspector, and returns
    // to the screen through changed(). As setSelection() always emits changed(), setSelectedID()
    // must not emit pluginSelected() in turn, or the two would call each other without end. Both
    // connections end with the screen.
    QObject::connect(screen, &Screen::pluginSelected, library,
                     [library](const QString& id) { library->setSelection({.focusedID = id}); });
    QObject::connect(library, &LibraryView::changed, screen,
                     [=] { screen->setSelectedID(library->selection().focusedID); });
    return screen;
}

} // namespace

void ContentView::showScreen()
{
    const bool isList = isListFilter(m_filter);
    Layout::clear(m_screenHost->layout());
    // Must come before makeScreen(), which adds the new screen's buttons to this same layout.
    Layout::clear(m_screenControls);
    if (QWidget* const screen = makeScreen())
        m_screenHost->layout()->addWidget(screen);
    m_screenHost->setVisible(!isList);
    m_library->setVisible(isList);
    m_controls->setVisible(isList);
}

QWidget* ContentView::makeScreen()
{
    switch (m_filter.kind()) {
    case Filter::updateAvailable:
        m_screenControls->addWidget(new CheckUpdatesButton(m_model));
        return sharingFocus(new UpdatesView(m_model, m_services), m_library);
    case Filter::downloads:
        return new DownloadsView(m_model, m_services);
    case Filter::licenses: {
        auto* const screen = new LicenseVaultView(m_model, m_services);
        m_screenControls->addWidget(screen->makeToolbarButton());
        return sharingFocus(screen, m_library);
    }
    case Filter::vault:
        return new VaultView(m_model, m_services);
    case Filter::unused:
        return new UnusedView(m_model, m_services);
    case Filter::hiddenVendors:
        return new HiddenVendorsView(m_model, m_services);
    case Filter::profileCompare:
        return new ProfileCompareView(m_model, m_services);
    case Filter::sessionCompare:
        return new SessionCompareView(m_model, m_services);
    case Filter::insights:
        return new InsightsView(m_model, m_services);
    // List filters end here, as would a new kind without a case. If isListFilter() denied such a
    // kind, the user would get an empty host.
    default:
        return nullptr;
    }
}

} // namespace wexla
