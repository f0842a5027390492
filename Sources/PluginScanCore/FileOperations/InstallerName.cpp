#include "PluginScanCore/FileOperations/InstallerName.h"

#include "Support/Collections.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QRegularExpression>

namespace wexla {
namespace {

/// A shorter name, such as "EQ" or "Gate", occurs in too many files that have nothing to do with it.
constexpr qsizetype shortestMatchedName = 5;

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
}

} // namespace

bool InstallerName::isInstaller(const QString& fileName)
{
    static const QStringList extensions = {"dmg", "pkg", "zip", "mpkg"};
    return extensions.contains(Text::lowercased(Paths::extension(fileName)));
}

std::optional<QString> InstallerName::version(const QString& fileName)
{
    // Numbers that tell what the installer runs on.
    static const auto platform =
        pattern(R"(x86[_-]64|(?:x|arm|win)64|(?:32|64)[_ -]?bit|(?:mac ?os|os ?x)[_ -]?10\.\d+\+?(?![.\d]))");
    // The surest form first. A number on its own is more often part of the product's name.
    static const std::array forms = {
        pattern(R"((?<![a-z])v(\d+(?:\.\d+)+))"),
        pattern(R"((\d+(?:\.\d+)+))"),
        pattern(R"((\d+(?:_\d+)+))"),
        pattern(R"((?<![a-z])v(\d+))"),
    };

    const QString name = Paths::stem(fileName).replace(platform, " ");
    for (const QRegularExpression& form : forms) {
        if (const auto match = form.match(name); match.hasMatch())
            return match.captured(1).replace(u'_', u'.');
    }
    return std::nullopt;
}

InstallerMatcher::InstallerMatcher(const std::vector<Plugin>& installed)
{
    for (const Plugin& plugin : installed) {
        if (QString compactName = Text::compact(plugin.name);
            Text::characterCount(compactName) >= shortestMatchedName)
            m_longestFirst.push_back({plugin.name, std::move(compactName)});
    }
    sortByKey(m_longestFirst,
              [](const Candidate& candidate) { return -Text::characterCount(candidate.compactName); });
}

std::optional<QString> InstallerMatcher::pluginName(const QString& fileName) const
{
    const QString compactFileName = Text::compact(fileName);
    const auto* found = findFirst(m_longestFirst, [&](const Candidate& candidate) {
        return compactFileName.contains(candidate.compactName);
    });
    return found ? std::optional(found->name) : std::nullopt;
}

} // namespace wexla
