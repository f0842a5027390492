/*
 * Keeps one string table for the whole process and answers lookups from it. `setProcessLanguage`
 * replaces the language and the table together under a mutex, which `textFor` and
 * `processLanguage` also take.
 */
#include "WexlaLocalizationKit/Localized.h"

#include "Support/Collation.h"
#include "WexlaLocalizationKit/ResourceBundle.h"

#include <mutex>

namespace wexla {
namespace {

StringTable tableOf(const QString& language)
{
    const ResourceBundle application = ResourceBundle::main();
    // Without a folder for the language, the table comes from the application's root bundle.
    return application.localization(language).value_or(application).stringTable();
}

struct ProcessTable {
    std::mutex mutex;
    // `language` must stay declared before `texts`, whose initialiser reads it.
    QString language = "en";
    StringTable texts = tableOf(language);
};

ProcessTable& processTable()
{
    static ProcessTable table;
    return table;
}

QString textFor(const QString& key)
{
    const std::scoped_lock lock(processTable().mutex);
    return processTable().texts.value(key, key);
}

} // namespace

QString localized(const QString& key, const FormatArguments& arguments)
{
    // The lock is released before formatting starts.
    return arguments.empty() ? textFor(key) : formatString(textFor(key), arguments, displayLocale());
}

void setProcessLanguage(const QString& language)
{
    const std::scoped_lock lock(processTable().mutex);
    processTable().language = ResourceBundle::main().localization(language) ? language : "en";
    processTable().texts = tableOf(processTable().language);
}

QString processLanguage()
{
    const std::scoped_lock lock(processTable().mutex);
    return processTable().language;
}

} // namespace wexla
