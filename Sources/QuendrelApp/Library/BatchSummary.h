#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

class DetailView;

/// The inspector's face for several plug-ins: how many they are, and what can be done to all at once.
class BatchSummary : public QWidget {
    Q_OBJECT

public:
    /// Its requests go out as the inspector's signals.
    BatchSummary(ScanModel& model, DetailView& inspector);

    void setPlugins(std::vector<Plugin> plugins);

private:
    bool areAllStarred() const;
    void confirmMoveToUnused();
    void showState();

    ScanModel& m_model;
    DetailView& m_inspector;
    std::vector<Plugin> m_plugins;

    Label* m_count;
    Button* m_moveToUnused;
    Button* m_uninstall;
    Button* m_star;
};

} // namespace wexla
