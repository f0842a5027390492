/*
 * Runs a test body against a keyring of its own by starting the test program again, through a
 * script, with a filter for the current test. The second process finds a marker in its
 * environment, connects to the bus that the script provides and runs the body; the first only
 * judges the exit code and the output. `KeyringRelay` starts a helper process and announces its
 * bus name in an environment variable until it is stopped.
 */
#include "Helpers/PrivateKeyring.h"

#include "Support/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace wexla::test {
namespace {

constexpr char relayName[] = "wexla.test.KeyringRelay";

void runThrough(const QString& script, const std::function<void()>& body)
{
    // Set only in the child; without this check each child would start another.
    if (qEnvironmentVariableIsSet("KEYRING_IS_FOR_THIS_TEST")) {
        connectToPrivateKeyring();
        body();
        return;
    }

    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=") + test->test_suite_name() + '.' + test->name();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(SCRIPTS "/" + script,
                  {"env", "KEYRING_IS_FOR_THIS_TEST=1", QCoreApplication::applicationFilePath(), filter});
    ASSERT_TRUE(process.waitForFinished(-1)) << process.errorString().toStdString();

    const QByteArray output = process.readAll();
    // The exit code alone is not enough, since a filter that matches no test can also end with 0.
    EXPECT_TRUE(process.exitCode() == 0 && output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

} // namespace

void connectToPrivateKeyring()
{
    const QByteArray address = qgetenv("PRIVATE_BUS_ADDRESS");
    if (address.isEmpty())
        throw Error("This program must be run through scripts/with-keyring.");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

void withPrivateKeyring(const std::function<void()>& body)
{
    runThrough("with-keyring", body);
}

void withPrivateDesktop(const std::function<void()>& body)
{
    runThrough("with-desktop", body);
}

KeyringRelay::KeyringRelay(const QByteArrayList& refusedItems)
{
    QStringList arguments{relayName};
    for (const QByteArray& item : refusedItems)
        arguments += QString::fromUtf8(item);
    m_process.start(SCRIPTS "/keyring-relay", arguments);
    // The line may come in more than one piece.
    const QDeadlineTimer deadline(60'000);
    while (!m_process.canReadLine() && m_process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    if (m_process.readLine() != "ready\n")
        throw Error("The keyring relay did not start: " + m_process.errorString());
    qputenv("SECRET_SERVICE_BUS_NAME", relayName);
}

KeyringRelay::~KeyringRelay()
{
    stop();
}

QByteArray KeyringRelay::stop()
{
    qunsetenv("SECRET_SERVICE_BUS_NAME");
    m_process.terminate();
    // Waiting before the read also collects what the relay prints while it shuts down.
    m_process.waitForFinished();
    return m_process.readAllStandardOutput();
}

} // namespace wexla::test
