#pragma once

#include <QObject>

namespace wexla {

/// A framework that downloads and installs new versions of the application. Linux has none.
class SelfUpdateController : public QObject {
    Q_OBJECT

public:
    virtual bool canCheckForUpdates() const = 0;
    virtual void checkForUpdates() = 0;

Q_SIGNALS:
    void canCheckForUpdatesChanged();
};

} // namespace wexla
