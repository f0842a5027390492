/*
 * Holds the ordered table that turns plug-in names into categories. `classify` walks it from the
 * top and stops at the first rule that matches, so a keyword is reached only by names that no
 * earlier rule has claimed. Exclusions pass a name on to the rules below. The keyword rules look
 * at the name alone; the last three, made by `acusticaRule`, look at the vendor and at the ending
 * of the name. A plug-in that matches no rule becomes `unknown` in `classify`.
 */
#include "PluginScanCore/Inventory/Classification.h"
#include "Support/Text.h"

namespace wexla {
namespace {

// Builds a rule that matches by code instead of keywords, for one category. `acusticaSuffix` finds
// the category that an ending stands for, and the rule matches when that is its own. "GoldComp2"
// loses its "2", ends in "comp" and therefore matches the `dynamics` rule but not the `eq` one. A
// name has at most one such category, so the order of these rules among themselves makes no
// difference.
ClassificationRule acusticaRule(PluginCategory category)
{
    // The category is captured by value because the lambda outlives this call: it is kept in the
    // rule's `customMatch`, inside a table that lasts until the program ends. A reference to the
    // parameter would dangle as soon as `acusticaRule` returned.
    const auto hasEnding = [category](const Plugin& plugin) {
        // The vendor test limits the endings to the names they were meant for. They are short and
        // common: without it "Columbus" would count as `dynamics`, since it ends in "bus". A
        // missing vendor becomes empty text, which does not contain the word, so the plug-in fails
        // the test and its name is not examined. A name with no known ending gives an empty
        // optional, which equals no category, so that also counts as no match.
        return Text::lowercased(plugin.manufacturer.value_or(QString())).contains(u"acustica")
               && acusticaSuffix(plugin.name) == category;
    };
    // The keyword and exclusion lists stay empty. An empty list never hits, so `matches` falls
    // through to `customMatch`, and no exclusion can overturn its answer.
    return {.category = category, .customMatch = hasEnding};
}

} // namespace

// Moving a rule changes results, while the order of keywords within a rule does not. "Multiband
// Enhancer" is `eq` only because that rule precedes `dynamics`, which lists "multiband".
// Exclusions work with later keywords: "Amp Room" contains "room", but the exclusion in `reverb`
// passes it on to `distortion`, which lists it. "Reverb Remover" reaches `utility` in the same
// way. Keywords of up to six characters usually match whole words only, so "verb" does not find
// "Altiverb", which has its own entry. The table is built on the first call, and pointers to its
// rules stay valid afterwards.
const std::vector<ClassificationRule>& ClassificationRules::all()
{
    using enum PluginCategory;
    // clang-format off
    static const std::vector<ClassificationRule> rules{
        {.category = spatial,
         .keywords = {"dear reality", "sound particles", "spat revolution", "halo upmix", "stereo width",
                      "stereo imager", "k-stereo", "up-mix", "b-format", "atmos binaural", "audio stage",
                      "surround balance", "atmos", "immersive", "ambisonic", "ambix", "bformat",
                      "spatial audio", "surround", "panner", "panorama", "renderer", "dearvr", "ambeo",
                      "upmix", "penteo", "binaural", "imager", "spatializer", "stage", "decoderhoa",
                      "bformatexpress", "placeit", "spanner", "virtuoso", "immerse"},
         .exclusions = {"mono upmix"}},
        {.category = reverb,
         .keywords = {"impulse response", "little plate", "gold foil", "ir loader", "ir ", "irx",
                      "wizoo verb", "blackhole", "adaptiverb", "x-verb", "xverb", "rverb", "r4", "rc 48",
                      "rc 24", "shimmer", "supermassive", "convolution", "reverbs", "reverb", "altiverb",
                      "breverb", "supernatural", "chamber", "nx ", "pure plate", "studio reverb", "rmx16",
                      "rmx 16", "room", "verb", "dverb", "pro-r"},
         .exclusions = {"reverb remover", "de-reverb", "dereverb", "amp room", "amp_room", "amproom"}},
        {.category = eq,
         .keywords = {"smart eq", "smooth operator", "curve equator", "vintage eq", "mass passive",
                      "massive passive", "multiband enhancer", "graphic eq", "dynamic eq", "equalizer",
                      "equaliser", "pultec", "maag", "air band", "gullfoss", "soothe", "killeq", "harrison",
                      "trident", "vitalizer", "mdeq", "passeq", "lisa", "gml", "eq", "1073", "1073dp",
                      "1081", "550a", "32c", "1084", "clariphonic", "pex-500", "pex500", "subfilter",
                      "bx_digital", "bxdigital", "pro-q", "pro-q 3", "pro-q 4", "aulowpass", "auhipass",
                      "aubandpass", "auhighpass", "aueq", "augraphic", "auparametric", "aufilter",
                      "equalize", "volcano", "cleansweep", "sculptor", "simplon", "vintagefilter",
                      "filterfreak", "multimode filter"},
         .exclusions = {"2254 e", "33609", "varimu", "variable mu", "vari-mu"}},
        {.category = dynamics,
         .keywords = {"de-esser", "dbx 160", "pro-c", "pro-mb", "bus pressor", "bus compressor",
                      "buss compressor", "ssl g bus", "ssl g", "x-comp", "x-valvecomp", "ssl native x",
                      "ssl x", "1176", "la-2a", "la-2", "la2a", "la-3a", "distressor", "fairchild",
                      "sta-level", "optocomp", "opticom", "glue", "maximizer", "maximiser", "clipper",
                      "transient", "puncher", "deesser", "multiband", "expander", "compander", "compressor",
                      "limiter", "varimu", "vari-mu", "variable mu", "sonnox oxford dyn", "dyn3", "trimmer",
                      "smack", "bf-2a", "bf-3a", "bf-76", "focuser", "density", "ereg", "audynamics",
                      "aumultiband", "aupeaklimiter", "aultra", "ultramax", "omnipressor", "mpressor",
                      "pro-l", "pro-l 2", "suppresser", "supresser", "de-ess", "intensity", "spiff",
                      "i heart ny", "33609", "2254", "254e", "fatso", "sslgbus", "ssl g bus compressor",
                      "7x-500", "7x500", "keemun", "oolong", "wedge force", "voca", "de-esser dual", "zip",
                      "spectral shaper", "transient shaper", "neutron 4 transient", "supresser hr",
                      "supressor hr", "oxford supr", "oxford sup", "silencer", "teletronix",
                      "uaudio_teletronix", "era 6 de", "dual-band", "nectar 4 deesser", "nectar deesser",
                      "mc 77", "purple audio", "elysia", "alpha master", "punch"}},
        {.category = modulation,
         .keywords = {"auto-pan", "autopan", "envelope filter", "electric mistress", "memory chorus",
                      "chorus ensemble", "junior", "chorus", "flanger", "phaser", "tremolo", "vibrato",
                      "rotary", "leslie", "microshift", "doubler", "octaver", "ensemble", "dimension",
                      "wah", "autremolo", "auphase", "auchorus", "ultratap", "pulsar", "moogerfooger",
                      "ubermod", "undulator", "modfactor", "tremolator"}},
        {.category = pitch,
         .keywords = {"harmony engine", "waves tune", "flex pitch", "auto-tune", "tuning", "alterboy",
                      "melodyne", "autotune", "harmonizer", "formant", "retune", "h910", "h949", "quartet",
                      "varifi", "voice changer", "octavox", "octave", "aupitch", "aunewtimepitch", "ovox",
                      "crystals"},
         .exclusions = {"pitch tracker"}},
        {.category = distortion,
         .keywords = {"amp sim", "guitar amp", "amp room", "softube amp", "bit-crush", "decapitator",
                      "black box", "devil-loc", "mesa boogie", "jcm800", "5150", "vox ac", "marshall",
                      "ovox", "magma", "saturate", "radiator", "thermal", "oxid", "sizzle", "exciter",
                      "shaper", "growler", "ashen", "satin", "tube", "valve", "riff", "grit", "drive",
                      "fuzz", "crush", "bitcrush", "lo-fi", "lofi", "ampeg", "rectifier", "engl", "fender",
                      "distortion", "saturation", "overdrive", "audistortion", "eleven", "v76 preamp",
                      "neve preamp", "suhr pt100", "suhr se100", "diezel", "vh4", "thermionic",
                      "culture vulture", "master tape", "atr-102", "atr102", "ampex atr", "se100", "v4b",
                      "ampeg v4b", "800rb", "gallien krueger", "gallien", "pt100", "half-stack",
                      "half stack", "rectifi", "tri-knob", "tri knob", "jrc overdrive", "green jrc",
                      "bx_subsynth", "bx_greenscreamer", "bx_rockrack", "bx_saturator", "bass mint",
                      "crushstation", "sugar", "saturn", "omega", "tape recorder", "studer",
                      "tube screamer", "ts808", "train ii", "fuchs", "showtime", "amp", "lowender",
                      "sa2rate", "escalator", "indent", "reddi"},
         .exclusions = {"knifonium", "lion", "century tube"}},
        {.category = delay,
         .keywords = {"ping-pong", "tape echo", "dub", "h-delay", "tapped delay", "re-201", "space echo",
                      "moddelay", "delay", "echo", "echoes", "echoboy", "h3000", "primaltap", "timeless",
                      "galaxy", "delay mod", "timefactor"}},
        {.category = instrument,
         .keywords = {"analog lab", "mini v", "modular v", "cs-80", "jup-8", "superior drum",
                      "addictive drums", "electric guitar", "acoustic guitar", "bass amp", "workstation",
                      "synthesizer", "synthesiser", "synth", "sampler", "piano", "organ", "strings",
                      "drums", "rompler", "prophet", "oberheim", "moog", "model d", "diva", "serum",
                      "vital", "massive", "fm8", "absynth", "reaktor", "kontakt", "omnisphere", "keyscape",
                      "trilian", "stylus", "battery", "ezdrummer", "bfd", "uvi", "falcon", "xpand",
                      "vacuum", "hybrid", "strike", "transfuser", "boom", "velvet", "structure", "hibike",
                      "animoia", "animoog", "auvocal", "aubass", "augenerator", "dmd", "xpand2", "db-33",
                      "db33", "knifonium", "lion"},
         .exclusions = {"drum bus", "drum strip", "drum gate"}},
        {.category = generator,
         .keywords = {"test tone", "signal generator", "generator", "oscillator", "clickii"}},
        {.category = utility,
         .keywords = {"mono maker", "mid-side", "stereo maker", "sample rate", "true peak", "control room",
                      "talkback", "cue mix", "channel strip", "mix bus", "mixbus", "unmix", "regroover",
                      "stem", "debleeder", "x-form", "xform", "insight 2", "spectrafoo", "stutter",
                      "transform", "debuzz", "dehiss", "debleed", "deconvolver", "rxup", "aal", "musikube",
                      "killers", "meter", "analyser", "analyzer", "gain", "trim", "monitor", "converter",
                      "loudness", "correlation", "goniometer", "scope", "router", "silence", "console",
                      "sump", "presets", "headphone", "session", "restore", "fusion", "uflex", "uberklang",
                      "sie-q", "sieq", "de-noise", "denoise", "noise remover", "reverb remover", "de-hum",
                      "dehum", "de-plosive", "deplosive", "de-click", "declick", "music rebalance",
                      "spectral de-noise", "rx 9 de-hum", "rx 9 guitar de-noise", "rx 10 de", "rx 10 mouth",
                      "rx 9 mouth", "rx 9 spectral", "rx 9 de-plosive", "rx 10 music", "rebalance",
                      "era 6 noise", "era 6 reverb", "clarity m", "clarity", "human lite", "lite midi",
                      "mix to mobile", "mobile sender", "nugen receive", "nugen", "auroundtripaac",
                      "round trip", "roundtrip", "ssl e channel", "ssl e chan", "century tube",
                      "century tube channel", "voxbox", "sphere mic", "sphere", "normalize", "masterdesk",
                      "bx_masterdesk", "relay", "effectrack", "effect rack", "timeadjuster",
                      "time adjuster", "tonal balance", "mic collection", "declipper", "de-clip"}},
        acusticaRule(eq),
        acusticaRule(dynamics),
        acusticaRule(distortion),
    };
    // clang-format on
    return rules;
}

} // namespace wexla
