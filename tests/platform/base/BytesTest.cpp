/*
 * Puts the byte-level helpers through round trips and then through input they must refuse.
 * Encoders and compressors are paired with their decoders, and broken input has to come back as an
 * empty optional, which is distinct from a successful empty result. The file tests build a small
 * tree in a temporary folder, compare what is read, listed and permitted there, and remove the
 * folder as their last step.
 */
#include "platform/base/Compression.h"
#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "platform/base/Regex.h"
#include "platform/base/SecureRandom.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;

TEST(Hashes, MatchThePublishedVectors)
{
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(toHex(hmacBytes(HashKind::Sha256, "Jefe", "what do ya want for nothing?")),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Encoding, Base64TakesEveryLengthAndRefusesJunk)
{
    // The bits of FB FF split into 62, 63 and 60, so this short input yields both letters that the
    // URL alphabet replaces, and one padding sign.
    EXPECT_EQ(toBase64("\xFB\xFF"), "+/8=");
    EXPECT_EQ(fromBase64("Zm9v\r\nYg=="), "foob");
    // Lengths 0 to 4 cover each remainder by three, hence no padding, two signs and one; the same
    // decoder must also read the URL alphabet.
    for (int size = 0; size < 5; ++size) {
        const std::string bytes(size, '\xFB');
        EXPECT_EQ(fromBase64(toBase64(bytes)), bytes);
        EXPECT_EQ(fromBase64(toBase64Url(bytes)), bytes);
    }
    // A lone letter carries six bits, too few for a byte; the others hold a foreign character and
    // data after the padding.
    for (const char* text : {"Z", "Zm!v", "Zg==Zg=="})
        EXPECT_EQ(fromBase64(text), std::nullopt) << text;
}

TEST(SecureRandom, GuidsAreWellFormedAndDiffer)
{
    EXPECT_TRUE(Regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$").isMatch(newGuid()));
    EXPECT_NE(newGuid(), newGuid());
}

TEST(Compression, RefusesCutDamagedAndOversizedStreams)
{
    const std::string bytes(200'000, 'x');
    for (const Compression format : {Compression::Deflate, Compression::Zlib, Compression::Gzip}) {
        const std::string packed = compressBytes(bytes, format);
        EXPECT_EQ(decompressBytes(packed, format, bytes.size()), bytes);
        // The limit is inclusive: 200,000 bytes pass at a limit of 200,000 and are refused at
        // 199,999.
        EXPECT_FALSE(decompressBytes(packed, format, bytes.size() - 1));
        // In zlib and gzip the two lost bytes belong to the trailer behind the data, so a stream
        // must be refused even when its content could be unpacked whole.
        EXPECT_FALSE(decompressBytes(packed.substr(0, packed.size() - 2), format));
        EXPECT_FALSE(decompressBytes("\xFF" + packed, format));
        EXPECT_EQ(decompressBytes(compressBytes("", format), format), "");
    }
}

TEST(Files, WritesPrivatelyAndLeavesNoDraft)
{
    namespace fs = std::filesystem;
    const std::string folder = Files::makeTemporaryFolder().value();
    const std::string path = folder + "/a/b/file";
    // The length is given because the constructor would otherwise stop at the zero byte and store
    // just "x".
    const std::string contents("x\0y", 3);

    // The longer text goes first, so that a tail left over from it would show up in the second,
    // three-byte content.
    EXPECT_TRUE(Files::write(path, "older and longer"));
    EXPECT_TRUE(Files::write(path, contents));
    EXPECT_FALSE(Files::write(folder + "/a/b", "over a folder"));

    EXPECT_EQ(Files::read(path), contents);
    EXPECT_EQ(Files::read(folder), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder + "/a").permissions(), fs::perms::owner_all);
    // An exact list, relative to the folder: a temporary file left beside the target by either
    // write or by the refused one would appear here.
    EXPECT_EQ(Files::filesBelow(folder), List<std::string>{"a/b/file"});
    EXPECT_TRUE(Files::removeFolder(folder));
}

// The content folder may be reached through links, as a build's own copy of it is.
TEST(Files, ListsFilesAndFoldersAlsoThroughLinks)
{
    namespace fs = std::filesystem;
    const std::string folder = Files::makeTemporaryFolder().value();
    ASSERT_TRUE(Files::write(folder + "/file", "x"));
    ASSERT_TRUE(Files::write(folder + "/sub/inner", "y"));
    fs::create_symlink(folder + "/file", folder + "/linked_file");
    fs::create_symlink(folder + "/sub", folder + "/linked_sub");
    fs::create_symlink(folder + "/nowhere", folder + "/dangling");

    EXPECT_EQ(Files::fileNames(folder), (List<std::string>{"file", "linked_file"}));
    EXPECT_EQ(Files::folderNames(folder), (List<std::string>{"linked_sub", "sub"}));
    // The linked file is listed but the linked folder is not entered, or "linked_sub/inner" would
    // appear; the dangling link is in none of the three lists.
    EXPECT_EQ(Files::filesBelow(folder), (List<std::string>{"file", "linked_file", "sub/inner"}));
    EXPECT_TRUE(Files::removeFolder(folder));
}

TEST(Files, OutsideNamesCannotLeaveTheirFolder)
{
    EXPECT_EQ(Files::pathInside("cache", "a/b.dat"), "cache/a/b.dat");
    // "a/../../b" goes down one folder and up two, so it would end beside "cache" rather than in
    // it.
    for (const char* name : {"", ".", "..", "a/../../b", "/etc/x", "a\\b", "a\n"})
        EXPECT_EQ(Files::pathInside("cache", name), std::nullopt) << name;
}
