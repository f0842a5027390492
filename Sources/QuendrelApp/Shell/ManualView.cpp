/*
 * Shows the user manual under a header whose two buttons run the application's own commands. The
 * text view opens no link by itself: a click comes back as a signal, and a policy decides whether
 * it scrolls within the text, goes to the workspace or does nothing.
 */
#include "QuendrelApp/Shell/ManualView.h"

#include "Platform/Workspace.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/Manual/HelpLocator.h"
#include "QuendrelApp/Model/Manual/ManualNavigationPolicy.h"
#include "QuendrelApp/Shell/MarkdownView.h"
#include "Support/BuildSettings.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

ManualView::ManualView(Workspace& workspace, const AppCommands& commands)
    : m_workspace(workspace), m_text(new MarkdownView(HelpLocator::userManual(AppLanguage::selected())))
{
    setObjectName("manual");
    setWindowTitle(localized("User Manual"));
    setMinimumSize(600, 400);
    resize(800, 600);

    auto* header = new ScreenHeader({
        new Button({.name = "reportProblem",
                    .title = localized("bug_report.title"),
                    .symbol = "exclamationmark.bubble"},
                   commands.reportProblem),
        new Button({.name = "tour", .title = localized("tutorial.menu.show"), .symbol = "sparkles"},
                   commands.showTour),
    });
    header->setTitle(localized("User Manual"));
    header->setSubtitle(localized("Version %@", QString(BuildSettings::version)));

    m_text->setObjectName("manualText");
    m_text->setAccessibleName(localized("WEXLA Manager Manual"));
    connect(m_text, &MarkdownView::anchorClicked, this, &ManualView::follow);

    setLayout(Layout::stack({header, Layout::grow(m_text)}));
    m_text->setFocus();
}

void ManualView::follow(const QUrl& link)
{
    // Without a URL for the manual the policy still gets a value to compare with, an empty one.
    const QUrl manual = HelpLocator::userManualURL(AppLanguage::selected()).value_or(QUrl());
    switch (ManualNavigationPolicy::action(link, manual, true)) {
    case ManualNavigationPolicy::Action::allowInViewer:
        // Headings are compared as plain text, so the fragment has to be decoded first:
        // "#caf%C3%A9" must arrive as "café" to match the heading "Café".
        m_text->scrollToHeading(link.fragment(QUrl::FullyDecoded));
        break;
    case ManualNavigationPolicy::Action::openExternal:
        m_workspace.open(link);
        break;
    case ManualNavigationPolicy::Action::deny:
        break;
    }
}

} // namespace wexla
