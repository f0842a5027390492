#pragma once

#include "Platform/Alerts.h"
#include "Platform/Clipboard.h"
#include "Platform/FilePanels.h"
#include "Platform/OwnerAuthentication.h"
#include "Platform/Workspace.h"
#include "Support/Collections.h"

#include <QHash>

#include <utility>
#include <vector>

namespace wexla::test {

// The desktop's services: each records what it was asked and gives the answer that the test has set.

struct FakeFilePanels : FilePanels {
    /// The path that the next panel yields, once. Without one it is cancelled.
    std::optional<QString> answer;
    std::vector<OpenPanel> openPanels;
    std::vector<SavePanel> savePanels;

    std::optional<QString> open(const OpenPanel& panel) override
    {
        openPanels.push_back(panel);
        return std::exchange(answer, std::nullopt);
    }

    std::optional<QString> save(const SavePanel& panel) override
    {
        savePanels.push_back(panel);
        return std::exchange(answer, std::nullopt);
    }
};

struct FakeAlerts : Alerts {
    /// The buttons to choose, in turn; after them, each alert's last.
    QList<int> answers;
    std::vector<ModalAlert> shown;

    int run(const ModalAlert& alert) override
    {
        shown.push_back(alert);
        return answers.isEmpty() ? int(alert.buttons.size()) - 1 : answers.takeFirst();
    }
};

struct FakeClipboard : Clipboard {
    bool works = true;
    std::optional<QString> text;

    bool setText(const QString& newText) override
    {
        if (works)
            text = newText;
        return works;
    }
};

struct FakeWorkspace : Workspace {
    bool opens = true;
    /// Paths by bundle identifier, and icons by path.
    QHash<QString, QString> applications;
    QHash<QString, QByteArray> icons;

    QList<QUrl> openedURLs;
    QStringList openedApplications;
    QStringList revealed;

    bool open(const QUrl& url) override
    {
        openedURLs << url;
        return opens;
    }

    bool openApplication(const QString& path) override
    {
        openedApplications << path;
        return opens;
    }

    void reveal(const QString& path) override { revealed << path; }

    std::optional<QString> applicationPath(const QString& bundleIdentifier) const override
    {
        return lookUp(applications, bundleIdentifier);
    }

    std::optional<QByteArray> applicationIcon(const QString& path) const override
    {
        return lookUp(icons, path);
    }
};

class FakeOwnerAuthentication : public OwnerAuthentication {
public:
    enum class Answer { grant, refuse, unavailable, waitForReply };

    Answer answer = Answer::grant;
    QStringList reasons;

    /// Ends the prompt that `waitForReply` left open.
    void reply(bool success) { std::exchange(m_pending, {})(success); }

private:
    bool canEvaluate() const override { return answer != Answer::unavailable; }

    void evaluate(const QString& reason, Completion completion) override
    {
        reasons << reason;
        m_pending = std::move(completion);
        if (answer != Answer::waitForReply)
            reply(answer == Answer::grant);
    }

    Completion m_pending;
};

} // namespace wexla::test
