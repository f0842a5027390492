#pragma once

#include <QWidget>

#include <functional>

namespace wexla {

/// Lets the user drop a file on the host, which gets an accent outline while one is held over it.
class DropZone : public QWidget {
    Q_OBJECT

public:
    /// The action gets the first file's path, after the drag has ended. Links that name no file are
    /// turned away, unless there is an `onNoFile` to tell the user why they are of no use.
    DropZone(QWidget* host, std::function<void(const QString& path)> action,
             std::function<void()> onNoFile = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool accept(QDropEvent& event) const;
    void deliver(const QList<QUrl>& urls) const;

    std::function<void(const QString&)> m_action;
    std::function<void()> m_onNoFile;
};

} // namespace wexla
