#pragma once
// SHA-256 (FIPS 180-4) of a file's bytes: what tells two contents apart where a mix-up would cost
// the user's changes, such as a shipped file they edited taken for one they never touched.

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// The digest as 64 lower-case hexadecimal digits; empty only when the crypto library fails.
[[nodiscard]] std::string Sha256(std::span<const uint8_t> daten);

}  // namespace platform
