/*
 * Drives a change of language from the picker: it remembers the old state, shows and stores the
 * new choice, and asks the relauncher for a new instance. Success quits this process, while a
 * failure at either step goes through `rollBack`, which ends the relaunch and signals the change.
 */
#include "QuendrelApp/Model/Language/LanguageSelection.h"

#include "PluginScanCore/Preferences/LanguageRelaunchPolicy.h"
#include "Support/Log.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QPointer>

#include <utility>

namespace wexla {

using Kind = AppRelaunchError::Kind;

LanguageSelection::LanguageSelection(AppRelauncher& relauncher, QString bundlePath,
                                     std::function<void()> quit)
    : m_relauncher(relauncher), m_bundlePath(std::move(bundlePath)), m_quit(std::move(quit))
{}

void LanguageSelection::change(AppLanguage language)
{
    if (!LanguageRelaunchPolicy::shouldBegin(m_selectedLanguage.rawValue(), language.rawValue(),
                                             m_isRelaunching))
        return;

    // Must be taken before `select` writes, or a rollback would restore the new choice.
    m_previousPreference = AppLanguage::preferenceSnapshot();
    m_previousLanguage = std::exchange(m_selectedLanguage, language);
    // Set before the signal, so a listener that calls `change` again is turned away.
    m_isRelaunching = true;
    Q_EMIT changed();

    if (!language.select()) {
        rollBack(AppRelaunchError(Kind::preferenceWriteFailed));
        return;
    }
    // The completion may run before this call returns, and the relauncher may still hold it after
    // this object is gone, hence the guarded pointer.
    m_relauncher.openNewInstance(language, m_bundlePath, [self = QPointer(this)](const auto& error) {
        if (self)
            self->finishRelaunch(error);
    });
}

QString LanguageSelection::relaunchErrorMessage() const
{
    if (m_relaunchError && m_relaunchError->kind() == Kind::preferenceRollbackFailed) {
        return localized(
            "WEXLA Manager is still running, but the previous language preference could not be restored. Quit and reopen it before trying again.");
    }
    return localized("WEXLA Manager is still running. Please try changing the language again.");
}

void LanguageSelection::clearRelaunchError()
{
    m_relaunchError.reset();
    Q_EMIT changed();
}

void LanguageSelection::finishRelaunch(const std::optional<AppRelaunchError>& error)
{
    if (!error) {
        // `m_isRelaunching` stays true, so no other change can begin while the application quits.
        m_quit();
        return;
    }
    logLine("WEXLA Manager language relaunch failed: " + errorDescription(*error));
    rollBack(*error);
}

void LanguageSelection::rollBack(const AppRelaunchError& cause)
{
    if (AppLanguage::rollbackPreference(m_previousPreference)) {
        m_selectedLanguage = m_previousLanguage;
        m_relaunchError = cause;
    } else {
        // The selection stays on the new language here, since the old preference could not be put
        // back. This error replaces the cause, and the user gets the message that asks for a
        // restart.
        m_relaunchError.emplace(Kind::preferenceRollbackFailed);
    }
    m_isRelaunching = false;
    Q_EMIT changed();
}

} // namespace wexla
