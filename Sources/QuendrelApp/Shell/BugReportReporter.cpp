/*
 * Builds a draft from the current metadata and the texts of the given language, then lets the
 * delivery try it through two callbacks, one opening a URL and one filling the clipboard. The
 * result decides whether an alert follows.
 */
#include "QuendrelApp/Shell/BugReportReporter.h"

#include "BugReportCore/BugReportDelivery.h"
#include "QuendrelApp/Appearance/Controls/Sheet.h"
#include "QuendrelApp/Appearance/ScreenServices.h"

#include <QUuid>

namespace wexla::BugReportReporter {

void present(const QString& language, const ScreenServices& services, QWidget& window)
{
    const auto copy = BugReportCopy::inLanguage(language);
    const auto draft =
        BugReportDraftBuilder::make(BugReportMetadata::current(language), copy, QUuid::createUuid());
    const auto result = BugReportDelivery::perform(
        draft, [&](const QUrl& url) { return services.workspace.open(url); },
        [&](const QString& text) { return services.clipboard.setText(text); });

    // No message means that there is nothing to tell the user, so no alert appears.
    if (const auto message = BugReportDelivery::fallbackMessage(result, draft, copy)) {
        Sheet* const alert = showAlert(&window, {copy.fallbackTitle, *message});
        // Unlike the other alerts, this one reads "OK" in every language.
        alert->findChild<Button*>("cancel")->setTitle("OK");
    }
}

} // namespace wexla::BugReportReporter
