// A digest of a file's bytes, taken while they are read for something else, so that a copy of the file can be
// compared with what was read without reading the file again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

namespace platform {

// 64 bits over the bytes eight at a time, whatever pieces they are added in: each word goes through a bijective step
// (xor, multiplication by an odd number, rotation), so any one changed word changes it, and the length counts too.
// Meant to tell a file from another state of itself, not to stand against someone who makes a file to match.
class ContentDigest {
public:
    void Add(const void* bytes, size_t length);
    std::uint64_t Value() const;

private:
    std::uint64_t m_value = 14695981039346656037ull;
    std::uint64_t m_tail = 0;  // the bytes after the last whole word, the first in the lowest bits
    unsigned m_tailBytes = 0;
    std::uint64_t m_length = 0;
};

// What a copy must hold before it takes a file's place: exactly size bytes whose digest (ContentDigest) is digest.
struct ExpectedContent {
    off_t size = -1;
    std::uint64_t digest = 0;
    bool operator==(const ExpectedContent&) const = default;
};

}  // namespace platform
