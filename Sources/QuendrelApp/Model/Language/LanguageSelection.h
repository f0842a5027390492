#pragma once

#include "QuendrelApp/Model/Language/AppRelauncher.h"

#include <QObject>

#include <functional>
#include <optional>

namespace wexla {

/// The state behind the language picker. A change is stored, a new instance takes over and this one
/// quits; if any of that fails, the choice is taken back. It must outlive the Settings window, which
/// may be closed in the middle of a change.
class LanguageSelection : public QObject {
    Q_OBJECT

public:
    LanguageSelection(AppRelauncher& relauncher, QString bundlePath, std::function<void()> quit);

    AppLanguage selectedLanguage() const { return m_selectedLanguage; }
    bool isRelaunching() const { return m_isRelaunching; }

    /// Does nothing for the selected language or during a relaunch.
    void change(AppLanguage language);

    /// Why the last change failed, until it is cleared.
    const std::optional<AppRelaunchError>& relaunchError() const { return m_relaunchError; }
    /// What to tell the user about it.
    QString relaunchErrorMessage() const;
    void clearRelaunchError();

Q_SIGNALS:
    void changed();

private:
    void finishRelaunch(const std::optional<AppRelaunchError>& error);
    void rollBack(const AppRelaunchError& cause);

    AppRelauncher& m_relauncher;
    const QString m_bundlePath;
    const std::function<void()> m_quit;

    AppLanguage m_selectedLanguage = AppLanguage::selected();
    bool m_isRelaunching = false;
    std::optional<AppRelaunchError> m_relaunchError;

    AppLanguage m_previousLanguage = m_selectedLanguage;
    LanguagePreferenceSnapshot m_previousPreference;
};

} // namespace wexla
