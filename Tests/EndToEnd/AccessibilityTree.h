#pragma once

#include <QDBusConnection>
#include <QStringList>

#include <vector>

namespace wexla::test {

/// A window, control or text as a screen reader is told of it.
struct Element {
    /// Tells elements of the same name apart.
    QString id;
    QString role;
    QString name;
    /// Of a text that can be selected or edited.
    QString content;
    /// Keys go to it.
    bool isFocused = false;
};

/// Reads what the applications on the private desktop show, over its accessibility bus.
class AccessibilityTree {
public:
    AccessibilityTree();

    /// Those that are not hidden, outermost first.
    std::vector<Element> elements() const;

private:
    const QDBusConnection m_bus;
};

} // namespace wexla::test
