// What one picture file costs the program at its peak, in the three places it meets a file: the
// judgement of a page open or a save (`imaging::IstGanzesBild`), the read (`imaging::LadeBildDatei`)
// and the read for a box of 300 × 200 as a page makes it (the same with `Verkleinerung`). Each step
// runs alone in a fresh child process, which tells its processor time and its resident memory
// above what it held before the step, its helper processes' counted with it (the picture helpers,
// `brisora-bildwerk`, which are not its children, by the processor time the system counted of
// them and the peak they told);
// the parent kills a child past 600 s. The files are made once in FOLDER: the files of
// tests/support/Fangdateien.h (a JPEG whose header lies to a segment walk, 9000 × 9000 and
// 8000 × 8000 behind a decoy of 8 × 8; a JNG and an MNG whose headers say 8 × 8 around such a JPEG,
// a JNG whose JPEG's frame header stands in its second JDAT chunk, an IFF whose second header says
// 9000 × 9000; a TIFF of twelve 8192 × 8192 pages sharing one strip; a PNG of 8192 × 8192 of one
// colour; a GIF of four full frames of 8191 × 8191; a JPEG of 8192 × 8192 whose first AC scan
// repeats 2000 times and an honest one of 495 scans; TIFFs of one 8192 × 8192 tile of a few hundred
// bytes of Deflate, 8-bit RGB and 16-bit RGBA; PNGs of 8 KB that declare 67,108,864 × 1 at 8 and
// 16 bits and interlaced, and an interlaced one of 65,535 × 1,024; a PNG of 6 bytes; an honest RLE
// TGA and PCX of 8192 × 8192; a WebP of 60,000 nested chunks on which FreeImage's type probes run
// out of stack; a grey TIFF of 8192 × 8192 in 1,024 JPEG tiles that all point at one progressive
// stream of 99 scans; a G3 fax TIFF of 8192 × 8192 of nothing but row ends; a GIF of 35 bytes
// declaring an 8191 × 8191 frame; PCX files of 8 × 2,048 and 8 × 8,192 whose lines are declared
// 32,767 bytes; an 8 × 8 PNG with 70 zTXt chunks of 1 MB each; a JPEG cut short behind 5,000 APP2
// segments; an arithmetic-coded JPEG of 2048 × 2048 cut in its scan and closed with its end
// marker; a PackBits PSD of 8000 × 7000 cut in half; a Radiance HDR of 69 bytes and a WebP of 41
// whose headers declare 16000 × 15000; a grey baseline JPEG of 16384 × 16384 with data for half its
// blocks and its end marker, and a progressive one of 8192 × 8192 with another JPEG written into its
// third scan; an honest JPEG of 64 × 64 behind 5,000 APP2 segments; a GIF screen of 8191 × 8191
// followed by WebP bytes; RLE8 BMPs of 16384 × 16384 whose codes end at once or are not there; an
// icon of a 1-bit PNG of 16384 × 16384, 33 KB; BMPs of 1 × 2 pixels whose rows are runs of 255
// pixels, 42 MB in RLE4 and 8 MB in RLE8 under a TGA's name; an icon of 65,535 directory entries,
// 1 MB; lossless and lossy WebPs declaring 16383 × 16383 followed by 40,000 bytes of zeros or
// noise, one under a JPEG's name; a JNG of 115 bytes whose JDAT says it holds 2 GB; an IFF whose
// chunk after its header runs far past the end, and one whose picture data are two packets that do
// nothing, which its decoder takes again past the end; an OpenEXR of 45 KB declaring 10000 × 10000
// whose chunks are not there; OpenEXRs of 16384 × 16384 whose DWAB chunks hold noise of exactly
// the least length the walk takes (382 bytes), the same as the first of two parts, and one whose
// channels are sampled at every second pixel and line in ZIP chunks of a byte; a JNG of 16384 ×
// 16384 whose JPEG holds 100 bytes of data and its end marker (a private chunk of 512 KB after it)
// and one of 4096 × 4096 whose JPEG's first AC scan repeats 3,000 times; a PSD of 2 × 2 whose
// thumbnail is that JPEG of 100 bytes (a picture: it is read); an ILBM of 16384 × 16384 whose
// compression byte is 2; a 16-bit SGI of 8000 × 8000 × 4 in 2 MB whose rows' codes all end short;
// a DDS of 16384 × 16384 at 32 bits a pixel holding what DXT1 would take; an MNG whose PNG of
// 8000 × 8000 holds half its rows; a JNG of 16384 × 16384 whose opacity in PNG's rows holds half
// of them; OpenEXRs of 344 × 256 whose preview says 16384 × 16384 (1 GB) in 8 bytes, or with a
// million attributes more; a photo of 640 × 480 whose data hold a sparse hole of 4 GB
// before their last 40 bytes) and honest photos (a JPEG of 4000 × 3000, a panorama of
// 20000 × 5000, PNG and TIFF of 2000 × 1500, a lossy WebP of 6000 × 4000 and a lossless one of
// 2000 × 1500); then the files of the GIF and FreeImage fuzz targets' seeds and corpora. Goals: a
// file whose header lies (no picture comes out) ≤ 1 s of processor time and ≤ 64 MB; an honest
// picture ≤ 5 s and ≤ 2 × its bitmap + 64 MB at the peak of each step, and its read and its
// judgement each ≤ 1.2 × the processor time of its library's own command-line decoder (djpeg,
// pngtopnm, tifftopnm), which runs beside it in the same round (the "floor" column). A read's time
// includes the system's for the fresh pages of its bitmap, which the system clears before handing
// them out: the decoder writing to nothing has none.
// ROUNDS rounds, the files taken in turns; the medians are printed. Names after ROUNDS measure only
// the files of those names.
//   brisora_bildkosten FOLDER [ROUNDS [NAME...]]
#include <fcntl.h>
#include <webp/encode.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Kindlauf.h"
#include "Testbild.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/Bildurteil.h"
#include "imaging/Verkleinerung.h"
#include "platform/Hilfsdienst.h"
#include "support/Fangdateien.h"

namespace {

enum class Schritt { Urteil, Lesen, Kasten };

struct Kosten {
    double sekunden = -1;  // processor time; below 0: the child did not end by itself
    double system = 0;     // the part of it in the system (its fresh pages cleared among it)
    double mb = 0;         // resident memory above the start
    long pixelbytes = 0;   // the read picture's bitmap (Lesen only)
    bool ja = false;       // what the step said (a picture for Lesen)
};

// Runs the step on the file in a child.
Kosten miss(const std::string& datei, Schritt schritt)
{
    return bench::ImKind<Kosten>([&] {
        const long vorher = bench::ResidentKb();
        Kosten k;
        if (schritt == Schritt::Urteil) {
            k.ja = imaging::IstGanzesBild(datei);
        } else if (schritt == Schritt::Lesen) {
            const platform::PicturePtr bild = imaging::LadeBildDatei(datei, platform::Ladeumgebung{}).bild;
            k.ja = bild != nullptr;
            k.pixelbytes = bild && bild->bitmap ? static_cast<long>(bild->bitmap->Groesse()) : 0;
        } else {
            imaging::Verkleinerung fuer;
            fuer.groesse = {300, 200};
            k.ja = imaging::LadeBildDatei(datei, platform::Ladeumgebung{}, &fuer).bild != nullptr;
        }
        rusage r{}, helfer{};
        ::getrusage(RUSAGE_SELF, &r);
        ::getrusage(RUSAGE_CHILDREN, &helfer);
        const auto sekunden = [](const rusage& u) {
            return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                   static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
        };
        const platform::Dienstverbrauch dienst = platform::HilfsdienstVerbrauch();
        k.sekunden = sekunden(r) + sekunden(helfer) + std::chrono::duration<double>(dienst.rechenzeit).count();
        k.system = static_cast<double>(r.ru_stime.tv_sec + helfer.ru_stime.tv_sec) +
                   static_cast<double>(r.ru_stime.tv_usec + helfer.ru_stime.tv_usec) / 1e6;
        k.mb = static_cast<double>(std::max({r.ru_maxrss - vorher, helfer.ru_maxrss, dienst.spitzeKb})) / 1024.0;
        return k;
    });
}

// The processor time of the file's library's own command-line decoder, its picture written to
// nothing: djpeg, pngtopnm or tifftopnm by the file's ending; below 0 for another file.
double boden(const std::string& datei)
{
    const std::string endung = std::filesystem::path(datei).extension().string();
    const char* werkzeug = endung == ".jpg" ? "djpeg" : endung == ".png" ? "pngtopnm" : endung == ".tif" ? "tifftopnm" : nullptr;
    if (!werkzeug)
        return -1;
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int nichts = ::open("/dev/null", O_WRONLY);
        ::dup2(nichts, STDOUT_FILENO);
        ::dup2(nichts, STDERR_FILENO);
        // djpeg as the reader decodes: the accurate integer transform and smooth chroma upsampling
        // (both the library's defaults, named here so that the floor stays the same work).
        if (endung == ".jpg")
            ::execlp(werkzeug, werkzeug, "-dct", "int", "-outfile", "/dev/null", datei.c_str(), static_cast<char*>(nullptr));
        else
            ::execlp(werkzeug, werkzeug, datei.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage r{};
    if (kind < 0 || ::wait4(kind, &status, 0, &r) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void schreibe(const std::string& pfad, const std::vector<uint8_t>& bytes)
{
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

// The first half of `bytes`, then `ende`.
std::vector<uint8_t> halbiert(std::vector<uint8_t> bytes, std::initializer_list<uint8_t> ende = {})
{
    bytes.resize(bytes.size() / 2);
    bytes.insert(bytes.end(), ende);
    return bytes;
}

// The files that lie, each made the first time, in the order the run reports them.
const std::pair<const char*, std::function<std::vector<uint8_t>()>> kFallen[] = {
    {"koeder9000.jpg", [] { return fangdateien::JpegMitKoeder(9000, 9000); }},
    {"koeder8000.png", [] { return fangdateien::JpegMitKoeder(8000, 8000); }},
    {"gross.jng", [] { return fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000)); }},
    {"geteilt.jng", [] { return fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000), 4); }},
    {"gross.mng", [] { return fangdateien::MngUm(fangdateien::JpegMitKoeder(9000, 9000)); }},
    {"zwei.iff", [] { return fangdateien::IffMitZweiKoepfen(); }},
    {"zwoelf-seiten.tif", [] { return fangdateien::TiffMitGeteiltemStreifen(12, 8192, 8192, {200, 40, 90}); }},
    {"einfarbig.png", [] { return fangdateien::EinfarbigesPng(8192, 8192, {30, 170, 60}); }},
    {"vier.gif", [] { return fangdateien::GifVolleFrames(8191, 4); }},
    {"scan2000.jpg", [] { return fangdateien::JpegMitWiederholtemScan(8192, 8192, 2000); }},
    {"scans495.jpg", [] { return fangdateien::JpegMitScans(8192, 8192, 495); }},
    {"kachel.tif", [] { return fangdateien::TiffMitLeererKachel(8192); }},
    {"kachel16.tif", [] { return fangdateien::TiffMitLeererKachel(8192, true); }},
    {"lang8.png", [] { return fangdateien::PngMitWenigDaten(67108864, 1, false, false); }},
    {"lang16.png", [] { return fangdateien::PngMitWenigDaten(67108864, 1, true, false); }},
    {"lang-i.png", [] { return fangdateien::PngMitWenigDaten(67108864, 1, false, true); }},
    {"breit-i.png", [] { return fangdateien::PngMitWenigDaten(65535, 1024, false, true); }},
    {"sechs.png", [] { return std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n'}; }},
    {"rle.tga", [] { return fangdateien::RleTga(8192, 8192); }},
    {"rle.pcx", [] { return fangdateien::RlePcx(8192, 8192); }},
    {"tief.webp", [] { return fangdateien::RiffMitListen(60000); }},
    {"jpeg-kacheln.tif", [] { return fangdateien::TiffMitJpegKacheln(8192, 256, 97); }},
    {"fax-g3.tif", [] { return fangdateien::G3NurZeilenenden(8192, 8192); }},
    {"rahmen.gif", [] { return fangdateien::GifMitLeeremFrame(8191); }},
    {"zeilen2048.pcx", [] { return fangdateien::PcxMitLangenZeilen(8, 2048, 32767); }},
    {"zeilen8192.pcx", [] { return fangdateien::PcxMitLangenZeilen(8, 8192, 32767); }},
    {"texte.png", [] { return fangdateien::PngMitTexten(70, size_t{1} << 20); }},
    {"segmente.jpg",
     [] { return fangdateien::JpegMitVielenSegmenten(5000, halbiert(fangdateien::JpegMitScans(640, 480, 10))); }},
    {"arith-halb.jpg", [] { return halbiert(fangdateien::ArithmetischesJpeg(2048, 2048), {0xFF, 0xD9}); }},
    {"kurz.psd", [] { return halbiert(fangdateien::Psd(8000, 7000, true)); }},
    {"luege.hdr", [] { return fangdateien::HdrKopf(16000, 15000); }},
    {"luege.webp", [] { return fangdateien::WebpKopf(16000, 15000); }},
    {"halbe-bloecke.jpg", [] { return fangdateien::JpegMitZweiBitJeBlock(16384, 16384, (16384 / 8) * (16384 / 8) / 2); }},
    {"fremder-kopf.jpg",
     [] {
         const auto jpeg = fangdateien::JpegMitScans(8192, 8192, 10);
         return fangdateien::JpegMitFremdemKopfImScan(jpeg, fangdateien::JpegMitScans(64, 48, 10));
     }},
    {"segmente-ganz.jpg", [] { return fangdateien::JpegMitVielenSegmenten(5000, fangdateien::JpegMitScans(64, 64, 10)); }},
    {"webp.gif", [] { return fangdateien::GifMitWebp(8191); }},
    {"rle8-ende.bmp", [] { return fangdateien::Rle8BmpOhneDaten(16384, 16384, true); }},
    {"rle8-leer.bmp", [] { return fangdateien::Rle8BmpOhneDaten(16384, 16384, false); }},
    {"png16384.ico", [] { return fangdateien::IconMitPng(16384); }},
    {"laeufe-rle4.bmp", [] { return fangdateien::RleBmpMitLangenLaeufen(true, size_t{42} << 20); }},
    {"laeufe-rle8.tga", [] { return fangdateien::RleBmpMitLangenLaeufen(false, size_t{8} << 20); }},
    {"eintraege.ico", [] { return fangdateien::IconMitVielenEintraegen(65535); }},
    {"vp8l-null.webp", [] { return fangdateien::WebpMitDaten(true, 16383, 16383, std::vector<uint8_t>(40000)); }},
    {"vp8l-rauschen.webp", [] { return fangdateien::WebpMitDaten(true, 16383, 16383, fangdateien::Rauschen(40000)); }},
    {"vp8-null.webp", [] { return fangdateien::WebpMitDaten(false, 16383, 16383, std::vector<uint8_t>(40000)); }},
    {"vp8-rauschen.jpg", [] { return fangdateien::WebpMitDaten(false, 16383, 16383, fangdateien::Rauschen(40000)); }},
    {"jdat2g.jng", [] { return fangdateien::JngMitLangemJdat(); }},
    {"schleife.iff", [] { return fangdateien::IffSchleife(); }},
    {"leerlauf.iff", [] { return fangdateien::IffMitLeerlauf(); }},
    {"chunklos.exr", [] { return fangdateien::ExrOhneChunks(10000, 10000, 40000); }},
    {"dwab-rauschen.exr", [] { return fangdateien::ExrMitChunks({16384, 16384, 9}, 382); }},
    {"teile-rauschen.exr",
     [] {
         fangdateien::Exrform form{16384, 16384, 9};
         form.teile = 2;
         return fangdateien::ExrMitChunks(form, 382);
     }},
    {"abgetastet.exr",
     [] {
         fangdateien::Exrform form{16384, 16384, 3};
         form.abtastung = 2;
         return fangdateien::ExrMitChunks(form, 1);
     }},
    {"schnitt.jng",
     [] { return fangdateien::JngUm(fangdateien::JpegMitZweiBitJeBlock(16384, 16384, 400), 0, 16384, 16384, size_t{512} << 10); }},
    {"wiederholt.jng", [] { return fangdateien::JngUm(fangdateien::JpegMitWiederholtemScan(4096, 4096, 3000), 0, 4096, 4096); }},
    {"vorschau.psd", [] { return fangdateien::PsdMitVorschau(fangdateien::JpegMitZweiBitJeBlock(16384, 16384, 400)); }},
    {"kompression2.iff", [] { return fangdateien::Ilbm(16384, 2); }},
    {"kurz16.sgi", [] { return fangdateien::Sgi16MitKurzenZeilen(8000, 8000, 4, size_t{2} << 20); }},
    {"dxt1-mass.dds", [] { return fangdateien::DdsRoh(16384, 32, size_t{16384} * 16384 / 2); }},
    {"halb.mng", [] { return fangdateien::MngUmPng(fangdateien::EinfarbigesPng(8000, 8000, {30, 170, 60}, 4000)); }},
    {"vorschau-gigabyte.exr",
     [] {
         fangdateien::Exrform form{344, 256, 9};
         form.zusatzName = form.zusatzTyp = "preview";
         form.zusatzWert = {0, 0x40, 0, 0, 0, 0x40, 0, 0};
         return fangdateien::ExrMitChunks(form, 8);
     }},
    {"million-attribute.exr",
     [] {
         fangdateien::Exrform form{344, 256, 9};
         form.zusatzName = "a";
         form.zusatzTyp = "int";
         form.zusatzWert = std::vector<uint8_t>(4);
         form.zusatzAnzahl = 1000000;
         return fangdateien::ExrMitChunks(form, 8);
     }},
    {"deckung-halb.jng",
     [] {
         return fangdateien::JngMitDeckung(fangdateien::JpegMitZweiBitJeBlock(16384, 16384, uint64_t{2048} * 2048), 16384, 16384,
                                           false, uint64_t{16385} * 8192);
     }},
};

// A photo of 640 × 480 whose data hold a sparse file's hole of 4 GB before their last 40 bytes.
bool schreibeMitLoch(const std::string& pfad)
{
    const std::vector<uint8_t> jpeg = fangdateien::JpegAusRauschen(640, 480);
    const size_t vorn = jpeg.size() - 40;
    schreibe(pfad, {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(vorn)});
    std::error_code f;
    std::filesystem::resize_file(pfad, vorn + (uintmax_t{4} << 30), f);
    std::ofstream(pfad, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(jpeg.data() + vorn), static_cast<std::streamsize>(jpeg.size() - vorn));
    return !f;
}

// The section as a WebP, by libwebp's encoder: lossy at quality 90, or lossless.
bool speichereWebp(const imaging::cDIBSection& dib, const std::string& pfad, bool verlustfrei)
{
    // Its rows from the top: the last in memory, then back.
    const int32_t zeile = dib.BytesPerScanLine();
    const uint8_t* oben = dib.DIBSectionBitsPtr() + static_cast<ptrdiff_t>(dib.Height() - 1) * zeile;
    uint8_t* kodiert = nullptr;
    const size_t n = verlustfrei ? WebPEncodeLosslessBGR(oben, dib.Width(), dib.Height(), -zeile, &kodiert)
                                 : WebPEncodeBGR(oben, dib.Width(), dib.Height(), -zeile, 90, &kodiert);
    if (n > 0)
        schreibe(pfad, std::vector<uint8_t>(kodiert, kodiert + n));
    WebPFree(kodiert);
    return n > 0;
}

// The files, made the first time.
std::vector<std::string> dateien(const std::string& ordner)
{
    std::filesystem::create_directories(ordner);
    const auto da = [&](const std::string& name) { return std::filesystem::exists(ordner + name); };
    for (const auto& [name, mache] : kFallen)
        if (!da(name))
            schreibe(ordner + name, mache());
    if (!da("loch-mitte.jpg") && !schreibeMitLoch(ordner + "loch-mitte.jpg"))
        return {};
    const std::vector<std::string> fotos = bench::Kamerafotos(ordner, 1);
    if (!da("foto.tif") || !da("foto.png")) {
        imaging::cDIBSection dib;
        if (!bench::Testbild(dib, 2000, 1500) || !imaging::SpeichereDIB(dib, ordner + "foto.tif", 0) ||
            !imaging::SpeichereDIB(dib, ordner + "foto.png", 0))
            return {};
    }
    if (!da("panorama.jpg")) {
        imaging::cDIBSection dib;
        if (!bench::Testbild(dib, 20000, 5000) || !imaging::SpeichereDIB(dib, ordner + "panorama.jpg", 90))
            return {};
    }
    if (!da("foto.webp") || !da("foto-verlustfrei.webp")) {
        imaging::cDIBSection gross, klein;
        if (!bench::Testbild(gross, 6000, 4000) || !speichereWebp(gross, ordner + "foto.webp", false) ||
            !bench::Testbild(klein, 2000, 1500) || !speichereWebp(klein, ordner + "foto-verlustfrei.webp", true))
            return {};
    }
    if (fotos.empty())
        return {};
    std::vector<std::string> liste;
    for (const auto& fall : kFallen)
        liste.push_back(ordner + fall.first);
    liste.push_back(ordner + "loch-mitte.jpg");
    liste.insert(liste.end(), {fotos.front(), ordner + "panorama.jpg", ordner + "foto.tif", ordner + "foto.png",
                               ordner + "foto.webp", ordner + "foto-verlustfrei.webp"});
    for (const char* ziel : {"fuzz_freeimagekopf", "fuzz_gifkopf"})
        for (const char* wo : {"/fuzz/seeds/", "/fuzz/corpus-"}) {
            std::error_code f;
            for (const auto& e : std::filesystem::directory_iterator(std::string(BRISORA_QUELLEN) + wo + ziel, f))
                if (e.is_regular_file())
                    liste.push_back(e.path().string());
        }
    return liste;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brisora_bildkosten FOLDER [ROUNDS [NAME...]]\n");
        return 2;
    }
    const std::string ordner = std::string(argv[1]) + "/";
    const int runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::vector<std::string> liste = dateien(ordner);
    if (argc > 3)
        std::erase_if(liste, [&](const std::string& datei) {
            return std::find(argv + 3, argv + argc, std::filesystem::path(datei).filename().string()) == argv + argc;
        });
    if (liste.empty()) {
        std::fprintf(stderr, "cannot write the files\n");
        return 1;
    }
    const Schritt schritte[] = {Schritt::Urteil, Schritt::Lesen, Schritt::Kasten};
    constexpr size_t kSchritte = std::size(schritte);
    // [file][step] → seconds and MB of each round.
    std::vector<std::vector<std::vector<double>>> sek(liste.size(), std::vector<std::vector<double>>(kSchritte));
    std::vector<std::vector<std::vector<double>>> mb = sek;
    std::vector<std::vector<double>> lesesystem(liste.size());  // the read's system part
    std::vector<std::vector<bool>> ja(liste.size(), std::vector<bool>(kSchritte));
    std::vector<long> pixelbytes(liste.size());
    std::vector<std::vector<double>> bodensek(liste.size());
    bool abgebrochen = false;
    for (int r = 0; r < runden; ++r)
        for (size_t d = 0; d < liste.size(); ++d) {
            for (size_t s = 0; s < kSchritte; ++s) {
                const Kosten k = miss(liste[d], schritte[s]);
                abgebrochen = abgebrochen || k.sekunden < 0;
                sek[d][s].push_back(k.sekunden);
                mb[d][s].push_back(k.mb);
                ja[d][s] = k.ja;
                if (schritte[s] == Schritt::Lesen) {
                    pixelbytes[d] = k.pixelbytes;
                    lesesystem[d].push_back(k.system);
                }
            }
            // The floor of an honest picture, in the same round.
            if (pixelbytes[d] > 0)
                bodensek[d].push_back(boden(liste[d]));
        }
    std::printf("medians of %d rounds, each step in a fresh process: processor s / MB above its start\n", runden);
    std::printf("%-22s %-22s %-22s %-22s %-44s %s\n", "file", "judgement", "read", "box 300x200",
                "floor, read/ judgement/", "goal");
    bool gut = !abgebrochen;
    for (size_t d = 0; d < liste.size(); ++d) {
        const bool bild = pixelbytes[d] > 0;
        const double grenze = bild ? 2.0 * static_cast<double>(pixelbytes[d]) / (1 << 20) + 64 : 64;
        std::string zeile;
        for (size_t s = 0; s < kSchritte; ++s) {
            char feld[64];
            const double m = bench::Median(mb[d][s]), c = bench::Median(sek[d][s]);
            std::snprintf(feld, sizeof feld, "%6.2f s %7.1f MB %-3s", c, m, ja[d][s] ? "yes" : "no");
            zeile += std::string(feld) + " ";
            gut = gut && m <= grenze && c <= (bild ? 5.0 : 1.0);
        }
        char feld[96] = "";
        const double b = bench::Median(bodensek[d]);
        if (bild && b > 0) {
            const double lesen = bench::Median(sek[d][1]) / b, urteil = bench::Median(sek[d][0]) / b;
            std::snprintf(feld, sizeof feld, "%5.2f s %5.2f x %5.2f x (read: %.2f s system)", b, lesen, urteil,
                          bench::Median(lesesystem[d]));
            gut = gut && lesen <= 1.2 && urteil <= 1.2;
        }
        char ziel[80];
        std::snprintf(ziel, sizeof ziel,
                      bild ? "<= 5 s, <= %.0f MB (2 x bitmap + 64), read and judgement <= 1.2 x floor" : "<= 1 s, <= 64 MB (header lies)", grenze);
        std::printf("%-22s %s%-45s %s\n", std::filesystem::path(liste[d]).filename().c_str(), zeile.c_str(), feld, ziel);
    }
    std::printf("%s\n", gut ? "every file within its goal" : "a file past its goal");
    return gut ? 0 : 1;
}
