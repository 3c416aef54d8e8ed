// The digest of bytes read.
#include "platform/ContentDigest.h"

namespace platform {

void ContentDigest::Add(const void* bytes, size_t length)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    std::uint64_t value = m_value;
    for (size_t i = 0; i < length; ++i)
        value = (value ^ at[i]) * 1099511628211ull;
    m_value = value;
}

}  // namespace platform
