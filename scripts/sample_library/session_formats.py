"""Writers of DAW projects that hold just enough for the session readers; no DAW would open them.

Each takes the project's path and its tracks: a dictionary from track name to (vendor, plug-in) pairs.
"""
import struct

from . import write


def instances(tracks):
    return [plugin for plugins in tracks.values() for plugin in plugins]


def reaper(path, tracks):
    lines = ['<REAPER_PROJECT 0.1 "7.0" 0', "  SAMPLERATE 48000 0 0"]
    for track, plugins in tracks.items():
        lines += ["  <TRACK", f'    NAME "{track}"', "    <FXCHAIN"]
        for vendor, name in plugins:
            lines += [f'      <VST "VST3: {name} ({vendor})" "{name}.vst3" 0', "      >"]
        lines += ["    >", "  >"]
    write(path, "\n".join([*lines, ">", ""]))


def cubase(path, tracks):
    def sized(text):
        data = text.encode() + b"\0"
        return struct.pack(">I", len(data)) + data

    def field(key, text):
        return sized(key) + b"\0\x08" + sized(text)

    body = b"".join(
        sized("Plugin UID") + bytes(8) + field("GUID", "0" * 32) + field("Plugin Name", name)
        for _, name in instances(tracks))
    write(path, struct.pack(">4sI4s", b"RIFF", len(body), b"NUND") + body)


def logic(path, tracks):
    def slot(vendor, name):
        body = struct.pack("<4xH114x12s4s8x", 1, name.encode(), b"GAME" if vendor == "Apple" else b"????")
        return struct.pack("<4s24xQ", b"UCuA", len(body)) + body

    chunks = b"".join(slot(*plugin) for plugin in instances(tracks))
    header = struct.pack("<4s12xQ", b"\x23\x47\xc0\xab", len(chunks))
    write(path / "Alternatives/000/ProjectData", header + chunks)


def pro_tools(path, tracks):
    def token(text):
        return struct.pack("<I", len(text)) + text.encode("ascii")

    def identifier(vendor, name):
        return f"com.{vendor.replace(' ', '')}.{name}.aax"

    step = 7
    clear = b"".join(
        token(track) + token(identifier(*plugin)) for track, plugins in tracks.items() for plugin in plugins)
    header = struct.pack("<B17xBB", 3, 5, -11 * step % 256)
    scrambled = (byte ^ (offset // 4096 * step % 256) for offset, byte in enumerate(clear, len(header)))
    write(path, header + bytes(scrambled))


def digital_performer(path, _tracks):
    write(path, b"\x04\0MOTu" + bytes(64))


def luna(path, _tracks):
    (path / "audio").mkdir(parents=True, exist_ok=True)


WRITERS = {
    ".rpp": reaper,
    ".cpr": cubase,
    ".npr": cubase,
    ".logicx": logic,
    ".ptx": pro_tools,
    ".dpdoc": digital_performer,
    ".luna": luna,
}
