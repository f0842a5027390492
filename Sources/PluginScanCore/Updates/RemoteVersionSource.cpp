/*
 * Turns vendors' web pages into update candidates. `candidates` keeps the pages of vendors with an
 * installed product, takes their versions from the cache, and matches them against the installed
 * products. Unless the source is cache-only, `refreshedCache` first downloads the pages that are
 * due, each on its own thread, and merges the results into the saved cache. A page that fails
 * leaves its older entry in place, so stale versions still count.
 */
#include "PluginScanCore/Updates/RemoteVersionSource.h"

#include "PluginScanCore/Updates/ManagerNetworkIdentity.h"
#include "PluginScanCore/Updates/SourceCache.h"
#include "PluginScanCore/Updates/VendorLinks.h"
#include "PluginScanCore/Updates/VersionMentions.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Log.h"

#include <future>
#include <map>

namespace wexla {
namespace {

constexpr qint64 maximumPageBytes = 5 * Files::mebibyte;

// Nothing is returned both when the request fails and when the page names no version; the caller
// treats the two alike and keeps the cached entry.
std::optional<CachedPage> download(const RemoteVersionSource& source, const QUrl& url, std::stop_token stop)
{
    const HttpsRequest request{
        .url = url,
        .headers = {{"User-Agent", ManagerNetworkIdentity::userAgent()}, {"Accept", "text/html"}},
        .timeout = source.fetchTimeout,
        .maximumBodyBytes = maximumPageBytes,
        .allowRedirect = [&](const QUrl& target) { return VendorLinks::isOnSite(target, url.host()); },
    };
    const auto html = source.fetch.get().data(request, stop);
    if (!html)
        return std::nullopt;

    const CachedPage page{source.now(), VersionMentions::inPage(*html)};
    // A maintenance notice or a robot check must not replace what the real page said.
    if (page.versions.isEmpty()) {
        logLine(source.name + ": no version found on " + url.host());
        return std::nullopt;
    }
    return page;
}

/// All at once, so that one time-out covers them all. Leaves out the pages that fail.
QMap<QString, CachedPage> downloadAll(const RemoteVersionSource& source, const std::vector<VendorPage>& pages,
                                      std::stop_token stop)
{
    std::map<QString, std::future<std::optional<CachedPage>>> loads;
    // The threads hold a reference to `source`. That works because a future from `std::async`
    // waits for its thread when destroyed, so none outlives this function. Addresses should
    // differ: assigning over an entry would wait for the earlier load.
    for (const VendorPage& page : pages)
        loads[page.url] = std::async(std::launch::async, download, std::cref(source), QUrl(page.url), stop);

    QMap<QString, CachedPage> downloaded;
    for (auto& [url, load] : loads) {
        if (const auto page = load.get())
            downloaded.insert(url, *page);
    }
    return downloaded;
}

RemoteVersionCache refreshedCache(const RemoteVersionSource& source, const std::vector<VendorPage>& pages,
                                  std::stop_token stop)
{
    RemoteVersionCache cache = source.readCache();
    const auto isDue = [&](const VendorPage& page) {
        const auto cached = lookUp(cache.pages, page.url);
        return !cached || !SourceCache::isFresh(cached->fetchedAt, source.now());
    };
    const auto downloaded = downloadAll(source, filtered(pages, isDue), stop);
    // With nothing new there is nothing to save, and the entries already read, however old, answer
    // for their pages.
    if (downloaded.isEmpty())
        return cache;

    // Another pass may have saved its pages in the meantime.
    cache.pages.insert(source.readCache().pages);
    // This goes in last because an insert replaces entries with the same address: the pages just
    // downloaded win over those read again from the file.
    cache.pages.insert(downloaded);
    source.saveCache(cache);
    return cache;
}

} // namespace

std::vector<VendorPage> knownVendorPages()
{
    return {
        {"FabFilter", "https://www.fabfilter.com/download"},
        {"Soundtoys", "https://www.soundtoys.com/release-log/"},
        {"Universal Audio", "https://www.uaudio.com/downloads/ua-connect"},
        {"iZotope", "https://www.izotope.com/en/products/downloads.html"},
        {"Waves", "https://www.waves.com/downloads/release-notes"},
    };
}

std::vector<UpdateCandidate> RemoteVersionSource::candidates(const std::vector<Plugin>& plugins,
                                                             std::stop_token stop) const
{
    const ProductIndex installed(plugins);
    const auto wanted =
        filtered(pages, [&](const VendorPage& page) { return installed.hasVendor(page.vendor); });
    // In cache-only mode the age of a page is ignored, and nothing is downloaded or saved.
    const RemoteVersionCache cache = cacheOnly ? readCache() : refreshedCache(*this, wanted, stop);

    std::vector<UpdateCandidate> found;
    for (const VendorPage& page : wanted) {
        // A page that was never read yields an empty version map here rather than an error.
        const VersionMentions::Versions versions = cache.pages.value(page.url).versions;
        std::ranges::move(
            VersionMentions::candidates(versions, installed, page.vendor, QUrl(page.url).host()),
            std::back_inserter(found));
    }
    return found;
}

} // namespace wexla
