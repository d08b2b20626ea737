#include "imaging/Metadatenbloecke.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "imaging/Bytewoerter.h"

namespace imaging {

namespace {

bool beginntMit(std::span<const uint8_t> bytes, std::string_view text)
{
    return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

// The most chunks, segments or resources a walk goes over: far beyond any photo's, and a file of
// nothing but empty ones is walked in a moment.
constexpr int kSchritte = 1 << 16;

// The file as the walks read it: a block is read only where the file holds all of it and it is no
// larger than `hoechstens`; nothing is allocated for a length the file does not hold.
class Datei {
public:
    Datei(const Kopfleser& lies, uint64_t groesse) : mLies(lies), mGroesse(groesse) {}
    [[nodiscard]] uint64_t groesse() const { return mGroesse; }
    [[nodiscard]] bool haelt(uint64_t stelle, uint64_t laenge) const
    {
        return stelle <= mGroesse && laenge <= mGroesse - stelle;
    }
    bool lies(uint64_t stelle, uint8_t* ziel, size_t n) const { return haelt(stelle, n) && (n == 0 || mLies(stelle, ziel, n)); }
    std::optional<std::vector<uint8_t>> block(uint64_t stelle, uint64_t laenge, size_t hoechstens) const
    {
        if (laenge > hoechstens || !haelt(stelle, laenge))
            return std::nullopt;
        std::vector<uint8_t> bytes(static_cast<size_t>(laenge));
        if (!lies(stelle, bytes.data(), bytes.size()))
            return std::nullopt;
        return bytes;
    }

private:
    const Kopfleser& mLies;
    uint64_t mGroesse;
};

// `bytes` without "Exif\0\0" in front, as some writers put it before a TIFF structure.
std::vector<uint8_t> ohneExifKopf(std::vector<uint8_t> bytes)
{
    if (beginntMit(bytes, std::string_view("Exif\0\0", 6)))
        bytes.erase(bytes.begin(), bytes.begin() + 6);
    return bytes;
}

// zlib data inflated, at most `hoechstens` bytes; nothing where they are damaged or give more.
std::optional<std::vector<uint8_t>> entpackt(std::span<const uint8_t> gepackt, size_t hoechstens)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return std::nullopt;
    std::vector<uint8_t> aus;
    std::array<uint8_t, 16384> puffer{};
    z.next_in = const_cast<Bytef*>(gepackt.data());
    z.avail_in = static_cast<uInt>(gepackt.size());
    int ergebnis = Z_OK;
    while (ergebnis == Z_OK) {
        z.next_out = puffer.data();
        z.avail_out = static_cast<uInt>(puffer.size());
        ergebnis = inflate(&z, Z_NO_FLUSH);
        const size_t n = puffer.size() - z.avail_out;
        if ((ergebnis != Z_OK && ergebnis != Z_STREAM_END) || aus.size() + n > hoechstens || (n == 0 && ergebnis == Z_OK)) {
            ergebnis = Z_DATA_ERROR;
            break;
        }
        aus.insert(aus.end(), puffer.begin(), puffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    inflateEnd(&z);
    if (ergebnis != Z_STREAM_END)
        return std::nullopt;
    return aus;
}

// The IPTC records of a Photoshop block of image resources ("8BIM", id, a name padded to even,
// the length of the data and the data, padded to even): those of resource 1028.
std::vector<uint8_t> iptcAusRessourcen(std::span<const uint8_t> r)
{
    size_t i = 0;
    for (int schritt = 0; schritt < kSchritte && i + 12 <= r.size(); ++schritt) {
        if (std::memcmp(r.data() + i, "8BIM", 4) != 0)
            break;
        const uint16_t id = Gross16(r.data() + i + 4);
        const size_t name = (size_t{r[i + 6]} + 2) & ~size_t{1};
        if (i + 6 + name + 4 > r.size())
            break;
        const size_t laenge = Gross32(r.data() + i + 6 + name);
        const size_t daten = i + 6 + name + 4;
        if (laenge > r.size() - daten)
            break;
        if (id == 1028)
            return laenge <= kIptcHoechstens ? std::vector<uint8_t>(r.begin() + static_cast<std::ptrdiff_t>(daten),
                                                                    r.begin() + static_cast<std::ptrdiff_t>(daten + laenge))
                                             : std::vector<uint8_t>();
        i = daten + ((laenge + 1) & ~size_t{1});
    }
    return {};
}

// ---- JPEG: APP1 "Exif" and XMP, APP2 ICC_PROFILE in numbered pieces, APP13 Photoshop ----

// The Photoshop blocks of several APP13 segments put together: no more than a few segments' worth.
constexpr size_t kPhotoshopHoechstens = size_t{16} << 16;

Metadatenbloecke ausJpeg(const Kopfleser& lies, const Datei& datei)
{
    Metadatenbloecke b;
    static constexpr std::string_view kExif("Exif\0\0", 6);
    static constexpr std::string_view kXmp("http://ns.adobe.com/xap/1.0/\0", 29);
    static constexpr std::string_view kIcc("ICC_PROFILE\0", 12);
    static constexpr std::string_view kPhotoshop("Photoshop 3.0\0", 14);
    // The profile's pieces by their numbers, all saying the same count.
    std::map<uint8_t, std::vector<uint8_t>> icc;
    unsigned iccAnzahl = 0;
    bool iccKaputt = false;
    std::vector<uint8_t> photoshop;
    int schritte = 0;
    (void)GeheJpegSegmente(lies, datei.groesse(), [&](uint8_t marker, uint64_t stelle) {
        if (marker == 0xDA || ++schritte > kSchritte)
            return false;
        if (marker != 0xE1 && marker != 0xE2 && marker != 0xED)
            return true;
        uint8_t kopf[2 + 29] = {};
        if (!datei.lies(stelle, kopf, 2))
            return false;
        const uint64_t laenge = Gross16(kopf);
        if (laenge < 2)
            return false;
        const uint64_t daten = laenge - 2;
        const size_t kennung = static_cast<size_t>(std::min<uint64_t>(daten, 29));
        if (!datei.lies(stelle + 2, kopf + 2, kennung))
            return false;
        const std::span<const uint8_t> anfang(kopf + 2, kennung);
        const auto nimm = [&](size_t vorn, size_t hoechstens) {
            return datei.block(stelle + 2 + vorn, daten - vorn, hoechstens);
        };
        if (marker == 0xE1 && b.exif.empty() && beginntMit(anfang, kExif)) {
            if (auto exif = nimm(kExif.size(), kExifHoechstens))
                b.exif = std::move(*exif);
        } else if (marker == 0xE1 && b.xmp.empty() && beginntMit(anfang, kXmp)) {
            if (auto xmp = nimm(kXmp.size(), kXmpHoechstens))
                b.xmp.assign(xmp->begin(), xmp->end());
        } else if (marker == 0xE2 && beginntMit(anfang, kIcc) && daten >= kIcc.size() + 2) {
            const uint8_t nummer = kopf[2 + kIcc.size()], anzahl = kopf[2 + kIcc.size() + 1];
            iccKaputt = iccKaputt || nummer == 0 || nummer > anzahl || (iccAnzahl != 0 && anzahl != iccAnzahl) ||
                        icc.count(nummer) != 0;
            iccAnzahl = anzahl;
            if (!iccKaputt)
                if (auto stueck = nimm(kIcc.size() + 2, kIccHoechstens))
                    icc[nummer] = std::move(*stueck);
        } else if (marker == 0xED && beginntMit(anfang, kPhotoshop) && photoshop.size() < kPhotoshopHoechstens) {
            if (auto stueck = nimm(kPhotoshop.size(), kPhotoshopHoechstens - photoshop.size()))
                photoshop.insert(photoshop.end(), stueck->begin(), stueck->end());
        }
        return true;
    });
    // The pieces in their numbers' order, each once, all there.
    if (!iccKaputt && iccAnzahl != 0 && icc.size() == iccAnzahl)
        for (auto& [nummer, stueck] : icc)
            b.icc.insert(b.icc.end(), stueck.begin(), stueck.end());
    b.iptc = iptcAusRessourcen(photoshop);
    return b;
}

// ---- PNG: eXIf, iCCP, the XMP's iTXt, and the raw profiles ImageMagick and exiv2 write as text ----

// A raw profile's text ("\n<name>\n<length>\n" and the bytes in hexadecimal over lines) as bytes,
// at most `hoechstens`.
std::optional<std::vector<uint8_t>> rohprofil(std::span<const uint8_t> text, size_t hoechstens)
{
    size_t i = 0;
    const auto zeile = [&] {
        while (i < text.size() && text[i] == '\n')
            ++i;
        while (i < text.size() && text[i] != '\n')
            ++i;
    };
    zeile();  // the name
    while (i < text.size() && (text[i] == '\n' || text[i] == ' '))
        ++i;
    uint64_t laenge = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && laenge <= hoechstens; ++i)
        laenge = laenge * 10 + (text[i] - '0');
    if (laenge == 0 || laenge > hoechstens)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(laenge));
    int halb = -1;
    for (; i < text.size() && bytes.size() < laenge; ++i) {
        const uint8_t c = text[i];
        const int wert = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (wert < 0)
            continue;
        if (halb < 0) {
            halb = wert;
        } else {
            bytes.push_back(static_cast<uint8_t>(halb << 4 | wert));
            halb = -1;
        }
    }
    if (bytes.size() != laenge)
        return std::nullopt;
    return bytes;
}

// The text of a tEXt, zTXt or iTXt chunk's data whose keyword is `schluessel`, inflated where it
// is packed, at most `hoechstens` bytes; nothing for another keyword.
std::optional<std::vector<uint8_t>> chunktext(std::string_view art, std::span<const uint8_t> d, std::string_view schluessel,
                                              size_t hoechstens)
{
    const auto null = std::find(d.begin(), d.end(), uint8_t{0});
    if (std::string_view(reinterpret_cast<const char*>(d.data()), static_cast<size_t>(null - d.begin())) != schluessel ||
        null == d.end())
        return std::nullopt;
    std::span<const uint8_t> rest = d.subspan(static_cast<size_t>(null - d.begin()) + 1);
    bool gepackt = art == "zTXt";
    if (art == "zTXt") {
        if (rest.empty())
            return std::nullopt;
        rest = rest.subspan(1);  // the method
    } else if (art == "iTXt") {
        if (rest.size() < 2)
            return std::nullopt;
        gepackt = rest[0] != 0;
        rest = rest.subspan(2);
        for (int feld = 0; feld < 2; ++feld) {  // the language and the translated keyword
            const auto ende = std::find(rest.begin(), rest.end(), uint8_t{0});
            if (ende == rest.end())
                return std::nullopt;
            rest = rest.subspan(static_cast<size_t>(ende - rest.begin()) + 1);
        }
    }
    if (gepackt)
        return entpackt(rest, hoechstens);
    if (rest.size() > hoechstens)
        return std::nullopt;
    return std::vector<uint8_t>(rest.begin(), rest.end());
}

// A raw profile's text in hexadecimal takes a little over twice its bytes.
constexpr size_t hexText(size_t bytes)
{
    return 2 * bytes + bytes / 36 + 64;
}

Metadatenbloecke ausPng(const Datei& datei)
{
    Metadatenbloecke b;
    uint64_t stelle = 8;
    for (int schritt = 0; schritt < kSchritte; ++schritt) {
        uint8_t kopf[8];
        if (!datei.lies(stelle, kopf, sizeof kopf))
            break;
        const uint64_t laenge = Gross32(kopf);
        const std::string_view art(reinterpret_cast<const char*>(kopf + 4), 4);
        if (art == "IEND")
            break;
        const uint64_t daten = stelle + 8;
        const auto nimm = [&](size_t hoechstens) { return datei.block(daten, laenge, hoechstens); };
        if (art == "eXIf" && b.exif.empty()) {
            if (auto exif = nimm(kExifHoechstens + 6))
                b.exif = ohneExifKopf(std::move(*exif));
        } else if (art == "iCCP" && b.icc.empty()) {
            // A name of up to 79 bytes, its end, the method, then the packed profile.
            if (auto d = nimm(80 + 1 + kIccHoechstens)) {
                const auto null = std::find(d->begin(), d->end(), uint8_t{0});
                if (null != d->end() && null + 2 <= d->end())
                    if (auto profil = entpackt(std::span<const uint8_t>(&*(null + 2), static_cast<size_t>(d->end() - null - 2)),
                                               kIccHoechstens))
                        b.icc = std::move(*profil);
            }
        } else if (art == "tEXt" || art == "zTXt" || art == "iTXt") {
            // Its keyword first: only a text that holds a block not yet found is read whole.
            uint8_t schluessel[80] = {};
            const size_t n = static_cast<size_t>(std::min<uint64_t>(laenge, sizeof schluessel));
            if (!datei.lies(daten, schluessel, n))
                break;
            const auto null = std::find(schluessel, schluessel + n, uint8_t{0});
            const std::string_view wort(reinterpret_cast<const char*>(schluessel), static_cast<size_t>(null - schluessel));
            // The bytes a text of a block of `bytes` takes, written plain or packed (which a block
            // that does not pack takes a little more than plain).
            const auto text = [&](size_t bytes) -> std::optional<std::vector<uint8_t>> {
                auto d = nimm(bytes + bytes / 1000 + 256);
                return d ? chunktext(art, *d, wort, bytes) : std::nullopt;
            };
            if (wort == "XML:com.adobe.xmp" && b.xmp.empty()) {
                if (auto xmp = text(kXmpHoechstens))
                    b.xmp.assign(xmp->begin(), xmp->end());
            } else if ((wort == "Raw profile type exif" || wort == "Raw profile type APP1") && b.exif.empty()) {
                if (auto t = text(hexText(kExifHoechstens + 6)))
                    if (auto exif = rohprofil(*t, kExifHoechstens + 6))
                        b.exif = ohneExifKopf(std::move(*exif));
            } else if (wort == "Raw profile type iptc" && b.iptc.empty()) {
                if (auto t = text(hexText(kPhotoshopHoechstens)))
                    if (auto iptc = rohprofil(*t, kPhotoshopHoechstens)) {
                        // exiv2 and ImageMagick write a Photoshop block, some writers the records alone.
                        std::span<const uint8_t> r(*iptc);
                        if (beginntMit(r, std::string_view("Photoshop 3.0\0", 14)))
                            r = r.subspan(14);
                        b.iptc = beginntMit(r, "8BIM")                ? iptcAusRessourcen(r)
                                 : iptc->size() <= kIptcHoechstens ? std::move(*iptc)
                                                                   : std::vector<uint8_t>();
                    }
            } else if (wort == "Raw profile type xmp" && b.xmp.empty()) {
                if (auto t = text(hexText(kXmpHoechstens)))
                    if (auto xmp = rohprofil(*t, kXmpHoechstens))
                        b.xmp.assign(xmp->begin(), xmp->end());
            } else if ((wort == "Raw profile type icc" || wort == "Raw profile type icm") && b.icc.empty()) {
                if (auto t = text(hexText(kIccHoechstens)))
                    if (auto icc = rohprofil(*t, kIccHoechstens))
                        b.icc = std::move(*icc);
            }
        }
        stelle = daten + laenge + 4;
    }
    return b;
}

// ---- WebP: the RIFF chunks "EXIF", "ICCP" and "XMP " ----

Metadatenbloecke ausWebp(const Datei& datei)
{
    Metadatenbloecke b;
    uint8_t riff[8];
    if (!datei.lies(4, riff, 4))
        return b;
    const uint64_t ende = std::min<uint64_t>(datei.groesse(), uint64_t{Klein32(riff)} + 8);
    uint64_t stelle = 12;
    for (int schritt = 0; schritt < kSchritte && stelle + 8 <= ende; ++schritt) {
        uint8_t kopf[8];
        if (!datei.lies(stelle, kopf, sizeof kopf))
            break;
        const std::string_view art(reinterpret_cast<const char*>(kopf), 4);
        const uint64_t laenge = Klein32(kopf + 4);
        const auto nimm = [&](size_t hoechstens) { return datei.block(stelle + 8, laenge, hoechstens); };
        if (art == "EXIF" && b.exif.empty()) {
            if (auto exif = nimm(kExifHoechstens + 6))
                b.exif = ohneExifKopf(std::move(*exif));
        } else if (art == "ICCP" && b.icc.empty()) {
            if (auto icc = nimm(kIccHoechstens))
                b.icc = std::move(*icc);
        } else if (art == "XMP " && b.xmp.empty()) {
            if (auto xmp = nimm(kXmpHoechstens))
                b.xmp.assign(xmp->begin(), xmp->end());
        }
        stelle += 8 + ((laenge + 1) & ~uint64_t{1});
    }
    return b;
}

// ---- Photoshop: the image resources 1028 (IPTC), 1039 (ICC), 1058 (EXIF) and 1060 (XMP) ----

Metadatenbloecke ausPsd(const Datei& datei)
{
    Metadatenbloecke b;
    // After the header of 26 bytes and the colour mode data behind their length: the resources
    // behind theirs.
    uint8_t l[4];
    if (!datei.lies(26, l, 4))
        return b;
    const uint64_t abschnitt = 26 + 4 + uint64_t{Gross32(l)};
    if (!datei.lies(abschnitt, l, 4))
        return b;
    const uint64_t ende = std::min(datei.groesse(), abschnitt + 4 + uint64_t{Gross32(l)});
    uint64_t stelle = abschnitt + 4;
    for (int schritt = 0; schritt < kSchritte && stelle + 12 <= ende; ++schritt) {
        uint8_t kopf[7];
        if (!datei.lies(stelle, kopf, sizeof kopf) || std::memcmp(kopf, "8BIM", 4) != 0)
            break;
        const uint16_t id = Gross16(kopf + 4);
        const uint64_t name = (uint64_t{kopf[6]} + 2) & ~uint64_t{1};
        if (stelle + 6 + name + 4 > ende || !datei.lies(stelle + 6 + name, l, 4))
            break;
        const uint64_t laenge = Gross32(l);
        const uint64_t daten = stelle + 6 + name + 4;
        if (laenge > ende - daten)
            break;
        const auto nimm = [&](size_t hoechstens) { return datei.block(daten, laenge, hoechstens); };
        if (id == 1028 && b.iptc.empty()) {
            if (auto iptc = nimm(kIptcHoechstens))
                b.iptc = std::move(*iptc);
        } else if (id == 1039 && b.icc.empty()) {
            if (auto icc = nimm(kIccHoechstens))
                b.icc = std::move(*icc);
        } else if (id == 1058 && b.exif.empty()) {
            if (auto exif = nimm(kExifHoechstens + 6))
                b.exif = ohneExifKopf(std::move(*exif));
        } else if (id == 1060 && b.xmp.empty()) {
            if (auto xmp = nimm(kXmpHoechstens))
                b.xmp.assign(xmp->begin(), xmp->end());
        }
        stelle = daten + ((laenge + 1) & ~uint64_t{1});
    }
    return b;
}

// ---- TIFF: the first directory's metadata, its EXIF made anew ----

// One entry of a directory: its tag, type, count and value bytes as the file holds them (in its
// byte order), at least 4.
struct Eintrag {
    uint16_t tag = 0, typ = 0;
    uint32_t anzahl = 0;
    std::vector<uint8_t> wert;
};

// The bytes of one item of a TIFF type; 0 for a type the walk does not know.
uint32_t typbytes(uint16_t typ)
{
    static constexpr uint8_t kBytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return typ < std::size(kBytes) ? kBytes[typ] : 0;
}

class Tiffwalk {
public:
    Tiffwalk(const Datei& datei, bool intel) : mDatei(datei), mIntel(intel) {}

    uint16_t wort16(const uint8_t* p) const { return mIntel ? Klein16(p) : Gross16(p); }
    uint32_t wort32(const uint8_t* p) const { return mIntel ? Klein32(p) : Gross32(p); }

    // The entries of the directory at `stelle`, each value read where it lies, as far as `hoechstens`
    // (by tag; 0: the entry is passed over) lets it and `rest` still holds: what the values read take
    // is taken from it. An entry whose value the file does not hold or of a type the walk does not
    // know is left out; so is every entry of a directory of more entries than a directory has.
    template <class Hoechstens>
    std::vector<Eintrag> verzeichnis(uint64_t stelle, const Hoechstens& hoechstens, size_t& rest) const
    {
        std::vector<Eintrag> eintraege;
        uint8_t n[2];
        if (stelle == 0 || !mDatei.lies(stelle, n, 2))
            return eintraege;
        const uint16_t anzahl = wort16(n);
        if (anzahl > kEintraege)
            return eintraege;
        std::vector<uint8_t> roh(size_t{anzahl} * 12);
        if (!mDatei.lies(stelle + 2, roh.data(), roh.size()))
            return eintraege;
        for (uint16_t i = 0; i < anzahl; ++i) {
            const uint8_t* e = roh.data() + size_t{i} * 12;
            Eintrag ein{wort16(e), wort16(e + 2), wort32(e + 4), {}};
            const uint64_t bytes = uint64_t{typbytes(ein.typ)} * ein.anzahl;
            const size_t grenze = std::min(hoechstens(ein.tag), rest);
            if (typbytes(ein.typ) == 0 || hoechstens(ein.tag) == 0 || bytes > grenze)
                continue;
            if (bytes <= 4) {
                ein.wert.assign(e + 8, e + 12);
            } else {
                auto wert = mDatei.block(wort32(e + 8), bytes, grenze);
                if (!wert)
                    continue;
                ein.wert = std::move(*wert);
                rest -= ein.wert.size();
            }
            eintraege.push_back(std::move(ein));
        }
        return eintraege;
    }
    // The offset a pointer entry holds.
    uint32_t ziel(const Eintrag& e) const { return e.wert.size() >= 4 && (e.typ == 4 || e.typ == 13) ? wort32(e.wert.data()) : 0; }

private:
    static constexpr uint16_t kEintraege = 4096;
    const Datei& mDatei;
    bool mIntel;
};

// A TIFF structure written anew: directories one after another, each followed by its values.
class Tiffbau {
public:
    explicit Tiffbau(bool intel) : mIntel(intel)
    {
        const uint8_t kopf[8] = {uint8_t(intel ? 'I' : 'M'), uint8_t(intel ? 'I' : 'M'), 0, 0, 0, 0, 0, 0};
        mBytes.assign(kopf, kopf + 8);
        schreibe16(2, 42);
        schreibe32(4, 8);
    }
    // Appends the directory of `eintraege` (sorted by tag, as TIFF wants them) unless it would take
    // the structure beyond `hoechstens`; where in it each pointer of `zeiger` stands, by tag.
    // Entries are left out from the largest value on until it fits. False where none fits.
    bool verzeichnis(std::vector<Eintrag> eintraege, const std::vector<uint16_t>& zeiger, size_t hoechstens,
                     std::map<uint16_t, size_t>& zeigerstellen)
    {
        for (const uint16_t tag : zeiger)
            eintraege.push_back({tag, 4, 1, {0, 0, 0, 0}});
        std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) { return a.tag < b.tag; });
        const auto groesse = [&] {
            size_t n = mBytes.size() + 2 + 12 * eintraege.size() + 4;
            for (const Eintrag& e : eintraege)
                if (e.wert.size() > 4)
                    n += (e.wert.size() + 1) & ~size_t{1};
            return n;
        };
        while (!eintraege.empty() && groesse() > hoechstens) {
            const auto groesster = std::max_element(eintraege.begin(), eintraege.end(),
                                                    [](const Eintrag& a, const Eintrag& b) { return a.wert.size() < b.wert.size(); });
            if (groesster->wert.size() <= 4)
                return false;
            eintraege.erase(groesster);
        }
        if (eintraege.empty())
            return false;
        const size_t anfang = mBytes.size();
        size_t werte = anfang + 2 + 12 * eintraege.size() + 4;
        mBytes.resize(werte);
        schreibe16(anfang, static_cast<uint16_t>(eintraege.size()));
        for (size_t i = 0; i < eintraege.size(); ++i) {
            const Eintrag& e = eintraege[i];
            const size_t stelle = anfang + 2 + 12 * i;
            schreibe16(stelle, e.tag);
            schreibe16(stelle + 2, e.typ);
            schreibe32(stelle + 4, e.anzahl);
            if (e.wert.size() <= 4) {
                std::memcpy(mBytes.data() + stelle + 8, e.wert.data(), e.wert.size());
            } else {
                schreibe32(stelle + 8, static_cast<uint32_t>(werte));
                mBytes.insert(mBytes.end(), e.wert.begin(), e.wert.end());
                if (mBytes.size() % 2 != 0)
                    mBytes.push_back(0);
                werte = mBytes.size();
            }
            if (std::find(zeiger.begin(), zeiger.end(), e.tag) != zeiger.end() && e.typ == 4 && e.anzahl == 1)
                zeigerstellen[e.tag] = stelle + 8;
        }
        return true;
    }
    // Points the pointer entry whose value stands at `stelle` at the end, where the next directory goes.
    void zeigeAufsEnde(size_t stelle) { schreibe32(stelle, static_cast<uint32_t>(mBytes.size())); }
    // Makes the pointer entry at `stelle` an empty one (its directory was left out).
    void entferneZeiger(size_t stelle)
    {
        schreibe32(stelle - 4, 0);
        schreibe32(stelle, 0);
    }
    std::vector<uint8_t> fertig() { return std::move(mBytes); }
    [[nodiscard]] size_t groesse() const { return mBytes.size(); }

private:
    void schreibe16(size_t stelle, uint16_t wert)
    {
        mBytes[stelle] = static_cast<uint8_t>(mIntel ? wert : wert >> 8);
        mBytes[stelle + 1] = static_cast<uint8_t>(mIntel ? wert >> 8 : wert);
    }
    void schreibe32(size_t stelle, uint32_t wert)
    {
        for (int i = 0; i < 4; ++i)
            mBytes[stelle + static_cast<size_t>(i)] = static_cast<uint8_t>(wert >> (mIntel ? 8 * i : 24 - 8 * i));
    }
    bool mIntel;
    std::vector<uint8_t> mBytes;
};

// Tags of the first directory that describe how its pixels are stored, its other pages or
// pictures, or that hold a block of their own: none of them goes into the EXIF.
bool nichtInsExif(uint16_t tag)
{
    switch (tag) {
    case 254: case 255: case 256: case 257: case 258: case 259: case 262: case 263: case 264: case 265:
    case 266: case 273: case 277: case 278: case 279: case 280: case 281: case 284: case 288: case 289:
    case 290: case 291: case 292: case 293: case 317: case 320: case 322: case 323: case 324: case 325:
    case 330: case 338: case 339: case 340: case 341: case 347: case 512: case 513: case 514: case 515:
    case 517: case 518: case 519: case 520: case 521: case 530: case 531: case 532:
    case 700: case 33723: case 34377: case 34675:
        return true;
    default:
        return false;
    }
}

constexpr uint16_t kExifZeiger = 34665, kGpsZeiger = 34853, kInteropZeiger = 40965;

Metadatenbloecke ausTiff(const Datei& datei, bool intel)
{
    Metadatenbloecke b;
    const Tiffwalk walk(datei, intel);
    uint8_t kopf[8];
    if (!datei.lies(0, kopf, sizeof kopf))
        return b;
    // The values of the EXIF's directories together take no more than the EXIF may hold; each block
    // no more than its own bound, and each is read once.
    size_t exifRest = kExifHoechstens;
    size_t blockRest = kIccHoechstens + kXmpHoechstens + kIptcHoechstens + kPhotoshopHoechstens;
    const auto inExif = [](uint16_t) { return kExifHoechstens; };
    const std::vector<Eintrag> erstes = walk.verzeichnis(
        walk.wort32(kopf + 4),
        [&](uint16_t tag) -> size_t {
            switch (tag) {
            case 700: return kXmpHoechstens;
            case 33723: return kIptcHoechstens;
            case 34377: return kPhotoshopHoechstens;
            case 34675: return kIccHoechstens;
            default: return nichtInsExif(tag) ? 0 : std::min(kExifHoechstens, exifRest);
            }
        },
        blockRest);
    std::vector<Eintrag> ifd0;
    uint32_t exifStelle = 0, gpsStelle = 0;
    for (const Eintrag& e : erstes) {
        const bool bytes = e.typ == 1 || e.typ == 7;
        if (e.tag == 700 && bytes && b.xmp.empty())
            b.xmp.assign(e.wert.begin(), e.wert.begin() + std::min<ptrdiff_t>(e.anzahl, static_cast<ptrdiff_t>(e.wert.size())));
        else if (e.tag == 34675 && bytes && e.anzahl > 4 && b.icc.empty())
            b.icc = e.wert;
        else if (e.tag == 33723 && e.wert.size() > 4 && b.iptc.empty())
            b.iptc = e.wert;
        else if (e.tag == 34377 && b.iptc.empty())
            b.iptc = iptcAusRessourcen(e.wert);
        else if (e.tag == kExifZeiger)
            exifStelle = walk.ziel(e);
        else if (e.tag == kGpsZeiger)
            gpsStelle = walk.ziel(e);
        else if (!nichtInsExif(e.tag) && exifRest >= e.wert.size()) {
            exifRest -= e.wert.size() > 4 ? e.wert.size() : 0;
            ifd0.push_back(e);
        }
    }
    std::vector<Eintrag> exif = walk.verzeichnis(exifStelle, inExif, exifRest);
    uint32_t interopStelle = 0;
    std::erase_if(exif, [&](const Eintrag& e) {
        if (e.tag == kInteropZeiger)
            interopStelle = walk.ziel(e);
        return e.tag == kInteropZeiger;
    });
    std::vector<Eintrag> gps = walk.verzeichnis(gpsStelle, inExif, exifRest);
    std::vector<Eintrag> interop = walk.verzeichnis(interopStelle, inExif, exifRest);
    // The EXIF: the first directory, then each directory it points to, left out where it does not fit.
    Tiffbau bau(intel);
    std::map<uint16_t, size_t> zeiger;
    std::vector<uint16_t> unter;
    if (!exif.empty())
        unter.push_back(kExifZeiger);
    if (!gps.empty())
        unter.push_back(kGpsZeiger);
    if (!bau.verzeichnis(std::move(ifd0), unter, kExifHoechstens, zeiger))
        return b;
    const auto haenge = [&](uint16_t tag, std::vector<Eintrag> eintraege, const std::vector<uint16_t>& weitere) {
        if (zeiger.count(tag) == 0)
            return;
        const size_t stelle = zeiger[tag];
        bau.zeigeAufsEnde(stelle);
        if (!bau.verzeichnis(std::move(eintraege), weitere, kExifHoechstens, zeiger))
            bau.entferneZeiger(stelle);
    };
    haenge(kExifZeiger, std::move(exif), interop.empty() ? std::vector<uint16_t>{} : std::vector<uint16_t>{kInteropZeiger});
    haenge(kGpsZeiger, std::move(gps), {});
    haenge(kInteropZeiger, std::move(interop), {});
    b.exif = bau.fertig();
    return b;
}

}  // namespace

Metadatenbloecke LiesMetadatenbloecke(const Kopfleser& lies, uint64_t groesse)
{
    const Datei datei(lies, groesse);
    uint8_t a[12] = {};
    if (!datei.lies(0, a, std::min<uint64_t>(sizeof a, groesse)))
        return {};
    const std::span<const uint8_t> anfang(a, static_cast<size_t>(std::min<uint64_t>(sizeof a, groesse)));
    if (beginntMit(anfang, "\xFF\xD8\xFF"))
        return ausJpeg(lies, datei);
    if (beginntMit(anfang, "\x89PNG\r\n\x1A\n"))
        return ausPng(datei);
    if (beginntMit(anfang, std::string_view("II*\0", 4)))
        return ausTiff(datei, true);
    if (beginntMit(anfang, std::string_view("MM\0*", 4)))
        return ausTiff(datei, false);
    if (beginntMit(anfang, "RIFF") && anfang.size() >= 12 && std::memcmp(a + 8, "WEBP", 4) == 0)
        return ausWebp(datei);
    if (beginntMit(anfang, std::string_view("8BPS\0\1", 6)))
        return ausPsd(datei);
    return {};
}

}  // namespace imaging
