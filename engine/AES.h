#pragma once

#include <string>
#include <string_view>

// The data cipher of the stores: AES in cipher-feedback mode with the data key and, as IV, the
// key's MD5 digest. The key's digit text is stretched to an AES-128 key by MD5 as well (the IV is
// the digest of the text, the key the digest of the text with "/key" appended), so any digit text
// of any length makes a valid key; files written by one build are read by a build with the same
// key setting.
class AES {
public:
    // The digits joined from the six numbers of the build setting VEMKO_DATA_KEY_NUMBERS.
    static const std::string& dataKey();

    static std::string encrypt(std::string_view text);
    static std::string decrypt(std::string_view bytes);
};
