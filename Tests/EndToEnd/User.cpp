/*
 * Plays a person at the keyboard: key strokes go out through xdotool, and what the application
 * shows comes back by reading the accessibility tree. A key stroke brings no answer, so methods
 * that need its effect poll fresh readings through waitUntil, and giveUp throws with a listing of
 * the screen once the time is up. Keys reach whatever has the focus, so start or another wait for
 * the focus has to come first.
 */
#include "EndToEnd/User.h"

#include "EndToEnd/Executable.h"
#include "Helpers/Testing.h"
#include "Support/Collections.h"

namespace wexla::test {
namespace {

constexpr std::chrono::seconds patience{90};

void xdotool(const QStringList& arguments)
{
    if (QProcess::execute("xdotool", arguments) != 0)
        throw Error("xdotool failed: " + arguments.join(u' '));
}

} // namespace

User::User()
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
}

User::~User()
{
    // A test that throws midway leaves the application running, so it is ended here before
    // m_process goes.
    kill();
}

void User::start(const Variables& variables)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("AT_SPI_BUS_ADDRESS");
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // These come last, so that a caller's value replaces an inherited one of the same name, as
    // with ASAN_OPTIONS.
    for (const auto& [name, value] : variables.asKeyValueRange())
        environment.insert(name, value);

    m_process.setProcessEnvironment(environment);
    m_process.start(executablePath(), {});
    waitForFocus();
}

void User::kill()
{
    m_process.kill();
    m_process.waitForFinished(-1);
}

void User::quit()
{
    waitForFocus();
    press("ctrl+q");
    // After a handover to another process this holds at once, and the checks below then concern
    // the process that start launched.
    waitUntil("the application to quit", [this] { return hasExited(); });
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
}

void User::press(const QString& key) const
{
    xdotool({"key", key});
}

void User::type(const QString& text) const
{
    xdotool({"type", "--", text});
}

void User::enter(const QString& text) const
{
    type(text);
    press("Return");
}

// Compares ids rather than names to notice a move, since neighbours may share a name. If the
// element has the focus already, no key is pressed; otherwise the focus is still checked after the
// 40th press before giving up.
void User::moveTo(const QString& name, const QString& key) const
{
    constexpr int mostPresses = 40;
    Element focus = waitForFocus();
    for (int presses = 0; focus.name != name; ++presses) {
        if (presses == mostPresses)
            giveUp(key + " does not lead to " + name);
        press(key);
        focus = waitForFocus([&](const Element& now) { return now.id != focus.id; });
    }
}

void User::choose(const QString& name) const
{
    moveTo(name);
    press("space");
}

bool User::sees(const QString& text) const
{
    return std::ranges::any_of(m_screen.elements(), [&](const Element& element) {
        return element.name.contains(text) || element.content.contains(text);
    });
}

QStringList User::namesOf(const QString& role) const
{
    QStringList names;
    for (const Element& element : m_screen.elements()) {
        if (element.role == role)
            names.append(element.name);
    }
    return names;
}

void User::waitToSee(const QString& text) const
{
    waitUntil(text, [&] { return sees(text); });
}

void User::waitUntilGone(const QString& text) const
{
    waitUntil("the end of " + text, [&] { return !sees(text); });
}

Element User::waitForFocus(const std::function<bool(const Element&)>& isAwaited) const
{
    std::optional<Element> focus;
    waitUntil("the focus to arrive", [&] {
        focus = focused();
        return focus && (!isAwaited || isAwaited(*focus));
    });
    return *focus;
}

// The whole name has to match, unlike in sees: "Big Verb.vst3" does not pass for "Big Verb" here.
void User::waitForFocusOn(const QString& name) const
{
    waitUntil("the focus on " + name, [&] { return focused().value_or(Element()).name == name; });
}

void User::waitUntil(const QString& what, const std::function<bool()>& condition) const
{
    if (!test::waitUntil(condition, patience))
        giveUp("Waited in vain for " + what);
}

std::optional<Element> User::focused() const
{
    // A reading takes a while, so one that a move falls into can hold both places.
    const std::vector<Element> found = filtered(m_screen.elements(), &Element::isFocused);
    return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
}

void User::giveUp(const QString& reason) const
{
    QStringList lines{reason + (hasExited() ? ". The process has ended." : ". On the screen:")};
    for (const Element& element : m_screen.elements()) {
        if (const QString text = (element.name + ' ' + element.content).trimmed();
            element.isFocused || !text.isEmpty())
            lines << (element.isFocused ? "> " : "  ") + element.role + ": " + text;
    }
    throw Error(lines.join(u'\n'));
}

} // namespace wexla::test
