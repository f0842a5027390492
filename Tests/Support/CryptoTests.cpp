/*
 * Holds the hash, the key derivation and the sealed box to fixed vectors, then seals texts with a
 * random key and opens them again. A box is the nonce, the ciphertext and the tag in one array,
 * and whatever does not fit it exactly ends in a CryptoError.
 */
#include "Helpers/Testing.h"
#include "Support/Crypto.h"

namespace wexla::test {
namespace {

TEST(Crypto, AgreesWithPublishedVectors)
{
    EXPECT_EQ(Crypto::sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // RFC 7914, section 11.
    EXPECT_EQ(Crypto::deriveKey("passwd", "salt", 1).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    // GCM test case 14: an all-zero key, nonce and block.
    const auto sealed =
        QByteArray::fromHex("cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
    // 12 bytes of nonce, 16 of ciphertext and 16 of tag make a box of 44 bytes for a text of 16.
    EXPECT_EQ(Crypto::open(QByteArray(QByteArray(12, 0) + sealed), QByteArray(32, 0)), QByteArray(16, 0));
}

TEST(Crypto, ABoxOpensOnlyWholeAndWithItsKey)
{
    const QByteArray key = Crypto::randomBytes(Crypto::keySize);
    for (const QByteArray& plain : {QByteArray(), QByteArray("serial")}) {
        const QByteArray box = Crypto::seal(plain, key);
        EXPECT_EQ(Crypto::open(box, key), plain);
        // The same text under the same key has to give another box, since GCM breaks down when a
        // nonce repeats under one key.
        EXPECT_NE(Crypto::seal(plain, key), box);

        EXPECT_THROW(Crypto::open(box.chopped(1), key), CryptoError);
        EXPECT_THROW(Crypto::open(box, Crypto::randomBytes(Crypto::keySize)), CryptoError);
        EXPECT_THROW(Crypto::open(box, key.chopped(1)), CryptoError);
        // The cipher itself would read the first 32 bytes and open the box.
        EXPECT_THROW(Crypto::open(box, key + 'x'), CryptoError);
        EXPECT_THROW(Crypto::seal(plain, key + 'x'), CryptoError);
    }
}

} // namespace
} // namespace wexla::test
