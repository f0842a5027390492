/*
 * Finds a web address for a plug-in's vendor. A fixed table of vendor keys is turned into a hash
 * once; url and isDirect both reduce the vendor to a key with normalize and look it up there.
 * Where the table has no such key, url builds a web search from the vendor and the plug-in's name
 * instead.
 */
#include "PluginCore/Report/VendorLinks.h"

#include "Support/Collections.h"
#include "Support/Text.h"
#include "Support/WebSearch.h"

#include <array>

namespace wexla::PluginCore::VendorLinks {
namespace {

struct Link {
    const char* vendorKey;
    const char* address;
};

// Each key has to be written as normalize would return it, in lower case without blanks or
// punctuation, or no lookup will reach it. One address may stand under several keys, as for uad
// and universalaudio.
constexpr auto links = std::to_array<Link>({
    {"fabfilter", "https://www.fabfilter.com/products"},
    {"waves", "https://www.waves.com/plugins"},
    {"pluginalliance", "https://www.plugin-alliance.com/"},
    {"brainworx", "https://www.plugin-alliance.com/"},
    {"soundtoys", "https://www.soundtoys.com/"},
    {"izotope", "https://www.izotope.com/"},
    {"exponentialaudio", "https://www.izotope.com/"},
    {"oeksound", "https://oeksound.com/"},
    {"voxengo", "https://www.voxengo.com/"},
    {"metrichalo", "https://mhsecure.com/"},
    {"soundtheory", "https://www.soundtheory.com/"},
    {"universalaudio", "https://www.uaudio.com/"},
    {"uad", "https://www.uaudio.com/"},
    {"liquidsonics", "https://www.liquidsonics.com/"},
    {"zynaptiq", "https://www.zynaptiq.com/"},
    {"audioease", "https://www.audioease.com/"},
    {"leapwingaudio", "https://www.leapwingaudio.com/"},
    {"acustica", "https://www.acustica-audio.com/"},
    {"acusticaaudio", "https://www.acustica-audio.com/"},
    {"acqua", "https://www.acustica-audio.com/"},
    {"mathewlane", "https://www.mathewlane.com/"},
    {"wavesfactory", "https://www.wavesfactory.com/"},
    {"softube", "https://www.softube.com/"},
    {"relabdevelopment", "https://relabdevelopment.com/"},
    {"relab", "https://relabdevelopment.com/"},
    {"ddmf", "https://ddmf.eu/"},
    {"musikhack", "https://www.musikhack.com/"},
    {"kazrog", "https://kazrog.com/"},
    {"toneprojects", "https://www.toneprojects.com/"},
    {"soundradix", "https://www.soundradix.com/"},
    {"nembriniaudio", "https://www.nembriniaudio.com/"},
    {"valhalladsp", "https://valhalladsp.com/plugins/"},
    {"blacksaltaudio", "https://www.blacksaltaudio.com/"},
    {"blsa", "https://www.blacksaltaudio.com/"},
    {"nugenaudio", "https://nugenaudio.com/"},
    {"pspaudioware", "https://www.pspaudioware.com/"},
    {"processaudio", "https://process.audio/"},
    {"bozdigitallabs", "https://www.bozdigitallabs.com/"},
    {"eventide", "https://www.eventideaudio.com/plug-ins/"},
    {"slatedigital", "https://slatedigital.com/"},
    {"sonnox", "https://www.sonnox.com/"},
    {"arturia", "https://www.arturia.com/"},
    {"nativeinstruments", "https://www.native-instruments.com/"},
    {"babyaudio", "https://babyaud.io/"},
    {"newfangledaudio", "https://www.newfangledaudio.com/"},
    {"unitedplugins", "https://unitedplugins.com/"},
    {"tokyodawnrecords", "https://www.tokyodawn.net/tokyo-dawn-labs/"},
    {"tdr", "https://www.tokyodawn.net/tokyo-dawn-labs/"},
    {"klanghelm", "https://klanghelm.com/"},
    {"goodhertz", "https://goodhertz.com/"},
    {"denise", "https://www.deniseaudio.com/"},
    {"ayaic", "https://www.ayaicinc.com/"},
    {"tokyodawnlabs", "https://www.tokyodawn.net/tokyo-dawn-labs/"},
    {"toneboosters", "https://www.toneboosters.com/"},
    {"audiothing", "https://www.audiothing.net/"},
    {"soundparticles", "https://soundparticles.com/"},
    {"cableguys", "https://www.cableguys.com/"},
    {"kushaudio", "https://thehouseofkush.com/"},
    {"thecargocult", "https://www.thecargocult.nz/"},
    {"maggot", "https://www.thecargocult.nz/"},
    {"lese", "https://lese.io/"},
});

} // namespace

QString normalize(const QString& vendor)
{
    // UTF-32 gives the filter whole code points; in UTF-16 a letter beyond the basic plane would
    // be two surrogates, neither of them a letter, and would be dropped.
    std::u32string key = Text::lowercased(vendor).toStdU32String();
    // "Plugin Alliance" ends up as "pluginalliance". A vendor of punctuation alone becomes an
    // empty key, which the table does not hold.
    std::erase_if(key,
                  [](char32_t scalar) { return !QChar::isLetterOrNumber(scalar) && !QChar::isMark(scalar); });
    return QString::fromStdU32String(key);
}

const QHash<QString, QString>& directLinks()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ lets only one thread run the initializer.
    static const auto table = [] {
        QHash<QString, QString> addresses;
        // insert replaces, so of two rows with the same key the later one would count.
        for (const Link& link : links)
            addresses.insert(link.vendorKey, link.address);
        return addresses;
    }();
    return table;
}

// Uses the same key and table as url, so it is true exactly when url returns a vendor's page
// rather than a search.
bool isDirect(const QString& vendor)
{
    return directLinks().contains(normalize(vendor));
}

QString url(const QString& vendor, const QString& name)
{
    if (const auto address = lookUp(directLinks(), normalize(vendor)))
        return *address;

    QStringList terms{vendor, name, "plugin"};
    // An empty vendor or name would leave stray blanks in the search text; without a vendor, a
    // plug-in named Echo gives "Echo plugin".
    terms.removeAll(QString());
    return webSearchAddress(terms.join(u' '));
}

} // namespace wexla::PluginCore::VendorLinks
