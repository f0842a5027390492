/*
 * Declares a screen whose state is an optional loaded profile plus the live scan model; the
 * visible page and the texts are derived from these two by rebuildProfileComparison.
 */
#pragma once

#include "PluginScanCore/Exports/SystemProfile.h"
#include "QuendrelApp/Appearance/ScreenServices.h"

#include <QWidget>

class QPropertyAnimation;
class QStackedLayout;

namespace wexla {

class Button;
class CellView;
class EmptyState;
class Label;
class RowList;
class ScanModel;

/// "PluginProfile-Studio-Mac-20260105.json"
QString proposedFileName(const SystemProfile& profile);

/// Compares what is installed here with the profile that another machine exported.
class ProfileCompareView : public QWidget {
    Q_OBJECT

public:
    ProfileCompareView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

private:
    QWidget* toolbar();
    QWidget* comparison();

    void openProfile();
    void handleDrop(const QString& path);
    void loadProfile(const QString& path, const std::optional<QString>& myHostName);
    // Must run after each change of m_loadedProfile; loadProfile does this on success and on
    // failure.
    void rebuildProfileComparison();
    void showComparison(const SystemProfile& theirs);

    void exportThisMac();
    void confirmSaved();

    ScanModel& m_model;
    ScreenServices m_services;
    // Empty until a load succeeds, and again after a load fails.
    std::optional<SystemProfile> m_loadedProfile;
    // Set with each successful load, for the header of the comparison.
    QString m_myHostName;

    Button* m_export = nullptr;
    Label* m_saved = nullptr;
    // Works on m_saved: forward to show it, backward to hide it.
    QPropertyAnimation* m_savedFade = nullptr;
    Label* m_loadError = nullptr;
    QStackedLayout* m_pages = nullptr;
    EmptyState* m_inSync = nullptr;
    CellView* m_header = nullptr;
    RowList* m_list = nullptr;
};

} // namespace wexla
