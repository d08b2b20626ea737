// The one judgement of a picture: a file counts only when the page's reading reads it whole, the
// file judged is the one opened, and a judgement is kept for the state of the file it was made on.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <QColor>
#include <QImage>

#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/Testbilder.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"

namespace {

namespace fs = std::filesystem;

class BildurteilTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::AlbumTest::SetUp();
        imaging::VergissBildurteile();
    }
    std::string schreibe(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        testhilfe::SchreibeBytes(pfad(name), bytes);
        return pfad(name);
    }
    std::string text(const std::string& name, const std::string& inhalt) { return schreibe(name, {inhalt.begin(), inhalt.end()}); }
    // A PNG of noise.
    std::string rauschen(const std::string& name)
    {
        QImage b(64, 64, QImage::Format_RGB32);
        uint32_t z = 7;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, z = z * 1664525u + 1013904223u);
        EXPECT_TRUE(b.save(QString::fromStdString(pfad(name))));
        return pfad(name);
    }
};

// What only looks like a picture in its first bytes is none: a text behind a PNM header, a TGA
// header without its pixels (both under a photo's name), a PNG whose pixels are garbage, a JPEG cut
// short; a CMYK photo and pictures of every kind a page reads are.
TEST_F(BildurteilTest, NurWasGanzGelesenWirdIstEinBild)
{
    testbilder::SchreibeJpeg(pfad("foto.jpg"), 40, 30);
    const auto jpeg = testhilfe::LiesBytes(pfad("foto.jpg"));
    auto png = testhilfe::LiesBytes(rauschen("rauschen.png"));
    const auto idat = std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, png.end());
    std::fill(idat + 40, idat + 400, uint8_t{0x5A});
    const std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 100, 0, 24, 0};
    const struct {
        std::string datei;
        bool bild;
    } faelle[] = {
        {pfad("foto.jpg"), true},
        {pfad("rauschen.png"), true},
        {text("pnm.jpg", "P1\n4 2\nKontonummer 123 456, PIN 7890\n"), false},
        {schreibe("tga.jpg", tga), false},
        {schreibe("muell.png", png), false},
        {schreibe("halb.jpg", {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)}), false},
        {text("passwd.png", "root:x:0:0:root:/root:/bin/bash\n"), false},
        {pfad(""), false},
        {pfad("fehlt.jpg"), false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(imaging::IstGanzesBild(f.datei), f.bild) << f.datei;
}

// The file judged is the one opened: a name swapped for a link to a private text afterwards does
// not change what the open descriptor is judged as, and its ending chooses the reader.
TEST_F(BildurteilTest, GeurteiltWirdDieGeoeffneteDatei)
{
    testbilder::SchreibeJpeg(pfad("foto.jpg"), 40, 30);
    const int fd = ::open(pfad("foto.jpg").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const std::string geheim = text("geheim.txt", "-----BEGIN OPENSSH PRIVATE KEY-----\n");
    std::filesystem::remove(pfad("foto.jpg"));
    std::filesystem::create_symlink(geheim, pfad("foto.jpg"));
    EXPECT_TRUE(imaging::IstGanzesBild(fd, "foto.jpg"));
    EXPECT_FALSE(imaging::IstGanzesBild(pfad("foto.jpg")));
    ::close(fd);
}

// A page's own read is taken as the judgement of the file in that state: the file is not read
// again (a judgement kept says so even of a whole photo); once it changes it is read anew.
TEST_F(BildurteilTest, EinUrteilGiltBisDieDateiSichAendert)
{
    testbilder::SchreibeJpeg(pfad("foto.jpg"), 40, 30);
    for (const bool ganz : {false, true}) {
        const imaging::Leseurteil urteil(pfad("foto.jpg"));
        ASSERT_GE(urteil.Fd(), 0);
        urteil.Merke(ganz ? imaging::Leseausgang::Bild : imaging::Leseausgang::KeinBild);
        EXPECT_EQ(imaging::IstGanzesBild(pfad("foto.jpg")), ganz);
    }
    text("foto.jpg", "kein Bild mehr");
    EXPECT_FALSE(imaging::IstGanzesBild(pfad("foto.jpg")));
}

// A judgement kept is of the file's device, inode, size and both its times: a photo rewritten in
// place with text of its size and its modification time put back (as `touch -r` does), a text of
// its size and time moved over its name, and a text of its size made in the same instant as a
// photo are judged as what they are.
TEST_F(BildurteilTest, EinUrteilGiltNurDemUnveraendertenStand)
{
    const std::string foto = pfad("foto.jpg");
    const auto ueberschreibe = [&](const std::vector<uint8_t>& bytes) {
        const int fd = ::open(foto.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    };
    const auto ersetze = [&](const std::vector<uint8_t>& bytes) {
        testhilfe::SchreibeBytes(pfad("text"), bytes);
        fs::rename(pfad("text"), foto);
    };
    using Aenderung = std::function<void(const std::vector<uint8_t>&)>;
    for (const Aenderung& aendere : {Aenderung(ueberschreibe), Aenderung(ersetze)}) {
        testbilder::SchreibeJpeg(foto, 40, 30);
        ASSERT_TRUE(imaging::IstGanzesBild(foto));
        struct stat vorher {};
        ASSERT_EQ(::stat(foto.c_str(), &vorher), 0);
        // The change comes at a later time than the file's last one, as a later write does.
        const auto spaeter = [&] {
            struct timespec jetzt {};
            ::clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
            return jetzt.tv_sec > vorher.st_ctim.tv_sec
                   || (jetzt.tv_sec == vorher.st_ctim.tv_sec && jetzt.tv_nsec > vorher.st_ctim.tv_nsec);
        };
        const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (!spaeter() && std::chrono::steady_clock::now() < frist)
            std::this_thread::yield();
        ASSERT_TRUE(spaeter());
        aendere(std::vector<uint8_t>(static_cast<size_t>(vorher.st_size), 'x'));
        const struct timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, foto.c_str(), zeiten, 0), 0);
        EXPECT_FALSE(imaging::IstGanzesBild(foto));
    }
    // A text of the photo's size made in the same instant, both times the photo's: another file.
    testbilder::SchreibeJpeg(foto, 40, 30);
    const auto photo = testhilfe::LiesBytes(foto);
    const auto gleich = [](const timespec& x, const timespec& y) { return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec; };
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    for (struct stat a {}, b {};;) {
        fs::remove(pfad("a.jpg"));
        fs::remove(pfad("b.jpg"));
        testhilfe::SchreibeBytes(pfad("a.jpg"), photo);
        testhilfe::SchreibeBytes(pfad("b.jpg"), std::vector<uint8_t>(photo.size(), 'x'));
        ASSERT_EQ(::stat(pfad("a.jpg").c_str(), &a), 0);
        ASSERT_EQ(::stat(pfad("b.jpg").c_str(), &b), 0);
        if (gleich(a.st_mtim, b.st_mtim) && gleich(a.st_ctim, b.st_ctim))
            break;
        ASSERT_LT(std::chrono::steady_clock::now(), frist) << "never two files of one instant";
    }
    EXPECT_TRUE(imaging::IstGanzesBild(pfad("a.jpg")));
    EXPECT_FALSE(imaging::IstGanzesBild(pfad("b.jpg")));
}

// A read's outcome is kept for the file the judgement opened, looked at on its descriptor: its
// name switched to another file between the two looks changes nothing of what is kept, and
// nothing is kept for the other file. A name that cannot be opened keeps nothing.
TEST_F(BildurteilTest, EinLeseurteilGiltDerGeoeffnetenDatei)
{
    testbilder::SchreibeJpeg(pfad("foto.jpg"), 40, 30);
    testbilder::SchreibeJpeg(pfad("anderes.jpg"), 30, 20);
    const std::string name = pfad("bild.jpg");
    std::filesystem::create_symlink(pfad("foto.jpg"), name);
    imaging::SetzeLesehaken([&](const std::string& p, bool vorDemLesen) {
        if (p == name && !vorDemLesen) {
            std::filesystem::remove(name);
            std::filesystem::create_symlink(pfad("anderes.jpg"), name);
        }
    });
    {
        const imaging::Leseurteil urteil(name);
        EXPECT_GE(urteil.Fd(), 0);
        // Said of a whole photo, "not whole" shows whether it was kept.
        urteil.Merke(imaging::Leseausgang::KeinBild);
    }
    imaging::SetzeLesehaken({});
    const int foto = ::open(pfad("foto.jpg").c_str(), O_RDONLY);
    ASSERT_GE(foto, 0);
    EXPECT_FALSE(imaging::IstGanzesBild(foto, name));
    ::close(foto);
    // The other photo is judged as what it is.
    EXPECT_TRUE(imaging::IstGanzesBild(name));

    const imaging::Leseurteil fehlt(pfad("fehlt.jpg"));
    EXPECT_LT(fehlt.Fd(), 0);
}

// Each judgement looks at the file a second time after its read: a file changed meanwhile keeps no
// judgement, even once it stands as before (same size and time), and is read again. On a file
// system without a change time of its own nothing else tells the change.
TEST_F(BildurteilTest, EineWaehrendDesLesensGeaenderteDateiBehaeltKeinUrteil)
{
    const std::string foto = pfad("foto.jpg");
    struct OhneAenderungszeit {
        OhneAenderungszeit() { imaging::SetzeOhneAenderungszeit(true); }
        ~OhneAenderungszeit() { imaging::SetzeOhneAenderungszeit(false); }
    } ohne;
    for (const bool leseurteil : {false, true}) {
        SCOPED_TRACE(leseurteil ? "Leseurteil" : "IstGanzesBild");
        imaging::VergissBildurteile();
        testbilder::SchreibeJpeg(foto, 40, 30);
        struct stat vorher {};
        ASSERT_EQ(::stat(foto.c_str(), &vorher), 0);
        int gelesen = 0;
        imaging::SetzeLesehaken([&](const std::string& p, bool vorDemLesen) {
            if (p != foto || vorDemLesen)
                return;
            // Changed between the two looks: a byte more.
            if (++gelesen == 1)
                std::ofstream(foto, std::ios::binary | std::ios::app) << 'x';
        });
        if (leseurteil) {
            const imaging::Leseurteil urteil(foto);
            urteil.Merke(imaging::LadeBildAus(urteil.Fd(), foto, {}).ausgang);
        } else {
            EXPECT_TRUE(imaging::IstGanzesBild(foto));
        }
        // Back as it was judged: its bytes, size and time.
        ASSERT_EQ(::truncate(foto.c_str(), vorher.st_size), 0);
        const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, foto.c_str(), zeiten, 0), 0);
        EXPECT_TRUE(imaging::IstGanzesBild(foto));
        EXPECT_EQ(gelesen, 2) << "read again";
        imaging::SetzeLesehaken({});
    }
}

// A JPEG of four channels (stored as YCCK), as print shops send them.
std::vector<uint8_t> cmykJpeg(int breite, int hoehe)
{
    std::vector<uint8_t> pixel(4 * static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
    for (size_t i = 0; i < pixel.size(); ++i)
        pixel[i] = static_cast<uint8_t>(i * 37 + i / 97);
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    const int fehler = tjCompress2(tj, pixel.data(), breite, 0, hoehe, TJPF_CMYK, &jpeg, &laenge, TJSAMP_444, 90, 0);
    std::vector<uint8_t> bytes;
    if (fehler == 0)
        bytes.assign(jpeg, jpeg + laenge);
    tjFree(jpeg);
    tjDestroy(tj);
    return bytes;
}

// The judgement of a JPEG, told without its picture being made, is the read's verdict: whole
// pictures of every kind (colour, grey, progressive, CMYK, one under another ending) are, and a
// file cut short, one ended early by its end marker, one whose scan meets a stray marker, an
// arithmetic-coded one, one whose header lies and one whose scans repeat past their work are not.
TEST_F(BildurteilTest, EinJpegWirdGeurteiltWieGelesen)
{
    testbilder::SchreibeJpeg(pfad("foto.jpg"), 64, 48);
    testbilder::SchreibeJpeg(pfad("grau.jpg"), 64, 48, 95, true);
    const auto jpeg = testhilfe::LiesBytes(pfad("foto.jpg"));
    const auto halb = jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2);
    std::vector<uint8_t> frueh(jpeg.begin(), halb);
    frueh.insert(frueh.end(), {0xFF, 0xD9});
    std::vector<uint8_t> marke = jpeg;
    marke[jpeg.size() * 3 / 4] = 0xFF;
    marke[jpeg.size() * 3 / 4 + 1] = 0xD3;
    const auto cmyk = cmykJpeg(40, 30);
    ASSERT_FALSE(cmyk.empty());
    const struct {
        std::string datei;
        bool bild;
    } faelle[] = {
        {pfad("foto.jpg"), true},
        {pfad("grau.jpg"), true},
        {schreibe("progressiv.jpg", fangdateien::JpegMitScans(64, 48, 10)), true},
        {schreibe("cmyk.jpg", cmyk), true},
        {schreibe("foto.png", jpeg), true},
        {schreibe("halb.jpg", {jpeg.begin(), halb}), false},
        {schreibe("frueh.jpg", frueh), false},
        {schreibe("marke.jpg", marke), false},
        {schreibe("arith.jpg", fangdateien::ArithmetischesJpeg(64, 64)), false},
        {schreibe("koeder.jpg", fangdateien::JpegMitKoeder(9000, 9000)), false},
        {schreibe("wiederholt.jpg", fangdateien::JpegMitWiederholtemScan(64, 64, 200)), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const int fd = ::open(f.datei.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        const bool gelesen = imaging::LadeBildAus(fd, f.datei, {}).ausgang == imaging::Leseausgang::Bild;
        EXPECT_EQ(gelesen, f.bild);
        EXPECT_EQ(imaging::IstGanzesBild(fd, f.datei), gelesen);
        ::close(fd);
    }
}

// An honest picture beside huge metadata has one answer every way, FreeImage's: a Photoshop file of
// 64 × 64 whose XMP resource holds 512 MB, TIFFs of 64 × 64 with an XMP of 512 MB or a colour profile
// of 256 MB, and one whose directory lies behind a hole of 1 GB (the large parts holes) are pictures
// to the judgement, the read and the read for a box alike: what the picture does not need is never
// read, so no bound of time or memory decides it on a busy machine.
TEST_F(BildurteilTest, EinGrosserBlockNebenDemBildGibtJedenWegDieselbeAntwort)
{
    const std::pair<const char*, fangdateien::Lochdatei> faelle[] = {
        {"xmp.psd", fangdateien::PsdMitXmp(uint32_t{512} << 20)},
        {"xmp.tif", fangdateien::TiffMitBlock(0, 700, uint32_t{512} << 20)},
        {"profil.tif", fangdateien::TiffMitBlock(0, 34675, uint32_t{256} << 20)},
        {"fern.tif", fangdateien::TiffMitBlock(uint32_t{1} << 30)},
    };
    for (const auto& [name, teile] : faelle) {
        SCOPED_TRACE(name);
        const std::string datei = pfad(name);
        ASSERT_TRUE(fangdateien::SchreibeLochdatei(datei, teile));
        EXPECT_EQ(imaging::BeurteileBild(datei), imaging::Leseausgang::Bild);
        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(datei, {});
        ASSERT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
        EXPECT_EQ(gelesen.bild->bitmap->Breite(), 64);
        imaging::Verkleinerung fuer;
        fuer.groesse = {30, 20};
        EXPECT_EQ(imaging::LadeBildDatei(datei, {}, &fuer).ausgang, imaging::Leseausgang::Bild);
    }
}

}  // namespace
