#pragma once

#include "Helpers/FakeDesktop.h"
#include "Helpers/FakeInstances.h"
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/Driving.h"
#include "Platform/MenuBarExtra.h"
#include "QuendrelApp/Library/ContentView.h"
#include "QuendrelApp/Shell/QuendrelApp.h"

#include <QApplication>
#include <QMenuBar>

namespace wexla::test {

struct FakeMenuBarExtra : MenuBarExtra {
    bool available = true;
    QIcon icon;
    QMenu* menu = nullptr;

    bool isAvailable() const override { return available; }
    void setLabel(const QIcon& newIcon, const QString&) override { icon = newIcon; }
    void setMenu(QMenu* newMenu) override { menu = newMenu; }
};

/// The whole application on a fake desktop.
class ShellTest : public testing::Test {
protected:
    ShellTest() { UserDefaults::standard().set(TutorialState::doneKey, true); }

    /// In place of an instance that is running.
    void launch()
    {
        application.reset();
        application.emplace(SystemServices{library.services(), panels, alerts, clipboard, workspace,
                                           authentication, tray, launcher, notifications},
                            [this] { ++quitCount; });
        application->launch();
        activate("main");
        settle();
    }

    ScanModel& model() { return application->model(); }

    void settle()
    {
        flushEvents();
        ASSERT_TRUE(waitUntil([this] { return model().isIdle(); }));
    }

    static QWidget* window(const QString& name)
    {
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate->objectName() == name && candidate->isVisible())
                return candidate;
        }
        return nullptr;
    }

    static QWidget& activate(const QString& name)
    {
        QWidget* const found = window(name);
        if (!found)
            throw Error("No window is named " + name);
        showWindow(*found, found->size());
        return *found;
    }

    static void close(const QString& name)
    {
        pressKey(activate(name), Qt::Key_W, Qt::ControlModifier);
        drainEvents();
        flushEvents();
    }

    static ContentView& content() { return *window("main")->findChild<ContentView*>(); }

    static QMenu& menu(const QString& name)
    {
        for (const QAction* title : window("main")->findChild<QMenuBar*>()->actions()) {
            if (title->menu()->objectName() == name)
                return *title->menu();
        }
        throw Error("No menu is named " + name);
    }

    ModelHarness library;
    FakeFilePanels panels;
    FakeAlerts alerts;
    FakeClipboard clipboard;
    FakeWorkspace workspace;
    FakeOwnerAuthentication authentication;
    FakeMenuBarExtra tray;
    FakeInstanceLauncher launcher;
    FakeInstanceNotifications notifications;
    int quitCount = 0;
    std::optional<QuendrelApp> application;
};

} // namespace wexla::test
