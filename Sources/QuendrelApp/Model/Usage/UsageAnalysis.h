#pragma once

#include "QuendrelApp/Model/BackgroundWork.h"
#include "QuendrelApp/Model/Usage/UsageStore.h"

#include <QObject>

namespace wexla {

/// Analyses one folder of sessions at a time. It belongs to the model, so it carries on when the user
/// leaves the screen, and is found still running on their return. Quitting abandons it.
class UsageAnalysis : public QObject {
    Q_OBJECT

public:
    explicit UsageAnalysis(BackgroundWork& background) : m_background(background) {}

    /// Returns at once, and does nothing while an analysis runs.
    void start(const QString& folder);

    bool isScanningSessions() const { return m_scanProgress.has_value(); }
    /// Nothing unless an analysis runs.
    const std::optional<QString>& scanProgress() const { return m_scanProgress; }

Q_SIGNALS:
    void progressed();
    /// With the merged statistics, also if they could not be saved.
    void finished(const wexla::UsageStore& statistics);

private:
    void setProgress(const std::optional<QString>& text);
    void finish(const SessionUsageScanner::Summary& summary);

    BackgroundWork& m_background;
    std::optional<QString> m_scanProgress;
};

} // namespace wexla
