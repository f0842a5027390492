#pragma once

#include <QWidget>

#include <functional>

namespace wexla {

/// Lets the user drop a file on the host, which gets an accent outline while one is held over it.
class DropZone : public QWidget {
    Q_OBJECT

public:
    /// The action gets the first file's path, after the drag has ended.
    DropZone(QWidget* host, std::function<void(const QString& path)> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(const QString&)> m_action;
};

} // namespace wexla
