"""The installers in the Downloads folder, from which an update check finds updates with no network."""
import os
import random

from . import set_age, write

UPDATES = [
    "FabFilter Pro-Q 3 v3.2.6.dmg",
    "FabFilter Saturn 2 v2.1.0.dmg",
    "Decapitator_5.4.3_Mac.dmg",
    "EchoBoy_5.4.3_Mac.dmg",
    "ValhallaDelay-2.5.2-macOS.dmg",
    "iZotope_Insight_2_v2.5.0.dmg",
    "Kontakt 7 7.10.1 Installer.pkg",
    "soothe2_v1.3.3_Mac.pkg",
    "TDR Nova 2.2.1.zip",
    "Fjord Reverb 1.9.0 Universal.pkg",
]

PAID_UPGRADES = [
    "Arturia_Pigments_5.0.2.pkg",
    "Aurora Synth 3.0.0.dmg",
]

# No newer than what is installed.
OLD = [
    "FabFilter Pro-Q 3 v3.1.7.dmg",
    "ValhallaRoom-1.6.8-macOS.dmg",
    "Blackhole-3.8.21-osx-installer.dmg",
    "Smooth Operator 1.4.0.zip",
    "Smooth Operator 1.4.0 (1).zip",
]

UNMATCHED = [
    "Audio Interface Driver 4.2.1.pkg",
    "Granular Garden 0.9.0.dmg",
    "Vintage Drum Samples.zip",
]


def download(folder, name, days_old):
    """A sparse file of zeros: it has a believable size and takes no room."""
    path = folder / name
    write(path, b"")
    os.truncate(path, random.Random(name).randrange(4_000_000, 90_000_000))
    set_age(path, days_old)


def populate(library):
    downloads = library.home / "Downloads"
    for name in UPDATES + PAID_UPGRADES:
        download(downloads, name, days_old=3)
    for name in OLD + UNMATCHED:
        download(downloads, name, days_old=400)
