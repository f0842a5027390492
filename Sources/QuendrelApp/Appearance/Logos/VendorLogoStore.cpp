/*
 * Answers from memory or the disk at once, and leaves the vendor's site and the updater's icon to
 * a thread pool. A request passes from `logo` to `fetchInBackground`; the worker saves what it
 * finds, then queues `didFetch` back to the store's own thread. The image table and the sets of
 * misses have no lock, so `logo` must be called on that thread too. Misses are remembered by kind,
 * which keeps repeated painting from repeating a search.
 */
#include "QuendrelApp/Appearance/Logos/VendorLogoStore.h"

#include "Platform/Locations.h"
#include "Platform/UserDefaults.h"
#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "PluginScanCore/Updates/ManagerNetworkIdentity.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "PluginScanCore/Updates/VendorLinks.h"
#include "QuendrelApp/Appearance/Logos/VendorLogoPolicy.h"
#include "QuendrelApp/Model/VendorUpdater.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QBuffer>
#include <QWidget>

namespace wexla {

namespace {

// Missing bytes, a refused picture and one less than 16 pixels wide all come out as nothing, so
// callers have a single kind of failure to handle.
std::optional<QImage> acceptableImage(const std::optional<QByteArray>& bytes)
{
    constexpr int narrowest = 16;
    const auto image = bytes ? VendorLogoDecoder::thumbnail(*bytes) : std::nullopt;
    return image && image->width() >= narrowest ? image : std::nullopt;
}

// Encodes into memory first, so a picture that cannot be encoded leaves the disk as it was.
void writePng(const QString& path, const QImage& image)
{
    QBuffer buffer;
    if (!image.save(&buffer, "PNG"))
        return;
    Files::createDirectories(Paths::parent(path));
    Files::writeAtomically(path, buffer.data());
}

} // namespace

VendorLogoStore::VendorLogoStore(const HttpsClient& https, const Workspace& workspace)
    : m_https(https), m_workspace(workspace), m_cacheDirectory(Locations::inSupportFolder("VendorLogos"))
{
    // The signal repaints the widgets, and painting calls `logo` again. That is how a vendor whose
    // site was not asked gets its search once checks are turned on.
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == UpdatePreferences::onlineCheckKey)
            Q_EMIT changed();
    });
}

VendorLogoStore::~VendorLogoStore()
{
    // Downloads are asked to stop and waiting jobs dropped before the wait, which keeps it short.
    // The wait itself is needed because workers use this object's members. Results still queued
    // for `didFetch` are discarded along with the receiver.
    m_stop.request_stop();
    m_workers.clear();
    m_workers.waitForDone();
}

std::optional<QImage> VendorLogoStore::logo(const std::optional<QString>& vendor)
{
    if (Text::trimmed(vendor.value_or(QString())).isEmpty())
        return std::nullopt;

    const QString canonical = VendorCatalog::canonicalName(vendor);
    const QString key = Text::compact(canonical);
    if (const auto image = lookUp(m_images, key))
        return image;
    if (const auto image = loadCached(key))
        return image;
    fetchInBackground(key, canonical);
    return std::nullopt;
}

void VendorLogoStore::repaintOnChange(QWidget* widget)
{
    // Cells call this at every paint. Without the unique connection each paint would add another,
    // and one signal would call `update` many times.
    connect(this, &VendorLogoStore::changed, widget, qOverload<>(&QWidget::update), Qt::UniqueConnection);
}

QString VendorLogoStore::cachePath(const QString& key) const
{
    return Paths::join(m_cacheDirectory, key + ".png");
}

std::optional<QImage> VendorLogoStore::loadCached(const QString& key)
{
    // Spares the disk a read at every paint. A logo that is fetched later is still found, as
    // `logo` looks in memory first.
    if (m_misses.contains(key))
        return std::nullopt;
    const auto image = acceptableImage(attempt([&] { return Files::read(cachePath(key), Files::mebibyte); }));
    if (image)
        m_images.insert(key, *image);
    else
        m_misses.insert(key);
    return image;
}

void VendorLogoStore::fetchInBackground(const QString& key, const QString& vendor)
{
    // The set to consult depends on whether the site would be asked now. A vendor that failed
    // while checks were off is in `m_localMisses` alone, so turning them on lets it through once
    // more.
    const bool asksSite = VendorLinks::curatedHost(vendor) && UpdatePreferences::checkOnlineEnabled();
    if (m_inFlight.contains(key) || (asksSite ? m_failed : m_localMisses).contains(key))
        return;

    m_inFlight.insert(key);
    m_workers.start([this, key, vendor] {
        const Outcome outcome = fetch(vendor);
        if (outcome.image)
            attempt([&] { writePng(cachePath(key), *outcome.image); });
        QMetaObject::invokeMethod(
            this, [this, key, vendor, outcome] { didFetch(key, vendor, outcome); }, Qt::QueuedConnection);
    });
}

void VendorLogoStore::didFetch(const QString& key, const QString& vendor, const Outcome& outcome)
{
    // Must come before the retry below, which would otherwise be turned away as already under way.
    m_inFlight.remove(key);
    if (outcome.image) {
        m_images.insert(key, *outcome.image);
        Q_EMIT changed();
        return;
    }

    // Entered after any failure, because the retry relies on it to end: with checks still off, it
    // would otherwise search over and over.
    m_localMisses.insert(key);
    // The user may have turned online checks on while this ran; if not, this finds the miss and stops.
    if (outcome.remoteIncomplete)
        fetchInBackground(key, vendor);
    else
        m_failed.insert(key);
}

VendorLogoStore::Outcome VendorLogoStore::fetch(const QString& vendor) const
{
    if (const auto host = VendorLinks::curatedHost(vendor)) {
        for (const char* path : {"/apple-touch-icon.png", "/favicon.ico"}) {
            // Read again before each path, as the setting can change during a download. The flag
            // counts only if the local icon is missing too, since `didFetch` looks at the image
            // first.
            if (!UpdatePreferences::checkOnlineEnabled())
                return {localIcon(vendor), true};
            if (const auto image = loadImage(QUrl("https://" + *host + path), *host))
                return {image};
        }
    }
    // Reached when the vendor has no known host or neither path gave a usable picture. The flag
    // stays false, so a miss here is final for the process.
    return {localIcon(vendor)};
}

std::optional<QImage> VendorLogoStore::loadImage(const QUrl& url, const QString& expectedHost) const
{
    // One rule serves the first address and, as `allowRedirect`, the redirects. It reads the
    // setting at each call, so checks turned off meanwhile count at once.
    const auto allows = [expectedHost](const QUrl& target) {
        return UpdatePreferences::checkOnlineEnabled() && VendorLogoPolicy::allows(target, expectedHost);
    };
    if (!allows(url))
        return std::nullopt;

    const HttpsRequest request{
        .url = url,
        .headers = {{"User-Agent", ManagerNetworkIdentity::userAgent()},
                    {"Accept", "image/png,image/x-icon,image/*;q=0.8,*/*;q=0.5"}},
        .timeout = std::chrono::seconds(10),
        .maximumBodyBytes = Files::mebibyte,
        .allowRedirect = allows,
    };
    return acceptableImage(m_https.data(request, m_stop.get_token()));
}

std::optional<QImage> VendorLogoStore::localIcon(const QString& vendor) const
{
    const auto application = VendorUpdater::updaterApp(m_workspace, vendor);
    return application ? acceptableImage(m_workspace.applicationIcon(*application)) : std::nullopt;
}

} // namespace wexla
