#include "imaging/SgiTiefe.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cstring>

namespace imaging {

namespace {

constexpr size_t kKopf = 512;

struct Sgikopf {
    bool rle = false;
    unsigned breite = 0, hoehe = 0, kanaele = 0;
};

uint32_t gross(const uint8_t* b, size_t n)
{
    uint32_t wert = 0;
    for (size_t i = 0; i < n; ++i)
        wert = wert << 8 | b[i];
    return wert;
}

std::optional<Sgikopf> sgikopf(const std::array<uint8_t, kKopf>& k)
{
    if (gross(k.data(), 2) != 474 || k[3] != 2 || k[2] > 1)
        return std::nullopt;
    const unsigned dimension = gross(k.data() + 4, 2);
    Sgikopf kopf;
    kopf.rle = k[2] == 1;
    kopf.breite = gross(k.data() + 6, 2);
    kopf.hoehe = dimension == 1 ? 1 : gross(k.data() + 8, 2);
    kopf.kanaele = dimension < 3 ? 1 : gross(k.data() + 10, 2);
    if (dimension < 1 || dimension > 3 || kopf.breite == 0 || kopf.hoehe == 0 || kopf.kanaele == 0 || kopf.kanaele > 4)
        return std::nullopt;
    return kopf;
}

// One run-length row of 16-bit items decoded into `ziel` (its width of high bytes); false where it
// ends before or runs past it.
bool rleZeile(const std::vector<uint8_t>& daten, uint8_t* ziel, size_t breite)
{
    size_t i = 0, x = 0;
    const auto naechstes = [&](uint16_t& wert) {
        if (i + 2 > daten.size())
            return false;
        wert = static_cast<uint16_t>(daten[i] << 8 | daten[i + 1]);
        i += 2;
        return true;
    };
    for (uint16_t zeichen = 0; naechstes(zeichen);) {
        const size_t anzahl = zeichen & 0x7F;
        if (anzahl == 0)
            return x == breite;
        if (x + anzahl > breite)
            return false;
        uint16_t wert = 0;
        if (!(zeichen & 0x80) && !naechstes(wert))
            return false;
        for (size_t n = 0; n < anzahl; ++n) {
            if ((zeichen & 0x80) && !naechstes(wert))
                return false;
            ziel[x++] = static_cast<uint8_t>(wert >> 8);
        }
    }
    return false;
}

}  // namespace

bool IstSgiMit16Bit(const Kopfleser& lies, uint64_t groesse)
{
    std::array<uint8_t, kKopf> k{};
    return groesse >= kKopf && lies(0, k.data(), k.size()) && sgikopf(k).has_value();
}

std::optional<std::vector<uint8_t>> SgiMit8Bit(const Kopfleser& lies, uint64_t groesse)
{
    std::array<uint8_t, kKopf> k{};
    if (groesse < kKopf || !lies(0, k.data(), k.size()))
        return std::nullopt;
    const auto kopf = sgikopf(k);
    if (!kopf)
        return std::nullopt;
    const size_t breite = kopf->breite, zeilen = size_t{kopf->hoehe} * kopf->kanaele;
    // Where each row's code stands and how long it is; verbatim rows one after the other.
    std::vector<std::pair<uint64_t, uint64_t>> codes(zeilen);
    if (kopf->rle) {
        std::vector<uint8_t> tabellen(8 * zeilen);
        if (!lies(kKopf, tabellen.data(), tabellen.size()))
            return std::nullopt;
        // A row of literal items takes the most bytes: one count for each 127 samples, and the end.
        const uint64_t hoechstens = 2 * (breite + breite / 127 + 2);
        for (size_t z = 0; z < zeilen; ++z)
            codes[z] = {gross(tabellen.data() + 4 * z, 4),
                        std::min<uint64_t>(gross(tabellen.data() + 4 * (zeilen + z), 4), hoechstens)};
    } else if (uint64_t{2} * breite * zeilen > groesse - kKopf) {
        return std::nullopt;
    }
    // Every row's code is walked before the picture is made, each one rows share once: a file whose
    // rows are not all there is refused at the cost of its bytes, not of its picture.
    std::vector<uint8_t> zeile, probe(breite);
    if (kopf->rle) {
        std::vector<std::pair<uint64_t, uint64_t>> verschiedene = codes;
        std::sort(verschiedene.begin(), verschiedene.end());
        verschiedene.erase(std::unique(verschiedene.begin(), verschiedene.end()), verschiedene.end());
        for (const auto& [anfang, laenge] : verschiedene) {
            zeile.resize(laenge);
            if (anfang > groesse || laenge > groesse - anfang || !lies(anfang, zeile.data(), zeile.size()) ||
                !rleZeile(zeile, probe.data(), breite))
                return std::nullopt;
        }
    }
    std::vector<uint8_t> sgi(kKopf + breite * zeilen);
    std::memcpy(sgi.data(), k.data(), kKopf);
    sgi[2] = 0;  // verbatim
    sgi[3] = 1;  // 1 byte a channel
    const std::array<uint8_t, 8> bereich = {0, 0, 0, 0, 0, 0, 0, 255};
    std::copy(bereich.begin(), bereich.end(), sgi.begin() + 12);
    for (size_t z = 0; z < zeilen; ++z) {
        uint8_t* ziel = sgi.data() + kKopf + z * breite;
        if (!kopf->rle) {
            zeile.resize(2 * breite);
            if (!lies(kKopf + z * zeile.size(), zeile.data(), zeile.size()))
                return std::nullopt;
            for (size_t x = 0; x < breite; ++x)
                ziel[x] = zeile[2 * x];
            continue;
        }
        zeile.resize(codes[z].second);
        if (!lies(codes[z].first, zeile.data(), zeile.size()) || !rleZeile(zeile, ziel, breite))
            return std::nullopt;
    }
    return sgi;
}

}  // namespace imaging
