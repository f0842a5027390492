#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// What the inspector says about a plug-in's update, with the ways to get it or to put it off.
class UpdateBlock : public QWidget {
    Q_OBJECT

public:
    UpdateBlock(ScanModel& model, Workspace& workspace);

    /// Shows the plug-in's state as it is now.
    void setPlugin(const Plugin& plugin);

private:
    QWidget* makeMarkedPart();
    QWidget* makeSnoozedPart();
    QWidget* makeChoices();
    void markAsUpToDate();
    void showOffer(const UpdateInfo& update);

    ScanModel& m_model;
    Workspace& m_workspace;
    Plugin m_plugin;

    CellView* m_offer = new CellView({}, "updateOffer");
    Label* m_snoozeNote;
    QWidget* m_marked;
    QWidget* m_snoozed;
    QWidget* m_choices;
    Button* m_vendorUpdater;
};

} // namespace wexla
