#pragma once

#include "EndToEnd/AccessibilityTree.h"

#include <QMap>
#include <QProcess>

#include <functional>
#include <optional>

namespace wexla::test {

/// Somebody at the private desktop with a keyboard and a screen reader. Whatever is awaited in vain
/// throws, with all that is on the screen.
class User {
public:
    using Variables = QMap<QString, QString>;

    User();
    ~User();

    /// Starts the executable, and waits until one of its windows takes keys.
    void start(const Variables& variables = {});
    /// Gives the process no chance to save anything.
    void kill();
    /// By the menu's shortcut. The process has to end well, which a sanitizer's finding prevents.
    void quit();
    bool hasExited() const { return m_process.state() == QProcess::NotRunning; }

    /// Keys by their X names, such as "ctrl+z".
    void press(const QString& key) const;
    void type(const QString& text) const;
    /// Types, and presses Return.
    void enter(const QString& text) const;
    /// Presses Tab, or the key given, until the element of that name has the focus.
    void moveTo(const QString& name, const QString& key = "Tab") const;
    /// Moves to a button and presses it.
    void choose(const QString& name) const;

    /// Whether any element's name or content contains the text.
    bool sees(const QString& text) const;
    /// The names of the elements in that role, outermost first.
    QStringList namesOf(const QString& role) const;
    void waitToSee(const QString& text) const;
    void waitUntilGone(const QString& text) const;
    /// No element has the focus while no window takes keys, as just after one has opened or closed.
    Element waitForFocus(const std::function<bool(const Element&)>& isAwaited = {}) const;
    void waitForFocusOn(const QString& name) const;
    void waitUntil(const QString& what, const std::function<bool()>& condition) const;

private:
    std::optional<Element> focused() const;
    [[noreturn]] void giveUp(const QString& reason) const;

    AccessibilityTree m_screen;
    QProcess m_process;
};

} // namespace wexla::test
