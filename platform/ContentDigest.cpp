// The digest of bytes read.
#include "platform/ContentDigest.h"

#include <bit>
#include <cstring>

namespace platform {

namespace {

std::uint64_t Mix(std::uint64_t value, std::uint64_t word)
{
    return std::rotl((value ^ word) * 0x9E3779B97F4A7C15ull, 29);
}

// Eight bytes as one word, the first in the lowest bits, as the bytes of a piece's tail are gathered.
std::uint64_t WordAt(const unsigned char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

}  // namespace

void ContentDigest::Add(const void* bytes, size_t length)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    m_length += length;
    for (; m_tailBytes != 0 && length != 0; ++at, --length) {
        m_tail |= static_cast<std::uint64_t>(*at) << (8 * m_tailBytes);
        if (++m_tailBytes == 8) {
            m_value = Mix(m_value, m_tail);
            m_tail = 0;
            m_tailBytes = 0;
        }
    }
    std::uint64_t value = m_value;
    for (; length >= 8; at += 8, length -= 8)
        value = Mix(value, WordAt(at));
    m_value = value;
    for (; length != 0; ++at, --length)
        m_tail |= static_cast<std::uint64_t>(*at) << (8 * m_tailBytes++);
}

std::uint64_t ContentDigest::Value() const
{
    return Mix(m_tailBytes != 0 ? Mix(m_value, m_tail) : m_value, m_length);
}

}  // namespace platform
