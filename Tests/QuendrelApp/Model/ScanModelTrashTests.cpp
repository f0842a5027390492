#include "Helpers/Disks.h"
#include "Helpers/Model/ModelHarness.h"
#include "Platform/Linux/FreedesktopTrash.h"
#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QUrl>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace wexla::test {
namespace {

/// A name that a plug-in folder can hold, and the number of bytes that its name in the Trash takes.
struct LongName {
    /// A bundle's name of that many bytes, of Latin letters and then CJK ideographs of three bytes each.
    int bytes;
    int latinLetters;
    int bytesInTrash;

    QString stem() const
    {
        const int ideographs = (bytes - latinLetters - int(std::strlen(".vst3"))) / 3;
        return QString(latinLetters, u'a') + QString(ideographs, u'音');
    }
};

void PrintTo(const LongName& name, std::ostream* out)
{
    *out << name.bytes << " bytes";
}

/// With the real Trash of the scratch home, which a file manager shares.
class LongNameInTheTrash : public ModelTest, public testing::WithParamInterface<LongName> {
protected:
    LongNameInTheTrash() { otherTrash = std::make_shared<FreedesktopTrash>(); }

    const QString trashItems = Locations::inHome(".local/share/Trash/files");
    const QString trashNotes = Locations::inHome(".local/share/Trash/info");
    const QString journals = Locations::inSupportFolder("TrashMoves");
};

TEST_P(LongNameInTheTrash, GoesThereAndComesBackWithUndoLeavingNoRecord)
{
    const QString stem = GetParam().stem();
    const QString path = install({.name = stem});
    ASSERT_EQ(Paths::lastComponent(path).toUtf8().size(), GetParam().bytes);
    scan();
    const auto whole = snapshot(path);

    model().performUninstallToTrash(model().plugins(), "Uninstall");
    settle();
    EXPECT_EQ(model().lastError(), std::nullopt);
    ASSERT_THAT(model().trashedUninstalls(), SizeIs(1));
    const QString trashPath = model().trashedUninstalls().front().trashPath;
    const QString name = Paths::lastComponent(trashPath);
    EXPECT_EQ(name.toUtf8().size(), GetParam().bytesInTrash);
    EXPECT_TRUE(name.endsWith(".vst3") && stem.startsWith(Paths::stem(name))) << name;
    EXPECT_EQ(snapshot(trashPath), whole);
    // A file manager puts it back where it came from, under its own name.
    EXPECT_THAT(Files::read(trashNotes + '/' + name + ".trashinfo").split('\n'),
                testing::Contains("Path=" + QUrl::toPercentEncoding(path, "/")));
    EXPECT_THAT(namesIn(journals), IsEmpty());

    undo();
    EXPECT_EQ(model().lastError(), std::nullopt);
    EXPECT_THAT(installedNames(), ElementsAre(stem));
    EXPECT_EQ(snapshot(path), whole);
    EXPECT_THAT(model().trashedUninstalls(), IsEmpty());
    EXPECT_THAT(namesIn(trashItems) + namesIn(trashNotes) + namesIn(journals), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LongNameInTheTrash,
                         testing::Values(LongName{200, 0, 200}, LongName{246, 1, 243}, LongName{250, 2, 244},
                                         LongName{251, 0, 245}, LongName{255, 1, 243}),
                         [](const auto& each) { return std::to_string(each.param.bytes) + "Bytes"; });

} // namespace
} // namespace wexla::test
