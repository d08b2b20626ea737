#include "imaging/JpegDatei.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>
#include <jerror.h>

#include "imaging/Ausrichtung.h"
#include "imaging/Bildkopf.h"
#include "imaging/ExifAufrecht.h"
#include "imaging/JpegMassstab.h"
#include "imaging/Leserhilfen.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/Flaechenmittel.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Lesehalt.h"
#include "platform/Pfade.h"

namespace imaging {

namespace {

bool gStartfehler = false;

// libjpeg reports errors through its error manager; ours jumps back to the one function that
// started the work (`dekodiere`, `kodiere`, `starte`), whose locals are all trivial.
struct Fehlerfang {
    jpeg_error_mgr mgr{};
    std::jmp_buf sprung{};
};

[[noreturn]] void abbrechen(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Fehlerfang*>(info->err)->sprung, 1);
}

// While decoding, a warning (a truncated or damaged file among them) ends the work: only a whole
// picture is a success. The encoder's warnings are ignored. Neither writes to the terminal.
void warnungBricht(j_common_ptr info, int stufe)
{
    if (stufe < 0)
        abbrechen(info);
}

void warnungZaehltNicht(j_common_ptr, int) {}

void richteEin(Fehlerfang& f, void (*melde)(j_common_ptr, int))
{
    jpeg_std_error(&f.mgr);
    f.mgr.error_exit = abbrechen;
    f.mgr.emit_message = melde;
}

// A file opened by name, closed on every path.

// The work a picture is worth, in passes over all its blocks: each scan of a picture of several
// scans goes over the blocks of its components once, so a file of many scans costs many times its
// picture (libjpeg's progression goes over the blocks some five times, others fewer). What goes
// past three times that is a file made to keep the decoder busy (a scan repeated), not a picture:
// it ends within a second of processor time at the largest picture the readers take.
constexpr int64_t kDurchgaenge = 16;

// The decoder's work so far, in blocks gone over, against what its picture is worth.
struct Arbeit {
    int64_t getan = 0;
    int64_t erlaubt = 0;
    int scan = -1;       // the scan and iMCU row of the last look
    JDIMENSION zeile = 0;
};

struct Dekodierer;

// libjpeg's progress, asked before each row group it reads (for a picture of several scans, each
// iMCU row of each scan), also while it writes: the stop put up for the thread ends the work there,
// and a read past the work its picture is worth ends as a damaged file would.
void schaue(j_common_ptr info);

struct Dekodierer {
    Fehlerfang fehler;
    jpeg_decompress_struct info{};
    jpeg_progress_mgr fortschritt{schaue, 0, 0, 0, 0};
    Arbeit arbeit;
    bool da = false;
    volatile bool angelegt = false;  // the section was re-created for this picture
    std::vector<uint8_t> cmyk;       // the rows of a CMYK picture before they are turned (`liesZeilen`)
    // The header's EXIF orientation (the first APP1 block giving one other than 1) and the one
    // block's room it is read in.
    int32_t ausrichtung = 1;
    std::vector<uint8_t> block;
    const Bytefolge* bytes = nullptr;  // what is decoded; its scans are walked before a large picture
    // Whether that look waits for the decoded size (`dekodiere`): the header alone does not tell
    // what is allocated; or is not taken, where only the header is read.
    bool nachMassstab = false;
    bool nurKopf = false;
    // Where the caller asks for the size to decode for once the header is read (`LoadJPGFuer`):
    // its question, whether the header was read and whether it asked for a decode.
    const Jpegmindest* mindest = nullptr;
    volatile bool kopfGelesen = false;
    volatile bool verlangt = true;
    ~Dekodierer()
    {
        if (da)
            jpeg_destroy_decompress(&info);
    }
};

struct Kodierer {
    Fehlerfang fehler;
    jpeg_compress_struct info{};
    jpeg_progress_mgr fortschritt{schaue, 0, 0, 0, 0};
    bool da = false;
    ~Kodierer()
    {
        if (da)
            jpeg_destroy_compress(&info);
    }
};

void schaue(j_common_ptr info)
{
    if (platform::LesenAngehalten())
        abbrechen(info);
    if (!info->is_decompressor)
        return;
    const auto d = reinterpret_cast<j_decompress_ptr>(info);
    Arbeit& a = static_cast<Dekodierer*>(d->client_data)->arbeit;
    // Asked again after the last row of a scan, before the next is under way: no new row.
    if ((d->input_scan_number == a.scan && d->input_iMCU_row == a.zeile) || d->input_iMCU_row >= d->total_iMCU_rows)
        return;
    a.scan = d->input_scan_number;
    a.zeile = d->input_iMCU_row;
    // One iMCU row of the scan under way: its components' blocks in that row.
    int64_t bloecke = 0;
    for (int i = 0; i < d->comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i)
        if (const jpeg_component_info* k = d->cur_comp_info[i])
            bloecke += int64_t{k->width_in_blocks} * k->v_samp_factor;
    a.getan += bloecke;
    if (a.getan > a.erlaubt)
        abbrechen(info);
}

constexpr int kZeilenJeAufruf = 16;

// The pixels from which a picture's end is looked for before it is decoded: 16 MB of bitmap.
constexpr uint64_t kGrossesBild = uint64_t{1} << 22;

// Row `zeile` from the top of a bottom-up section.
uint8_t* zeileVonOben(const cDIBSection& dib, JDIMENSION zeile)
{
    return dib.DIBSectionBitsPtr() +
           static_cast<size_t>(dib.Height() - 1 - static_cast<int32_t>(zeile)) * static_cast<size_t>(dib.BytesPerScanLine());
}

// The colour space the decoder gives the rows in: blue, green, red, which it makes of every
// picture but a CMYK one; that comes as its four channels, which `liesZeilen` turns.
void waehleAusgabe(jpeg_decompress_struct& d)
{
    d.out_color_space = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK ? JCS_CMYK : JCS_EXT_BGR;
}

// Reads the next rows (at most `kZeilenJeAufruf`) into `zeilen`, three bytes a pixel in the order
// blue, green, red, and returns how many. A CMYK picture's rows are turned on the way, each
// channel darkened by its black: a picture with the Adobe marker keeps its channels inverted, as
// the programs that write it store them.
JDIMENSION liesZeilen(Dekodierer& dek, JSAMPROW* zeilen, JDIMENSION anzahl)
{
    jpeg_decompress_struct& d = dek.info;
    if (d.out_color_space != JCS_CMYK)
        return jpeg_read_scanlines(&d, zeilen, anzahl);
    const size_t breite = d.output_width;
    dek.cmyk.resize(4 * breite * kZeilenJeAufruf);
    JSAMPROW roh[kZeilenJeAufruf];
    for (int i = 0; i < kZeilenJeAufruf; ++i)
        roh[i] = dek.cmyk.data() + 4 * breite * static_cast<size_t>(i);
    const JDIMENSION gelesen = jpeg_read_scanlines(&d, roh, std::min<JDIMENSION>(anzahl, kZeilenJeAufruf));
    const uint8_t umkehr = d.saw_Adobe_marker ? 0 : 0xFF;
    for (JDIMENSION i = 0; i < gelesen; ++i) {
        const uint8_t* q = roh[i];
        uint8_t* z = zeilen[i];
        for (size_t x = 0; x < breite; ++x, q += 4, z += 3) {
            const unsigned schwarz = q[3] ^ umkehr;
            z[0] = static_cast<uint8_t>(((q[2] ^ umkehr) * schwarz + 127) / 255);
            z[1] = static_cast<uint8_t>(((q[1] ^ umkehr) * schwarz + 127) / 255);
            z[2] = static_cast<uint8_t>(((q[0] ^ umkehr) * schwarz + 127) / 255);
        }
    }
    return gelesen;
}

// The decoder's source: the bytes read in pieces of 64 KiB. The library's own stdio source asks
// for 4 KiB at a time, each a read from the system: a camera's picture took hundreds of them, and
// their cost showed beside the decoding on every core. The end of the bytes is met as by that
// source: no bytes at all is an error, bytes ending early a warning (ours ends the work) with the
// end marker put in. So is nothing but a sparse file's hole up to the end: no picture data, only
// zeros the decoder would look through for gigabytes in search of a marker.
struct Lesequelle {
    jpeg_source_mgr mgr{};
    const Bytefolge* bytes = nullptr;
    uint64_t stelle = 0;  // of the first byte not yet in the buffer
    JOCTET* puffer = nullptr;
    bool amAnfang = true;
};

constexpr size_t kLesestueck = size_t{64} << 10;

void quelleBeginnt(j_decompress_ptr d) { reinterpret_cast<Lesequelle*>(d->src)->amAnfang = true; }

boolean quelleFuellt(j_decompress_ptr d)
{
    auto* q = reinterpret_cast<Lesequelle*>(d->src);
    const Bytefolge& b = *q->bytes;
    size_t gelesen = static_cast<size_t>(std::min<uint64_t>(kLesestueck, b.groesse - std::min(b.groesse, q->stelle)));
    if (gelesen > 0 && ((b.daten && b.daten(q->stelle) >= b.groesse) || !b.lies(q->stelle, q->puffer, gelesen)))
        gelesen = 0;
    if (gelesen == 0) {
        if (q->amAnfang)
            ERREXIT(d, JERR_INPUT_EMPTY);
        WARNMS(d, JWRN_JPEG_EOF);
        q->puffer[0] = 0xFF;
        q->puffer[1] = JPEG_EOI;
        q->mgr.next_input_byte = q->puffer;
        q->mgr.bytes_in_buffer = 2;
        return TRUE;
    }
    q->stelle += gelesen;
    q->mgr.next_input_byte = q->puffer;
    q->mgr.bytes_in_buffer = gelesen;
    q->amAnfang = false;
    return TRUE;
}

void quelleUeberspringt(j_decompress_ptr d, long anzahl)
{
    jpeg_source_mgr* q = d->src;
    if (anzahl <= 0)
        return;
    while (static_cast<size_t>(anzahl) > q->bytes_in_buffer) {
        anzahl -= static_cast<long>(q->bytes_in_buffer);
        (void)quelleFuellt(d);
    }
    q->next_input_byte += anzahl;
    q->bytes_in_buffer -= static_cast<size_t>(anzahl);
}

void quelleEndet(j_decompress_ptr) {}

// Sets the bytes as the decoder's source; its memory belongs to the decoder and goes with it.
void setzeQuelle(jpeg_decompress_struct& d, const Bytefolge& bytes)
{
    auto* q = new ((*d.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&d), JPOOL_PERMANENT, sizeof(Lesequelle)))
        Lesequelle{};
    q->puffer = static_cast<JOCTET*>((*d.mem->alloc_large)(reinterpret_cast<j_common_ptr>(&d), JPOOL_PERMANENT, kLesestueck));
    q->bytes = &bytes;
    q->mgr.init_source = quelleBeginnt;
    q->mgr.fill_input_buffer = quelleFuellt;
    q->mgr.skip_input_data = quelleUeberspringt;
    q->mgr.resync_to_restart = jpeg_resync_to_restart;
    q->mgr.term_source = quelleEndet;
    d.src = &q->mgr;
}

// An APP1 marker as the header reader meets it: an EXIF block's orientation is noted and the
// bytes are dropped, so a header of many such markers holds one of them at a time (the library's
// own saving keeps them all). Our source never suspends: at the file's end it puts in the end
// marker.
boolean liesApp1(j_decompress_ptr d)
{
    auto& dek = *static_cast<Dekodierer*>(d->client_data);
    jpeg_source_mgr& q = *d->src;
    const auto liesByte = [&] {
        if (q.bytes_in_buffer == 0)
            (void)(*q.fill_input_buffer)(d);
        --q.bytes_in_buffer;
        return *q.next_input_byte++;
    };
    const size_t hoch = liesByte();
    const size_t laenge = hoch << 8 | liesByte();
    if (laenge < 2)
        return TRUE;  // a length that holds no data; the reader goes on after it
    dek.block.resize(laenge - 2);
    for (size_t gelesen = 0; gelesen < dek.block.size();) {
        if (q.bytes_in_buffer == 0)
            (void)(*q.fill_input_buffer)(d);
        const size_t stueck = std::min(q.bytes_in_buffer, dek.block.size() - gelesen);
        std::memcpy(dek.block.data() + gelesen, q.next_input_byte, stueck);
        q.next_input_byte += stueck;
        q.bytes_in_buffer -= stueck;
        gelesen += stueck;
    }
    if (dek.ausrichtung == 1)
        dek.ausrichtung = ExifAusrichtungImBlock(dek.block.data(), dek.block.size());
    return TRUE;
}

// Whether the JPEG is whole as its scans' markers tell (`GeheJpegScans`: not cut short, no other
// file's pieces in it, no hole of a sparse file longer than its blocks take), and its scans go over
// no more blocks than `erlaubt`, by the components each start-of-scan marker names (a component the
// frame does not have counts as none).
bool scansErlaubt(const Bytefolge& bytes, const jpeg_decompress_struct& d, int64_t erlaubt)
{
    int64_t getan = 0;
    const Jpegdaten befund = GeheJpegScans(bytes.lies, bytes.groesse, [&](Scankomponenten ids) {
        for (const uint8_t id : ids)
            for (int i = 0; i < d.num_components; ++i)
                if (d.comp_info[i].component_id == id)
                    getan += int64_t{d.comp_info[i].width_in_blocks} * d.comp_info[i].height_in_blocks;
        return getan <= erlaubt;
    }, bytes.daten);
    return befund == Jpegdaten::Ganz;
}

// A large picture cut short is found by its scans' markers before anything is allocated for it
// (the decoder would take hundreds of megabytes to find out), and so is a file of several scans whose
// scans, counted from their markers, go over its blocks more often than its picture is worth: one
// made to keep the decoder busy is refused before the decoder allocates its coefficients. Large:
// of several scans (the decoder keeps every block's coefficients), or `pixel` to be decoded past
// `kGrossesBild`. So is a sparse file's: a hole among its data, whose zeros the decoder would read
// through, takes the look too. A picture of one scan decoded to a small size takes no look: what
// it allocates is small, and the decoder finds the cut itself, so its file is read once.
void schaueVorDerMenge(Dekodierer& dek, uint64_t pixel)
{
    if ((jpeg_has_multiple_scans(&dek.info) || pixel > kGrossesBild || dek.bytes->loch) &&
        !scansErlaubt(*dek.bytes, dek.info, dek.arbeit.erlaubt))
        abbrechen(reinterpret_cast<j_common_ptr>(&dek.info));
}

// Starts the decoder on the stream and reads the header with the EXIF block; returns the EXIF
// orientation. A failure jumps to the caller's `setjmp`, which each caller keeps in its own frame.
int32_t starteUndLiesKopf(Dekodierer& dek)
{
    jpeg_decompress_struct& d = dek.info;
    richteEin(dek.fehler, warnungBricht);
    d.err = &dek.fehler.mgr;
    jpeg_create_decompress(&d);
    dek.da = true;
    d.client_data = &dek;
    setzeQuelle(d, *dek.bytes);
    jpeg_set_marker_processor(&d, JPEG_APP0 + 1, liesApp1);
    d.progress = &dek.fortschritt;
    // Memory beyond a picture of the largest size the readers take (a progressive one keeps all
    // its coefficients) is refused, not taken.
    d.mem->max_memory_to_use = 8 * leser::kGroesstePixelzahl;
    jpeg_read_header(&d, TRUE);
    // A header that declares more pixels than its bytes can hold is refused before libjpeg
    // allocates for it: Huffman coding takes at least 1 bit for each block of 8 × 8 pixels.
    if (uint64_t{d.image_width} * d.image_height > dek.bytes->groesse * kJpegPixelJeByte ||
        !leser::GroesseErlaubt(d.image_width, d.image_height))
        abbrechen(reinterpret_cast<j_common_ptr>(&d));
    // Arithmetic coding is not read: its decoder fills data cut short with a flat colour without a
    // word, so a picture of which half is missing could not be told from a whole one (browsers show
    // none either).
    if (d.arith_code)
        abbrechen(reinterpret_cast<j_common_ptr>(&d));
    int64_t bloecke = 0;
    for (int i = 0; i < d.num_components; ++i)
        bloecke += int64_t{d.comp_info[i].width_in_blocks} * d.comp_info[i].height_in_blocks;
    dek.arbeit.erlaubt = kDurchgaenge * bloecke;
    if (!dek.nachMassstab && !dek.nurKopf)
        schaueVorDerMenge(dek, uint64_t{d.image_width} * d.image_height);
    return dek.ausrichtung;
}

// Decodes the stream into the section, re-created at the decoded size once the header is read,
// straight into its rows; reduced by the codec when `minBreite` × `minHoehe` (the upright size)
// allows (0 × 0: in full), then put upright by its EXIF orientation. After a failure from then on
// the section gives its memory back (the header keeps the size): it never holds bytes that the
// decoder did not write.
bool dekodiere(Dekodierer& dek, cDIBSection& dib, int32_t minBreite, int32_t minHoehe)
{
    jpeg_decompress_struct& d = dek.info;
    if (setjmp(dek.fehler.sprung)) {
        if (dek.angelegt)
            dib.ClearUp();
        return false;
    }
    dek.nachMassstab = true;
    const int32_t ausrichtung = starteUndLiesKopf(dek);
    const bool quer = TauschtSeiten(ausrichtung);
    dek.kopfGelesen = true;
    // The size to decode for: the caller's, or what its question asks of the upright size.
    const std::optional<platform::Bildgroesse> mindest =
        dek.mindest ? (*dek.mindest)(static_cast<int32_t>(quer ? d.image_height : d.image_width),
                                     static_cast<int32_t>(quer ? d.image_width : d.image_height))
                    : platform::Bildgroesse{minBreite, minHoehe};
    if (!mindest) {
        dek.verlangt = false;
        return false;
    }
    // Blue, green, red; a grey picture comes out with three equal channels.
    waehleAusgabe(d);
    d.scale_num = 1;
    d.scale_denom = static_cast<unsigned>(JpegTeiler(static_cast<int32_t>(d.image_width),
                                                     static_cast<int32_t>(d.image_height),
                                                     quer ? mindest->hoehe : mindest->breite,
                                                     quer ? mindest->breite : mindest->hoehe));
    jpeg_calc_output_dimensions(&d);
    schaueVorDerMenge(dek, uint64_t{d.output_width} * d.output_height);
    if (!dib.CreateForOverwrite(static_cast<int32_t>(d.output_width), static_cast<int32_t>(d.output_height)))
        return false;
    dek.angelegt = true;
    jpeg_start_decompress(&d);
    JSAMPROW zeilen[kZeilenJeAufruf];
    while (d.output_scanline < d.output_height) {
        const JDIMENSION anzahl = std::min<JDIMENSION>(kZeilenJeAufruf, d.output_height - d.output_scanline);
        for (JDIMENSION i = 0; i < anzahl; ++i)
            zeilen[i] = zeileVonOben(dib, d.output_scanline + i);
        liesZeilen(dek, zeilen, anzahl);
    }
    jpeg_finish_decompress(&d);
    return RichteAuf(dib, ausrichtung);
}

// The rows of the decoder and the source columns a stretch takes, kept by the caller of
// `dekodiereGestreckt` so that its locals stay trivial.
struct Streckpuffer {
    std::vector<uint8_t> zeilen;
    std::vector<size_t> spalten;  // the byte offset in a decoded row of each destination column
};

// Decodes the stream at full size and keeps of it only what a nearest-pixel stretch to `breite` ×
// `hoehe` takes: destination pixel (x, y) is source pixel (x · W / breite, y · H / hoehe), as the
// stretch mode COLORONCOLOR picks it. False as `dekodiere`, and without decoding for a picture
// whose EXIF orientation turns it, as its upright rows are not the decoder's.
bool dekodiereGestreckt(Dekodierer& dek, cDIBSection& dib, int32_t breite, int32_t hoehe,
                        Streckpuffer& puffer, bool& gedreht)
{
    jpeg_decompress_struct& d = dek.info;
    if (setjmp(dek.fehler.sprung)) {
        if (dek.angelegt)
            dib.ClearUp();
        return false;
    }
    const int32_t ausrichtung = starteUndLiesKopf(dek);
    gedreht = ausrichtung >= 2 && ausrichtung <= 8;
    if (gedreht)
        return false;
    waehleAusgabe(d);
    jpeg_calc_output_dimensions(&d);
    const uint64_t qBreite = d.output_width, qHoehe = d.output_height;
    // Every pixel is written below.
    if (breite < 1 || hoehe < 1 || !dib.CreateForOverwrite(breite, hoehe))
        return false;
    dek.angelegt = true;
    puffer.spalten.resize(static_cast<size_t>(breite));
    for (size_t x = 0; x < puffer.spalten.size(); ++x)
        puffer.spalten[x] = 3 * static_cast<size_t>(x * qBreite / static_cast<uint64_t>(breite));
    const size_t zeilenlaenge = 3 * static_cast<size_t>(qBreite);
    puffer.zeilen.resize(zeilenlaenge * kZeilenJeAufruf);
    JSAMPROW zeilen[kZeilenJeAufruf];
    for (int i = 0; i < kZeilenJeAufruf; ++i)
        zeilen[i] = puffer.zeilen.data() + zeilenlaenge * static_cast<size_t>(i);
    jpeg_start_decompress(&d);
    const auto quellzeile = [&](uint64_t y) { return y * qHoehe / static_cast<uint64_t>(hoehe); };
    uint64_t y = 0;  // the next destination row
    while (d.output_scanline < d.output_height) {
        const uint64_t erste = d.output_scanline;
        const uint64_t bis = erste + liesZeilen(dek, zeilen, kZeilenJeAufruf);
        for (; y < static_cast<uint64_t>(hoehe) && quellzeile(y) < bis; ++y) {
            const uint8_t* q = zeilen[quellzeile(y) - erste];
            uint8_t* z = zeileVonOben(dib, static_cast<JDIMENSION>(y));
            for (const size_t spalte : puffer.spalten) {
                std::memcpy(z, q + spalte, 3);
                z += 3;
            }
        }
    }
    jpeg_finish_decompress(&d);
    return true;
}

// Decodes the stream as `dekodiere` does, its rows into `zeilen` (the caller's, so that the locals
// stay trivial) and dropped: whether it is read whole. At the codec's smallest scale: what makes a
// file whole or not (its markers and its entropy-coded data, every block of which is decoded at
// any scale) is read the same, while the transform and the rows cost an eighth of each side and
// no picture is allocated.
bool pruefe(Dekodierer& dek, std::vector<uint8_t>& zeilen)
{
    jpeg_decompress_struct& d = dek.info;
    if (setjmp(dek.fehler.sprung))
        return false;
    (void)starteUndLiesKopf(dek);
    waehleAusgabe(d);
    d.scale_num = 1;
    d.scale_denom = 8;
    jpeg_start_decompress(&d);
    const size_t zeilenlaenge = 3 * static_cast<size_t>(d.output_width);
    zeilen.resize(zeilenlaenge * kZeilenJeAufruf);
    JSAMPROW zeiger[kZeilenJeAufruf];
    for (int i = 0; i < kZeilenJeAufruf; ++i)
        zeiger[i] = zeilen.data() + zeilenlaenge * static_cast<size_t>(i);
    while (d.output_scanline < d.output_height)
        liesZeilen(dek, zeiger, kZeilenJeAufruf);
    jpeg_finish_decompress(&d);
    return true;
}

// Reads the header alone: the upright size of the picture.
bool liesKopf(Dekodierer& dek, int32_t& breite, int32_t& hoehe)
{
    jpeg_decompress_struct& d = dek.info;
    if (setjmp(dek.fehler.sprung))
        return false;
    const bool quer = TauschtSeiten(starteUndLiesKopf(dek));
    breite = static_cast<int32_t>(quer ? d.image_height : d.image_width);
    hoehe = static_cast<int32_t>(quer ? d.image_width : d.image_height);
    return breite > 0 && hoehe > 0;
}

// Reads the header alone as the decoders other than ours do, warnings passed over: the size in its
// frame header.
bool liesKopfWieAndere(Dekodierer& dek, platform::Bildgroesse& groesse)
{
    jpeg_decompress_struct& d = dek.info;
    if (setjmp(dek.fehler.sprung))
        return false;
    richteEin(dek.fehler, warnungZaehltNicht);
    d.err = &dek.fehler.mgr;
    jpeg_create_decompress(&d);
    dek.da = true;
    setzeQuelle(d, *dek.bytes);
    jpeg_read_header(&d, TRUE);
    groesse = {static_cast<int32_t>(std::min<JDIMENSION>(d.image_width, INT32_MAX)),
               static_cast<int32_t>(std::min<JDIMENSION>(d.image_height, INT32_MAX))};
    return true;
}

// The bytes of the open file `fd` (read from its start, its offset untouched); none for a file
// that cannot be asked.
Bytefolge bytesAus(int fd)
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const auto groesse = static_cast<uint64_t>(info.st_size);
    return {platform::BytequelleAus(fd), groesse,
            [fd, groesse](uint64_t stelle) { return platform::DatenAb(fd, stelle, groesse); },
            platform::HatLoch(fd, groesse)};
}

// The bytes in memory.
Bytefolge bytesIn(std::span<const uint8_t> speicher)
{
    return {[speicher](uint64_t stelle, uint8_t* ziel, size_t n) {
                if (stelle > speicher.size() || n > speicher.size() - stelle)
                    return false;
                std::memcpy(ziel, speicher.data() + stelle, n);
                return true;
            },
            speicher.size(), {}, false};
}

// Starts the encoder; false when libjpeg cannot.
bool starte(Kodierer& kod)
{
    if (gStartfehler)
        return false;
    if (setjmp(kod.fehler.sprung))
        return false;
    richteEin(kod.fehler, warnungZaehltNicht);
    kod.info.err = &kod.fehler.mgr;
    jpeg_create_compress(&kod.info);
    kod.da = true;
    kod.info.progress = &kod.fortschritt;
    return true;
}

// libjpeg's output into the atomic writer's temporary file, in pieces of `kStueck` bytes. The
// disk write of each piece starts at once, so that the flush to disk that closes the atomic write
// has little left to wait for.
struct Ausgabe {
    static constexpr size_t kStueck = size_t{1} << 18;
    jpeg_destination_mgr mgr{};
    int fd = -1;
    off_t geschrieben = 0;
    int fehler = 0;  // errno of the write that failed
    // Left uncleared: libjpeg fills it before each write.
    std::unique_ptr<JOCTET[]> puffer = std::make_unique_for_overwrite<JOCTET[]>(kStueck);

    static Ausgabe& von(j_compress_ptr c) { return *reinterpret_cast<Ausgabe*>(c->dest); }
    void schreibe(j_compress_ptr c, size_t laenge)
    {
        for (const JOCTET* p = puffer.get(); laenge > 0;) {
            const ssize_t n = ::write(fd, p, laenge);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fehler = n < 0 ? errno : EIO;
                abbrechen(reinterpret_cast<j_common_ptr>(c));
            }
            (void)::sync_file_range(fd, geschrieben, n, SYNC_FILE_RANGE_WRITE);
            geschrieben += n;
            p += n;
            laenge -= static_cast<size_t>(n);
        }
    }
    void beginne()
    {
        mgr.next_output_byte = puffer.get();
        mgr.free_in_buffer = kStueck;
    }
};

void ausgabeBeginnt(j_compress_ptr c)
{
    Ausgabe::von(c).beginne();
}

boolean ausgabeVoll(j_compress_ptr c)
{
    Ausgabe::von(c).schreibe(c, Ausgabe::kStueck);
    Ausgabe::von(c).beginne();
    return TRUE;
}

void ausgabeEndet(j_compress_ptr c)
{
    Ausgabe& a = Ausgabe::von(c);
    a.schreibe(c, Ausgabe::kStueck - a.mgr.free_in_buffer);
}

// Starts encoding a picture of breite × hoehe into the output: blue, green, red rows, YCbCr with
// 4:2:0 subsampling, the quality's tables, and the fast integer transform below quality 96 (the
// accurate one from 96 on), the same bytes as TurboJPEG makes with those settings. A failure
// jumps to the caller's `setjmp`.
void beginneKodieren(Kodierer& kod, Ausgabe& ausgabe, int32_t breite, int32_t hoehe, int32_t qualitaet)
{
    jpeg_compress_struct& c = kod.info;
    ausgabe.mgr.init_destination = ausgabeBeginnt;
    ausgabe.mgr.empty_output_buffer = ausgabeVoll;
    ausgabe.mgr.term_destination = ausgabeEndet;
    c.dest = &ausgabe.mgr;
    c.image_width = static_cast<JDIMENSION>(breite);
    c.image_height = static_cast<JDIMENSION>(hoehe);
    c.input_components = 3;
    c.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, qualitaet, TRUE);
    c.dct_method = qualitaet >= 96 ? JDCT_ISLOW : JDCT_FASTEST;
    jpeg_set_colorspace(&c, JCS_YCbCr);
    c.comp_info[0].h_samp_factor = 2;
    c.comp_info[0].v_samp_factor = 2;
    for (int k = 1; k < 3; ++k) {
        c.comp_info[k].h_samp_factor = 1;
        c.comp_info[k].v_samp_factor = 1;
    }
    jpeg_start_compress(&c, TRUE);
}

// Encodes the section (rows bottom-up) into the output.
bool kodiere(Kodierer& kod, Ausgabe& ausgabe, const cDIBSection& dib, int32_t qualitaet)
{
    jpeg_compress_struct& c = kod.info;
    if (setjmp(kod.fehler.sprung))
        return false;
    beginneKodieren(kod, ausgabe, dib.Width(), dib.Height(), qualitaet);
    JSAMPROW zeilen[kZeilenJeAufruf];
    while (c.next_scanline < c.image_height) {
        const JDIMENSION anzahl = std::min<JDIMENSION>(kZeilenJeAufruf, c.image_height - c.next_scanline);
        for (JDIMENSION i = 0; i < anzahl; ++i)
            zeilen[i] = zeileVonOben(dib, c.next_scanline + i);
        jpeg_write_scanlines(&c, zeilen, anzahl);
    }
    jpeg_finish_compress(&c);
    return true;
}

// The rows of a reduction in one pass, kept by the caller of `verkleinere` so that its locals stay
// trivial.
struct Verkleinerungspuffer {
    std::vector<uint8_t> zeilen;  // decoded rows
    std::vector<uint8_t> ziel;    // one destination row
    std::unique_ptr<platform::Zeilenmittel> mittel;
};

// Reads the header of a picture to be reduced to breite × hoehe, sets the decoder's reduction as
// `dekodiere` does and starts decoding; brings breite × hoehe within the decoded size. False for a
// picture its EXIF orientation turns (its upright rows are not the decoder's) and for a failure.
bool kopfZumVerkleinern(Dekodierer& dek, int32_t& breite, int32_t& hoehe)
{
    jpeg_decompress_struct& d = dek.info;
    if (setjmp(dek.fehler.sprung))
        return false;
    if (starteUndLiesKopf(dek) != 1)
        return false;
    waehleAusgabe(d);
    d.scale_num = 1;
    d.scale_denom = static_cast<unsigned>(JpegTeiler(static_cast<int32_t>(d.image_width),
                                                     static_cast<int32_t>(d.image_height), breite, hoehe));
    // Started here, before any target file is made: a picture the decoder refuses fails without
    // touching the target, and the caller takes the other way.
    jpeg_start_decompress(&d);
    breite = std::min(breite, static_cast<int32_t>(d.output_width));
    hoehe = std::min(hoehe, static_cast<int32_t>(d.output_height));
    return true;
}

// Decodes the stream `kopfZumVerkleinern` started and encodes it at breite × hoehe into
// the output, each destination row shrunk by area from its block of decoded rows as they come.
// False when either failed; `lesefehler` says it was the decoder.
bool verkleinere(Dekodierer& dek, Kodierer& kod, Ausgabe& ausgabe, int32_t breite, int32_t hoehe, int32_t qualitaet,
                 Verkleinerungspuffer& puffer, bool& lesefehler)
{
    jpeg_decompress_struct& d = dek.info;
    jpeg_compress_struct& c = kod.info;
    if (setjmp(dek.fehler.sprung)) {
        lesefehler = true;
        return false;
    }
    if (setjmp(kod.fehler.sprung))
        return false;
    const auto qBreite = static_cast<int32_t>(d.output_width);
    const auto qHoehe = static_cast<int32_t>(d.output_height);
    const bool gleich = breite == qBreite && hoehe == qHoehe;
    if (!gleich) {
        std::vector<std::pair<int32_t, int32_t>> bereiche;
        for (int32_t x = 0; x < breite; ++x)
            bereiche.push_back(platform::Flaechenblock(x, 0, qBreite, breite, qBreite));
        puffer.mittel = std::make_unique<platform::Zeilenmittel>(std::move(bereiche), 3);
        puffer.ziel.resize(3 * static_cast<size_t>(breite));
    }
    beginneKodieren(kod, ausgabe, breite, hoehe, qualitaet);
    const size_t zeilenlaenge = 3 * static_cast<size_t>(qBreite);
    puffer.zeilen.resize(zeilenlaenge * kZeilenJeAufruf);
    JSAMPROW zeilen[kZeilenJeAufruf];
    for (int i = 0; i < kZeilenJeAufruf; ++i)
        zeilen[i] = puffer.zeilen.data() + zeilenlaenge * static_cast<size_t>(i);
    int32_t y = 0;  // the next destination row, and its block of decoded rows
    std::pair<int32_t, int32_t> block = platform::Flaechenblock(0, 0, qHoehe, hoehe, qHoehe);
    while (d.output_scanline < d.output_height) {
        const auto erste = static_cast<int32_t>(d.output_scanline);
        const auto anzahl = static_cast<int32_t>(liesZeilen(dek, zeilen, kZeilenJeAufruf));
        for (int32_t i = 0; i < anzahl && y < hoehe; ++i) {
            JSAMPROW zeile = zeilen[i];
            if (!gleich) {
                puffer.mittel->Addiere(zeile);
                if (erste + i + 1 < block.second)
                    continue;
                puffer.mittel->Schreibe(puffer.ziel.data(), block.second - block.first);
                zeile = puffer.ziel.data();
                if (++y < hoehe)
                    block = platform::Flaechenblock(y, 0, qHoehe, hoehe, qHoehe);
            } else {
                ++y;
            }
            jpeg_write_scanlines(&c, &zeile, 1);
        }
    }
    jpeg_finish_decompress(&d);
    jpeg_finish_compress(&c);
    return true;
}

// Runs `kodiere(ausgabe)` on the output into the atomic writer's temporary file. False with errno
// set when the encoder or a write failed.
template <class Kodieren>
bool kodiereAus(int fd, Kodieren&& kodiere)
{
    Ausgabe ausgabe;
    ausgabe.fd = fd;
    const off_t anfang = ::lseek(fd, 0, SEEK_CUR);
    ausgabe.geschrieben = anfang > 0 ? anfang : 0;
    if (kodiere(ausgabe))
        return true;
    errno = ausgabe.fehler != 0 ? ausgabe.fehler : EIO;
    return false;
}

bool kodiereInDatei(Kodierer& kod, int fd, const cDIBSection& dib, int32_t qualitaet)
{
    return kodiereAus(fd, [&](Ausgabe& ausgabe) { return kodiere(kod, ausgabe, dib, qualitaet); });
}

// The encoder started, or `Laufzeitfehler` 26001 as the library that cannot start raises it.
void starteOderWirf(Kodierer& kod)
{
    if (!starte(kod))
        throw platform::Laufzeitfehler(26001, "Failed to initialise the IJL library: -1",
                                       std::string(program_invocation_short_name) + ".mIntelJPEGLibrary");
}

// Writes the file through the atomic writer; a replaced file's times and mode go to the new file
// (failures there are not reported).
bool speichereWieZuvor(const std::string& dateiname, const std::function<bool(int fd)>& schreibe)
{
    struct stat alt {};
    const bool warDa = ::stat(dateiname.c_str(), &alt) == 0;
    if (platform::SchreibeAtomarDurch(dateiname, schreibe))
        return false;
    if (warDa) {
        const timespec zeiten[2] = {alt.st_atim, alt.st_mtim};
        (void)::utimensat(AT_FDCWD, dateiname.c_str(), zeiten, 0);
        (void)::chmod(dateiname.c_str(), alt.st_mode & 07777);
    }
    return true;
}

// `LoadJPGFuer` of the bytes.
Jpegfund ladeFuer(cDIBSection& dib, const Bytefolge& bytes, const Jpegmindest& mindest)
{
    Dekodierer dek;
    dek.bytes = &bytes;
    dek.mindest = &mindest;
    if (bytes.groesse > 0 && dekodiere(dek, dib, 0, 0))
        return Jpegfund::Gelesen;
    return !dek.kopfGelesen ? Jpegfund::KeinKopf : dek.verlangt ? Jpegfund::Abgelehnt : Jpegfund::NichtVerlangt;
}

}  // namespace

void SimuliereJpegStartfehler(bool an)
{
    gStartfehler = an;
}

bool SchreibeJPG(const cDIBSection& dib, int fd, int32_t qualitaet)
{
    Kodierer kod;
    if (!starte(kod) || !dib.hdc() || qualitaet < 1 || qualitaet > 100) {
        errno = EINVAL;
        return false;
    }
    return kodiereInDatei(kod, fd, dib, qualitaet);
}

std::optional<std::vector<uint8_t>> KodiereJPG(const cDIBSection& dib, int32_t qualitaet)
{
    // The encoder writes to a descriptor: one in memory.
    const int fd = ::memfd_create("jpeg", MFD_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<uint8_t>> jpeg;
    struct stat info {};
    if (SchreibeJPG(dib, fd, qualitaet) && ::fstat(fd, &info) == 0) {
        jpeg.emplace(static_cast<size_t>(info.st_size));
        if (!platform::LiesBei(fd, 0, jpeg->data(), jpeg->size()))
            jpeg.reset();
    }
    ::close(fd);
    return jpeg;
}

bool LoadJPG(cDIBSection& dib, const std::string& dateiname)
{
    return LoadJPGVerkleinert(dib, dateiname, 0, 0);
}

bool LoadJPGVerkleinert(cDIBSection& dib, const std::string& dateiname, int32_t minBreite, int32_t minHoehe)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPG"))
        return false;
    if (platform::Endung(dateiname, 3) != "jpg" && platform::Endung(dateiname, 4) != "jpeg")
        return false;
    // The file is read as it is decoded, never held whole in memory.
    const platform::OffeneDatei datei(dateiname);
    const Bytefolge bytes = bytesAus(datei.Fd());
    Dekodierer dek;
    dek.bytes = &bytes;
    return datei.Fd() >= 0 && dekodiere(dek, dib, minBreite, minHoehe);
}

Jpegfund LoadJPGFuer(cDIBSection& dib, const std::string& dateiname, const Jpegmindest& mindest)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPGFuer"))
        return Jpegfund::Abgelehnt;
    if (platform::Endung(dateiname, 3) != "jpg" && platform::Endung(dateiname, 4) != "jpeg")
        return Jpegfund::KeinKopf;
    const platform::OffeneDatei datei(dateiname);
    return ladeFuer(dib, bytesAus(datei.Fd()), mindest);
}

Jpegfund LoadJPGFuer(cDIBSection& dib, const Bytefolge& bytes, const Jpegmindest& mindest)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPGFuer"))
        return Jpegfund::Abgelehnt;
    return ladeFuer(dib, bytes, mindest);
}

bool LoadJPGVerkleinertAus(cDIBSection& dib, int fd, int32_t minBreite, int32_t minHoehe)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPGVerkleinertAus"))
        return false;
    const Bytefolge bytes = bytesAus(fd);
    Dekodierer dek;
    dek.bytes = &bytes;
    return bytes.groesse > 0 && dekodiere(dek, dib, minBreite, minHoehe);
}

bool LoadJPGAus(cDIBSection& dib, int fd)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPGAus"))
        return false;
    const Bytefolge bytes = bytesAus(fd);
    Dekodierer dek;
    dek.bytes = &bytes;
    return bytes.groesse > 0 && dekodiere(dek, dib, 0, 0);
}

bool IstJpegGanzAus(int fd)
{
    if (!platform::NieImFensterfaden("imaging::IstJpegGanzAus"))
        return false;
    const Bytefolge bytes = bytesAus(fd);
    Dekodierer dek;
    dek.bytes = &bytes;
    std::vector<uint8_t> zeilen;
    return bytes.groesse > 0 && pruefe(dek, zeilen);
}

bool LoadJPGAusSpeicher(cDIBSection& dib, std::span<const uint8_t> speicher)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPGAusSpeicher"))
        return false;
    const Bytefolge bytes = bytesIn(speicher);
    Dekodierer dek;
    dek.bytes = &bytes;
    return !speicher.empty() && dekodiere(dek, dib, 0, 0);
}

bool LoadJPGGestreckt(cDIBSection& dib, const std::string& dateiname, int32_t breite, int32_t hoehe)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPGGestreckt"))
        return false;
    if (platform::Endung(dateiname, 3) != "jpg" && platform::Endung(dateiname, 4) != "jpeg")
        return false;
    const platform::OffeneDatei datei(dateiname);
    bool gedreht = false;
    return datei.Fd() >= 0 && LoadJPGGestrecktAus(dib, datei.Fd(), breite, hoehe, gedreht);
}

bool LoadJPGGestrecktAus(cDIBSection& dib, int fd, int32_t breite, int32_t hoehe, bool& gedreht)
{
    if (!platform::NieImFensterfaden("imaging::LoadJPGGestrecktAus"))
        return false;
    gedreht = false;
    const Bytefolge bytes = bytesAus(fd);
    Dekodierer dek;
    dek.bytes = &bytes;
    Streckpuffer puffer;
    return bytes.groesse > 0 && dekodiereGestreckt(dek, dib, breite, hoehe, puffer, gedreht);
}

bool LiesJpegGroesse(const std::string& dateiname, int32_t& breite, int32_t& hoehe)
{
    const platform::OffeneDatei datei(dateiname);
    return LiesJpegGroesseAus(datei.Fd(), breite, hoehe);
}

bool LiesJpegGroesseAus(int fd, int32_t& breite, int32_t& hoehe)
{
    const Bytefolge bytes = bytesAus(fd);
    Dekodierer dek;
    dek.bytes = &bytes;
    dek.nurKopf = true;
    return bytes.groesse > 0 && liesKopf(dek, breite, hoehe);
}

std::optional<platform::Bildgroesse> LiesJpegKopf(const Bytefolge& bytes)
{
    Dekodierer dek;
    dek.bytes = &bytes;
    platform::Bildgroesse groesse;
    if (bytes.groesse == 0 || !liesKopfWieAndere(dek, groesse))
        return std::nullopt;
    return groesse;
}

std::optional<platform::Bildgroesse> LiesJpegKopfAus(int fd)
{
    return LiesJpegKopf(bytesAus(fd));
}

bool SaveJPG(const cDIBSection& dib, const std::string& dateiname, int32_t qualitaet)
{
    Kodierer kod;
    starteOderWirf(kod);
    if (!dib.hdc() || qualitaet < 1 || qualitaet > 100)
        return false;
    return speichereWieZuvor(dateiname, [&](int fd) { return kodiereInDatei(kod, fd, dib, qualitaet); });
}

JpegVerkleinerung SpeichereJPGVerkleinertAus(int fd, const std::string& ziel, int32_t breite, int32_t hoehe,
                                             int32_t qualitaet)
{
    if (!platform::NieImFensterfaden("imaging::SpeichereJPGVerkleinertAus"))
        return JpegVerkleinerung::AndererWeg;
    if (breite < 1 || hoehe < 1 || qualitaet < 1 || qualitaet > 100)
        return JpegVerkleinerung::AndererWeg;
    const Bytefolge bytes = bytesAus(fd);
    Dekodierer dek;
    dek.bytes = &bytes;
    if (bytes.groesse == 0 || !kopfZumVerkleinern(dek, breite, hoehe))
        return JpegVerkleinerung::AndererWeg;
    Kodierer kod;
    starteOderWirf(kod);
    Verkleinerungspuffer puffer;
    bool lesefehler = false;
    const bool geschrieben = !platform::SchreibeAtomarDurch(ziel, [&](int aus) {
        return kodiereAus(aus, [&](Ausgabe& ausgabe) {
            return verkleinere(dek, kod, ausgabe, breite, hoehe, qualitaet, puffer, lesefehler);
        });
    });
    if (geschrieben)
        return JpegVerkleinerung::Geschrieben;
    return lesefehler ? JpegVerkleinerung::AndererWeg : JpegVerkleinerung::NichtGeschrieben;
}

}  // namespace imaging
