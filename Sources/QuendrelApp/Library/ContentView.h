#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/Requests.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

class DetailView;
class LibraryControls;
class LibraryView;
class ReviewSheet;
class Sidebar;
class SlidingPane;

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
    QString title() const { return m_title; }

Q_SIGNALS:
    void filterChanged(const wexla::Filter& filter);
    void titleChanged(const QString& title);

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // ContentView.cpp
    QWidget* makeSplitView();
    QWidget* makeDetailColumn();
    void connectParts();
    void appear();
    void showTitles();
    void setSidebarShown(bool shown);
    void setInspectorShown(bool shown);

    // ContentViewActions.cpp
    void connectInspector();
    void connectExports();
    void showSelectionInInspector();
    void requestUninstallToTrash(const std::vector<Plugin>& plugins);
    void requestListBatch(ListBatchAction action);
    void review(ReviewSheet* sheet);

    // ContentViewScreens.cpp
    void showScreen();
    QWidget* makeScreen();

    ScanModel& m_model;
    ScreenServices m_services;
    UndoManager m_undoManager;
    Filter m_filter;
    QString m_title;

    Sidebar* m_sidebar;
    Button* m_sidebarToggle;
    LibraryControls* m_controls;
    /// What a screen adds to the toolbar.
    QBoxLayout* m_screenControls = Layout::row({});
    Button* m_inspectorToggle;
    ScreenHeader* m_header;
    LibraryView* m_library;
    /// Holds the screen of a filter that is not a list, for only as long as the user stays on it.
    QWidget* m_screenHost;
    DetailView* m_inspector;
    SlidingPane* m_inspectorPane = nullptr;
};

} // namespace wexla
