#pragma once

#include "Platform/HttpsClient.h"

#include <QHash>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace wexla::test {

/// A web in memory, on which every address fails until it is served. Usable from any thread.
class FakeHttpsClient : public HttpsClient {
public:
    void serve(const QString& url, const QByteArray& body);
    void redirect(const QString& url, const QString& target);

    /// Until `release`, loads wait as on a slow network. A stop request ends the wait; no time-out does.
    void hold();
    void release();

    /// Every load that has started, with one more entry for each redirect that was followed.
    std::vector<HttpsRequest> requests() const;
    QStringList requestedURLs() const;

    std::optional<QByteArray> data(const HttpsRequest& request, std::stop_token stop) const override;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable_any m_released;
    mutable std::vector<HttpsRequest> m_requests;
    QHash<QUrl, QByteArray> m_bodies;
    QHash<QUrl, QUrl> m_redirects;
    bool m_isHeld = false;
};

} // namespace wexla::test
