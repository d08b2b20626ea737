// The cost of files whose headers lie, and of honest heavy ones, in the picture check
// (`imaging::IstLesbaresBild`), the judgement (`imaging::IstGanzesBild`) and the read
// (`imaging::LadeBildDatei`), each in a process of its own, its helpers counted with it: a JPEG with
// FF 00 before a decoy frame header, a JNG and an MNG whose headers say 8 × 8 around a JPEG of
// 9000 × 9000, an IFF with two BMHD chunks; a GIF of four full 8191 × 8191 frames, a TIFF of twelve
// 8192 × 8192 pages sharing one strip; then every file of the fuzz corpora and seeds named. Goals:
// a file whose header lies (the crafted ones), or that gives no picture, costs at most 1 s of
// processor time and 64 MB at its peak; one that gives a picture at most twice its bitmap and
// 64 MB. Prints one line a file and step, and the number that missed.
//   build/bench/fangdateien_lauf [FUZZZIEL…]     (default: the picture targets' corpora)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildpruefung.h"
#include "imaging/Bildurteil.h"
#include "imaging/Fangdateien.h"

namespace fs = std::filesystem;

namespace {

enum class Schritt { Nichts, Pruefung, Urteil, Lesen };

struct Messung {
    double cpuS = 0;
    double spitzeMb = 0;
    double bitmapMb = 0;  // of the picture read; 0 for none
};

// One step in a process of its own; its helpers' processor time and peak count with it.
Messung imKind(const std::string& datei, Schritt schritt)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        std::abort();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        double mb = 0;
        switch (schritt) {
        case Schritt::Nichts:
            break;
        case Schritt::Pruefung:
            (void)imaging::IstLesbaresBild(datei);
            break;
        case Schritt::Urteil:
            (void)imaging::IstGanzesBild(datei);
            break;
        case Schritt::Lesen:
            if (const platform::PicturePtr bild = imaging::LadeBildDatei(datei, album::Ladeumgebung()))
                mb = 4.0 * bild->Breite() * bild->Hoehe() / (1 << 20);
            break;
        }
        (void)!::write(rohr[1], &mb, sizeof mb);
        ::_exit(0);
    }
    ::close(rohr[1]);
    Messung m;
    (void)!::read(rohr[0], &m.bitmapMb, sizeof m.bitmapMb);
    ::close(rohr[0]);
    int status = 0;
    rusage verbrauch{};
    ::wait4(kind, &status, 0, &verbrauch);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    m.cpuS = s(verbrauch.ru_utime) + s(verbrauch.ru_stime);
    m.spitzeMb = static_cast<double>(verbrauch.ru_maxrss) / 1024.0;
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string ordner = (fs::temp_directory_path() / "brisora-fang-XXXXXX").string();
    if (!::mkdtemp(ordner.data()))
        return 1;
    std::vector<std::string> dateien;
    size_t luegende = 0;  // the first files, whose headers lie
    const auto lege = [&](const char* name, const std::vector<uint8_t>& bytes) {
        dateien.push_back(ordner + "/" + name);
        fangdateien::Schreibe(dateien.back(), bytes);
    };
    lege("koeder.jpg", fangdateien::JpegMitKoeder());
    lege("gross.jng", fangdateien::JngMitGrossemJpeg());
    lege("gross.mng", fangdateien::MngMitGrossemJpeg());
    lege("zwei.iff", fangdateien::IffMitZweiKoepfen());
    lege("koeder.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder()));
    luegende = dateien.size();
    lege("vier.gif", fangdateien::GifVolleFrames(8191, 4));
    lege("zwoelf.tif", fangdateien::TiffGeteilterStreifen(8192, 12));
    std::vector<std::string> ziele(argv + 1, argv + argc);
    if (ziele.empty())
        ziele = {"fuzz_freeimagekopf", "fuzz_gifkopf", "fuzz_gif", "fuzz_ladebild", "fuzz_bildpruefung", "fuzz_jpeg"};
    for (const std::string& ziel : ziele)
        for (const char* wo : {"fuzz/corpus-", "fuzz/seeds/"}) {
            std::error_code f;
            for (const auto& e : fs::directory_iterator(std::string(BRISORA_QUELLEN) + "/" + wo + ziel, f))
                if (e.is_regular_file())
                    dateien.push_back(e.path().string());
        }
    const Messung leer = imKind("", Schritt::Nichts);
    std::printf("%-44s %-9s %8s %9s %9s  %s\n", "file", "step", "cpu s", "peak MB", "bitmap MB", "goal");
    int verfehlt = 0;
    double groessteCpu = 0, groessteSpitze = 0;
    for (size_t i = 0; i < dateien.size(); ++i) {
        const std::string& datei = dateien[i];
        const bool luegt = i < luegende;
        const std::pair<Schritt, const char*> schritte[] = {
            {Schritt::Pruefung, "check"}, {Schritt::Urteil, "judgement"}, {Schritt::Lesen, "read"}};
        for (const auto& [schritt, name] : schritte) {
            const Messung m = imKind(datei, schritt);
            const double spitze = std::max(0.0, m.spitzeMb - leer.spitzeMb);
            // The judgement reads the picture whole as the read does; its bitmap is the read's.
            const double bitmap = schritt == Schritt::Pruefung ? 0 : imKind(datei, Schritt::Lesen).bitmapMb;
            const bool ehrlich = bitmap > 0 && !luegt;
            const bool gut = ehrlich ? spitze <= 2 * bitmap + 64 : m.cpuS <= 1.0 && spitze <= 64;
            verfehlt += gut ? 0 : 1;
            groessteCpu = std::max(groessteCpu, ehrlich ? 0.0 : m.cpuS);
            groessteSpitze = std::max(groessteSpitze, ehrlich ? 0.0 : spitze);
            std::printf("%-44s %-9s %8.2f %9.1f %9.1f  %s\n", fs::path(datei).filename().string().substr(0, 44).c_str(),
                        name, m.cpuS, spitze, bitmap, gut ? "ok" : "MISSED");
        }
    }
    std::printf("%zu files; lying or without a picture: at most %.2f s of processor time, %.1f MB; %d steps missed the goal\n",
                dateien.size(), groessteCpu, groessteSpitze, verfehlt);
    std::error_code f;
    fs::remove_all(ordner, f);
    return 0;
}
