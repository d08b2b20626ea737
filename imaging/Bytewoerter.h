#pragma once
// Numbers of 2 and 4 bytes as files store them: big-endian (most significant byte first, as in
// JPEG, PNG and Photoshop files) and little-endian (as in WebP and Intel's TIFF).

#include <cstdint>

namespace imaging {

[[nodiscard]] inline uint16_t Gross16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

[[nodiscard]] inline uint32_t Gross32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

[[nodiscard]] inline uint16_t Klein16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

[[nodiscard]] inline uint32_t Klein32(const uint8_t* p)
{
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace imaging
