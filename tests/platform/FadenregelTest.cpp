// The rule that no file is decoded on the window's thread: each entry that reads a file someone
// else made reports a breach on the window's thread, by its own name, and none on a worker; armed,
// as in every test program, the breach ends the program naming the entry and its callers.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QImage>

#include "imaging/Bildladen.h"
#include "imaging/JpegDatei.h"
#include "platform/Baender.h"
#include "platform/Bilddateien.h"
#include "platform/Fadenregel.h"
#include "platform/Fensterfaden.h"
#include "platform/GifDatei.h"
#include "platform/Klangpruefung.h"
#include "platform/Laufzeitfehler.h"
#include "support/Fadenwache.h"
#include "support/Fadenzahl.h"
#include "support/TestUmgebung.h"

namespace {

// The first call builds the application on the calling thread, and later calls return the same
// object. QGuiApplication keeps a reference to argc and the argv pointers for as long as it lives,
// so these must be static. It is never deleted, so its destructor does not run among the static
// objects at exit.
QGuiApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "fadenregel_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    return *app;
}

// Guards gVerstoesse, since merke runs on whichever thread breaks the rule. It is not recursive:
// holding it while calling an entry would deadlock as soon as that entry reports.
std::mutex gSperre;
// Names stay in the order reported, so front() is the entry that complained first.
std::vector<std::string> gVerstoesse;

// Records and returns, so the caller carries on after the breach, unlike the handler the death
// test installs. The name is copied, so the list does not depend on how long the view stays valid.
void merke(std::string_view eingang)
{
    const std::lock_guard sperre(gSperre);
    gVerstoesse.emplace_back(eingang);
}

// The name must match the reported text exactly, as the tests compare the two as strings. File
// names are appended straight to ordner, so it has to end in a separator.
struct Eingang {
    const char* name;
    std::function<void(const std::string& ordner)> rufe;
};

// Results are thrown away, because the report alone counts here. Every call is made twice, on a
// worker and then on the window's thread, so it must stand being repeated in the same folder. An
// entry missing from this list is not covered by the test that walks it.
const std::vector<Eingang>& eingaenge()
{
    static const std::vector<Eingang> liste = {
        {"imaging::LadeBildDatei", [](const std::string& o) { (void)imaging::LadeBildDatei(o + "bild.png", {}); }},
        {"imaging::LadeBildAus",
         [](const std::string& o) {
             const int fd = ::open((o + "leer.tif").c_str(), O_RDONLY);
             (void)imaging::LadeBildAus(fd, "leer.tif", {});
             ::close(fd);
         }},
        {"platform::LadePlattformbild",
         [](const std::string& o) {
             // On the worker an exception leaving the thread's function would call std::terminate
             // and take the whole test program down, so a failed load is swallowed here.
             try {
                 (void)platform::LadePlattformbild(o + "bild.bmp");
             } catch (const platform::Laufzeitfehler&) {
             }
         }},
        {"imaging::LoadJPG",
         [](const std::string& o) {
             imaging::cDIBSection dib;
             (void)imaging::LoadJPG(dib, o + "foto.jpg");
         }},
        {"imaging::LoadJPGVerkleinertAus",
         [](const std::string& o) {
             imaging::cDIBSection dib;
             const int fd = ::open((o + "foto.jpg").c_str(), O_RDONLY);
             (void)imaging::LoadJPGVerkleinertAus(dib, fd, 10, 10);
             ::close(fd);
         }},
        {"imaging::LoadJPGAus",
         [](const std::string& o) {
             imaging::cDIBSection dib;
             const int fd = ::open((o + "foto.jpg").c_str(), O_RDONLY);
             (void)imaging::LoadJPGAus(dib, fd);
             ::close(fd);
         }},
        {"imaging::LoadJPGAusSpeicher",
         [](const std::string&) {
             imaging::cDIBSection dib;
             const std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xD9};
             (void)imaging::LoadJPGAusSpeicher(dib, bytes);
         }},
        {"imaging::LoadJPGGestreckt",
         [](const std::string& o) {
             imaging::cDIBSection dib;
             (void)imaging::LoadJPGGestreckt(dib, o + "foto.jpg", 10, 10);
         }},
        {"imaging::IstJpegGanzAus",
         [](const std::string& o) {
             const int fd = ::open((o + "foto.jpg").c_str(), O_RDONLY);
             (void)imaging::IstJpegGanzAus(fd);
             ::close(fd);
         }},
        {"imaging::LoadJPGGestrecktAus",
         [](const std::string& o) {
             imaging::cDIBSection dib;
             bool gedreht = false;
             const int fd = ::open((o + "foto.jpg").c_str(), O_RDONLY);
             (void)imaging::LoadJPGGestrecktAus(dib, fd, 10, 10, gedreht);
             ::close(fd);
         }},
        {"imaging::SpeichereJPGVerkleinertAus",
         [](const std::string& o) {
             const int fd = ::open((o + "foto.jpg").c_str(), O_RDONLY);
             (void)imaging::SpeichereJPGVerkleinertAus(fd, o + "klein.jpg", 10, 10, 80);
             ::close(fd);
         }},
        {"platform::GifLeser", [](const std::string&) { const platform::GifLeser leser(QByteArray("GIF89a")); }},
        {"platform::PruefeKlang", [](const std::string&) { (void)platform::PruefeKlang(-1); }},
    };
    return liste;
}

class FadenregelTest : public testhilfe::AlbumTest {
protected:
    // The base class comes first because pfad needs its folder. anwendung() then makes sure the
    // application exists on the thread that runs the tests, the one they treat as the window's.
    void SetUp() override
    {
        AlbumTest::SetUp();
        anwendung();
        testhilfe::SchreibeBytes(pfad("leer.tif"), {});
        // SetzeFadenregel hands back the rule it replaces, which TearDown needs.
        mVorher = platform::SetzeFadenregel({platform::IstFensterfaden, merke});
        // The list is global and would otherwise carry reports over from an earlier test.
        const std::lock_guard sperre(gSperre);
        gVerstoesse.clear();
    }
    // The saved rule returns before the base class cleans up, and it also undoes the second rule
    // that the death test sets.
    void TearDown() override
    {
        platform::SetzeFadenregel(mVorher);
        AlbumTest::TearDown();
    }
    static std::vector<std::string> verstoesse()
    {
        const std::lock_guard sperre(gSperre);
        return gVerstoesse;
    }

    platform::Fadenregel mVorher;
};

// The worker goes first: its run must leave the list empty, so whatever is there afterwards comes
// from the direct call and one clearing per entry is enough.
TEST_F(FadenregelTest, JederEingangMeldetDenFensterfadenUnterSeinemNamenUndKeinenArbeiter)
{
    for (const Eingang& e : eingaenge()) {
        SCOPED_TRACE(e.name);
        {
            // The lock ends with this block, before the entry runs and merke needs it.
            const std::lock_guard sperre(gSperre);
            gVerstoesse.clear();
        }
        std::thread arbeiter([&] { e.rufe(mOrdner); });
        arbeiter.join();
        EXPECT_TRUE(verstoesse().empty());
        e.rufe(mOrdner);
        const std::vector<std::string> gemeldet = verstoesse();
        // Fatal on purpose, as front() on an empty vector is undefined.
        ASSERT_FALSE(gemeldet.empty());
        EXPECT_EQ(gemeldet.front(), e.name);  // the entry itself, before anything it calls
    }
}

TEST_F(FadenregelTest, NurDerFadenDerAnwendungIstDerFensterfaden)
{
    EXPECT_TRUE(platform::IstFensterfaden());
    // Starts as true, so the expected false can only have been written by the thread.
    bool arbeiter = true;
    std::thread([&] { arbeiter = platform::IstFensterfaden(); }).join();
    EXPECT_FALSE(arbeiter);
}

// Past the breach the entry refuses, in the program as in the tests: what a worker reads, the
// window's thread gets as a stopped read gives it (no picture, no verdict), and the entry reports
// itself alone, having called nothing further.
TEST_F(FadenregelTest, DerEingangLehntAufDemFensterfadenAbWasEinArbeiterLiest)
{
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("echt.png"))));
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("echt.jpg"))));
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("echt.bmp"))));
    const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> liest = {
        {"imaging::LadeBildDatei", [](const std::string& o) { return imaging::LadeBildDatei(o + "echt.png", {}).bild != nullptr; }},
        {"imaging::LoadJPG",
         [](const std::string& o) {
             imaging::cDIBSection dib;
             return imaging::LoadJPG(dib, o + "echt.jpg");
         }},
        {"platform::LadePlattformbild", [](const std::string& o) { return platform::LadePlattformbild(o + "echt.bmp") != nullptr; }},
    };
    for (const auto& [name, rufe] : liest) {
        SCOPED_TRACE(name);
        bool gelesen = false;
        // The init-capture is there because not every compiler lets a lambda capture a structured
        // binding directly.
        std::thread([&, &rufe = rufe] { gelesen = rufe(mOrdner); }).join();
        EXPECT_TRUE(gelesen);
        {
            const std::lock_guard sperre(gSperre);
            gVerstoesse.clear();
        }
        EXPECT_FALSE(rufe(mOrdner));
        // Comparing the whole list also catches an entry that reports and then goes on into
        // another guarded one, which would add a second name.
        EXPECT_EQ(verstoesse(), std::vector<std::string>{name});
    }
}

// Band work begun on the window's thread runs there at once: nothing is left for it to wait for.
TEST_F(FadenregelTest, EineNebenarbeitDesFensterfadensLaeuftSofort)
{
    const testhilfe::Fadenzahl zwei(2);
    std::thread::id lief;
    {
        platform::Nebenarbeit arbeit([&] { lief = std::this_thread::get_id(); });
        EXPECT_TRUE(arbeit.Fertig());
    }
    // A default thread id equals that of no running thread, so this fails as well if the work
    // never ran.
    EXPECT_EQ(lief, std::this_thread::get_id());
    EXPECT_TRUE(verstoesse().empty());
}

using FadenregelTod = FadenregelTest;

TEST_F(FadenregelTod, ScharfEndetDasProgrammMitDemEingangUndSeinemAufrufer)
{
    // In this style the child starts the program afresh instead of only forking, which matters in
    // a process that may already have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    platform::SetzeFadenregel({platform::IstFensterfaden, testhilfe::Fadenbruch});
    // The child runs this program again and dies before it cleans up: its folders go in ours.
    const std::string tmp = pfad("tmp");
    std::filesystem::create_directory(tmp);
    const char* vorher = std::getenv("TMPDIR");
    // setenv may invalidate the pointer from getenv, so the text is copied first; afterwards the
    // pointer only tells whether the variable was set.
    const std::string vorherWert = vorher ? vorher : "";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    // The block runs in the child alone, so the parent keeps its BRISORA_FADENREGEL. The pattern's
    // (.|\n)* spans the lines between the entry's name and the caller's.
    EXPECT_DEATH(
        {
            ::unsetenv("BRISORA_FADENREGEL");  // armed, as a test program runs by default
            (void)imaging::LadeBildDatei(pfad("bild.png"), {});
        },
                 "imaging::LadeBildDatei was called on the window's thread(.|\n)*FadenregelTod");
    if (vorher)
        ::setenv("TMPDIR", vorherWert.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace
