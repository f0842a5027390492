/*
 * Lists the visible elements of running applications as the AT-SPI accessibility bus reports them
 * over D-Bus. The constructor asks the session bus for the address of that bus and connects to it;
 * `elements` then walks down from the registry's root, one level at a time. The calls for a whole
 * level are sent before the first answer is awaited. A node that is not visible is left out
 * together with everything below it.
 */
#include "EndToEnd/AccessibilityTree.h"

#include "Support/Collections.h"
#include "Support/Error.h"

#include <QDBusArgument>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace wexla::test {
namespace {

constexpr auto accessible = "org.a11y.atspi.Accessible";
// `GetState` answers with 32-bit words, and both of these bits lie in the first, the only one that
// `is` reads.
constexpr uint focusedState = 1U << 12;
constexpr uint visibleState = 1U << 30;

/// Qt calls these focused too: the current item of any view, and a container that passes the focus on.
const QStringList keylessRoles{"cell", "list item", "page tab", "filler"};

/// An object of some application. It can go at any moment, and then answers with nothing.
struct Node {
    QDBusConnection bus;
    QString service;
    QString path;

    QDBusPendingCall ask(const QString& interface, const QString& method,
                         const QVariantList& arguments = {}) const
    {
        auto message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return bus.asyncCall(message);
    }
};

// Waits for the reply. A failed call gives a default value, so an object that has gone has no
// states, an empty name and an empty role.
template <class T>
T answer(const QDBusPendingCall& call)
{
    return QDBusReply<T>(call).value();
}

// The call is taken by value because waiting is not const; the copy refers to the same call, so
// nothing is sent again.
std::vector<Node> nodesIn(const QDBusConnection& bus, QDBusPendingCall call)
{
    call.waitForFinished();
    if (call.isError())
        return {};

    std::vector<Node> nodes;
    const auto list = call.reply().arguments().value(0).value<QDBusArgument>();
    // Each entry is a structure of a service and a path. The loop's step closes the structure that
    // the body opened, before `atEnd` is asked again.
    for (list.beginArray(); !list.atEnd(); list.endStructure()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        nodes.push_back({bus, service, path.path()});
    }
    list.endArray();
    return nodes;
}

/// The questions about one node. Those of a whole level are under way together, as a busy machine takes
/// long over each round trip.
struct Enquiry {
    // Has to stay the first member: the initialisers below use it to send their calls as soon as
    // an enquiry is made.
    Node node;
    QDBusPendingCall states = node.ask(accessible, "GetState");
    QDBusPendingCall role = node.ask(accessible, "GetRoleName");
    QDBusPendingCall name = node.ask("org.freedesktop.DBus.Properties", "Get", {accessible, "Name"});
    QDBusPendingCall children = node.ask(accessible, "GetChildren");

    // An empty answer counts as 0, so a vanished node is not visible and is skipped.
    bool is(uint state) const { return answer<QList<uint>>(states).value(0) & state; }

    // The service is part of the id because a path is unique only within one application. The
    // content of a "text" element costs one more round trip, made here; the range from 0 to -1
    // means the whole text.
    Element element() const
    {
        const auto roleName = answer<QString>(role);
        return {
            .id = node.service + node.path,
            .role = roleName,
            .name = answer<QVariant>(name).toString(),
            .content = roleName == "text"
                           ? answer<QString>(node.ask("org.a11y.atspi.Text", "GetText", {0, -1}))
                           : QString(),
            .isFocused = is(focusedState) && !keylessRoles.contains(roleName),
        };
    }
};

QString startBus()
{
    const Node launcher{QDBusConnection::sessionBus(), "org.a11y.Bus", "/org/a11y/bus"};
    const QDBusReply<QString> address = launcher.ask("org.a11y.Bus", "GetAddress");
    // Without an address there is nothing to connect to, so the failure surfaces here with the
    // bus's own message.
    if (!address.isValid())
        throw Error("No accessibility bus: " + address.error().message());
    return address;
}

} // namespace

AccessibilityTree::AccessibilityTree() : m_bus(QDBusConnection::connectToBus(startBus(), "accessibility")) {}

std::vector<Element> AccessibilityTree::elements() const
{
    const Node desktop{m_bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
    std::vector<Node> level = nodesIn(m_bus, desktop.ask(accessible, "GetChildren"));

    std::vector<Element> found;
    while (!level.empty()) {
        // Emptying `level` first lets the loop below fill it with the next level. The mapping
        // makes every enquiry, and so sends every call, before any answer is read.
        const auto enquiries = mapped<std::vector<Enquiry>>(std::exchange(level, {}),
                                                            [](const Node& node) { return Enquiry{node}; });
        for (const Enquiry& enquiry : enquiries) {
            if (!enquiry.is(visibleState))
                continue;
            found.push_back(enquiry.element());
            // The children were asked for along with the rest, so this only waits for them.
            // Parents therefore come before their children in the result.
            std::ranges::move(nodesIn(m_bus, enquiry.children), std::back_inserter(level));
        }
    }
    return found;
}

} // namespace wexla::test
