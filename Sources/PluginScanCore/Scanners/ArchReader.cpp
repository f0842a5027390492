/*
 * Finds the executable of a bundle and reads processor names from the start of that file. A
 * universal header is tried first and gives a name per slice; otherwise a thin header gives one
 * name. Reads beyond the available bytes yield nothing, so a short or foreign file ends in an
 * empty list and not in an error.
 */
#include "PluginScanCore/Scanners/ArchReader.h"

#include "PluginScanCore/Scanners/BundleReader.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/FormatString.h"

#include <QtEndian>

namespace wexla::ArchReader {
namespace {

constexpr qsizetype headerSize = 4096;
// The slice count comes from the file, so it is capped. Even 64 entries of 32 bytes end at 8 + 64
// * 32 = 2056, well inside the 4096 bytes that are read.
constexpr quint32 sliceLimit = 64;

constexpr quint32 universalMagic = 0xCAFEBABE;
constexpr quint32 universal64Magic = 0xCAFEBABF;
constexpr quint32 thinMagic = 0xFEEDFACE;
constexpr quint32 thin64Magic = 0xFEEDFACF;

enum class ByteOrder { big, little };

std::optional<quint32> readU32(QByteArrayView bytes, qsizetype offset, ByteOrder order)
{
    if (offset + 4 > bytes.size())
        return std::nullopt;
    const char* const field = bytes.data() + offset;
    return order == ByteOrder::big ? qFromBigEndian<quint32>(field) : qFromLittleEndian<quint32>(field);
}

QString name(quint32 cpu)
{
    switch (cpu) {
    case 0x0100000C:
        return "arm64";
    case 0x01000007:
        return "x86_64";
    case 7:
        return "i386";
    case 12:
        return "arm";
    default:
        return formatString("cpu_0x%X", {cpu});
    }
}

// A thin header is written in the byte order of its own processor, so both orders are tried and
// the one that yields a known magic also serves for the CPU field. The bytes CF FA ED FE, read as
// little-endian, give 0xFEEDFACF.
std::optional<quint32> thinCPU(QByteArrayView header)
{
    for (const ByteOrder order : {ByteOrder::little, ByteOrder::big}) {
        if (const auto magic = readU32(header, 0, order); magic == thinMagic || magic == thin64Magic)
            return readU32(header, 4, order);
    }
    return std::nullopt;
}

// The universal header is big-endian whatever its slices are. The count is at offset 4 and the
// entries start at 8, each with its CPU type first: with 20-byte entries, the second is read at
// 28.
QStringList sliceNames(QByteArrayView header, qsizetype entrySize)
{
    const quint32 count = std::min(readU32(header, 4, ByteOrder::big).value_or(0), sliceLimit);

    QStringList names;
    for (quint32 index = 0; index < count; ++index) {
        if (const auto cpu = readU32(header, 8 + index * entrySize, ByteOrder::big))
            names.append(name(*cpu));
    }
    // Slices can differ in subtype alone, which is not read here, and would then repeat a name.
    names.removeDuplicates();
    return names;
}

} // namespace

std::optional<QString> executablePath(const QString& bundlePath)
{
    return executablePath(bundlePath, BundleReader::infoPlist(bundlePath));
}

std::optional<QString> executablePath(const QString& bundlePath, const std::optional<PropertyList>& info)
{
    const QString folder = bundlePath + "/Contents/MacOS/";

    // The name comes from someone else's bundle, and must not lead out of it.
    const auto declared = info ? info->member<QString>("CFBundleExecutable") : std::nullopt;
    if (declared && Paths::isFileName(*declared) && Files::isRegularFile(folder + *declared))
        return folder + *declared;

    // Sorting makes the fallback choice independent of the order in which the folder is listed.
    for (const QString& file :
         Text::sorted(mapped<QStringList>(Files::listIfReadable(folder), &DirectoryEntry::name))) {
        if (!file.startsWith(u'.') && Files::isRegularFile(folder + file))
            return folder + file;
    }
    return std::nullopt;
}

QStringList architectures(const QString& machOPath)
{
    // A failed read turns into an empty header, which has no magic and so gives no names.
    const auto header = attempt([&] { return File::openRegular(machOPath).readAt(0, headerSize); });
    return architecturesInHeader(header.value_or(QByteArray()));
}

QStringList architecturesInHeader(QByteArrayView header)
{
    if (const auto magic = readU32(header, 0, ByteOrder::big);
        magic == universalMagic || magic == universal64Magic)
        return sliceNames(header, magic == universalMagic ? 20 : 32);
    const auto cpu = thinCPU(header);
    return cpu ? QStringList{name(*cpu)} : QStringList();
}

} // namespace wexla::ArchReader
