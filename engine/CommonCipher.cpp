/*
 * Joins numbers into key text for AES and forwards the cipher hooks to it. Joining leaves no
 * boundaries: {12, 3} and {1, 23} both give "123".
 */
#include "engine/CommonCipher.h"

#include "engine/AES.h"
#include "engine/HostSettings.h"

namespace Common {

std::string makeCryptoKey(const std::vector<long long>& numbers) {
    std::string key;
    for (const long long number : numbers) {
        key += std::to_string(number);
    }
    return key;
}

std::string Encrypt(std::string_view text, std::string_view) { return AES::encrypt(text); }
std::string Decrypt(std::string_view bytes, std::string_view) { return AES::decrypt(bytes); }

bool isEncryptData() { return isPlayerEncryptData(); }

} // namespace Common
