// usage: fuzzer                                  lists the targets
//        fuzzer --NAME CORPUS [LIBFUZZER OPTION...]  adds the target's seeds to that folder and fuzzes it
//        fuzzer --NAME FILE                      runs one input again

#include "Fuzz/Targets/FuzzTargets.h"
#include "Helpers/Scratch.h"
#include "Support/Collections.h"
#include "Support/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace wexla::test {
namespace {

const FuzzTarget* chosenTarget = nullptr;

[[noreturn]] void listTargets(int exitCode)
{
    for (const FuzzTarget& target : fuzzTargets())
        std::puts(target.name);
    std::exit(exitCode);
}

void writeSeeds(const QString& corpus)
{
    for (int number = 0; const QByteArray& seed : chosenTarget->seeds())
        writeFile(corpus + "/seed-" + QString::number(++number), seed);
}

QString mutatedText(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype size = bytes.size();
    bytes.append(32, '\0');
    bytes.truncate(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return QString::fromUtf8(bytes);
}

/// Changes one value somewhere in the tree.
QJsonValue mutatedJson(const QJsonValue& value, std::minstd_rand& random)
{
    static const QJsonArray oddValues{QJsonValue(), true,   0,  -1,   0.5,          0x1p31,
                                      0x1p63,       -1e308, "", "..", QJsonArray(), QJsonObject()};
    const auto below = [&](qsizetype count) { return static_cast<qsizetype>(random() % count); };
    const auto rarely = [&] { return below(8) == 0; };

    if (QJsonObject object = value.toObject(); !object.isEmpty() && !rarely()) {
        const QString key = object.keys().at(below(object.size()));
        const QJsonValue member = rarely() ? object.take(key) : mutatedJson(object.value(key), random);
        object.insert(rarely() ? mutatedText(key) : key, member);
        return object;
    }
    if (QJsonArray array = value.toArray(); !array.isEmpty() && !rarely()) {
        const qsizetype index = below(array.size());
        if (rarely())
            array.append(array.at(index));
        array.replace(index, mutatedJson(array.at(index), random));
        return array;
    }
    if (value.isString() && !rarely())
        return mutatedText(value.toString());
    return oddValues.at(below(oddValues.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (*argc < 3)
        listTargets(*argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    // libFuzzer passes over options that start with two dashes.
    const QString option = (*argv)[1];
    chosenTarget =
        findFirst(fuzzTargets(), [&](const FuzzTarget& target) { return option.mid(2) == target.name; });
    if (!chosenTarget)
        listTargets(EXIT_FAILURE);

    static const Scratch scratch;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (const QString corpus = (*argv)[2]; Files::isDirectory(corpus))
        writeSeeds(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not a copy, whose terminator would hide a read of one byte too many.
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
    attempt([&] { chosenTarget->read(bytes); });
    return 0;
}

/// Qt's JSON parser gives the fuzzer no guidance and refuses most mutations of bytes, so a document is
/// usually changed as a tree.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    std::minstd_rand random(seed);
    const QJsonDocument document = QJsonDocument::fromJson(QByteArrayView(data, size).toByteArray());
    if (document.isObject() && random() % 4 != 0) {
        const QByteArray json =
            QJsonDocument(mutatedJson(document.object(), random).toObject()).toJson(QJsonDocument::Compact);
        if (std::cmp_less_equal(json.size(), capacity))
            return std::ranges::copy(json, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, capacity);
}

} // namespace wexla::test
