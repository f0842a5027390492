/*
 * Builds the General page from switches and pickers that write straight to the stored preferences,
 * except for the language, which goes through the shared selection object. That object reports
 * back through its changed signal, and showSelection then brings the picker, its enabled state and
 * the error alert in line with it. The same update runs each time the page is shown.
 */
#include "QuendrelApp/Shell/LanguageSettingsView.h"

#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "QuendrelApp/Appearance/BrandViews.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/Language/LanguageSelection.h"
#include "QuendrelApp/Shell/MenuBarPreferences.h"
#include "Support/Formatting.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QComboBox>
#include <QKeyEvent>

namespace wexla {

using namespace Layout;

namespace {

/// A change relaunches the application, so it takes a choice from the open list and not a stray key
/// or a turn of the wheel.
class LanguagePicker : public QComboBox {
public:
    LanguagePicker()
    {
        setObjectName("language");
        setAccessibleName(localized("Language"));
        // The raw value is stored as item data so that findData can locate a language later. The
        // order is that of allCases, which the handler of a choice relies on.
        for (const AppLanguage language : AppLanguage::allCases())
            addItem(language.displayName(), language.rawValue());
    }

protected:
    // An ignored event passes on to the parent widget, so turning the wheel over the picker leaves
    // the language alone.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Up and Down would otherwise change the choice at once, and letters would jump to a
        // matching entry. Here these three keys merely open the list, and other keys are passed
        // on.
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            showPopup();
        else
            event->ignore();
    }
};

QString titleOf(UpdateCheckInterval interval)
{
    switch (interval) {
    case UpdateCheckInterval::off:
        return localized("Off");
    case UpdateCheckInterval::daily:
        return localized("Daily");
    case UpdateCheckInterval::weekly:
        return localized("Weekly");
    case UpdateCheckInterval::monthly:
        return localized("Monthly");
    }
    Q_UNREACHABLE();
}

QComboBox* frequencyPicker()
{
    // Static, so that the handler below can use it without a capture after this function has
    // returned. Items are added in this order, which makes a picker index valid as an index into
    // the array.
    static constexpr auto intervals = allCases<UpdateCheckInterval>();

    auto* picker = new QComboBox;
    picker->setObjectName("checkFrequency");
    picker->setAccessibleName(localized("Check frequency"));
    for (const UpdateCheckInterval interval : intervals)
        picker->addItem(titleOf(interval), rawValue(interval));
    picker->setCurrentIndex(picker->findData(rawValue(UpdatePreferences::checkInterval())));
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // showing the stored value does not write it back.
    QObject::connect(picker, &QComboBox::activated,
                     [](int index) { UpdatePreferences::setCheckInterval(intervals[index]); });
    return picker;
}

ToggleSwitch* preferenceSwitch(const QString& title, const QString& name, bool isOn, void (*store)(bool))
{
    auto* toggle = new ToggleSwitch(title, name);
    // Set before the connection is made, so that building the page does not store the value it has
    // just read.
    toggle->setChecked(isOn);
    QObject::connect(toggle, &ToggleSwitch::toggled, store);
    return toggle;
}

QLayout* titled(QComboBox* picker)
{
    // The visible label reuses the accessible name, which must therefore be set before the picker
    // is passed in.
    return row({grow(new Label(picker->accessibleName())), picker});
}

QLayout* explained(const Item& control, const QString& caption)
{
    return column({control, new Label(caption, Styles::note)}, {.spacing = Metrics::tight});
}

QString lastCheckedCaption()
{
    // Written as the language that the process started in writes dates, not as the user's region does.
    static const QString language = AppLanguage::selected().rawValue();
    const auto date = UpdatePreferences::lastCheckedAt();
    return date ? localized("Last checked: %@", Formatting::mediumDateShortTime(*date, language))
                : localized("Not checked yet");
}

} // namespace

LanguageSettingsView::LanguageSettingsView(LanguageSelection& selection)
    : m_selection(selection), m_language(new LanguagePicker),
      m_lastChecked(new Label(lastCheckedCaption(), Styles::note, "lastChecked"))
{
    auto* keepRunning =
        preferenceSwitch(localized("Keep running in the menu bar"), "keepRunning",
                         MenuBarPreferences::keepRunning(), MenuBarPreferences::setKeepRunning);
    auto* online =
        preferenceSwitch(localized("Check for plugin updates online"), "checkOnline",
                         UpdatePreferences::checkOnlineEnabled(), UpdatePreferences::setCheckOnlineEnabled);
    auto* frequency = frequencyPicker();
    // The toggled signal reports changes only, so the initial state has to be set by hand.
    frequency->setEnabled(online->isChecked());
    connect(online, &ToggleSwitch::toggled, frequency, &QWidget::setEnabled);

    setLayout(column(
        {explained(
             titled(m_language),
             localized(
                 "Choose the language used by WEXLA Manager. The app reopens automatically after a change.")),
         explained(keepRunning,
                   localized("Keep WEXLA Manager available from the menu bar after its last window closes.")),
         explained(
             online,
             localized(
                 "When off, WEXLA Manager stays offline: vendor websites and the WEXLA Catalog are not checked. Local installer comparison still runs.")),
         explained(
             titled(frequency),
             localized(
                 "Automatically check for updates once per interval, whether WEXLA Manager is launching or already open. Ignored while online checks are off.")),
         m_lastChecked, divider(), new BusinessIdentityLine},
        {.spacing = Metrics::section, .margins = Metrics::sheetMargins}));

    // The index is that of allCases, the order in which the picker was filled.
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_selection.change(AppLanguage::allCases()[index]); });
    // Queued, so the update runs from the event loop and not inside the call that emitted the
    // signal.
    connect(&selection, &LanguageSelection::changed, this, &LanguageSettingsView::showSelection,
            Qt::QueuedConnection);
    m_language->setCurrentIndex(m_language->findData(selection.selectedLanguage().rawValue()));
}

void LanguageSettingsView::showEvent(QShowEvent*)
{
    // The page may be shown again long after it was built, and a check may have run since.
    m_lastChecked->setText(lastCheckedCaption());
    // An alert has to wait until its window is on the screen.
    QMetaObject::invokeMethod(this, &LanguageSettingsView::showSelection, Qt::QueuedConnection);
}

void LanguageSettingsView::showSelection()
{
    // The picker has already moved to the user's choice by now. Reading the selection again puts
    // it back if that choice did not take effect.
    m_language->setCurrentIndex(m_language->findData(m_selection.selectedLanguage().rawValue()));
    m_language->setEnabled(!m_selection.isRelaunching());

    // This runs on every show and every change, so an error can be met repeatedly. The pointer
    // becomes null once the alert is destroyed, and until then no second alert is stacked on the
    // first.
    if (m_selection.relaunchError() && !m_relaunchAlert) {
        m_relaunchAlert = showAlert(
            window(), {localized("Unable to reopen WEXLA Manager"), m_selection.relaunchErrorMessage()},
            [&selection = m_selection] { selection.clearRelaunchError(); });
    }
}

} // namespace wexla
