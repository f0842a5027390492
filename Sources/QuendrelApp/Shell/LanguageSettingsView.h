#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;

namespace wexla {

class Label;
class LanguageSelection;
class Sheet;

/// The General page of Settings: the language, staying in the menu bar, and online update checks.
class LanguageSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit LanguageSettingsView(LanguageSelection& selection);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSelection();

    LanguageSelection& m_selection;
    QComboBox* m_language;
    Label* m_lastChecked;
    QPointer<Sheet> m_relaunchAlert;
};

} // namespace wexla
