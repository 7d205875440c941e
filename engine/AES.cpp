/*
 * Enciphers and deciphers text with a key and IV that are both worked out from dataKey on each
 * call, so the two directions always agree. A cipher call that yields no result becomes a
 * ScriptError, so callers get either a whole string or an exception.
 */
#include "engine/AES.h"

#include "engine/CommonCipher.h"
#include "engine/ScriptError.h"
#include "platform/services/Crypto.h"

#include <initializer_list>

#ifndef VEMKO_DATA_KEY_NUMBERS
#error "VEMKO_DATA_KEY_NUMBERS (six whole numbers) must come from the build setting"
#endif

namespace {

std::string cipherKey(const std::string& digits) { return platform::Crypto::md5(digits + "/key"); }

} // namespace

const std::string& AES::dataKey() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string key = Common::makeCryptoKey({VEMKO_DATA_KEY_NUMBERS});
    return key;
}

std::string AES::encrypt(std::string_view text) {
    const std::string& key = dataKey();
    auto output = platform::Crypto::aesCfbEncrypt(cipherKey(key), platform::Crypto::md5(key), text);
    if (!output) {
        throw ScriptError("AES.encrypt failed");
    }
    return *output;
}

std::string AES::decrypt(std::string_view bytes) {
    const std::string& key = dataKey();
    auto output = platform::Crypto::aesCfbDecrypt(cipherKey(key), platform::Crypto::md5(key), bytes);
    if (!output) {
        throw ScriptError("AES.decrypt failed");
    }
    return *output;
}
