/*
 * Loads Qt's translation and picks a Han font for the language on construction, and withdraws both
 * on destruction. English needs neither and returns early.
 */
#include "QuendrelApp/Shell/ToolkitLanguage.h"

#include "QuendrelApp/Appearance/Theme/Typography.h"
#include "Support/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <array>

namespace wexla {
namespace {

struct FallbackFont {
    AppLanguage language;
    const char* family;
};

constexpr auto fallbackFonts = std::to_array<FallbackFont>({
    {AppLanguage::traditionalChinese, "Noto Sans CJK TC"},
    {AppLanguage::simplifiedChinese, "Noto Sans CJK SC"},
    {AppLanguage::japanese, "Noto Sans CJK JP"},
    {AppLanguage::korean, "Noto Sans CJK KR"},
});

QString interfaceFamily()
{
    return textFont(TextRole::body).family();
}

} // namespace

ToolkitLanguage::ToolkitLanguage(AppLanguage language)
{
    if (language == AppLanguage::english)
        return;

    // For "ja" the locale's name is "ja_JP"; load() tries qtbase_ja_JP and then shorter names such
    // as qtbase_ja.
    const QString table = "qtbase_" + QLocale(language.rawValue()).name();
    if (m_translator.load(table, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_translator);
    else
        logLine("Qt's own texts stay in English: " + table + " is not installed.");

    for (const FallbackFont& fallback : fallbackFonts) {
        if (fallback.language == language)
            QFont::insertSubstitution(interfaceFamily(), fallback.family);
    }
}

ToolkitLanguage::~ToolkitLanguage()
{
    // The translator uninstalls itself when it is destroyed, but substitutions are global to QFont
    // and have to be taken back here.
    QFont::removeSubstitutions(interfaceFamily());
}

} // namespace wexla
