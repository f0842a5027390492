#pragma once

#include <QWidget>

class QMenu;

namespace wexla {

class ContentView;
class ScanModel;
struct ScreenServices;

/// The menus above the library. It opens where and as large as it last was.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(ScanModel& model, const ScreenServices& services, const QList<QMenu*>& menus);
    ~MainWindow() override;

    ContentView& content() const { return *m_content; }
    /// Where and how large the next main window opens, in this instance or another.
    void saveFrame();

private:
    void showTitle(QString title);
    void restoreFrame();

    ContentView* m_content;
};

} // namespace wexla
