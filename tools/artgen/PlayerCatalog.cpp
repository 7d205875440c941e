/*
 * Builds a JSON list of six virtual players and writes it as one text file. Each player's picture
 * is drawn with cairo, encoded as PNG in memory, turned into Base64 and stored beside a name and a
 * running id. The id comes from the player's place in the table, so reordering the table changes
 * who owns which id.
 */
#include "tools/artgen/PlayerCatalog.h"

#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/Frame.h"
#include "tools/artgen/OutputFile.h"
#include "tools/artgen/Painter.h"

#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

namespace {

// Cairo may call this several times for one picture, handing over the PNG piece by piece, so it
// has to append. `closure` is the string that avatarPng passes.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the casts a byte above 0x7F could sign-extend and overwrite its neighbours'
        // bits.
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        for (int k = 3; k >= 0; --k) out += digits[(v >> (6 * k)) & 63];
    }
    // One or two bytes are left: missing ones count as zero and `=` fills the group up to four
    // digits. The single byte 0x4D gives digits 19 and 16, hence "TQ=="; 0x4D 0x61 gives "TWE=".
    if (i < bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16 | (i + 1 < bytes.size() ? (unsigned char)bytes[i + 1] << 8 : 0);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string avatarPng(const Color& body, const Color& backdrop) {
    Frame avatar("avatar", 96, 96, [&](cairo_t* cr, double w, double h) {
        Painter::roundedRect(cr, 0, 0, w, h, w * 0.2);
        Painter::fillVertical(cr, 0, h, backdrop.lighter(0.3), backdrop);
        cairo_new_path(cr);
        CharacterArt::mascot(cr, w, h, CharacterArt::Mood::Happy, 0.25, 0, body);
    });
    std::string png;
    cairo_surface_write_to_png_stream(avatar.surface(), appendBytes, &png);
    return png;
}

}  // namespace

void PlayerCatalog::write(const std::filesystem::path& outFile) {
    struct Player {
        const char* name;
        std::uint32_t body, backdrop;
    };
    const Player players[] = {
        {"Mira Holm", 0xEF5350, 0xFFE0B2}, {"Tomas Brandt", 0x66BB6A, 0xBBDEFB}, {"Ines Varga", 0xAB47BC, 0xFFF9C4},
        {"Kofi Mensah", 0xFFA726, 0xC8E6C9}, {"Lena Sorel", 0x26C6DA, 0xF8BBD0}, {"Ravi Patel", 0x8D6E63, 0xD1C4E9},
    };
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int n = 0;
    for (const Player& p : players) {
        list.push_back({{"name", p.name},
                        {"sid", "virtual_" + std::to_string(++n)},
                        {"icon", base64(avatarPng(Color::hex(p.body), Color::hex(p.backdrop)))}});
    }
    OutputFile::writeText(outFile, list.dump(1, '\t') + "\n");
}

}  // namespace artgen
