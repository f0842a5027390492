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

/// Runs all the bytes through the cipher. Decrypting, this is also where the tag is checked.
QByteArray transform(const Cipher& cipher, QByteArrayView bytes)
{
    QByteArray result(bytes.size(), Qt::Uninitialized);
    int written = 0;
    if (!bytes.isEmpty())
        check(EVP_CipherUpdate(cipher.get(), output(result), &written, input(bytes), length(bytes)));
    if (EVP_CipherFinal_ex(cipher.get(), output(result) + written, &written) != 1)
        throw CryptoError("The encrypted data could not be authenticated.");
    return result;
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

QByteArray seal(QByteArrayView plain, QByteArrayView key)
{
    const QByteArray nonce = randomBytes(nonceSize);
    const Cipher cipher = startCipher(Direction::encrypt, key, nonce);
    const QByteArray ciphertext = transform(cipher, plain);

    QByteArray tag(tagSize, Qt::Uninitialized);
    check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
    return nonce + ciphertext + tag;
}

QByteArray open(QByteArrayView box, QByteArrayView key)
{
    if (box.size() < nonceSize + tagSize)
        throw CryptoError("The encrypted data is cut short.");

    const Cipher cipher = startCipher(Direction::decrypt, key, box.first(nonceSize));
    QByteArray tag = box.last(tagSize).toByteArray();
    check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
    return transform(cipher, box.sliced(nonceSize).chopped(tagSize));
}

} // namespace wexla::Crypto
