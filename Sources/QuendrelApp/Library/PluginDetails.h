#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

class DetailView;
class LicenseSection;
class UpdateBlock;

/// The inspector's face for one plug-in: all that is known of the bundle and its product, and the actions
/// on them. Its widgets stay from one plug-in to the next, and with them the focus and the scroll position.
class PluginDetails : public QWidget {
    Q_OBJECT

public:
    /// Its requests go out as the inspector's signals.
    PluginDetails(ScanModel& model, const ScreenServices& services, DetailView& inspector);

    void setPlugin(const Plugin& plugin);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLayout* makeHeader();
    QLayout* makeFields();
    QLayout* makeActions();

    void showPlugin();
    void showActions();
    void showHeader();
    void showFields();
    void showProtection();
    void showLicenseSection();
    void discardLicenseSection();

    bool isPinned() const { return m_model.pinned().contains(m_productKey); }
    bool isStarred() const { return m_model.starred().contains(m_productKey); }
    void confirmMoveToUnused();

    ScanModel& m_model;
    const ScreenServices m_services;
    DetailView& m_inspector;
    Plugin m_plugin;
    QString m_productKey;

    CellView* m_logo = nullptr;
    Label* m_name = nullptr;
    Label* m_vendor = nullptr;
    Button* m_pin = nullptr;
    Button* m_star = nullptr;

    CellView* m_formats = nullptr;
    Label* m_version = nullptr;
    Label* m_size = nullptr;
    UpdateBlock* m_updates = nullptr;
    CellView* m_architecture = nullptr;
    QWidget* m_demoField = nullptr;
    QWidget* m_longAgoField = nullptr;
    Label* m_protection = nullptr;
    QBoxLayout* m_licenseSlot = nullptr;
    LicenseSection* m_licenseSection = nullptr;
    CellView* m_roles = nullptr;
    QWidget* m_rolesField = nullptr;
    SelectableLabel* m_bundleID = nullptr;
    SelectableLabel* m_path = nullptr;
    Button* m_reveal = nullptr;

    Button* m_moveToUnused = nullptr;
    Button* m_uninstall = nullptr;
    Button* m_hideVendor = nullptr;
};

} // namespace wexla
