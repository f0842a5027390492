/*
 * Shows the About panel and the licence notices. The notices are copied to a text file and opened
 * in another program; only if that fails do they appear in a sheet of the application itself. Both
 * sheets are opened without waiting, so the functions return while the sheet is still up.
 */
#include "QuendrelApp/Shell/About.h"

#include "Platform/Locations.h"
#include "Platform/Workspace.h"
#include "QuendrelApp/Appearance/BrandViews.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "Support/BuildSettings.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaLocalizationKit/ResourceBundle.h"

#include <QStyle>

namespace wexla::About {
namespace {

constexpr auto noticesResource = "ThirdPartyNotices/SessionParser";

/// Another program cannot read a resource that is compiled in, so it gets a copy.
bool openInViewer(Workspace& workspace, const QByteArray& notices)
{
    // Written afresh on each call, so the copy always matches the notices compiled into the
    // running application.
    const QString copy = Locations::inSupportFolder(QString(noticesResource) + ".txt");
    const bool isWritten = attempt([&] {
        Files::createDirectories(Paths::parent(copy));
        Files::writeAtomically(copy, notices);
    });
    // The viewer is not asked to open a copy that could not be written; either failure returns
    // false, and the caller then shows the sheet.
    return isWritten && workspace.open(QUrl::fromLocalFile(copy));
}

/// The notices come in lines of their own, which wrapping them again would leave ragged.
void showInSheet(QWidget* parent, const QString& notices)
{
    constexpr TextStyle style{TextRole::monospaced, Tint::primary, TextStyle::anyLines};
    // The widest line decides the width of the sheet, so it must be measured in the same style as
    // the label uses.
    int longestLine = 0;
    for (const QString& line : notices.split('\n'))
        longestLine = std::max(longestLine, textWidth(line, style));

    auto* page = new ScrollPage(Layout::column({new SelectableLabel(notices, style, "notices")}), {});
    // The height is limited, so long notices scroll instead of stretching the sheet.
    page->setMaximumHeight(440);
    const int scrollBar = page->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page);
    // Leaves room beside the text for the scroll bar, a gap and both margins. With a line of 600,
    // a scroll bar of 16, a spacing of 8 and a left margin of 20, the width is 600 + 16 + 8 + 40 =
    // 664.
    const int width = longestLine + scrollBar + Metrics::spacing + 2 * Metrics::sheetMargins.left();

    auto* sheet = new Sheet(parent, {localized("Open Source Licences")}, width);
    sheet->setObjectName("licences");
    sheet->addContent({page});
    sheet->addButton({.name = "cancel", .title = localized("OK"), .kind = ButtonKind::prominent},
                     [sheet] { sheet->reject(); });
    sheet->open();
}

} // namespace

void showPanel(QWidget* parent)
{
    // A copy, so that centring the version line does not change the shared style.
    TextStyle centred = Styles::secondary;
    centred.alignment = Qt::AlignHCenter;

    auto* sheet = new Sheet(parent, {localized("About WEXLA Manager")}, 400);
    sheet->setObjectName("about");
    sheet->addContent(
        {Layout::Gap{Metrics::spacing}, Layout::aligned(new WexlaBrandLockup(64), Qt::AlignHCenter),
         new Label(localized("Version %@", QString(BuildSettings::version)), centred, "version"),
         new BusinessIdentityLine});
    sheet->addButton({.name = "cancel", .title = localized("OK"), .kind = ButtonKind::prominent},
                     [sheet] { sheet->reject(); });
    sheet->open();
}

void showLicences(Workspace& workspace, QWidget* parent)
{
    const auto notices = ResourceBundle::main().contents(noticesResource);
    // If the resource is missing, nothing opens at all, as there is no text to show in the sheet
    // either.
    if (notices && !openInViewer(workspace, *notices))
        showInSheet(parent, QString::fromUtf8(*notices));
}

} // namespace wexla::About
