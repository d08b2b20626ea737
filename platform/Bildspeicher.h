#pragma once
// How the process keeps freed memory: set once at the program's start.

namespace platform {

// Lets the allocator keep freed picture-sized blocks for the next picture instead of handing them
// back to the system after every file. Call once at the start, before the first picture.
void BehalteBildspeicher();

}  // namespace platform
