"""DAW projects in Music/Projects, with installed, missing, stock and other-version plug-ins."""
from . import write
from .session_formats import WRITERS

PRO_Q = ("FabFilter", "Pro-Q 3")
PRO_C = ("FabFilter", "Pro-C 2")
PRO_L = ("FabFilter", "Pro-L 2")
DECAPITATOR = ("Soundtoys", "Decapitator")
ECHOBOY = ("Soundtoys", "EchoBoy")
VINTAGE_VERB = ("Valhalla DSP", "ValhallaVintageVerb")
SOOTHE = ("oeksound", "soothe2")
KONTAKT = ("Native Instruments", "Kontakt 7")

OLDER_PRO_Q = ("FabFilter", "Pro-Q 2")
OLDER_KONTAKT = ("Native Instruments", "Kontakt 6")

MISSING_SYNTH = ("Harbour Instruments", "Tidal Synth")
MISSING_TAPE = ("Copperfield Audio", "Reel 88")

PROJECTS = {
    "Night Drive/Night Drive.rpp": {
        "Drums": [PRO_Q, DECAPITATOR, ("Cockos", "ReaComp")],
        "Bass": [PRO_Q, PRO_C, MISSING_TAPE],
        "Keys": [MISSING_SYNTH, OLDER_PRO_Q, ("Hikari Sound", "残響 Reverb")],
        "Strings": [OLDER_KONTAKT, ("Cockos", "ReaEQ"), VINTAGE_VERB],
        "Lead Vocal": [PRO_Q, SOOTHE, ("Waves", "CLA-76"), ECHOBOY],
        "Mix Bus": [MISSING_TAPE, PRO_L],
    },
    "Podcast/Episode 12.rpp": {
        "Host": [("iZotope", "RX 10 De-click"), PRO_Q, ("Cockos", "ReaComp")],
        "Guest": [("iZotope", "RX 10 Spectral De-noise"), PRO_Q, ("Cockos", "ReaComp")],
    },
    "Paper Lanterns/Paper Lanterns.cpr": {
        "Piano": [KONTAKT, ("Steinberg", "StudioEQ"), VINTAGE_VERB],
        "Pad": [MISSING_SYNTH, ("Steinberg", "StereoEnhancer")],
        "Vocal": [PRO_Q, ("Waves", "CLA-2A Stereo"), ECHOBOY],
    },
    "Short Film/Reel 1.npr": {
        "Dialogue": [("iZotope", "RX 10 De-click"), ("Steinberg", "DeEsser"), PRO_Q],
        "Atmosphere": [("NUGEN Audio", "Halo Upmix"), ("Steinberg", "REVerence")],
    },
    "First Light.logicx": {
        "Synth": [("Apple", "Alchemy"), ("Apple", "Channel EQ"), DECAPITATOR],
        "Lead": [MISSING_SYNTH, ("Apple", "Channel EQ"), ("Apple", "Space D")],
    },
    "Harbour Sessions/Harbour Sessions.ptx": {
        "Kick": [PRO_Q, ("Avid", "Channel Strip"), DECAPITATOR],
        "Snare": [PRO_Q, ("Avid", "D-Verb"), ("Waves", "SSLChannel")],
        "Guitars": [OLDER_PRO_Q, MISSING_TAPE, ECHOBOY],
        "Vocal": [PRO_Q, PRO_C, SOOTHE, VINTAGE_VERB],
        "Master": [("Avid", "Pro Limiter")],
    },
    "Sketches/Cue 4.dpdoc": {},
    "Sketches/Demo.luna": {},
}


def populate(library):
    folder = library.home / "Music/Projects"
    for name, tracks in PROJECTS.items():
        path = folder / name
        WRITERS[path.suffix](path, tracks)

    whole = (folder / "Paper Lanterns/Paper Lanterns.cpr").read_bytes()
    write(folder / "Paper Lanterns/Interrupted Copy.cpr", whole[:len(whole) // 2])
