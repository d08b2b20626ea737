#include "tools/panorama/Nahtsuche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Baender.h"

namespace panowerk {
namespace {

constexpr int32_t kVerschiebungen = 41;

// The columns of one picture that a pass compares, each stored as one run of bytes from the
// bottom row up (3 bytes a row), so that a candidate's rows are one contiguous run and the sum
// of squared differences is a plain loop over bytes that the compiler vectorises.
struct Spalten {
    int32_t von = 0;
    int32_t anzahl = 0;
    int32_t zeilen = 0;
    std::vector<uint8_t> bytes;

    Spalten(const imaging::cDIBSection& dib, int32_t erste, int32_t letzte, int32_t hoehe)
        : von(erste), anzahl(std::max(0, letzte - erste + 1)), zeilen(hoehe),
          bytes(3 * static_cast<size_t>(anzahl) * static_cast<size_t>(hoehe))
    {
        const size_t stride = static_cast<size_t>(dib.BytesPerScanLine());
        for (int32_t y = 0; y < hoehe; ++y) {
            const uint8_t* zeile = dib.m_lPtr() + static_cast<size_t>(y) * stride + 3 * static_cast<size_t>(erste);
            for (int32_t i = 0; i < anzahl; ++i)
                std::copy_n(zeile + 3 * static_cast<size_t>(i), 3, Spalte(i) + 3 * static_cast<size_t>(y));
        }
    }
    [[nodiscard]] uint8_t* Spalte(int32_t i) { return bytes.data() + 3 * static_cast<size_t>(i) * zeilen; }
    [[nodiscard]] const uint8_t* Spalte(int32_t i) const
    {
        return bytes.data() + 3 * static_cast<size_t>(i) * zeilen;
    }
};

// Sum of squared differences of n bytes.
uint64_t Abstand(const uint8_t* a, const uint8_t* b, size_t n)
{
    // 65025 a byte: 3 × 16384 bytes stay inside 32 bits.
    constexpr size_t kTeil = 3 * 16384;
    uint64_t gesamt = 0;
    for (size_t anfang = 0; anfang < n; anfang += kTeil) {
        const size_t ende = std::min(n, anfang + kTeil);
        uint32_t s = 0;
        for (size_t j = anfang; j < ende; ++j) {
            const int32_t d = int32_t{a[j]} - int32_t{b[j]};
            s += static_cast<uint32_t>(d * d);
        }
        gesamt += s;
    }
    return gesamt;
}

// One pass: the reference column against every candidate column at every shift t; the candidate's
// rows r − 20 + t meet the reference rows r = 20 … zeilen − 21.
// summen[t × anzahl + i] is the sum of candidate column von + i.
std::vector<uint64_t> Durchgang(const Spalten& kandidaten, const Spalten& referenz)
{
    const int32_t n = kandidaten.anzahl;
    std::vector<uint64_t> summen(static_cast<size_t>(kVerschiebungen) * static_cast<size_t>(n), 0);
    const int32_t zeilen = std::max(0, kandidaten.zeilen - 40);
    const size_t laenge = 3 * static_cast<size_t>(zeilen);
    if (laenge == 0)
        return summen;
    const uint8_t* ref = referenz.Spalte(0) + 3 * 20;
    platform::VerteileZeilen(n, [&](const platform::Band& band) {
        for (int32_t i = band.von; i < band.bis; ++i) {
            const uint8_t* spalte = kandidaten.Spalte(i);
            for (int32_t t = 0; t < kVerschiebungen; ++t)
                summen[static_cast<size_t>(t) * n + i] = Abstand(spalte + 3 * static_cast<size_t>(t), ref, laenge);
        }
    });
    return summen;
}

}  // namespace

Nahtfund SucheNaht(const imaging::cDIBSection& A, const imaging::cDIBSection& B)
{
    if (!A.m_lPtr() || !B.m_lPtr())
        return {};
    const int32_t wa = A.Width();
    const int32_t wb = B.Width();
    const int32_t h = std::min(A.Height(), B.Height());

    const Spalten eins(A, wa / 3, wa - 1, h);
    const Spalten zwei(B, 0, std::min((2 * (wa - 1)) / 3, wb - 1), h);
    const std::vector<uint64_t> summenEins = Durchgang(eins, Spalten(B, 0, 0, h));
    const std::vector<uint64_t> summenZwei = Durchgang(zwei, Spalten(A, wa - 1, wa - 1, h));

    Nahtfund fund;
    fund.werte = 3 * static_cast<int64_t>(std::max(0, h - 40));
    bool gesetzt = false;
    const auto pruefe = [&](uint64_t summe, int32_t naht, int32_t versatz) {
        if (!gesetzt || summe < fund.summe) {
            gesetzt = true;
            fund.summe = summe;
            fund.NahtX = naht;
            fund.VersatzY = versatz;
        }
    };
    for (int32_t t = 0; t < kVerschiebungen; ++t)
        for (int32_t i = 0; i < eins.anzahl; ++i)
            pruefe(summenEins[static_cast<size_t>(t) * eins.anzahl + i], eins.von + i, 20 - t);
    for (int32_t t = 0; t < kVerschiebungen; ++t)
        for (int32_t k = 0; k < zwei.anzahl; ++k)
            pruefe(summenZwei[static_cast<size_t>(t) * zwei.anzahl + k], wa - 1 - k, t - 20);
    return fund;
}

bool OhneUeberlappung(const Nahtfund& fund)
{
    constexpr double kGrenze = 35.0;
    if (fund.werte <= 0)
        return true;
    return std::sqrt(static_cast<double>(fund.summe) / static_cast<double>(fund.werte)) > kGrenze;
}

}  // namespace panowerk
