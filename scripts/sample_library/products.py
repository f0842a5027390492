"""What is installed on the sample machine."""
from dataclasses import dataclass

UNIVERSAL = ("x86_64", "arm64")
INTEL = ("x86_64",)
ARM = ("arm64",)
DEAD = ("i386",)


@dataclass(frozen=True)
class Product:
    vendor: str
    name: str
    version: str
    formats: tuple
    architectures: tuple
    protected: bool

    @property
    def identifier(self):
        return ".".join(["com", *("".join(filter(str.isalnum, text)) for text in (self.vendor, self.name))])


def vendor(name, formats, versions, architectures=UNIVERSAL, protected=False):
    return [
        Product(name, product, version, tuple(formats.split()), architectures, protected)
        for product, version in versions.items()
    ]


PRODUCTS = [
    *vendor("FabFilter", "AAX AU VST3 CLAP", {
        "Pro-Q 3": "3.2.4", "Pro-C 2": "2.1.7", "Pro-L 2": "2.2.1", "Pro-R": "1.1.5", "Pro-MB": "1.2.8",
        "Saturn 2": "2.0.8", "Timeless 3": "3.0.5", "Volcano 3": "3.0.4"}),
    *vendor("Soundtoys", "AAX AU VST3 VST2", {
        "Decapitator": "5.4.1", "EchoBoy": "5.4.1", "Little Plate": "5.4.1", "Little AlterBoy": "5.4.1",
        "MicroShift": "5.4.1", "Tremolator": "5.4.1", "Radiator": "5.3.8"}, protected=True),
    *vendor("Valhalla DSP", "AAX AU VST3", {
        "ValhallaVintageVerb": "4.0.5", "ValhallaRoom": "2.0.5", "ValhallaDelay": "2.5.0",
        "ValhallaSupermassive": "3.0.0"}),
    *vendor("iZotope", "AAX AU VST3", {
        "Ozone 10 Maximizer": "10.4.0", "Ozone 10 Imager": "10.4.0", "RX 10 De-click": "10.4.2",
        "RX 10 Spectral De-noise": "10.4.2", "Insight 2": "2.4.0", "Neutron 4": "4.4.0"}),
    *vendor("Arturia", "AU VST3 VST2", {
        "Mini V3": "3.11.0", "Jup-8 V4": "4.4.0", "CS-80 V4": "4.2.0", "Analog Lab V": "5.9.0",
        "Chorus JUN-6": "1.4.0", "Pigments": "4.1.1"}),
    *vendor("Native Instruments", "AU VST3", {
        "Kontakt 7": "7.6.0", "Massive X": "1.4.3", "Battery 4": "4.3.0", "Reaktor 6": "6.5.0"}),
    *vendor("Eventide", "AAX AU VST3", {
        "Blackhole": "3.10.6", "H910 Harmonizer": "3.10.6", "Omnipressor": "3.10.6"}, protected=True),
    *vendor("Softube", "AAX AU VST3", {
        "Saturation Knob": "2.5.67", "Tape Echoes": "2.5.67", "Amp Room": "2.5.67"}, protected=True),
    *vendor("Sonnox", "AAX AU VST3", {"Oxford Limiter": "3.5.0", "Oxford EQ": "4.1.0"}, protected=True),
    *vendor("oeksound", "AAX AU VST3", {"soothe2": "1.3.1", "spiff": "1.4.2"}, protected=True),
    *vendor("Tokyo Dawn Labs", "AU VST3 VST2", {"TDR Nova": "2.1.6", "TDR Kotelnikov": "1.6.4"}),
    *vendor("Kilohearts", "AU VST3", {
        "kHs Chorus": "2.1.3", "kHs Delay": "2.1.3", "kHs Gain": "2.1.3", "Phase Plant": "2.1.3"}),
    *vendor("Baby Audio", "AU VST3", {"Smooth Operator": "1.4.0", "Super VHS": "1.2.0"}),
    *vendor("Dolby", "AAX AU VST3", {"Dolby Atmos Music Panner": "1.2.0"}),
    *vendor("Sound Particles", "AAX AU VST3", {"Energy Panner": "1.2.0", "Space Controller": "1.1.3"}),
    *vendor("NUGEN Audio", "AAX AU VST3", {"Halo Upmix": "1.7.1", "VisLM Loudness Meter": "2.9.4"}),
    *vendor("Northlight Audio", "AU VST3 CLAP", {
        "Aurora Synth": "2.3.0", "Fjord Reverb": "1.8.2", "Ambisonic Decoder": "1.0.4",
        "Binaural Monitor": "1.1.0"}, ARM),
    *vendor("Tone Works", "AU VST3", {"Tape Echo Demo": "1.0.2", "Grand Piano (Trial)": "2.0.0"}),
    *vendor("Hikari Sound", "AU VST3", {"残響 Reverb": "1.2.0", "Größe & Tiefe": "0.9.3"}),
    *vendor("Old Street DSP", "AU VST2", {
        "Valve Drive": "1.4.0", "Retro Flanger": "1.1.2", "Bus Compressor": "2.0.1", "Wobble": "1.0.0"}, INTEL),
    *vendor("Old Street DSP", "VST2", {"Bitcrush Classic": "0.8.0"}, DEAD),
]

# Installed a second time, in the user's own folder.
DUPLICATES = [("Pro-Q 3", "VST3"), ("ValhallaRoom", "VST3"), ("TDR Nova", "VST2"), ("Fjord Reverb", "AU")]

# One Audio Unit bundle that holds several plug-ins.
SHELL = vendor("Waves", "AU", {"WaveShell1-AU 14.12": "14.12.0"})[0]
SHELL_COMPONENTS = ["H-Delay", "RVerb", "Q10 Equalizer", "L2 Limiter", "Waves Tune", "Doubler"]
