#pragma once

#include <QByteArray>

namespace wexla::test {

/// A certificate and its private key, both in PEM form.
struct Identity {
    QByteArray certificate;
    QByteArray privateKey;
};

/// An authority that nobody trusts yet, made on the spot so that no key is kept in the repository.
class CertificateAuthority {
public:
    CertificateAuthority();

    QByteArray certificate() const { return m_identity.certificate; }

    /// For a server, valid for a day; the name is "IP:127.0.0.1" or "DNS:example.test".
    Identity issue(const char* subjectAltName) const;

private:
    Identity m_identity;
};

} // namespace wexla::test
