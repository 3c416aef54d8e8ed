// A digest of a file's bytes, taken while they are read for something else, so that a copy of the file can be
// compared with what was read without reading the file again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

namespace platform {

// FNV-1a over 64 bits: any one changed byte changes it; meant to tell a file from another state of itself, not to
// stand against someone who makes a file to match.
class ContentDigest {
public:
    void Add(const void* bytes, size_t length);
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 14695981039346656037ull;
};

// What a copy must hold before it takes a file's place: exactly size bytes whose digest (ContentDigest) is digest.
struct ExpectedContent {
    off_t size = -1;
    std::uint64_t digest = 0;
};

}  // namespace platform
