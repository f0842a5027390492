#pragma once

#include "Support/Error.h"

#include <QByteArray>
#include <QByteArrayView>

namespace wexla {

class CryptoError : public Error {
public:
    using Error::Error;
};

namespace Crypto {

inline constexpr qsizetype keySize = 32;

/// 64 lower-case hexadecimal digits.
QString sha256Hex(QByteArrayView bytes);

QByteArray randomBytes(qsizetype count);

/// A key of `keySize` bytes from PBKDF2 with HMAC-SHA256.
QByteArray deriveKey(QByteArrayView passphrase, QByteArrayView salt, int iterations);

/// AES-256-GCM in the combined form: a fresh 12-byte nonce, the ciphertext, a 16-byte tag.
QByteArray seal(QByteArrayView plain, QByteArrayView key);

/// Throws for a key of another size than `keySize`, and for a box that was not sealed with this key.
/// A box that is passed in with `std::move` is opened in its own memory.
QByteArray open(QByteArray box, QByteArrayView key);

} // namespace Crypto
} // namespace wexla
