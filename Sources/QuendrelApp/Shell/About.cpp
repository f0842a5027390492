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

namespace wexla::About {
namespace {

constexpr auto noticesResource = "ThirdPartyNotices/SessionParser";

/// Another program cannot read a resource that is compiled in, so it gets a copy.
bool openInViewer(Workspace& workspace, const QByteArray& notices)
{
    const QString copy = Locations::inSupportFolder(QString(noticesResource) + ".txt");
    const bool isWritten = attempt([&] {
        Files::createDirectories(Paths::parent(copy));
        Files::writeAtomically(copy, notices);
    });
    return isWritten && workspace.open(QUrl::fromLocalFile(copy));
}

} // namespace

void showPanel(QWidget* parent)
{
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
    if (notices && !openInViewer(workspace, *notices))
        showAlert(parent, {localized("Open Source Licences…"), QString::fromUtf8(*notices)});
}

} // namespace wexla::About
