#pragma once
// The record codec shared by album, page and template files, undo snapshots and the options file.
// Members are written in the order `Felder` gives, packed and little-endian:
//   2- and 4-byte numbers as they are (flags raw), a string as a 2-byte byte length and its UTF-8
//   bytes, a list as a 2-byte dimension count (0 for an empty list) then count and lower bound
//   (4 bytes each) and the elements; fixed arrays and nested records inline.
// Reading checks every length and count against the bytes left before it allocates; strings that
// are not valid UTF-8 are read as Windows-1252. Failures throw `Codecfehler`; callers at the file
// boundary turn it into a reading or writing error.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "album/Felder.h"
#include "album/VbFeld.h"
#include "platform/Text.h"

namespace album {

struct Codecfehler {
    enum class Art {
        Beschaedigt,  // a length or count does not fit the data
        ZuLang,       // a string longer than 65535 bytes cannot be written
        ZuViele,      // a list longer than 32768 entries cannot be written
    };
    Art art;
    std::string was;
};

inline constexpr size_t kMaxStringBytes = 65535;
inline constexpr int32_t kMaxListeneintraege = kMaxElementNr + 1;  // placeholder + 32767

// Counts the fewest bytes a record can take in a file (every string and list empty); the reader
// uses it to refuse counts the remaining bytes cannot hold.
class Messer {
public:
    size_t bytes = 0;
    void operator()(int16_t&) { bytes += 2; }
    void operator()(int32_t&) { bytes += 4; }
    void operator()(uint8_t&) { bytes += 1; }
    void operator()(std::string&) { bytes += 2; }
    template <class T> void operator()(std::vector<T>&) { bytes += 2; }
    template <class T> void operator()(VbFeld<T>&) { bytes += 2; }
    template <class T, size_t N> void operator()(std::array<T, N>& feld)
    {
        for (auto& x : feld)
            (*this)(x);
    }
    template <class R> void operator()(R& r) { Felder(*this, r); }
};

template <class T> size_t MinGroesse()
{
    static const size_t groesse = [] {
        T probe{};
        Messer m;
        m(probe);
        return m.bytes;
    }();
    return groesse;
}

class Schreiber {
public:
    std::vector<uint8_t> bytes;

    void operator()(int16_t& v) { roh(&v, 2); }
    void operator()(int32_t& v) { roh(&v, 4); }
    void operator()(uint8_t& v) { bytes.push_back(v); }
    void operator()(std::string& s)
    {
        if (s.size() > kMaxStringBytes)
            throw Codecfehler{Codecfehler::Art::ZuLang, s.substr(0, 40)};
        u16(static_cast<uint16_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    template <class T> void operator()(std::vector<T>& liste)
    {
        if (liste.empty()) {
            u16(0);
            return;
        }
        if (liste.size() > static_cast<size_t>(kMaxListeneintraege))
            throw Codecfehler{Codecfehler::Art::ZuViele, std::to_string(liste.size())};
        u16(1);
        i32(static_cast<int32_t>(liste.size()));
        i32(0);
        for (auto& x : liste)
            (*this)(x);
    }
    template <class T> void operator()(VbFeld<T>& feld)
    {
        u16(static_cast<uint16_t>(feld.Dimensionen.size()));
        for (auto& d : feld.Dimensionen) {
            i32(d.Anzahl);
            i32(d.Untergrenze);
        }
        for (auto& x : feld.Werte)
            (*this)(x);
    }
    template <class T, size_t N> void operator()(std::array<T, N>& feld)
    {
        for (auto& x : feld)
            (*this)(x);
    }
    template <class R> void operator()(R& r) { Felder(*this, r); }

    void u16(uint16_t v) { roh(&v, 2); }
    void i32(int32_t v) { roh(&v, 4); }
    void u32(uint32_t v) { roh(&v, 4); }

private:
    void roh(const void* quelle, size_t n)
    {
        // The program runs on little-endian machines only; this keeps the file layout exact.
        static_assert(std::endian::native == std::endian::little);
        const auto* b = static_cast<const uint8_t*>(quelle);
        bytes.insert(bytes.end(), b, b + n);
    }
};

class Leser {
public:
    // `nachsichtig`: reading past the end gives empty values instead of failing (the options
    // file keeps whatever a short file holds).
    explicit Leser(std::span<const uint8_t> daten, bool nachsichtig = false)
        : mDaten(daten), mNachsichtig(nachsichtig)
    {
    }

    [[nodiscard]] size_t Position() const { return mPos; }
    [[nodiscard]] size_t Rest() const { return mDaten.size() - mPos; }
    [[nodiscard]] bool AmEnde() const { return mPos >= mDaten.size(); }

    void operator()(int16_t& v) { v = static_cast<int16_t>(u16()); }
    void operator()(int32_t& v) { v = static_cast<int32_t>(u32()); }
    void operator()(uint8_t& v)
    {
        v = 0;
        if (genug(1))
            v = mDaten[mPos++];
    }
    void operator()(std::string& s)
    {
        s.clear();
        const uint16_t n = u16();
        if (!genug(n))
            return;
        s = platform::AlsUtf8(std::string_view(reinterpret_cast<const char*>(mDaten.data() + mPos), n));
        mPos += n;
    }
    template <class T> void operator()(std::vector<T>& liste)
    {
        liste.clear();
        const uint16_t dimensionen = u16();
        if (dimensionen == 0)
            return;
        if (dimensionen != 1)
            beschaedigt("Liste mit mehreren Dimensionen");
        const int32_t anzahl = static_cast<int32_t>(u32());
        const int32_t untergrenze = static_cast<int32_t>(u32());
        if (AmEnde() && mNachsichtig)
            return;
        if (untergrenze != 0 || anzahl < 0 || anzahl > kMaxListeneintraege)
            beschaedigt("Listengrenzen");
        pruefePlatz(static_cast<uint64_t>(anzahl), MinGroesse<T>());
        liste.resize(static_cast<size_t>(anzahl));
        for (auto& x : liste)
            (*this)(x);
    }
    template <class T> void operator()(VbFeld<T>& feld)
    {
        // Built aside and moved in at the end, so a failure leaves the array empty, never half set.
        feld = {};
        VbFeld<T> neu;
        const uint16_t dimensionen = u16();
        if (dimensionen > 60)
            beschaedigt("Feld mit zu vielen Dimensionen");
        uint64_t gesamt = 1;
        for (uint16_t i = 0; i < dimensionen; ++i) {
            VbDimension d;
            d.Anzahl = static_cast<int32_t>(u32());
            d.Untergrenze = static_cast<int32_t>(u32());
            if (d.Anzahl < 0)
                beschaedigt("Feldgrenzen");
            gesamt *= static_cast<uint64_t>(d.Anzahl);
            if (gesamt > mDaten.size())
                beschaedigt("Feldgrenzen");
            neu.Dimensionen.push_back(d);
        }
        if (dimensionen == 0 || (gesamt > 0 && AmEnde() && mNachsichtig))
            return;
        pruefePlatz(gesamt, MinGroesse<T>());
        neu.Werte.resize(static_cast<size_t>(gesamt));
        for (auto& x : neu.Werte)
            (*this)(x);
        feld = std::move(neu);
    }
    template <class T, size_t N> void operator()(std::array<T, N>& feld)
    {
        for (auto& x : feld)
            (*this)(x);
    }
    template <class R> void operator()(R& r) { Felder(*this, r); }

    uint16_t u16()
    {
        uint16_t v = 0;
        if (genug(2)) {
            std::memcpy(&v, mDaten.data() + mPos, 2);
            mPos += 2;
        }
        return v;
    }
    uint32_t u32()
    {
        uint32_t v = 0;
        if (genug(4)) {
            std::memcpy(&v, mDaten.data() + mPos, 4);
            mPos += 4;
        }
        return v;
    }

private:
    // True when n more bytes are there. Past the end a lenient reader stops quietly (and stays at
    // the end); a strict one fails.
    bool genug(size_t n)
    {
        if (n <= Rest())
            return true;
        if (!mNachsichtig)
            beschaedigt("Daten zu kurz");
        mPos = mDaten.size();
        return false;
    }
    // Also in the lenient mode: a count the remaining bytes cannot hold is damage, so no reader
    // ever allocates more elements than the file could describe.
    void pruefePlatz(uint64_t anzahl, size_t minGroesse)
    {
        if (anzahl * std::max<size_t>(minGroesse, 1) > Rest())
            beschaedigt("Anzahl passt nicht zu den Daten");
    }
    [[noreturn]] static void beschaedigt(const char* was)
    {
        throw Codecfehler{Codecfehler::Art::Beschaedigt, was};
    }

    std::span<const uint8_t> mDaten;
    size_t mPos = 0;
    bool mNachsichtig;
};

// A record as bytes; throws Codecfehler (ZuLang, ZuViele).
template <class T> std::vector<uint8_t> Kodiere(const T& wert)
{
    Schreiber s;
    s(const_cast<T&>(wert));  // the writer only reads
    return std::move(s.bytes);
}

// One record from the front of the data; throws Codecfehler (Beschaedigt).
template <class T> T Dekodiere(Leser& leser)
{
    T wert{};
    leser(wert);
    return wert;
}

}  // namespace album
