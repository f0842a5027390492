"""The plug-in bundles."""
import json
import plistlib
import random
import struct

from . import set_age, write
from .products import DUPLICATES, PRODUCTS, SHELL, SHELL_COMPONENTS

LAYOUTS = {
    "AAX": ("Library/Application Support/Avid/Audio/Plug-Ins", "aaxplugin"),
    "AU": ("Library/Audio/Plug-Ins/Components", "component"),
    "VST3": ("Library/Audio/Plug-Ins/VST3", "vst3"),
    "VST2": ("Library/Audio/Plug-Ins/VST", "vst"),
    "CLAP": ("Library/Audio/Plug-Ins/CLAP", "clap"),
}
CPU_TYPES = {"arm64": 0x0100000C, "x86_64": 0x01000007, "i386": 7}


def mach_o_header(architectures):
    if len(architectures) == 1:
        return struct.pack("<II24x", 0xFEEDFACF, CPU_TYPES[architectures[0]])
    slices = b"".join(struct.pack(">I16x", CPU_TYPES[name]) for name in architectures)
    return struct.pack(">II", 0xCAFEBABE, len(architectures)) + slices


def audio_component(product, name):
    major, minor, patch = map(int, product.version.split("."))
    return {"name": f"{product.vendor}: {name}", "type": "aufx", "version": major << 16 | minor << 8 | patch}


def install(root, product, plugin_format, components=None):
    folder, extension = LAYOUTS[plugin_format]
    bundle = root / folder / f"{product.name}.{extension}"
    contents = bundle / "Contents"
    dice = random.Random(product.name)

    info = {
        "CFBundleName": product.name,
        "CFBundleExecutable": product.name,
        "CFBundleIdentifier": product.identifier,
        "CFBundleShortVersionString": product.version,
    }
    if plugin_format == "AU":
        info["AudioComponents"] = [audio_component(product, name) for name in components or [product.name]]
    if plugin_format == "VST3":
        module = {"Version": product.version, "Factory Info": {"Vendor": product.vendor},
                  "Classes": [{"Name": product.name}]}
        write(contents / "Resources/moduleinfo.json", json.dumps(module))
    if product.protected:
        write(contents / "__Pace_Eden.bundle", b"")

    write(contents / "Info.plist", plistlib.dumps(info, fmt=dice.choice([plistlib.FMT_XML, plistlib.FMT_BINARY])))
    write(contents / "MacOS" / product.name, mach_o_header(product.architectures) + bytes(dice.randrange(1 << 19)))
    set_age(bundle, dice.randrange(2, 850))


def populate(library):
    for product in PRODUCTS:
        for plugin_format in product.formats:
            install(library.system, product, plugin_format)
            if (product.name, plugin_format) in DUPLICATES:
                install(library.home, product, plugin_format)
    install(library.system, SHELL, "AU", SHELL_COMPONENTS)
