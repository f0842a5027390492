/*
 * Maps the many spellings of a vendor to one row of a built-in table. A name is first compacted to
 * a key, the key is looked up in a hash of aliases, and the hash points into the table, so a
 * caller reaches the display name, download page and updater details without a copy. Table and
 * hash are each built on first use and stay unchanged from then on. Only a whole key matches: a
 * vendor whose key merely begins with an alias counts as unknown.
 */
#include "PluginScanCore/Inventory/VendorCatalog.h"

#include "Support/Text.h"

#include <QHash>

namespace wexla::VendorCatalog {
namespace {

// Each row gives the display name, aliases, download page, updater bundle identifiers and updater
// paths, in that order; fields left off the end become empty. Aliases must be written in the form
// that `normalize` produces, in lower case without spaces or hyphens, or no lookup will ever reach
// them. The key of the display name has to be listed as well, since it is not added automatically.
// Identifiers and paths are independent lists: several rows have a path but no identifier.
std::vector<VendorEntry> makeEntries()
{
    // These three values are shared by the rows whose plug-ins come through one installer, so a
    // change here reaches all of them. One such row has a download page of its own and takes only
    // the identifiers and paths.
    const QString pluginAlliancePage = "https://www.plugin-alliance.com/";
    const QStringList pluginAllianceIDs{"com.plugin-alliance.plugins.PAInstallationManager"};
    const QStringList pluginAlliancePaths{"/Applications/PA-InstallationManager.app"};

    // clang-format off
    return {
        {"Acustica", {"acustica", "acusticaudio", "acusticaaudio"}, "https://www.acustica-audio.com/",
         {"com.acustica.Aquarius"}, {"/Applications/Aquarius.app"}},
        {"Waves", {"waves", "wavesaudio"}, "https://www.waves.com/downloads",
         {"com.WavesAudio.central"}, {"/Applications/Waves Central.app"}},
        {"iZotope", {"izotope"}, "https://www.izotope.com/en/products/downloads.html",
         {"com.izotope.productportal", "com.native-instruments.NativeAccess"},
         {"/Applications/iZotope Product Portal.app"}},
        {"Universal Audio", {"universalaudio", "uaudio", "uad", "universalaudiouadx"}, "https://www.uaudio.com/downloads/ua-connect",
         {"com.uaudio.ua-connect"}, {"/Applications/UA Connect.app"}},
        {"Plugin Alliance", {"pluginalliance"}, pluginAlliancePage, pluginAllianceIDs, pluginAlliancePaths},
        {"Brainworx", {"brainworx"}, pluginAlliancePage, pluginAllianceIDs, pluginAlliancePaths},
        {"Lindell Audio", {"lindellaudio", "lindellplugins"}, pluginAlliancePage,
         pluginAllianceIDs, pluginAlliancePaths},
        {"Unfiltered Audio", {"unfilteredaudio"}, pluginAlliancePage, pluginAllianceIDs, pluginAlliancePaths},
        {"Solid State Logic", {"ssl", "solidstatelogic"}, "https://solidstatelogic.com/",
         {"com.solidstatelogic.downloadmanager"}, {"/Applications/SSL Download Manager.app"}},
        {"Antares", {"antares", "autotune", "antarestech"}, "https://www.antarestech.com/",
         {"com.Antares.AutoTuneCentral", "com.antarestech.antares-central"},
         {"/Applications/Auto-Tune Central.app", "/Applications/Antares Audio Technologies/Antares Central.app"}},
        {"Avid", {"avid"}, "https://my.avid.com/",
         {"com.avid.link"}, {"/Applications/Avid/Avid Link/Avid Link.app"}},
        {"Native Instruments", {"nativeinstruments"}, "https://www.native-instruments.com/en/specials/native-access/",
         {"com.native-instruments.NativeAccess"}, {"/Applications/Native Access.app"}},
        {"Flux::", {"flux"}, std::nullopt, {"audio.flux.FluxCenter"}, {"/Applications/FluxCenter.app"}},
        {"Softube", {"softube"}, "https://www.softube.com/",
         {"org.softube.com.softubecentral"}, {"/Applications/Softube Central.app"}},
        {"UVI", {"uvi"}, std::nullopt, {"net.uvi.UVIPortal"}, {"/Applications/UVI Portal.app"}},
        {"Output", {"output"}, std::nullopt, {"com.output.hub"}, {"/Applications/Output Hub.app"}},
        {"Vienna Symphonic Library", {"viennasymphoniclibrary", "vsl"}, std::nullopt,
         {"at.co.vsl.viennaassistant"}, {"/Applications/Vienna Assistant.app"}},
        {"Arturia", {"arturia"}, "https://www.arturia.com/support/downloads-manuals",
         {}, {"/Applications/Arturia Software Center.app"}},
        {"Steinberg", {"steinberg"}, std::nullopt, {}, {"/Applications/Steinberg Download Assistant.app"}},
        {"Toontrack", {"toontrack"}, std::nullopt,
         {}, {"/Applications/Toontrack/Toontrack Product Manager.app"}},
        {"PreSonus", {"presonus"}, std::nullopt, {}, {"/Applications/PreSonus Hub.app"}},
        {"Roland", {"roland"}, std::nullopt, {}, {"/Applications/Roland/Roland Cloud Manager.app"}},
        {"Slate Digital", {"slatedigital"}, "https://slatedigital.com/",
         {}, {"/Applications/Complete Access Hub.app"}},
        {"Kilohearts", {"kilohearts"}, std::nullopt, {}, {"/Applications/Kilohearts Installer.app"}},
        {"IK Multimedia", {"ikmultimedia"}, std::nullopt, {}, {"/Applications/IK Product Manager.app"}},
        {"Spitfire Audio", {"spitfireaudio"}, std::nullopt, {}, {"/Applications/Spitfire Audio.app"}},
        {"Exponential Audio", {"exponentialaudio"}, std::nullopt},
        {"ADPTR Audio", {"adptraudio", "adptr", "audiofutures"}, "https://www.adptraudio.com/",
         pluginAllianceIDs, pluginAlliancePaths},
        {"FabFilter", {"fabfilter"}, "https://www.fabfilter.com/download"},
        {"Soundtoys", {"soundtoys"}, "https://www.soundtoys.com/"},
        {"Valhalla DSP", {"valhalladsp", "valhalladspllc"}, "https://valhalladsp.com/my-account/"},
        {"Eventide", {"eventide"}, "https://www.eventideaudio.com/downloads/"},
        {"Sonnox", {"sonnox"}, "https://www.sonnox.com/"},
        {"Baby Audio", {"babyaudio"}, "https://babyaud.io/"},
        {"Kush Audio", {"kush", "kushaudio"}, "https://thehouseofkush.com/"},
        {"oeksound", {"oeksound"}, "https://oeksound.com/downloads/"},
        {"Tokyo Dawn Records", {"tokyodawnrecords", "tokyodawnlabs"}, "https://www.tokyodawn.net/tokyo-dawn-labs/"},
        {"Goodhertz", {"goodhertz"}, "https://goodhertz.com/downloads/"},
        {"XLN Audio", {"xlnaudio"}, "https://www.xlnaudio.com/"},
        {"Dolby", {"dolby", "dolbylaboratories"}, "https://professional.dolby.com/"},
        {"Acon Digital", {"acon", "acondigital"}, std::nullopt},
        {"Dirac Research", {"dirac", "diracresearch"}, std::nullopt},
        {"Process.audio", {"process", "processaudio"}, std::nullopt},
        {"NUGEN Audio", {"nugenaudio"}, "https://nugenaudio.com/"},
        {"Sound Particles", {"soundparticles"}, "https://soundparticles.com/"},
        {"Audio Ease", {"audioease"}, "https://www.audioease.com/"},
        {"MeldaProduction", {"meldaproduction"}, "https://www.meldaproduction.com/downloads"},
        {"Sound Radix", {"soundradix"}, "https://www.soundradix.com/downloads/"},
        {"AudioModern", {"audiomodern"}, "https://audiomodern.com/"},
        {"denise", {"denise"}, "https://www.deniseaudio.com/"},
        {"Cableguys", {"cableguys"}, "https://www.cableguys.com/"},
    };
    // clang-format on
}

// Calls `entries()` while it builds, so the table is complete before the first pointer into it is
// taken and is destroyed only after the hash.
const QHash<QString, const VendorEntry*>& lookup()
{
    // A local static is initialized once, even if several threads arrive here together; later
    // calls only read it.
    static const auto byAlias = [] {
        QHash<QString, const VendorEntry*> result;
        // The loop variable must stay a reference: the address stored below has to be that of the
        // table's own element, not of a copy that ends with the iteration.
        for (const VendorEntry& row : entries()) {
            // Aliases must be unique across the whole table, because `insert` replaces an existing
            // entry and a later row would silently take the alias over.
            for (const QString& alias : row.aliases)
                result.insert(alias, &row);
        }
        return result;
    }();
    return byAlias;
}

} // namespace

const std::vector<VendorEntry>& entries()
{
    // Never resized or changed after this, which is why pointers and references to its rows may be
    // kept for the life of the program.
    static const std::vector<VendorEntry> rows = makeEntries();
    return rows;
}

QString normalize(const std::optional<QString>& vendor)
{
    // A missing vendor is treated just like an empty one, so callers need not tell them apart.
    return Text::compact(vendor.value_or(QString()));
}

const VendorEntry* entry(const std::optional<QString>& vendor)
{
    // For an unknown key `value` returns a default-constructed pointer, which is null, and adds
    // nothing to the hash.
    return lookup().value(normalize(vendor));
}

QString canonicalName(const std::optional<QString>& vendor)
{
    // The table comes first, so a known vendor appears under its listed name however it was
    // spelled.
    if (const VendorEntry* const row = entry(vendor))
        return row->canonical;
    // " Tone Works " has no row and comes back as "Tone Works". A missing or blank vendor has
    // nothing left after trimming and becomes "Unknown", so the result is never empty.
    return Text::nonEmpty(Text::trimmed(vendor.value_or(QString()))).value_or("Unknown");
}

} // namespace wexla::VendorCatalog
