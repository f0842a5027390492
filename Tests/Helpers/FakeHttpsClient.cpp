/*
 * Answers loads from two tables, one of bodies and one of redirects. A load is noted, waits while
 * the client is held, then yields a body, nothing, or a further load for the redirect's target.
 * One mutex guards the tables, the notes and the held flag.
 */
#include "Helpers/FakeHttpsClient.h"

#include "Support/Collections.h"

namespace wexla::test {

void FakeHttpsClient::serve(const QString& url, const QByteArray& body)
{
    const std::scoped_lock lock(m_mutex);
    m_bodies.insert(QUrl(url), body);
}

void FakeHttpsClient::redirect(const QString& url, const QString& target)
{
    const std::scoped_lock lock(m_mutex);
    m_redirects.insert(QUrl(url), QUrl(target));
}

void FakeHttpsClient::hold()
{
    const std::scoped_lock lock(m_mutex);
    m_isHeld = true;
}

void FakeHttpsClient::release()
{
    const std::scoped_lock lock(m_mutex);
    m_isHeld = false;
    m_released.notify_all();
}

std::vector<HttpsRequest> FakeHttpsClient::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

QStringList FakeHttpsClient::requestedURLs() const
{
    // Takes no lock itself: `requests` does, and the mutex is not recursive.
    return mapped<QStringList>(requests(),
                               [](const HttpsRequest& request) { return request.url.toString(); });
}

std::optional<QByteArray> FakeHttpsClient::data(const HttpsRequest& request, std::stop_token stop) const
{
    if (request.url.scheme() != u"https" || stop.stop_requested())
        return std::nullopt;

    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    // The load is already noted here, so a test can see it while it is held. The wait gives false
    // only if a stop comes while still held.
    if (!m_released.wait(lock, stop, [this] { return !m_isHeld; }))
        return std::nullopt;
    const auto target = lookUp(m_redirects, request.url);
    const auto body = lookUp(m_bodies, request.url);
    // The recursion below locks again, so the mutex must be free by then.
    lock.unlock();

    // A redirect wins over a body at the same address. With a limit of 4, a body of 4 bytes is
    // returned and one of 5 gives nothing.
    if (!target)
        return body && body->size() <= request.maximumBodyBytes ? body : std::nullopt;
    if (!request.allowRedirect || !request.allowRedirect(*target))
        return std::nullopt;
    HttpsRequest redirected = request;
    redirected.url = *target;
    return data(redirected, stop);
}

} // namespace wexla::test
