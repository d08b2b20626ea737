#pragma once
// The standard mouse-pointer numbers controls and windows carry in their records: 0 default,
// 1 arrow, 2 cross, 3 I-beam, 11 hourglass. Custom pointers (99) belong to the control.

#include <cstdint>

class QWidget;

namespace steuerung {

// Sets the pointer for a standard number, 0 meaning the parent's pointer, and returns true; any
// other number changes nothing and returns false, so the caller handles its own.
bool SetzeStandardzeiger(QWidget& w, int16_t nummer);

}  // namespace steuerung
