/*
 * Reduces vendors, product names and bundle identifiers to keys that can be compared for equality.
 * A product key depends on its vendor, whose name is taken off the front, so the two halves of a
 * reference have to be made from the same pair of texts. The family is a further reduction of a
 * finished product key, while the bundle key is made from the identifier alone.
 */
#include "PluginCore/PluginIdentity.h"

#include "Support/Collections.h"
#include "Support/Text.h"

#include <array>

namespace wexla {
namespace PluginIdentity {
namespace {

// Both fields have to be written as compact keys, because the spelling is compared with compacted
// text. The canonical form is returned without a second lookup, so it must not be the spelling of
// another row.
struct VendorAlias {
    QStringView spelling;
    QStringView canonical;
};

// A vendor signs with its legal name in one format and with its domain in another.
constexpr auto vendorAliases = std::to_array<VendorAlias>({
    {u"airmusictech", u"air"},
    {u"airmusictechnology", u"air"},
    {u"antaresaudiotechnologies", u"antares"},
    {u"antarestech", u"antares"},
    {u"appleinc", u"apple"},
    {u"avidinc", u"avid"},
    {u"avidtechnology", u"avid"},
    {u"avidtechnologyinc", u"avid"},
    {u"brainworx", u"pluginalliance"},
    {u"celemonysoftware", u"celemony"},
    {u"celemonysoftwaregmbh", u"celemony"},
    {u"cockosincorporated", u"cockos"},
    {u"digidesign", u"avid"},
    {u"eventideaudio", u"eventide"},
    {u"eventideinc", u"eventide"},
    {u"fabfiltersoftwareinstruments", u"fabfilter"},
    {u"ikmultimediaproduction", u"ikmultimedia"},
    {u"izotopeinc", u"izotope"},
    {u"nativeinstrumentsgmbh", u"nativeinstruments"},
    {u"softubeab", u"softube"},
    {u"solidstatelogic", u"ssl"},
    {u"soundtoysinc", u"soundtoys"},
    {u"steinbergmediatechnologies", u"steinberg"},
    {u"steinbergmediatechnologiesgmbh", u"steinberg"},
    {u"tokyodawnlabs", u"tokyodawn"},
    {u"tokyodawnrecords", u"tokyodawn"},
    {u"uaudio", u"universalaudio"},
    {u"universalaudioinc", u"universalaudio"},
    {u"universalaudiouadx", u"universalaudio"},
    {u"valhalladsp", u"valhalla"},
    {u"valhalladspllc", u"valhalla"},
    {u"wavesaudio", u"waves"},
    {u"wavesaudioltd", u"waves"},
    {u"xferrecords", u"xfer"},
});

constexpr auto genericWords =
    std::to_array<QStringView>({u"aax", u"audiosuite", u"rtas", u"native", u"vst", u"vst3", u"au"});

constexpr qsizetype mostVendorWords = 3;

} // namespace

// A vendor without an alias is its own compact key. A canonical key passed in again comes back
// unchanged, which InstalledIndex relies on when it passes vendor keys to product.
QString vendor(const QString& vendor)
{
    const QString key = Text::compact(vendor);
    const auto* alias = findFirst(vendorAliases, [&](const VendorAlias& row) { return row.spelling == key; });
    return alias ? alias->canonical.toString() : key;
}

QString product(const QString& name, const QString& vendor)
{
    const QStringList words = Text::words(name);
    const QString vendorKey = PluginIdentity::vendor(vendor);
    // The longest beginning is tried first, and one word is always left over, so a product named
    // just like its vendor keeps its name. For "Native Instruments", the words "native instruments
    // echo" lose two and give "echo". An empty name starts the count at -1, skips the loop and
    // gives an empty key.
    for (qsizetype count = std::min(words.size() - 1, mostVendorWords); count > 0; --count) {
        if (words.first(count).join(QString()) == vendorKey)
            return words.sliced(count).join(QString());
    }
    return words.join(QString());
}

// "echo3" and "echo12" both become "echo". A key of digits alone, such as "1176", is returned
// whole, or all such products of a vendor would fall into one family.
QString family(const QString& productKey)
{
    QStringList characters = Text::characters(productKey);
    while (!characters.isEmpty() && Text::isNumber(characters.last()))
        characters.removeLast();
    return characters.isEmpty() ? productKey : characters.join(QString());
}

bool isGenericWord(const QString& piece)
{
    return contains(genericWords, Text::lowercased(piece));
}

// Drops the pieces that name a format, so "com.acme.echo.vst3" and "com.acme.echo.au" both give
// "com.acme.echo". Only whole pieces count: "audio" stays although it begins with "au". If nothing
// is left the key is empty, which add treats as no identifier.
QString bundle(const QString& bundleID)
{
    QStringList pieces = Text::lowercased(bundleID).split(u'.', Qt::SkipEmptyParts);
    pieces.removeIf(isGenericWord);
    return pieces.join(u'.');
}

} // namespace PluginIdentity

// Without a vendor nothing is taken off the name: "Acme Echo" then has the product "acmeecho", but
// with the vendor "Acme" it has "echo".
ProductRef ProductRef::of(const QString& vendor, const QString& name)
{
    return {PluginIdentity::vendor(vendor), PluginIdentity::product(name, vendor)};
}

} // namespace wexla
