#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cipher hooks of the utility hub.
namespace Common {

// The numbers' decimal texts joined in order with no separator.
std::string makeCryptoKey(const std::vector<long long>& numbers);

// The key argument is accepted and not used: every call uses the data key.
std::string Encrypt(std::string_view text, std::string_view key = {});
std::string Decrypt(std::string_view bytes, std::string_view key = {});

// Whether the save file is enciphered: on the desktop, the host's setting.
bool isEncryptData();

} // namespace Common
