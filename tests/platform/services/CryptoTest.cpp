/*
 * Checks AES-CFB encryption, MD5, Base64 and random bytes against fixed vectors, round trips and
 * malformed input. Keys, IVs, digests and ciphertext all travel as raw bytes in std::string, so
 * the hex helpers translate between those bytes and the readable constants. Calls that can fail
 * return an empty optional, which is why a test asserts on the result before dereferencing it.
 */
#include "platform/services/Crypto.h"

#include <gtest/gtest.h>

namespace Crypto = platform::Crypto;

namespace {

// Reads two digits at a time, so "2b7e" becomes the bytes 0x2b and 0x7e. A lone last digit is
// dropped without an error, so constants need an even length.
std::string fromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The bytes must be unsigned here: 0xff as a signed char would be negative and index before
    // the digit table.
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0xF];
    }
    return hex;
}

struct CfbVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

const char* const kVectorIv = "000102030405060708090a0b0c0d0e0f";

// Published CFB128 vectors for AES-128 and AES-256 (two blocks each).
class AesCfbVectorTest : public testing::TestWithParam<CfbVector> {};

TEST_P(AesCfbVectorTest, MatchesPublishedCiphertext)
{
    const auto& v = GetParam();
    const auto cipher = Crypto::aesCfbEncrypt(fromHex(v.key), fromHex(kVectorIv), fromHex(v.plain));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(toHex(*cipher), v.cipher);
    // Decryption is fed the ciphertext just produced, so both directions are tied to the same
    // vector.
    EXPECT_EQ(Crypto::aesCfbDecrypt(fromHex(v.key), fromHex(kVectorIv), *cipher), fromHex(v.plain));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AesCfbVectorTest,
    testing::Values(CfbVector{"2b7e151628aed2a6abf7158809cf4f3c",
                              "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
                              "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
                    CfbVector{"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                              "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
                              "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"}));

TEST(AesCfbTest, RoundTripsAnyLengthWithEveryKeySize)
{
    // An MD5 digest is 16 raw bytes, exactly the size of an AES IV.
    const std::string iv = Crypto::md5("123456");
    for (std::size_t keySize : {16u, 24u, 32u}) {
        const std::string key(keySize, 'k');
        // The lengths sit around the 16-byte block: nothing, a partial block, one byte short,
        // exact, one byte over, and many blocks. CFB needs no padding, so the size must not
        // change.
        for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 1000u}) {
            std::string plain(length, '\0');
            for (std::size_t i = 0; i < length; ++i) {
                plain[i] = static_cast<char>(i * 7);
            }
            const auto cipher = Crypto::aesCfbEncrypt(key, iv, plain);
            ASSERT_TRUE(cipher);
            EXPECT_EQ(cipher->size(), length);
            // Empty input encrypts to empty output, so the two differ only for longer texts.
            if (length > 0) {
                EXPECT_NE(*cipher, plain);
            }
            EXPECT_EQ(Crypto::aesCfbDecrypt(key, iv, *cipher), plain) << keySize << "/" << length;
        }
    }
}

TEST(AesCfbTest, WrongKeyOrIvSizeGivesNothing)
{
    const std::string iv(16, 'i');
    for (std::size_t keySize : {0u, 8u, 15u, 17u, 33u}) {
        EXPECT_EQ(Crypto::aesCfbEncrypt(std::string(keySize, 'k'), iv, "text"), std::nullopt) << keySize;
    }
    EXPECT_EQ(Crypto::aesCfbDecrypt(std::string(16, 'k'), std::string(15, 'i'), "text"), std::nullopt);
    EXPECT_EQ(Crypto::aesCfbEncrypt(std::string(16, 'k'), "", "text"), std::nullopt);
}

TEST(AesCfbTest, ADifferentKeyDoesNotDecrypt)
{
    const std::string iv(16, 'i');
    const auto cipher = Crypto::aesCfbEncrypt(std::string(16, 'a'), iv, R"({"coins":100})");
    ASSERT_TRUE(cipher);
    // CFB carries no integrity check, so a wrong key normally yields other bytes and not a
    // failure. The comparison holds in both cases.
    EXPECT_NE(Crypto::aesCfbDecrypt(std::string(16, 'b'), iv, *cipher), R"({"coins":100})");
}

TEST(Md5Test, MatchesKnownDigests)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(Crypto::md5Hex(text), hex);
        EXPECT_EQ(Crypto::md5(text), fromHex(hex));
    }
}

TEST(Base64Test, EncodesAndDecodesKnownTexts)
{
    // One leftover byte takes two padding signs and two take one. The bytes 00 ff fe split into
    // the six-bit values 0, 15, 63 and 62, which reach both symbols, '/' and '+'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::base64Encode(plain), encoded);
        EXPECT_EQ(Crypto::base64Decode(encoded), plain) << encoded;
    }
}

TEST(Base64Test, AcceptsLineBreaks)
{
    EXPECT_EQ(Crypto::base64Decode("Zm9v\nYmFy\n"), "foobar");
}

TEST(Base64Test, BadInputGivesNothing)
{
    // In order: a stray sign, letters outside the alphabet, a dangling fifth character, short
    // padding, too much padding, and data after padding.
    for (const char* text : {"Zm9v!", "@@@@", "Zm9vY", "Zg=", "Z===", "Zg==Zg=="}) {
        EXPECT_EQ(Crypto::base64Decode(text), std::nullopt) << text;
    }
}

TEST(RandomBytesTest, GivesTheCountAskedForAndDiffersEachTime)
{
    const auto a = Crypto::randomBytes(32);
    const auto b = Crypto::randomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
    // Asking for nothing succeeds with an empty string, which is distinct from an empty optional.
    EXPECT_EQ(Crypto::randomBytes(0), "");
}

} // namespace
