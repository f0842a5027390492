#pragma once

#include "Platform/HttpsClient.h"
#include "Platform/Workspace.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>

namespace wexla {

/// Finds vendors' logos: in memory, on the disk, on the vendor's own site while online checks are on,
/// or as the icon of its updater application. Each is looked for once in a process.
class VendorLogoStore : public QObject {
    Q_OBJECT

public:
    VendorLogoStore(const HttpsClient& https, const Workspace& workspace);
    ~VendorLogoStore() override;

    /// The logo if it is at hand; otherwise nothing, and a search begins in the background.
    std::optional<QImage> logo(const std::optional<QString>& vendor);

    bool isFetching() const { return !m_inFlight.isEmpty(); }

    /// Repaints the widget whenever `logo` may have a new answer, for as long as both live.
    void repaintOnChange(QWidget* widget);

Q_SIGNALS:
    void changed();

private:
    struct Outcome {
        std::optional<QImage> image;
        /// Online checks were off, so the vendor's site is still to be asked.
        bool remoteIncomplete = false;
    };

    QString cachePath(const QString& key) const;
    std::optional<QImage> loadCached(const QString& key);
    void fetchInBackground(const QString& key, const QString& vendor);
    void didFetch(const QString& key, const QString& vendor, const Outcome& outcome);

    // On a worker thread.
    Outcome fetch(const QString& vendor) const;
    std::optional<QImage> loadImage(const QUrl& url, const QString& expectedHost) const;
    std::optional<QImage> localIcon(const QString& vendor) const;

    const HttpsClient& m_https;
    const Workspace& m_workspace;
    const QString m_cacheDirectory;
    QHash<QString, QImage> m_images;
    QSet<QString> m_inFlight;
    QSet<QString> m_failed;
    QSet<QString> m_misses;
    QSet<QString> m_localMisses;
    std::stop_source m_stop;
    QThreadPool m_workers;
};

} // namespace wexla
