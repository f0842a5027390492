/*
 * Makes throwaway X.509 certificates with OpenSSL for tests that need a server identity. The
 * constructor makes a self-signed authority, and `issue` signs further certificates with it; both
 * go through `makeIdentity`, which passes identities around as PEM text and parses the issuer
 * again for each signature.
 */
#include "Helpers/CertificateAuthority.h"

#include "Support/Error.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace wexla::test {
namespace {

// The release function is part of the type, so the pointer carries no extra state. The constant
// converts to the function when the deleter is called.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

using Buffer = Owned<BIO, BIO_free>;
using Certificate = Owned<X509, X509_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

constexpr long day = 24 * 60 * 60;

// OpenSSL reads straight from these bytes without copying them, so they must outlive the buffer.
Buffer bufferOver(const QByteArray& bytes)
{
    return Buffer(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
}

template <class Write>
QByteArray written(Write write)
{
    const Buffer buffer(BIO_new(BIO_s_mem()));
    write(buffer.get());
    char* bytes = nullptr;
    // The pointer leads into the buffer's own memory, so the bytes are copied out before the
    // buffer is released on return.
    const long size = BIO_get_mem_data(buffer.get(), &bytes);
    return QByteArray(bytes, size);
}

Certificate unsignedCertificate(const char* commonName, EVP_PKEY* key)
{
    Certificate certificate(X509_new());
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starting a day back keeps a clock that runs a little behind from finding the certificate not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), day);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return certificate;
}

/// Signed by the issuer, or by itself without one.
Identity makeIdentity(const char* commonName, int extensionID, const char* extensionValue,
                      const Identity* issuer)
{
    const Key key(EVP_EC_gen("P-256"));
    const Certificate certificate = unsignedCertificate(commonName, key.get());
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, extensionID, extensionValue));
    // OpenSSL adds a copy, so `extension` still owns and frees its own.
    X509_add_ext(certificate.get(), extension.get(), -1);

    Certificate issuerCertificate;
    Key issuerKey;
    if (issuer) {
        issuerCertificate.reset(PEM_read_bio_X509(bufferOver(issuer->certificate).get(), {}, {}, {}));
        issuerKey.reset(PEM_read_bio_PrivateKey(bufferOver(issuer->privateKey).get(), {}, {}, {}));
    }
    // Without an issuer the certificate names itself, which together with its own key makes it
    // self-signed.
    X509_set_issuer_name(certificate.get(),
                         X509_get_subject_name((issuer ? issuerCertificate : certificate).get()));
    // The signature covers the fields set above, so signing has to come last. The result is the
    // signature's length, or 0 on failure.
    if (X509_sign(certificate.get(), (issuer ? issuerKey : key).get(), EVP_sha256()) == 0)
        throw Error("Couldn't sign a certificate.");

    return {written([&](BIO* out) { PEM_write_bio_X509(out, certificate.get()); }), written([&](BIO* out) {
                PEM_write_bio_PrivateKey_traditional(out, key.get(), {}, {}, 0, {}, {});
            })};
}

} // namespace

// Verifiers accept a certificate as an issuer only if its basic constraints say that it is an
// authority.
CertificateAuthority::CertificateAuthority()
    : m_identity(makeIdentity("Test authority", NID_basic_constraints, "critical,CA:TRUE", nullptr))
{}

Identity CertificateAuthority::issue(const char* subjectAltName) const
{
    return makeIdentity("Test server", NID_subject_alt_name, subjectAltName, &m_identity);
}

} // namespace wexla::test
