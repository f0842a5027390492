/*
 * Compares the string tables with the source code itself. Regular expressions collect the keys
 * from calls with literal arguments; each supported language must then hold exactly those keys,
 * with texts that are not empty and take the same arguments as the English ones.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/Preferences/SupportedLanguage.h"
#include "Support/Files.h"
#include "WexlaLocalizationKit/ResourceBundle.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

namespace wexla::test {
namespace {

/// The text of adjacent C++ string literals.
QString joined(const QString& literals)
{
    // An escaped character is matched as a pair, so \" does not end the literal.
    static const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");

    QString text;
    for (const QRegularExpressionMatch& match : literal.globalMatch(literals))
        text += match.captured(1);
    // Only these two escapes are undone. A key with another one would keep its backslash and match
    // no table entry that holds the real character.
    return text.replace("\\n", "\n").replace("\\\"", "\"");
}

QSet<QString> keysInTheCode()
{
    // Takes one or more literals in a row, as long keys are split over lines. A call whose
    // argument starts with anything but a literal is not seen, so its key would be reported as
    // unused unless it also appears in a literal call.
    static const QRegularExpression call(
        R"re(\b(?:localized|localizationKey)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");

    QSet<QString> keys;
    for (QDirIterator files(SOURCES_FOLDER, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString code = QString::fromUtf8(Files::read(files.next()));
        for (const QRegularExpressionMatch& match : call.globalMatch(code))
            keys.insert(joined(match.captured(1)));
    }
    return keys;
}

/// "1@", "2lld": which argument each placeholder takes and as what, whatever their order in the text.
QStringList placeholders(const QString& text)
{
    // "%%" comes first so that an escaped percent sign is consumed whole; otherwise "%%d" would
    // yield a placeholder. Group 1 is the explicit position, group 2 the precision and type.
    static const QRegularExpression placeholder(R"(%%|%(?:(\d+)\$)?([\d.]*l{0,2}[@diufgxX]))");

    QStringList found;
    int next = 1;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        // An escaped percent sign has no second group and takes no argument. Placeholders without
        // a position count up from 1, so "%@ %lld" and "%2$lld %1$@" both give "1@" and "2lld".
        if (match.hasCaptured(2))
            found << (match.hasCaptured(1) ? match.captured(1) : QString::number(next++)) + match.captured(2);
    }
    // Translations may change the order, so only the set of arguments is compared.
    found.sort();
    return found;
}

StringTable tableOf(const QString& language)
{
    return ResourceBundle::main().localization(language).value().stringTable();
}

TEST(StringTables, HoldExactlyTheKeysOfTheCodeWithTheirPlaceholders)
{
    const QSet<QString> used = keysInTheCode();
    const StringTable english = tableOf("en");
    // If the scan found nothing, no table could lack a key and the first comparison below would
    // prove nothing.
    ASSERT_FALSE(used.isEmpty());

    for (const SupportedLanguage language : allCases<SupportedLanguage>()) {
        SCOPED_TRACE(rawValue(language).toStdString());
        const StringTable table = tableOf(rawValue(language));
        const QSet<QString> held(table.keyBegin(), table.keyEnd());

        // Both directions are compared as lists, so a failure prints the keys concerned.
        EXPECT_EQ((used - held).values(), QStringList()) << "The table lacks these keys.";
        EXPECT_EQ((held - used).values(), QStringList()) << "The code no longer uses these keys.";
        for (const auto& [key, text] : table.asKeyValueRange()) {
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            EXPECT_EQ(placeholders(text), placeholders(english.value(key))) << key.toStdString();
        }
    }
}

} // namespace
} // namespace wexla::test
