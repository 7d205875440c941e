/*
 * Builds zip files in a temporary folder, unpacks them with Archive::unzipSafely and compares the
 * result and the disk with what is expected. Successful unpacks must replace the destination as a
 * whole, and refused ones must leave it as it was. The refusal cases share one parameterised test,
 * while limits, compression methods and damaged files have tests of their own.
 */
#include "platform/services/Archive.h"

#include "TempDir.h"
#include "ZipBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using platform::Archive;
using platform::UnzipLimits;

namespace {

class ArchiveTest : public testing::Test {
protected:
    // Must stay declared before zip and dest: members are initialised in declaration order, and
    // both paths are made from it.
    TempDir dir;
    std::string zip = dir / "package.zip";
    std::string dest = dir / "writable/abc123/";

    // Nothing but the destination (when it existed) and the zip may remain after a refusal.
    void expectNoLeftovers() const
    {
        // Lists the destination's parent, so working files or stray entries left beside abc123 are
        // found.
        for (const auto& name : TempDir::entries(dir / "writable")) {
            EXPECT_EQ(name, "abc123");
        }
    }
};

TEST_F(ArchiveTest, UnpacksFilesAndFoldersIntoTheDestination)
{
    ZipBuilder(zip).folder("hd/").file("hd/tile.png", "png bytes").file("leveldata/leveldata_001.json", "{}")
        .folder("particles/");
    const auto result = Archive::unzipSafely(zip, dest);
    ASSERT_TRUE(result.ok) << result.error;
    // Folder entries are not counted: the zip has four entries but two files. Their sizes are 9 +
    // 2 = 11 bytes.
    EXPECT_EQ(result.fileCount, 2u);
    EXPECT_EQ(result.totalBytes, 11u);
    EXPECT_EQ(TempDir::read(dest + "hd/tile.png"), "png bytes");
    EXPECT_EQ(TempDir::read(dest + "leveldata/leveldata_001.json"), "{}");
    EXPECT_TRUE(std::filesystem::is_directory(dest + "particles"));
    expectNoLeftovers();
}

TEST_F(ArchiveTest, ReplacesAnEarlierUnpackOfTheSameFolder)
{
    dir.write("writable/abc123/hd/old.png", "old");
    ZipBuilder(zip).file("hd/new.png", "new");
    ASSERT_TRUE(Archive::unzipSafely(zip, dest).ok);
    // The old file is not in the new zip, so the folder has to be replaced and not merged.
    EXPECT_FALSE(std::filesystem::exists(dest + "hd/old.png"));
    EXPECT_EQ(TempDir::read(dest + "hd/new.png"), "new");
    expectNoLeftovers();
}

// One archive to be refused. build adds the offending entries after a harmless one; a null
// patchedEntry leaves the finished zip unchanged.
struct BadZip {
    const char* what;
    std::function<void(ZipBuilder&)> build;
    const char* patchedEntry = nullptr; // when set, this entry is recorded with patchedMode
    std::uint32_t patchedMode = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BadZip& zip, std::ostream* out)
{
    *out << zip.what;
}

class RefusedArchiveTest : public ArchiveTest, public testing::WithParamInterface<BadZip> {};

TEST_P(RefusedArchiveTest, RefusesAndLeavesTheDestinationAsItWas)
{
    dir.write("writable/abc123/hd/kept.png", "kept");
    {
        // The inner scope destroys the builder before the zip is patched and read.
        ZipBuilder builder(zip);
        // This good entry comes first, so code that wrote files while still checking would already
        // have put it in the destination when it met the bad one.
        builder.file("hd/fine.png", "fine");
        GetParam().build(builder);
    }
    if (GetParam().patchedEntry) {
        ZipBuilder::setUnixMode(zip, GetParam().patchedEntry, GetParam().patchedMode);
    }
    const auto result = Archive::unzipSafely(zip, dest);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(TempDir::read(dest + "hd/kept.png"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dest + "hd/fine.png"));
    // Both places are checked because the cases aim at different levels. From writable/abc123/,
    // "../evil.txt" would land in writable, while "hd/../../../evil.txt" and the link to "../.."
    // would reach the temporary folder itself.
    EXPECT_FALSE(std::filesystem::exists(dir / "evil.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "writable/evil.txt"));
    expectNoLeftovers();
}

// The names in `what` become part of the test names, so they may hold only letters, digits and
// underscores. The mode 0020644 is octal and describes a character device.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedArchiveTest,
    testing::Values(BadZip{"parent", [](ZipBuilder& z) { z.file("../evil.txt", "x"); }},
                    BadZip{"nestedParent", [](ZipBuilder& z) { z.file("hd/../../../evil.txt", "x"); }},
                    BadZip{"absolute", [](ZipBuilder& z) { z.file("/tmp/vemko-evil.txt", "x"); }},
                    BadZip{"symlink", [](ZipBuilder& z) { z.symlink("hd/link", "/etc"); }},
                    BadZip{"linkThenWrite",
                           [](ZipBuilder& z) { z.symlink("up", "../..").file("up/evil.txt", "x"); }},
                    BadZip{"device", [](ZipBuilder& z) { z.file("hd/tty", ""); }, "hd/tty", 0020644}),
    [](const auto& info) { return std::string(info.param.what); });

// A few bytes of LZMA header can ask the decoder for a 4 GiB dictionary: entries that are neither
// stored nor deflated are refused before any of their data is decoded.
TEST_F(ArchiveTest, EntriesOfOtherMethodsAreRefusedBeforeDecoding)
{
    // LZMA in a zip: version 9.20, five bytes of properties (lc/lp/pb, then the dictionary size).
    const std::string lzmaHeader("\x09\x14\x05\x00\x5d\xff\xff\xff\xff", 9);
    for (const std::uint16_t method : {14, 95, 98}) { // LZMA, XZ, PPMd
        {
            ZipBuilder builder(zip, true);
            builder.file("hd/fine.png", "fine").file("hd/big.bin", lzmaHeader + std::string(64, '\0'));
        }
        // Only the recorded method number is changed after building; the same bytes serve for all
        // three methods, so the number alone must lead to refusal.
        ZipBuilder::setMethod(zip, "hd/big.bin", method);
        const auto result = Archive::unzipSafely(zip, dest);
        EXPECT_FALSE(result.ok) << method;
        // Checks the reason too, so that a failed decode does not pass for an early refusal.
        EXPECT_NE(result.error.find("unsupported compression"), std::string::npos) << result.error;
        EXPECT_FALSE(std::filesystem::exists(dest + "hd/fine.png"));
        expectNoLeftovers();
    }
    {
        ZipBuilder builder(zip, true);
        builder.file("hd/stored.png", "stored");
    }
    // Built in the same way but with its method left alone, this zip is accepted, so the refusals
    // above came from the changed method.
    EXPECT_TRUE(Archive::unzipSafely(zip, dest).ok);
    EXPECT_EQ(TempDir::read(dest + "hd/stored.png"), "stored");
}

TEST_F(ArchiveTest, EntryCountLimitIsEnforced)
{
    ZipBuilder(zip).file("a", "1").file("b", "2").file("c", "3");
    // Three entries under a limit of 3 pass, so the limit itself is allowed; lowering it to 2
    // refuses the same zip.
    EXPECT_TRUE(Archive::unzipSafely(zip, dest, UnzipLimits{3, 1000}).ok);
    const auto result = Archive::unzipSafely(zip, dest, UnzipLimits{2, 1000});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(TempDir::read(dest + "a"), "1"); // the earlier unpack stays
    expectNoLeftovers();
}

TEST_F(ArchiveTest, UnpackedSizeLimitIsEnforcedOnTheRealBytes)
{
    ZipBuilder(zip).file("big.bin", std::string(1 << 20, 'z')); // compresses to almost nothing
    // The file unpacks to 1,048,576 bytes against a limit of 102,400, while the entry count is
    // well within its limit of 10.
    const auto result = Archive::unzipSafely(zip, dest, UnzipLimits{10, 100 * 1024});
    EXPECT_FALSE(result.ok);
    // No earlier unpack exists here, so a refusal must not leave even an empty destination.
    EXPECT_FALSE(std::filesystem::exists(dest));
    expectNoLeftovers();
}

TEST_F(ArchiveTest, MissingOrDamagedArchiveIsAnError)
{
    EXPECT_FALSE(Archive::unzipSafely(dir / "absent.zip", dest).ok);
    // Begins with the signature of a zip's local file header, but no valid archive structure
    // follows, so a check of the first bytes alone would not be enough.
    dir.write("broken.zip", "PK\x03\x04 this is not really a zip");
    const auto result = Archive::unzipSafely(dir / "broken.zip", dest);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(std::filesystem::exists(dest));
    expectNoLeftovers();
}

} // namespace
