#pragma once

#include "QuendrelApp/Model/Filter.h"

#include <QWidget>

namespace wexla {

class ScanModel;
struct ScreenServices;

/// All that the main window shows below its menus: the sidebar, the toolbar, the screen that the filter
/// names, the inspector, the tour and the model's alerts. Once shown it hands the model its undo history,
/// scans if there is no inventory yet and offers the tour.
class ContentView : public QWidget {
    Q_OBJECT

public:
    ContentView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

    const Filter& filter() const { return m_filter; }
    void setFilter(const Filter& filter);

    /// Of what the filter shows; plain text. The toolbar has it too.
    QString title() const;

Q_SIGNALS:
    void filterChanged(const wexla::Filter& filter);
    void titleChanged(const QString& title);

private:
    Filter m_filter;
};

} // namespace wexla
