#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"
#include "QuendrelApp/Appearance/ScreenServices.h"

#include <QWidget>

class QBoxLayout;

namespace wexla {

class Button;
class LicenseEditor;
class ScanModel;
struct LicenseEntry;

/// The inspector's box with a product's licence note and its iLok rows. The serial stays masked until
/// the owner has authenticated.
class LicenseSection : public QWidget {
    Q_OBJECT

public:
    /// It serves one product: for another, the inspector makes a new one.
    LicenseSection(Plugin plugin, ScanModel& model, const ScreenServices& services,
                   QWidget* parent = nullptr);

    /// Another format of the same product; the editor and a revealed serial stay.
    void setPlugin(const Plugin& plugin);

private:
    void refresh();
    QWidget* makeSummary(const LicenseEntry& note);
    QLayout* makeSerialRow(const QString& serial);

    void authenticate(const Action& onSuccess);
    void authenticateToShowSerial();
    void beginEdit();
    void openEditor();
    void commit();
    void closeEditor();

    ScanModel& m_model;
    ScreenServices m_services;
    Plugin m_plugin;
    bool m_isSerialVisible = false;

    Button* m_edit;
    QBoxLayout* m_summary;
    QBoxLayout* m_editorSlot;
    LicenseEditor* m_editor = nullptr;
    QBoxLayout* m_ownedLicenses;
};

} // namespace wexla
