#pragma once

#include <QByteArray>
#include <QMap>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace wexla {

struct HttpsRequest {
    QUrl url;
    QMap<QString, QString> headers;
    /// For the whole load with its redirects, however steadily the bytes arrive.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    qint64 maximumBodyBytes = 0;
    /// Asked about each redirect to an HTTPS address, on the loading thread. Without it none is followed.
    std::function<bool(const QUrl& target)> allowRedirect;
};

/// Loads documents over HTTPS, and keeps nothing from one load to the next.
class HttpsClient {
public:
    virtual ~HttpsClient() = default;

    /// Blocks, so call it on a worker thread; several may at once. Gives nothing for any scheme but
    /// "https", an untrusted certificate, a status outside 2xx, a body over the limit, a refused
    /// redirect, a transport error, the time-out, and at once when a stop is requested.
    virtual std::optional<QByteArray> data(const HttpsRequest& request, std::stop_token stop) const = 0;
};

} // namespace wexla
