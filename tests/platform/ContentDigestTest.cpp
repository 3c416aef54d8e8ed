// The digest a check takes of the bytes it reads, and a copy of them is compared with.
#include "platform/ContentDigest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::uint64_t DigestInPieces(const std::string& bytes, const std::vector<size_t>& pieces)
{
    platform::ContentDigest digest;
    size_t at = 0;
    for (const size_t piece : pieces) {
        digest.Add(bytes.data() + at, piece);
        at += piece;
    }
    digest.Add(bytes.data() + at, bytes.size() - at);
    return digest.Value();
}

std::string Bytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return bytes;
}

}  // namespace

// The same bytes give the same digest in whatever pieces they are read (a check reads a file line by line, a copy's
// read-back in buffers); every changed byte, a byte more or less and a zero byte added change it.
TEST(ContentDigestTest, TheBytesDecideNotThePiecesTheyCameIn)
{
    const std::string bytes = Bytes(1000);
    const std::uint64_t whole = DigestInPieces(bytes, {});
    for (const std::vector<size_t>& pieces :
         std::vector<std::vector<size_t>>{{1}, {7}, {8}, {9}, {3, 5, 1, 15, 73}, {0, 0, 999}, {1000}}) {
        EXPECT_EQ(DigestInPieces(bytes, pieces), whole) << "pieces beginning with " << pieces[0];
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x80);
        ASSERT_NE(DigestInPieces(changed, {at}), whole) << "byte " << at << " changed";
    }
    EXPECT_NE(DigestInPieces(bytes.substr(0, 999), {}), whole);
    EXPECT_NE(DigestInPieces(bytes + '\0', {}), whole);
    EXPECT_NE(DigestInPieces(std::string(16, '\0'), {}), DigestInPieces(std::string(17, '\0'), {}));
    EXPECT_NE(DigestInPieces("", {}), DigestInPieces(std::string(1, '\0'), {}));
}
