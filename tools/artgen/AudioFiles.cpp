/*
 * Encodes mono samples as WAV or Ogg Vorbis entirely in memory, then passes the finished bytes to
 * OutputFile in one call. The Ogg path sends samples through the encoder in chunks, collects its
 * packets into pages and appends each page to the output string.
 */
#include "tools/artgen/AudioFiles.h"

#include "tools/artgen/OutputFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen::AudioFiles {

namespace {
// Lowest byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void put16(std::string& s, std::uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}
}  // namespace

void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate) {
    std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string s = "RIFF";
    // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36. With 100 samples it is 236 in a file of 244 bytes.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, std::uint32_t(rate));
    put32(s, std::uint32_t(rate * 2));
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (std::int16_t v : samples) put16(s, std::uint16_t(v));
    OutputFile::writeText(path, s);
}

void writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int rate, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) throw std::runtime_error("vorbis encoder setup failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x56454D4B);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing forces the three header packets out now, so the audio starts on a page of its own,
    // as Vorbis in Ogg requires.
    std::string out;
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

    // Scales the loudest sample to 0.85, quiet clips included. The tiny starting value prevents a
    // division by zero for silence.
    float top = 1e-6f;
    for (float v : samples) top = std::max(top, std::abs(v));
    const size_t chunk = 1024;
    size_t pos = 0;
    for (;;) {
        size_t n = std::min(chunk, samples.size() - pos);
        // Writing zero samples tells the encoder that the input has ended, so this pass must still
        // drain the blocks below before the loop stops. With 2500 samples the passes take 1024,
        // 1024, 452 and 0.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[pos + i] * 0.85f / top;
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) appendPage(out, page);
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);
    // Released in reverse order of setup, since the block and the encoder state depend on the info
    // cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    OutputFile::writeText(path, out);
}

}  // namespace artgen::AudioFiles
