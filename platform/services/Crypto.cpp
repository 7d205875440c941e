/*
 * Wraps OpenSSL's EVP and random functions behind byte strings. Both AES directions run through
 * aesCfb, which picks the cipher by key length and feeds the input through in chunks. Base64
 * encoding is chunked by the same constant, while decoding and random bytes refuse sizes beyond an
 * int. Where a function returns an optional, a failure gives nullopt and no partial output.
 */
#include "platform/services/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace platform::Crypto {
namespace {

constexpr std::size_t kIvSize = 16;
// The EVP calls take int lengths; longer input is worked through in chunks (a multiple of 3 for
// Base64, so the chunks join without padding in between).
constexpr std::size_t kChunk = 3u << 28;

const EVP_CIPHER* cfbCipherForKey(std::size_t keySize)
{
    switch (keySize) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
    }
}

// Only reinterprets the pointer; the bytes still belong to the view's owner.
const unsigned char* bytesOf(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::optional<std::string> aesCfb(std::string_view key, std::string_view iv, std::string_view bytes,
                                  bool encrypt)
{
    const EVP_CIPHER* cipher = cfbCipherForKey(key.size());
    // OpenSSL takes the key and IV as bare pointers and reads as many bytes as the cipher needs,
    // so both lengths have to be checked before the init call.
    if (!cipher || iv.size() != kIvSize) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, bytesOf(key), bytesOf(iv), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // A stream mode: the output is exactly as long as the input, nothing is held back for Final.
    std::string out(bytes.size(), '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    std::size_t done = 0;
    // The context carries the cipher state from one chunk to the next, so the result equals that
    // of a single call. Empty input skips the loop and returns an empty string.
    while (done < bytes.size()) {
        const int chunk = static_cast<int>(std::min(bytes.size() - done, kChunk));
        int written = 0;
        if (EVP_CipherUpdate(ctx.get(), outBytes + done, &written, bytesOf(bytes) + done, chunk) != 1 ||
            written != chunk) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(chunk);
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + done, &tail) != 1) {
        return std::nullopt;
    }
    // CFB has no padding or tag to check, so decrypting with a wrong key of a valid length returns
    // meaningless bytes rather than nullopt.
    return out;
}

} // namespace

std::optional<std::string> aesCfbEncrypt(std::string_view key, std::string_view iv, std::string_view bytes)
{
    return aesCfb(key, iv, bytes, true);
}

std::optional<std::string> aesCfbDecrypt(std::string_view key, std::string_view iv, std::string_view bytes)
{
    return aesCfb(key, iv, bytes, false);
}

std::string md5(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

std::string md5Hex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The high half of each byte comes first: 0x3C is written as "3c". The unsigned type keeps the
    // shift from producing a negative index.
    for (unsigned char c : md5(bytes)) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0xF];
    }
    return hex;
}

std::string base64Encode(std::string_view bytes)
{
    std::string out;
    for (std::size_t done = 0; done < bytes.size(); done += kChunk) {
        const std::string_view chunk = bytes.substr(done, kChunk);
        // Each started group of 3 bytes takes 4 characters, plus one for the terminator
        // EVP_EncodeBlock writes: 5 bytes need 4 * 2 + 1 = 9. The returned size of 8 leaves the
        // terminator out.
        std::string encoded(4 * ((chunk.size() + 2) / 3) + 1, '\0');
        const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), bytesOf(chunk),
                                         static_cast<int>(chunk.size()));
        out.append(encoded, 0, static_cast<std::size_t>(size));
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text)
{
    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> ctx(EVP_ENCODE_CTX_new(),
                                                                        &EVP_ENCODE_CTX_free);
    if (!ctx || text.size() > INT_MAX) {
        return std::nullopt;
    }
    EVP_DecodeInit(ctx.get());
    // An upper bound, trimmed at the end: 8 characters reserve 9 bytes, though padding may leave
    // fewer.
    std::string out(3 * (text.size() / 4) + 3, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    // Only a negative result is an error; 0 means the end of the data was reached, as after
    // padding.
    if (EVP_DecodeUpdate(ctx.get(), outBytes, &written, bytesOf(text), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    int tail = 0;
    // Rejects text that ends in the middle of a group of four characters.
    if (EVP_DecodeFinal(ctx.get(), outBytes + written, &tail) < 0) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

std::optional<std::string> randomBytes(std::size_t count)
{
    std::string out(count, '\0');
    if (count > INT_MAX) {
        return std::nullopt;
    }
    // A count of zero returns an empty string without asking the generator.
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        return std::nullopt;
    }
    return out;
}

} // namespace platform::Crypto
