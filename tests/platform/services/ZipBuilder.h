/*
 * Builds a zip through libarchive and can afterwards patch header fields in the finished file.
 * file, folder and symlink pass through add, which writes one header and its data, and they return
 * the builder so that calls can be chained. The static patchers work on a path, not on a builder:
 * they load the whole file, find headers by signature and entry name, change bytes in place and
 * write the file back. Sizes and offsets stay the same throughout.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

// Writes a zip file entry by entry, including entries a safe unpacker must refuse.
class ZipBuilder {
public:
    // Stored (not deflated) entries keep their bytes as given, for headers patched afterwards.
    explicit ZipBuilder(const std::string& path, bool stored = false) : writer_(archive_write_new())
    {
        archive_write_set_format_zip(writer_);
        if (stored) {
            archive_write_set_options(writer_, "zip:compression=store");
        }
        archive_write_open_filename(writer_, path.c_str());
    }
    // Closing writes the central directory, so the zip is complete only once the builder is gone.
    // setMethod and setUnixMode have to wait for that.
    ~ZipBuilder()
    {
        archive_write_close(writer_);
        archive_write_free(writer_);
    }
    // writer_ is owned and freed by the destructor, so a copy would free it twice.
    ZipBuilder(const ZipBuilder&) = delete;
    ZipBuilder& operator=(const ZipBuilder&) = delete;

    ZipBuilder& file(const std::string& name, const std::string& bytes)
    {
        add(name, AE_IFREG, bytes, nullptr);
        return *this;
    }
    ZipBuilder& folder(const std::string& name)
    {
        add(name, AE_IFDIR, "", nullptr);
        return *this;
    }
    ZipBuilder& symlink(const std::string& name, const std::string& target)
    {
        add(name, AE_IFLNK, "", target.c_str());
        return *this;
    }

    // Rewrites the compression method a finished zip records for one entry, in its local and its
    // central header.
    static void setMethod(const std::string& path, const std::string& name, std::uint16_t method)
    {
        std::string bytes;
        {
            // The inner block closes the file before it is opened again for truncation.
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Offsets count from the signature, first for the local header, then for the central one,
        // which holds the same fields at other places: the method is at 10 there instead of 8.
        const struct {
            std::string signature;
            std::size_t nameLengthAt, nameAt, methodAt;
        } headers[] = {{std::string("PK\x03\x04", 4), 26, 30, 8}, {std::string("PK\x01\x02", 4), 28, 46, 10}};
        for (const auto& header : headers) {
            for (std::size_t at = bytes.find(header.signature); at != std::string::npos;
                 at = bytes.find(header.signature, at + 4)) {
                // The length is stored low byte first: bytes 05 01 give 5 + 256 = 261. The casts
                // keep a byte above 127 from turning negative.
                const std::size_t nameLength = static_cast<std::uint8_t>(bytes[at + header.nameLengthAt]) |
                                               static_cast<std::uint8_t>(bytes[at + header.nameLengthAt + 1]) << 8;
                // Compares the whole recorded name, so "a" does not match an entry called "ab".
                if (bytes.compare(at + header.nameAt, nameLength, name) == 0) {
                    bytes[at + header.methodAt] = static_cast<char>(method & 0xFF);
                    bytes[at + header.methodAt + 1] = static_cast<char>(method >> 8);
                }
            }
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Rewrites the Unix file type a finished zip records for one entry (the writer makes no device
    // or pipe entries itself).
    static void setUnixMode(const std::string& path, const std::string& name, std::uint32_t mode)
    {
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::string header("PK\x01\x02", 4);
        // Only central headers are visited, since a local header has no field for file attributes.
        for (std::size_t at = bytes.find(header); at != std::string::npos; at = bytes.find(header, at + 4)) {
            const std::size_t nameLength = static_cast<std::uint8_t>(bytes[at + 28]) |
                                           static_cast<std::uint8_t>(bytes[at + 29]) << 8;
            if (bytes.compare(at + 46, nameLength, name) == 0) {
                bytes[at + 5] = 3; // made on Unix: the high half of the attributes is the mode
                for (int i = 0; i < 4; ++i) {
                    // Mode 010644 is 0x11A4; shifted up by 16 and written low byte first it
                    // becomes 00 00 A4 11, so the low half of the attributes is cleared.
                    bytes[at + 38 + i] = static_cast<char>(((mode << 16) >> (8 * i)) & 0xFF);
                }
            }
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    void add(const std::string& name, unsigned type, const std::string& bytes, const char* symlinkTarget)
    {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_filetype(entry, type);
        archive_entry_set_perm(entry, type == AE_IFDIR ? 0755 : 0644);
        // The size goes into the header, so it is set before the header is written and must equal
        // the data that follows. Folders and links have size 0 and skip the data call.
        archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
        if (symlinkTarget) {
            archive_entry_set_symlink(entry, symlinkTarget);
        }
        archive_write_header(writer_, entry);
        if (!bytes.empty()) {
            archive_write_data(writer_, bytes.data(), bytes.size());
        }
        archive_entry_free(entry);
    }

    archive* writer_;
};
