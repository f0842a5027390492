#include "Support/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <utility>

namespace wexla::Crypto {
namespace {

constexpr qsizetype nonceSize = 12;
constexpr qsizetype tagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { decrypt = 0, encrypt = 1 };

const unsigned char* input(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int length(QByteArrayView bytes)
{
    if (!std::in_range<int>(bytes.size()))
        throw CryptoError("The data is too large to encrypt or decrypt.");
    return static_cast<int>(bytes.size());
}

void check(int status)
{
    if (status != 1)
        throw CryptoError("A cryptographic operation failed.");
}

Cipher startCipher(Direction direction, QByteArrayView key, QByteArrayView nonce)
{
    // OpenSSL reads 32 bytes from the pointer, however many there are.
    if (key.size() != keySize)
        throw CryptoError("The encryption key has the wrong length.");

    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    check(cipher != nullptr);
    check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, input(key), input(nonce),
                            static_cast<int>(direction)));
    return cipher;
}

/// Runs `size` bytes through the cipher, from `in` to `out`, which may be the same place. Decrypting, this
/// is also where the tag is checked.
void transform(const Cipher& cipher, const unsigned char* in, unsigned char* out, qsizetype size)
{
    int written = 0;
    if (size > 0)
        check(EVP_CipherUpdate(cipher.get(), out, &written, in, length(QByteArrayView(in, size))));
    if (EVP_CipherFinal_ex(cipher.get(), out + written, &written) != 1)
        throw CryptoError("The encrypted data could not be authenticated.");
}

} // namespace

QString sha256Hex(QByteArrayView bytes)
{
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    check(EVP_Digest(bytes.data(), bytes.size(), output(digest), nullptr, EVP_sha256(), nullptr));
    return QString::fromLatin1(digest.toHex());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    check(RAND_bytes(output(bytes), length(bytes)));
    return bytes;
}

QByteArray deriveKey(QByteArrayView passphrase, QByteArrayView salt, int iterations)
{
    QByteArray key(keySize, Qt::Uninitialized);
    check(PKCS5_PBKDF2_HMAC(passphrase.data(), length(passphrase), input(salt), length(salt), iterations,
                            EVP_sha256(), keySize, output(key)));
    return key;
}

// The box is made in one piece, and opened where it lies, so that a large one is never held twice.

QByteArray seal(QByteArrayView plain, QByteArrayView key)
{
    QByteArray box(nonceSize + plain.size() + tagSize, Qt::Uninitialized);
    unsigned char* const nonce = output(box);
    unsigned char* const text = nonce + nonceSize;
    check(RAND_bytes(nonce, nonceSize));
    const Cipher cipher = startCipher(Direction::encrypt, key, QByteArrayView(nonce, nonceSize));
    transform(cipher, input(plain), text, plain.size());
    check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagSize, text + plain.size()));
    return box;
}

QByteArray open(QByteArray box, QByteArrayView key)
{
    if (box.size() < nonceSize + tagSize)
        throw CryptoError("The encrypted data is cut short.");

    unsigned char* const nonce = output(box);
    unsigned char* const text = nonce + nonceSize;
    const qsizetype textSize = box.size() - nonceSize - tagSize;
    const Cipher cipher = startCipher(Direction::decrypt, key, QByteArrayView(nonce, nonceSize));
    check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagSize, text + textSize));
    transform(cipher, text, text, textSize);
    box.truncate(nonceSize + textSize);
    box.remove(0, nonceSize);
    return box;
}

} // namespace wexla::Crypto
