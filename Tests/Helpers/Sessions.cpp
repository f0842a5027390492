#include "Helpers/Sessions.h"

#include "Helpers/Scratch.h"

#include <QtEndian>

namespace wexla::test {
namespace {

template <class Integer>
QByteArray bytesOf(Integer value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Every instance of every plug-in, one after the other.
template <class Encode>
QByteArray instancesOf(const std::vector<UsedPlugin>& plugins, Encode encode)
{
    QByteArray bytes;
    for (const UsedPlugin& plugin : plugins)
        bytes += QByteArray(encode(plugin)).repeated(plugin.count);
    return bytes;
}

QByteArray cubaseSized(const QByteArray& bytes)
{
    return bytesOf(qToBigEndian<quint32>(bytes.size())) + bytes;
}

QByteArray cubaseText(const QByteArray& key, const QString& text)
{
    return cubaseSized(key + '\0') + QByteArray::fromHex("0008")
           + cubaseSized(text.toUtf8() + QByteArray::fromHex("00efbbbf"));
}

QByteArray logicSized(const QByteArray& headerStart, qsizetype sizeOffset, const QByteArray& body)
{
    return headerStart.leftJustified(sizeOffset, '\0') + bytesOf(qToLittleEndian<quint64>(body.size()))
           + body;
}

} // namespace

QByteArray reaperProject(const std::vector<UsedPlugin>& plugins)
{
    QString text = "<REAPER_PROJECT 0.1 \"7.0\" 0\n  SAMPLERATE 48000 0 0\n";
    for (const auto& [vendor, name, count] : plugins) {
        const QString effect = "      <VST \"VST3: " + name + " (" + vendor + ")\" effect.vst3 0\n      >\n";
        text +=
            "  <TRACK\n    NAME \"" + name + "\"\n    <FXCHAIN\n" + effect.repeated(count) + "    >\n  >\n";
    }
    return (text + ">\n").toUtf8();
}

QByteArray cubaseProject(const std::vector<UsedPlugin>& plugins)
{
    return cubaseFile(
        instancesOf(plugins, [](const UsedPlugin& plugin) { return cubaseInstance(plugin.name); }));
}

QByteArray cubaseFile(const QByteArray& records)
{
    return "RIFF" + bytesOf(qToBigEndian<quint32>(records.size())) + "NUND" + records;
}

QByteArray cubaseInstance(const QString& name, const QString& renamedTo)
{
    const QByteArray start = cubaseSized(QByteArray("Plugin UID") + '\0')
                             + QByteArray::fromHex("0002000600000001")
                             + cubaseText("GUID", QString(32, u'A'));
    if (renamedTo.isEmpty())
        return start + cubaseText("Plugin Name", name);
    return start + cubaseText("Plugin Name", renamedTo) + cubaseText("Original Plugin Name", name);
}

QByteArray logicProject(const std::vector<UsedPlugin>& plugins)
{
    return logicFile(instancesOf(plugins, [](const UsedPlugin& plugin) {
        return logicSlot(plugin.name, plugin.vendor == "Apple" ? "GAME" : "emcA");
    }));
}

QByteArray logicFile(const QByteArray& chunks)
{
    return logicSized(QByteArray::fromHex("2347c0ab"), 16, chunks);
}

QByteArray logicChunk(const QByteArray& tag, const QByteArray& body)
{
    return logicSized(tag, 28, body);
}

QByteArray logicSlot(const QString& name, const QByteArray& makerCode, char kind)
{
    QByteArray body(144, '\0');
    body[4] = kind;
    body.replace(120, 16, name.toUtf8().leftJustified(12, '\0', true) + makerCode);
    return logicChunk("UCuA", body);
}

QString writeLogicPackage(const QString& path, const std::vector<UsedPlugin>& plugins)
{
    writeFile(path + "/Alternatives/000/ProjectData", logicProject(plugins));
    return path;
}

QByteArray proToolsSession(const std::vector<UsedPlugin>& plugins)
{
    return proToolsFile(instancesOf(plugins, [](const UsedPlugin& plugin) {
        return proToolsTokens({"com." + plugin.vendor + "." + plugin.name});
    }));
}

QByteArray proToolsFile(const QByteArray& clearBody, std::uint8_t xorType, std::uint8_t step)
{
    const QByteArray header = QByteArray("\x03").leftJustified(18, '0') + static_cast<char>(xorType)
                              + static_cast<char>(xorType == 1 ? 53 * step : -11 * step);
    QByteArray file = header + clearBody;
    for (qsizetype offset = header.size(); offset < file.size(); ++offset)
        file[offset] ^= static_cast<char>((xorType == 1 ? offset : offset / 4096) * step);
    return file;
}

QByteArray proToolsTokens(const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += bytesOf(qToLittleEndian<quint32>(text.size())) + text.toLatin1();
    return bytes;
}

QByteArray digitalPerformerDocument()
{
    return QByteArray::fromHex("00000400") + "MOTu" + QByteArray(16, '\0');
}

QByteArray dpRecord(const QByteArray& path, const QByteArray& name)
{
    return "MOTU" + QByteArray::fromHex("00000001 00000000 01000000") + static_cast<char>(path.size()) + path
           + QByteArray(3, '\0') + static_cast<char>(name.size()) + name;
}

QString writeLunaBundle(const QString& path)
{
    makeFolder(path + "/audio");
    return path;
}

} // namespace wexla::test
