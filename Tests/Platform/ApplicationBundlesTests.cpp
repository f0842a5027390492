#include "Helpers/Testing.h"
#include "Platform/Linux/ApplicationBundles.h"
#include "Platform/Locations.h"
#include "Support/PropertyList.h"

namespace wexla::test {

namespace {

QString makeApplication(const QString& path, const PropertyList::Dictionary& info)
{
    writeFile(path + "/Contents/Info.plist", PropertyList(info).toXml());
    return path;
}

QByteArray iconEntry(const QByteArray& data)
{
    return "ic08" + QByteArray(3, '\0') + char(data.size() + 8) + data;
}

} // namespace

TEST(ApplicationBundles, FindsAnApplicationByIdentifierInAVendorsFolder)
{
    makeApplication(Locations::inSystem("/Applications/Other.app"), {{"CFBundleIdentifier", "com.other"}});
    const QString path = makeApplication(Locations::inHome("Applications/Acme/Hub.app"),
                                         {{"CFBundleIdentifier", "com.acme.hub"}});

    EXPECT_EQ(ApplicationBundles::find("com.acme.hub"), path);
    EXPECT_EQ(ApplicationBundles::find("com.acme"), std::nullopt);
}

TEST(ApplicationBundles, NamesNoProgramOutsideTheBundle)
{
    const QString path = makeApplication(scratchPath("Hub.app"), {{"CFBundleExecutable", "../../../evil"}});
    EXPECT_EQ(ApplicationBundles::executable(path), std::nullopt);
}

TEST(ApplicationBundles, TakesTheLargestWholePictureOfAnIconFamily)
{
    const QString path = makeApplication(scratchPath("Hub.app"), {{"CFBundleIconFile", "Hub"}});
    const QByteArray entries = iconEntry("\x89PNG s") + iconEntry("\x89PNG large")
                               + iconEntry("not a picture at all")
                               + iconEntry("\x89PNG larger, but cut short").chopped(1);
    writeFile(path + "/Contents/Resources/Hub.icns", "icns0000" + entries);

    EXPECT_EQ(ApplicationBundles::icon(path), QByteArray("\x89PNG large"));
}

} // namespace wexla::test
