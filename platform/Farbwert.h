#pragma once
// The program's colour values (red in the low byte, then green and blue, as stored in album and
// page records) and Qt's colours.

#include <cstdint>

#include <QColor>

namespace platform {

[[nodiscard]] inline QColor AlsQColor(int32_t farbe)
{
    const auto f = static_cast<uint32_t>(farbe);
    return {static_cast<int>(f & 0xFF), static_cast<int>((f >> 8) & 0xFF), static_cast<int>((f >> 16) & 0xFF)};
}

[[nodiscard]] inline int32_t AlsFarbwert(const QColor& farbe)
{
    return farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16);
}

}  // namespace platform
