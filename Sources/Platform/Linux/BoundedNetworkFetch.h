#pragma once

#include "Platform/HttpsClient.h"

namespace wexla {

/// The HTTPS client on Qt Network.
class BoundedNetworkFetch : public HttpsClient {
public:
    /// Trusts the system's certificate authorities.
    BoundedNetworkFetch() = default;
    /// Trusts these authorities, in PEM form, and no others.
    explicit BoundedNetworkFetch(QByteArray authorities) : m_authorities(std::move(authorities)) {}

    std::optional<QByteArray> data(const HttpsRequest& request, std::stop_token stop) const override;

private:
    std::optional<QByteArray> m_authorities;
};

} // namespace wexla
