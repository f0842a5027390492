"""The profile that a second machine exported, to open in Compare Machines."""
import json
import time
from dataclasses import replace

from . import write
from .products import PRODUCTS, SHELL, SHELL_COMPONENTS, vendor

LACKS = {"Pro-MB", "Massive X", "残響 Reverb", "Wobble"}

OTHER_VERSIONS = {"Pro-Q 3": "3.2.6", "Kontakt 7": "7.10.1", "ValhallaRoom": "1.6.8"}

ALSO_HAS = [
    *vendor("FabFilter", "AU VST3", {"Pro-DS": "1.2.2"}),
    *vendor("Northlight Audio", "VST3 CLAP", {"Glacier Delay": "1.1.0"}),
    *vendor("Hikari Sound", "AU", {"日本の音 Piano": "2.0.1"}),
]

ARCHITECTURE_CLASSES = {
    ("x86_64", "arm64"): "universal",
    ("arm64",): "arm64",
    ("x86_64",): "intel-only",
    ("i386",): "dead-32bit",
}


def entry(product, plugin_format):
    return {
        "name": product.name,
        "manufacturer": product.vendor,
        "format": plugin_format,
        "version": OTHER_VERSIONS.get(product.name, product.version),
        "archClass": ARCHITECTURE_CLASSES[product.architectures],
        "productKey": f"{''.join(filter(str.isalnum, product.vendor))}|{product.name}".lower(),
    }


def populate(library):
    products = [product for product in PRODUCTS if product.name not in LACKS]
    products += ALSO_HAS + [replace(SHELL, name=name) for name in SHELL_COMPONENTS]
    profile = {
        "schemaVersion": 1,
        "hostName": "Studio B",
        "osVersion": "Version 14.6 (Build 23G80)",
        "createdAt": time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime()),
        "entries": [entry(product, plugin_format) for product in products for plugin_format in product.formats],
    }
    write(library.home / "Documents/PluginProfile-Studio-B.json", json.dumps(profile, indent=2, sort_keys=True))
