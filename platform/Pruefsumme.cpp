/*
 * Hashes a byte span with OpenSSL's one-shot digest call and spells the result in hexadecimal.
 */
#include "platform/Pruefsumme.h"

#include <openssl/evp.h>

#include <array>

namespace platform {

std::string Sha256(std::span<const uint8_t> daten)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> summe{};
    unsigned int laenge = 0;
    if (EVP_Digest(daten.data(), daten.size(), summe.data(), &laenge, EVP_sha256(), nullptr) != 1)
        return {};

    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * laenge);
    for (unsigned int i = 0; i < laenge; ++i) {
        // The high half comes first: the byte 0xA7 becomes "a7".
        hex += kZiffern[summe[i] >> 4];
        hex += kZiffern[summe[i] & 0xF];
    }
    return hex;
}

}  // namespace platform
