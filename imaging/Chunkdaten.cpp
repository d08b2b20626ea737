#include "imaging/Chunkdaten.h"

#include <cstring>
#include <optional>

namespace imaging {

namespace {

uint32_t gross32Bei(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The fields of an IFF's BMHD the decoder reads its rows by.
struct Iffkopf {
    uint64_t breite = 0, hoehe = 0, ebenen = 0;
    bool gepackt = false;
};

// The bytes the rows of the picture take at least in its BODY: a PBM's rows of 8 or 24 bits a
// pixel, padded to even; an ILBM's bit planes of whole 16 pixels each.
uint64_t mindestdaten(const Iffkopf& k, bool pbm)
{
    const uint64_t zeile = pbm ? (k.breite * (k.ebenen > 8 ? 3 : 1) + 1) / 2 * 2 : (k.breite + 15) / 16 * 2 * k.ebenen;
    return k.hoehe * (k.gepackt ? 2 * ((zeile + 127) / 128) : zeile);
}

}  // namespace

bool IffDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    uint8_t form[12];
    if (!lies(0, form, sizeof form) || std::memcmp(form, "FORM", 4) != 0)
        return false;
    const bool pbm = std::memcmp(form + 8, "PBM ", 4) == 0;
    if (!pbm && std::memcmp(form + 8, "ILBM", 4) != 0)
        return false;
    // The decoder's count of the FORM's bytes, in 32 bits as it keeps it: where it comes to 0
    // before the picture data, there is no picture. Its offsets are of 32 bits too.
    uint32_t rest = gross32Bei(form + 4) - 4;
    std::optional<Iffkopf> kopf;
    for (uint64_t stelle = sizeof form; rest != 0;) {
        uint8_t chunk[8];
        if (!lies(stelle, chunk, sizeof chunk))
            return false;
        uint64_t laenge = gross32Bei(chunk + 4);
        const uint64_t daten = stelle + sizeof chunk;
        if (laenge > groesse - daten || daten + laenge + 1 > UINT32_MAX)
            return false;
        if (std::memcmp(chunk, "BMHD", 4) == 0) {
            // Width, height, position, then planes, masking, compression.
            uint8_t b[20];
            if (!lies(daten, b, sizeof b))
                return false;
            const uint64_t ebenen = b[8] + (b[9] & 1);
            // Rows as they stand or in ByteRun1: no other compression exists.
            if ((ebenen > 8 && ebenen != 24) || b[10] > 1)
                return false;
            kopf = Iffkopf{uint64_t{b[0]} << 8 | b[1], uint64_t{b[2]} << 8 | b[3], ebenen, pbm ? b[10] == 1 : b[10] != 0};
        } else if (std::memcmp(chunk, "CMAP", 4) == 0 && !kopf) {
            return false;
        } else if (std::memcmp(chunk, "BODY", 4) == 0) {
            return kopf && mindestdaten(*kopf, pbm) <= laenge;
        }
        laenge += laenge & 1;
        stelle = daten + laenge;
        rest -= static_cast<uint32_t>(laenge + sizeof chunk);
    }
    return false;
}

bool MngDatenDa(const Kopfleser& lies, uint64_t groesse)
{
    // After the signature: the chunks, each of its length, type, data and check sum.
    for (uint64_t stelle = 8;;) {
        uint8_t chunk[8];
        if (!lies(stelle, chunk, sizeof chunk))
            return false;
        const uint64_t laenge = gross32Bei(chunk);
        if (laenge > groesse || stelle + 12 + laenge > groesse)
            return false;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0)
            return true;
        if (std::memcmp(chunk + 4, "MEND", 4) == 0)
            return false;
        stelle += 12 + laenge;
    }
}

}  // namespace imaging
