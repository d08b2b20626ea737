/*
 * Splits a helper's output into lines and the data they announce. Each read into `Lesepuffer` must
 * be followed by `Gelesen` with its count, since that call decides where the next read goes.
 */
#include "platform/Helferausgabe.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr size_t kZeileHoechstens = 65536;

}  // namespace

Helferausgabe::Helferausgabe(Zeile zeile) : mZeile(std::move(zeile)) {}

std::span<uint8_t> Helferausgabe::Lesepuffer()
{
    return mOffen.empty() ? std::span<uint8_t>(mPuffer) : mOffen;
}

void Helferausgabe::Gelesen(size_t n)
{
    // The bytes already lie at their destination; only the span shrinks.
    if (!mOffen.empty()) {
        mOffen = mOffen.subspan(n);
        return;
    }
    const uint8_t* bytes = mPuffer.data();
    while (n > 0) {
        // Data a line announced may follow it in the same read.
        if (!mOffen.empty()) {
            // If a 20-byte line announces 10000 bytes and the read brought 4096, 4075 are copied
            // here and 5925 are read directly.
            const size_t teil = std::min(n, mOffen.size());
            std::memcpy(mOffen.data(), bytes, teil);
            mOffen = mOffen.subspan(teil);
            bytes += teil;
            n -= teil;
            continue;
        }
        const auto* ende = static_cast<const uint8_t*>(std::memchr(bytes, '\n', n));
        const size_t bisEnde = ende ? static_cast<size_t>(ende - bytes) : n;
        mRest.append(reinterpret_cast<const char*>(bytes), bisEnde);
        if (!ende)
            break;
        bytes += bisEnde + 1;
        n -= bisEnde + 1;
        std::string zeile = std::move(mRest);
        mRest.clear();
        const std::optional<std::span<uint8_t>> daten = mZeile(std::move(zeile));
        if (!daten)
            break;
        mOffen = *daten;
    }
}

bool Helferausgabe::ZeileZuLang() const
{
    // Counts only the unfinished line; completed ones have already gone to `mZeile`.
    return mRest.size() > kZeileHoechstens;
}

}  // namespace platform
