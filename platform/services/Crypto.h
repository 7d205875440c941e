#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Byte strings are std::string (any byte values).
namespace platform::Crypto {

// AES in 128-bit cipher-feedback mode. The key selects AES-128, -192 or -256 by its length (16, 24 or
// 32 bytes); the IV is 16 bytes. Output has the input's length. Nullopt for a wrong key or IV size.
std::optional<std::string> aesCfbEncrypt(std::string_view key, std::string_view iv, std::string_view bytes);
std::optional<std::string> aesCfbDecrypt(std::string_view key, std::string_view iv, std::string_view bytes);

// MD5 digest: 16 raw bytes, or 32 lower-case hex digits.
std::string md5(std::string_view bytes);
std::string md5Hex(std::string_view bytes);

// Standard alphabet with padding. Decoding accepts line breaks; nullopt for any other bad input.
std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

// Bytes from the system's secure generator; nullopt when it cannot deliver.
std::optional<std::string> randomBytes(std::size_t count);

} // namespace platform::Crypto
