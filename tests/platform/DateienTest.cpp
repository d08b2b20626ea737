#include "platform/Dateien.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/Ordnersperre.h"
#include "support/Zeitordner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace dateientest {

class DateienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string vorlage = testhilfe::NeuerOrdner("dateien");
        ASSERT_FALSE(vorlage.empty());
        mOrdner = vorlage + "/";
    }

    size_t eintraege() const { return static_cast<size_t>(std::distance(fs::directory_iterator(mOrdner), {})); }

    // Each way of writing the byte 'q' to a target: whole, streamed, copied from `quelle` (which holds it).
    using Schreiber = std::function<std::optional<DateiFehler>(const std::string& ziel)>;
    static std::vector<std::pair<const char*, Schreiber>> jederSchreiber(const std::string& quelle)
    {
        return {
            {"ganz", [](const std::string& z) { return SchreibeAtomar(z, Bytes{'q'}); }},
            {"gestroemt",
             [](const std::string& z) { return SchreibeAtomarDurch(z, [](int fd) { return ::write(fd, "q", 1) == 1; }); }},
            {"kopiert", [quelle](const std::string& z) { return KopiereAtomar(quelle, z); }},
            // A link to the same bytes is replaced all the same.
            {"wenn geaendert", [](const std::string& z) { return SchreibeWennGeaendert(z, Bytes{'q'}); }},
        };
    }

    std::string mOrdner;
};

}  // namespace dateientest

using namespace dateientest;

TEST_F(DateienTest, ErsetztDateiUndBehaeltIhreRechte)
{
    const std::string ziel = mOrdner + "a.apr";
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{1, 2, 3, 4, 5}));
    ::chmod(ziel.c_str(), 0640);
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{9}));

    EXPECT_EQ(LeseDatei(ziel), Bytes{9});
    struct stat info {};
    ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(eintraege(), 1u);

    // A scratch file carried only into the cache is replaced the same way.
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{8, 8}, Sicherung::Zwischenstand));
    EXPECT_EQ(LeseDatei(ziel), (Bytes{8, 8}));
    ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateienTest, FehlgeschlagenesSchreibenLaesstAlteDateiUndKeinenRest)
{
    const std::string ziel = mOrdner + "a.apg";
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{7, 7, 7}));

    // A file size limit makes the write of the new contents fail half-way.
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    auto* handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    klein.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    const auto fehler = SchreibeAtomar(ziel, Bytes(5000, 1));
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, handler);

    ASSERT_TRUE(fehler);
    EXPECT_FALSE(fehler->beschreibung.empty());
    EXPECT_EQ(LeseDatei(ziel), (Bytes{7, 7, 7}));
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateienTest, FehlenderOrdnerUndLesefehler)
{
    EXPECT_TRUE(SchreibeAtomar(mOrdner + "fehlt/a.apr", Bytes{1}));
    DateiFehler fehler;
    EXPECT_FALSE(LeseDatei(mOrdner + "nichts", &fehler));
    EXPECT_EQ(fehler.nummer, ENOENT);
    EXPECT_FALSE(LeseDatei(mOrdner, &fehler));  // a folder is no file
    EXPECT_EQ(fehler.nummer, EISDIR);
    ASSERT_FALSE(SchreibeAtomar(mOrdner + "gross", Bytes(100, 0)));
    EXPECT_FALSE(LeseDatei(mOrdner + "gross", &fehler, 99));
    EXPECT_EQ(fehler.nummer, EFBIG);
    // A named pipe without a writer is refused at once instead of waiting for one.
    ASSERT_EQ(::mkfifo((mOrdner + "rohr.apg").c_str(), 0600), 0);
    EXPECT_FALSE(LeseDatei(mOrdner + "rohr.apg", &fehler));
    EXPECT_EQ(fehler.nummer, EINVAL);
}

TEST_F(DateienTest, GestroemtesSchreibenMitAllenSchrittenDesAtomarenSchreibens)
{
    const std::string ziel = mOrdner + "b.jpg";
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{5, 5}));
    ::chmod(ziel.c_str(), 0604);
    // Written in pieces straight into the temporary file, which is not yet the target.
    ASSERT_FALSE(SchreibeAtomarDurch(ziel, [&](int fd) {
        EXPECT_EQ(LeseDatei(ziel), (Bytes{5, 5}));
        return ::write(fd, "ab", 2) == 2 && ::write(fd, "c", 1) == 1;
    }));
    EXPECT_EQ(LeseDatei(ziel), (Bytes{'a', 'b', 'c'}));
    struct stat info {};
    ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);

    // A writer that fails half-way: its error is reported, the old file stays, nothing is left.
    const auto fehler = SchreibeAtomarDurch(ziel, [](int fd) {
        (void)::write(fd, "x", 1);
        errno = ENOSPC;
        return false;
    });
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->nummer, ENOSPC);
    const auto ohneNummer = SchreibeAtomarDurch(ziel, [](int) { return false; });
    ASSERT_TRUE(ohneNummer);
    EXPECT_EQ(ohneNummer->nummer, EIO) << "a failure without errno still counts as one";
    EXPECT_EQ(LeseDatei(ziel), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateienTest, ZeilenWerdenMitCrLfAngehaengt)
{
    HaengeZeileAn(mOrdner + "log.txt", "eins");
    HaengeZeileAn(mOrdner + "log.txt", "zwei");
    const auto inhalt = LeseDatei(mOrdner + "log.txt");
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(std::string(inhalt->begin(), inhalt->end()), "eins\r\nzwei\r\n");
    HaengeZeileAn(mOrdner + "fehlt/log.txt", "x");  // silently nothing
}

TEST_F(DateienTest, LangeNamenBisZurGrenze)
{
    // The temporary name must fit beside a target that already uses the whole name limit.
    for (size_t laenge : {size_t{242}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(laenge);
        const std::string ziel = mOrdner + std::string(laenge - 4, 'n') + ".apg";
        ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{1, 2}));
        ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{3}));
        EXPECT_EQ(LeseDatei(ziel), Bytes{3});
        fs::remove(ziel);
    }
    EXPECT_TRUE(SchreibeAtomar(mOrdner + std::string(256, 'n'), Bytes{1}));  // beyond the limit: an error
    EXPECT_EQ(eintraege(), 0u);
}

TEST_F(DateienTest, GeschuetzteZieleBleibenUnberuehrt)
{
    // Decided by mode bits and owner, so the refusals hold when the tests run as root as well.
    const bool root = ::geteuid() == 0;
    struct Fall {
        const char* name;
        std::function<void(const std::string&)> richteEin;
        int nummer;
    };
    const Fall faelle[] = {
        {"nur lesbar", [](const std::string& p) { ::chmod(p.c_str(), 0444); }, EACCES},
        {"nur Gruppe und andere schreiben", [](const std::string& p) { ::chmod(p.c_str(), 0466); }, EACCES},
        {"anderer Besitzer",
         [](const std::string& p) { ASSERT_EQ(::chown(p.c_str(), 65534, static_cast<gid_t>(-1)), 0); }, EPERM},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.nummer == EPERM && !root)
            continue;  // only root can give a file away
        const std::string ziel = mOrdner + "alt.apr";
        ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{5, 6}));
        f.richteEin(ziel);
        struct stat vorher {};
        ASSERT_EQ(::stat(ziel.c_str(), &vorher), 0);

        const auto fehler = SchreibeAtomar(ziel, Bytes{9});
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->nummer, f.nummer);
        EXPECT_FALSE(fehler->beschreibung.empty());
        EXPECT_EQ(LeseDatei(ziel), (Bytes{5, 6}));
        struct stat nachher {};
        ASSERT_EQ(::stat(ziel.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);

        HaengeZeileAn(ziel, "x");
        EXPECT_EQ(LeseDatei(ziel), (Bytes{5, 6}));
        fs::remove(ziel);
        EXPECT_EQ(eintraege(), 0u);
    }
}

// In a folder the user may not write, a new file, a replacement, a copy, a rename and a removal
// (checked before it is tried) are refused as the folder's failure, whether the system says EACCES
// (its write bits) or EPERM (an unchangeable folder, which stops root too), also for a file of
// another user (where the tests may give it one); the old files stay.
TEST_F(DateienTest, GesperrterOrdnerIstDerGrund)
{
    const std::string ordner = mOrdner + "gesperrt/";
    ASSERT_TRUE(fs::create_directory(ordner));
    ASSERT_FALSE(SchreibeAtomar(ordner + "alt.apr", Bytes{1}));
    ASSERT_FALSE(SchreibeAtomar(ordner + "fremd.apr", Bytes{3}));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((ordner + "fremd.apr").c_str(), 4711, 4711), 0);
    }
    EXPECT_FALSE(PruefeEntfernen(ordner + "alt.apr"));
    const testhilfe::Ordnersperre sperre(ordner);
    if (!sperre.Gesperrt())
        GTEST_SKIP() << "the folder cannot be locked here";
    struct Fall {
        const char* name;
        std::function<std::optional<DateiFehler>()> aendere;
    };
    const Fall faelle[] = {
        {"neu", [&] { return SchreibeAtomar(ordner + "neu.apr", Bytes{2}); }},
        {"ersetzt", [&] { return SchreibeAtomar(ordner + "alt.apr", Bytes{2}); }},
        {"kopiert", [&] { return KopiereAtomar(ordner + "alt.apr", ordner + "kopie.apr"); }},
        {"umbenannt", [&] { return BenenneUm(ordner + "alt.apr", ordner + "neu.apr", false); }},
        {"fremde umbenannt", [&] { return BenenneUm(ordner + "fremd.apr", ordner + "neu.apr", false); }},
        {"entfernt", [&] { return PruefeEntfernen(ordner + "alt.apr"); }},
        {"fremde entfernt", [&] { return PruefeEntfernen(ordner + "fremd.apr"); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto fehler = fall.aendere();
        ASSERT_TRUE(fehler);
        EXPECT_TRUE(fehler->nummer == EACCES || fehler->nummer == EPERM) << fehler->nummer;
        EXPECT_TRUE(fehler->imOrdner);
    }
    EXPECT_EQ(LeseDatei(ordner + "alt.apr"), Bytes{1});
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), {}), 2);
}

TEST_F(DateienTest, KeineDateiAlsZiel)
{
    ASSERT_EQ(::mkfifo((mOrdner + "rohr").c_str(), 0600), 0);
    fs::create_directory(mOrdner + "ordner");
    struct { const char* name; int nummer; } faelle[] = {{"rohr", EINVAL}, {"ordner", EISDIR}, {"ordner/", EISDIR}};
    for (const auto& f : faelle) {
        const auto fehler = SchreibeAtomar(mOrdner + f.name, Bytes{1});
        ASSERT_TRUE(fehler) << f.name;
        EXPECT_EQ(fehler->nummer, f.nummer) << f.name;
    }
    EXPECT_TRUE(fs::is_fifo(mOrdner + "rohr"));
    EXPECT_TRUE(fs::is_empty(mOrdner + "ordner"));
    EXPECT_EQ(eintraege(), 2u);
}

// No writer follows a link standing in the place of its file: the link gives way to the file,
// which gets the usual rights, and what it led to (a private file, nothing) stays as it was. The
// folder of the target is taken as it is, also when it is a link the user made. The one way
// through a link is the user's own file, named by `GewaehlteDatei`.
TEST_F(DateienTest, VerweisAmZielWirdErsetztNichtVerfolgt)
{
    const mode_t maske = ::umask(022);
    const std::string draussen = mOrdner + "draussen/", ordner = mOrdner + "ordner/";
    fs::create_directories(draussen);
    fs::create_directories(ordner);
    fs::create_directory_symlink(ordner, mOrdner + "gewaehlt");
    const Bytes fremd{'f', 'r', 'e', 'm', 'd'};
    ASSERT_FALSE(SchreibeAtomar(draussen + "fremd", fremd));
    ::chmod((draussen + "fremd").c_str(), 0600);
    ASSERT_FALSE(SchreibeAtomar(mOrdner + "quelle", Bytes{'q'}));

    const auto schreiber = jederSchreiber(mOrdner + "quelle");
    struct Fall {
        const char* name;
        std::string verweis, wohin;  // the link in the target's place, where it leads
        std::string datei;           // where the bytes land, a file of its own
    };
    const Fall faelle[] = {
        {"auf eine private Datei", ordner + "a.apr", draussen + "fremd", ordner + "a.apr"},
        {"ins Leere", ordner + "b.apg", draussen + "nirgends", ordner + "b.apg"},
        {"im gewaehlten Ordner, der ein Verweis ist", mOrdner + "gewaehlt/c.jpg", draussen + "fremd", ordner + "c.jpg"},
        {"auf die Quelle", ordner + "d.jpg", mOrdner + "quelle", ordner + "d.jpg"},
    };
    for (const auto& [wie, schreibe] : schreiber)
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(wie) + ", " + f.name);
            fs::create_symlink(f.wohin, f.verweis);
            const auto fehler = schreibe(f.verweis);
            EXPECT_FALSE(fehler) << (fehler ? fehler->beschreibung : "");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.datei)));
            EXPECT_EQ(LeseDatei(f.datei), Bytes{'q'});
            EXPECT_EQ(fs::status(f.datei).permissions(), fs::perms(0644));
            fs::remove(f.datei);
            EXPECT_EQ(LeseDatei(draussen + "fremd"), fremd);
            EXPECT_EQ(fs::status(draussen + "fremd").permissions(), fs::perms(0600));
            EXPECT_FALSE(fs::exists(draussen + "nirgends"));
            EXPECT_EQ(LeseDatei(mOrdner + "quelle"), Bytes{'q'});
        }

    // A line is not appended through a link either, and the check before a write does not look
    // through one.
    fs::create_symlink(draussen + "fremd", ordner + "log.txt");
    HaengeZeileAn(ordner + "log.txt", "x");
    EXPECT_EQ(LeseDatei(draussen + "fremd"), fremd);
    ::chmod((draussen + "fremd").c_str(), 0400);
    EXPECT_FALSE(PruefeSchreibziel(ordner + "log.txt"));

    // The user's own file: written where the link leads, the link stays.
    ::chmod((draussen + "fremd").c_str(), 0600);
    EXPECT_EQ(GewaehlteDatei(ordner + "log.txt"), draussen + "fremd");
    ASSERT_FALSE(SchreibeAtomar(GewaehlteDatei(ordner + "log.txt"), Bytes{2, 3}));
    EXPECT_TRUE(fs::is_symlink(ordner + "log.txt"));
    EXPECT_EQ(LeseDatei(draussen + "fremd"), (Bytes{2, 3}));
    EXPECT_EQ(fs::status(draussen + "fremd").permissions(), fs::perms(0600));
    fs::create_symlink(draussen + "nirgends", ordner + "tot.apr");
    for (const std::string& selbst : {ordner + "tot.apr", mOrdner + "quelle", ordner + "fehlt.apr"})
        EXPECT_EQ(GewaehlteDatei(selbst), selbst);
    ::umask(maske);
}

// A file that already holds the bytes stays the very file it was, with its time; any other
// difference writes it anew. A file that is no plain file of the user's is handled as the atomic
// write handles it: a second name keeps its bytes, a read-only file refuses.
TEST_F(DateienTest, NurEinGeaenderterInhaltWirdGeschrieben)
{
    const std::string ziel = mOrdner + "seite.htm";
    Bytes gross(200000, 'x');
    const struct {
        const char* name;
        Bytes alt, neu;
        bool bleibt;
    } faelle[] = {
        {"gleich", {1, 2, 3}, {1, 2, 3}, true},
        {"leer und leer", {}, {}, true},
        {"anders", {1, 2, 3}, {1, 2, 4}, false},
        {"laenger", {1, 2, 3}, {1, 2, 3, 4}, false},
        {"kuerzer", {1, 2, 3}, {1, 2}, false},
        {"gross und gleich", gross, gross, true},
        {"gross, am Ende anders", gross, [&] { Bytes b = gross; b.back() = 'y'; return b; }(), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(ziel);
        ASSERT_FALSE(SchreibeAtomar(ziel, f.alt));
        const timespec damals[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, ziel.c_str(), damals, 0), 0);
        struct stat vorher {}, nachher {};
        ASSERT_EQ(::stat(ziel.c_str(), &vorher), 0);
        ASSERT_FALSE(SchreibeWennGeaendert(ziel, f.neu));
        ASSERT_EQ(::stat(ziel.c_str(), &nachher), 0);
        EXPECT_EQ(LeseDatei(ziel), f.neu);
        EXPECT_EQ(nachher.st_ino == vorher.st_ino && nachher.st_mtim.tv_sec == 1000000000, f.bleibt);
    }
    EXPECT_FALSE(SchreibeWennGeaendert(mOrdner + "neu.htm", Bytes{5}));
    EXPECT_EQ(LeseDatei(mOrdner + "neu.htm"), Bytes{5});

    fs::create_hard_link(ziel, mOrdner + "zweiter");
    ASSERT_FALSE(SchreibeWennGeaendert(ziel, *LeseDatei(ziel)));
    EXPECT_EQ(fs::hard_link_count(mOrdner + "zweiter"), 1u);  // the name written is a file of its own
    ::chmod(ziel.c_str(), 0444);
    const auto nein = SchreibeWennGeaendert(ziel, *LeseDatei(ziel));
    ASSERT_TRUE(nein);
    EXPECT_EQ(nein->nummer, EACCES);
}

// A folder the user chose for files whose names the program makes (a web album): no writer
// follows a link there, at the target or on the way to it, and nothing outside the folder changes.
// The chosen folder may itself be a link.
TEST_F(DateienTest, ImSchreibbereichFuehrtKeinVerweisHinaus)
{
    const std::string web = mOrdner + "web/", draussen = mOrdner + "draussen/";
    fs::create_directories(web);
    fs::create_directories(draussen + "bilder");
    const Bytes fremd{'f', 'r', 'e', 'm', 'd'};
    ASSERT_FALSE(SchreibeAtomar(draussen + "fremd.htm", fremd));
    ASSERT_FALSE(SchreibeAtomar(mOrdner + "quelle.jpg", Bytes{'q'}));
    fs::create_symlink(web, mOrdner + "gewaehlt");
    // The links in the chosen folder, made again before each write (a write replaces one).
    const std::pair<std::string, std::string> verweise[] = {{draussen + "fremd.htm", web + "seite.htm"},
                                                            {draussen + "nirgends", web + "tot.htm"},
                                                            {draussen + "bilder", web + "menu-images"},
                                                            {mOrdner + "quelle.jpg", web + "quelle.jpg"}};

    const auto schreiber = jederSchreiber(mOrdner + "quelle.jpg");
    struct Fall {
        const char* name;
        std::string bereich, ziel;
        int nummer;          // 0: written
        std::string datei;   // where the bytes land, a file of its own
    };
    const Fall faelle[] = {
        {"Verweis auf eine Datei draussen", web, web + "seite.htm", 0, web + "seite.htm"},
        {"Verweis ins Leere", web, web + "tot.htm", 0, web + "tot.htm"},
        {"Verweis auf die Quelle", web, web + "quelle.jpg", 0, web + "quelle.jpg"},
        {"Ordner als Verweis", web, web + "menu-images/menu_bar.gif", ELOOP, {}},
        {"Punkte im Pfad", web, web + "menu-images/../neu.htm", 0, web + "neu.htm"},
        {"gewaehlter Ordner als Verweis", mOrdner + "gewaehlt", mOrdner + "gewaehlt/code.html", 0, web + "code.html"},
    };
    for (const auto& [wie, schreibe] : schreiber)
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(wie) + ", " + f.name);
            for (const auto& [wohin, verweis] : verweise)
                if (!fs::is_symlink(verweis))
                    fs::create_symlink(wohin, verweis);
            {
                const Schreibbereich bereich(f.bereich);
                const auto fehler = schreibe(f.ziel);
                EXPECT_EQ(fehler ? fehler->nummer : 0, f.nummer);
            }
            if (!f.datei.empty()) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.datei)));
                EXPECT_EQ(LeseDatei(f.datei), Bytes{'q'});
                fs::remove(f.datei);
            }
            EXPECT_EQ(LeseDatei(draussen + "fremd.htm"), fremd);
            EXPECT_TRUE(fs::is_empty(draussen + "bilder"));
            EXPECT_FALSE(fs::exists(draussen + "nirgends"));
            EXPECT_EQ(LeseDatei(mOrdner + "quelle.jpg"), Bytes{'q'});
        }
}

// Areas nest when an export goes into a folder inside the album's folder while the album's own
// thumbnails are written: the export folder the user chose there may be a link of the user's, and
// its area, the innermost, rules what lies inside it (the link at its top taken as chosen, a link
// below refused), while the album's area rules the rest of the album's folder. Whichever area
// opened first.
TEST_F(DateienTest, VonZweiSchreibbereichenEntscheidetDerInnere)
{
    const std::string album = mOrdner + "album/", draussen = mOrdner + "draussen/";
    fs::create_directories(album);
    fs::create_directories(draussen + "web");
    fs::create_directories(draussen + "bilder");
    fs::create_directory_symlink(draussen + "web", album + "web");
    fs::create_directory_symlink(draussen + "bilder", draussen + "web/menu-images");
    fs::create_directory_symlink(draussen + "bilder", album + "daumen");
    for (const bool albumZuerst : {true, false}) {
        SCOPED_TRACE(albumZuerst ? "das Album zuerst" : "der Export zuerst");
        std::optional<Schreibbereich> erster, zweiter;
        erster.emplace(albumZuerst ? album : album + "web");
        zweiter.emplace(albumZuerst ? album + "web" : album);
        EXPECT_EQ(Schreibbereich::Fuer(album + "web/index.html"), album + "web");
        EXPECT_EQ(Schreibbereich::Fuer(album + "bild.jpg"), mOrdner + "album");
        EXPECT_FALSE(SchreibeAtomar(album + "web/index.html", Bytes{1}));
        EXPECT_FALSE(SchreibeAtomar(album + "bild.jpg", Bytes{2}));
        for (const std::string& ziel : {album + "web/menu-images/a.gif", album + "daumen/b.jpg"}) {
            const auto fehler = SchreibeAtomar(ziel, Bytes{3});
            EXPECT_EQ(fehler ? fehler->nummer : 0, ELOOP) << ziel;
        }
        EXPECT_EQ(LeseDatei(draussen + "web/index.html"), Bytes{1});
        EXPECT_EQ(LeseDatei(album + "bild.jpg"), Bytes{2});
        EXPECT_TRUE(fs::is_empty(draussen + "bilder"));
        fs::remove(draussen + "web/index.html");
        fs::remove(album + "bild.jpg");
    }
}

// An area holds for the writes of every thread while it lives (the export makes its pictures on
// worker threads), and for none after it ended: then the folder of a target is taken as it is.
TEST_F(DateienTest, SchreibbereichGiltFuerJedenFaden)
{
    const std::string web = mOrdner + "web/", bilder = mOrdner + "draussen/bilder/";
    fs::create_directories(web);
    fs::create_directories(bilder);
    fs::create_directory_symlink(bilder, web + "menu-images");
    const auto schreibeNebenan = [](const std::string& ziel) {
        std::optional<DateiFehler> fehler;
        std::thread([&] { fehler = SchreibeAtomar(ziel, Bytes{1}); }).join();
        return fehler ? fehler->nummer : 0;
    };
    {
        const Schreibbereich bereich(web);
        EXPECT_EQ(schreibeNebenan(web + "menu-images/a.gif"), ELOOP);
        EXPECT_EQ(schreibeNebenan(web + "b.gif"), 0);
    }
    EXPECT_TRUE(fs::is_empty(bilder));
    EXPECT_EQ(schreibeNebenan(web + "menu-images/a.gif"), 0);
    EXPECT_EQ(LeseDatei(bilder + "a.gif"), Bytes{1});
}

// The one folder the export makes in its folder: a link standing for it gives way to a folder of
// our own, what it led to stays; a file of that name is no folder. Leftovers of a killed write are
// not looked for through the link either.
TEST_F(DateienTest, ImSchreibbereichWirdEinOrdnerVerweisZumEigenenOrdner)
{
    const std::string web = mOrdner + "web/", draussen = mOrdner + "draussen/";
    fs::create_directories(web);
    fs::create_directories(draussen);
    ASSERT_FALSE(SchreibeAtomar(draussen + ".brisora-Ab12Cd", Bytes{1}));
    ASSERT_FALSE(SchreibeAtomar(web + "datei", Bytes{2}));
    fs::create_symlink(draussen, web + "menu-images");

    const Schreibbereich bereich(web);
    EXPECT_EQ(RaeumeZwischendateienAuf(web + "menu-images/"), 0);
    EXPECT_FALSE(LegeOrdnerAn(web + "menu-images"));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(web + "menu-images")));
    EXPECT_TRUE(fs::is_empty(web + "menu-images"));
    EXPECT_EQ(LeseDatei(draussen + ".brisora-Ab12Cd"), Bytes{1});
    EXPECT_FALSE(LegeOrdnerAn(web + "menu-images"));  // there already
    const auto datei = LegeOrdnerAn(web + "datei");
    ASSERT_TRUE(datei);
    EXPECT_EQ(datei->nummer, ENOTDIR);
    EXPECT_EQ(LeseDatei(web + "datei"), Bytes{2});
}

TEST_F(DateienTest, NeueDateiBekommtDieUeblichenRechte)
{
    const mode_t alt = ::umask(027);
    const auto fehler = SchreibeAtomar(mOrdner + "neu.png", Bytes{1});
    ::umask(alt);
    ASSERT_FALSE(fehler);
    struct stat info {};
    ASSERT_EQ(::stat((mOrdner + "neu.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The mask belongs to the process: writers on many threads (the batch tools, the thumbnail
// workers) must read it without changing it even for a moment, or one thread's file and the mask
// itself end up open to everyone.
TEST_F(DateienTest, ParalleleNeueDateienBehaltenDieMaske)
{
    const mode_t alt = ::umask(022);
    constexpr int kFaeden = 16;
    constexpr int kJeFaden = 500;
    std::atomic<int> bereit{0};
    std::vector<std::thread> faeden;
    for (int t = 0; t < kFaeden; ++t)
        faeden.emplace_back([&, t] {
            ++bereit;
            while (bereit < kFaeden) {
            }
            for (int i = 0; i < kJeFaden; ++i)
                (void)SchreibeAtomar(mOrdner + std::to_string(t) + "-" + std::to_string(i), Bytes{1},
                                     Sicherung::Zwischenstand);
        });
    for (auto& f : faeden)
        f.join();
    const mode_t danach = ::umask(alt);
    EXPECT_EQ(danach, 022u);
    int offen = 0;
    for (const auto& eintrag : fs::directory_iterator(mOrdner)) {
        struct stat info {};
        ASSERT_EQ(::stat(eintrag.path().c_str(), &info), 0);
        offen += (info.st_mode & 07777) != 0644;
    }
    EXPECT_EQ(offen, 0);
    EXPECT_EQ(eintraege(), size_t{kFaeden * kJeFaden});
}

TEST_F(DateienTest, UmbenennenErsetztNurErlaubt)
{
    const std::string a = mOrdner + "a.apr";
    const std::string b = mOrdner + "b.apr";
    ASSERT_FALSE(SchreibeAtomar(a, Bytes{1}));
    ASSERT_FALSE(SchreibeAtomar(b, Bytes{2}));
    auto fehler = BenenneUm(a, b, false);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->nummer, EEXIST);
    ::chmod(b.c_str(), 0444);
    fehler = BenenneUm(a, b, true);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->nummer, EACCES);
    EXPECT_EQ(LeseDatei(b), Bytes{2});
    ::chmod(b.c_str(), 0644);
    ASSERT_FALSE(BenenneUm(a, b, true));
    EXPECT_EQ(LeseDatei(b), Bytes{1});
    EXPECT_FALSE(fs::exists(a));
    ASSERT_FALSE(BenenneUm(b, a, false));
    EXPECT_EQ(LeseDatei(a), Bytes{1});
}

// A save killed half-way leaves its temporary file; the next start removes it, and nothing else:
// not a file of another name, a folder, a link, a file with a second name, nor the temporary file
// of a save still running (here one of this process, whose writer runs the clean-up).
TEST_F(DateienTest, ZwischendateiEinesAbgebrochenenSpeichernsGehtBeimNaechstenStart)
{
    const std::string ziel = mOrdner + "album.alb";
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{1, 2, 3}));
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        (void)SchreibeAtomarDurch(ziel, [](int fd) {
            (void)::write(fd, "halb", 4);
            ::raise(SIGKILL);
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(eintraege(), 2u) << "the killed save left its temporary file";

    const auto schreibe = [&](const std::string& name) { std::ofstream(mOrdner + name) << "Daten"; };
    const std::vector<std::string> fremde = {".brisora-abc", ".brisora-Ab12Cd.txt", "brisora-Ab12Cd", ".brisora-Ab12-d",
                                             ".brisora-Link12", ".brisora-Zweit1", ".brisora-Ordnr1", "eigen.txt"};
    schreibe(".brisora-abc");
    schreibe(".brisora-Ab12Cd.txt");
    schreibe("brisora-Ab12Cd");
    schreibe(".brisora-Ab12-d");
    schreibe("eigen.txt");
    fs::create_symlink(mOrdner + "eigen.txt", mOrdner + ".brisora-Link12");
    fs::create_hard_link(mOrdner + "eigen.txt", mOrdner + ".brisora-Zweit1");
    fs::create_directory(mOrdner + ".brisora-Ordnr1");

    int entfernt = -1;
    ASSERT_FALSE(SchreibeAtomarDurch(mOrdner + "seite.apg", [&](int fd) {
        entfernt = RaeumeZwischendateienAuf(mOrdner);
        return ::write(fd, "neu", 3) == 3;
    }));
    EXPECT_EQ(entfernt, 1);
    EXPECT_EQ(LeseDatei(ziel), (Bytes{1, 2, 3}));
    EXPECT_EQ(LeseDatei(mOrdner + "seite.apg"), (Bytes{'n', 'e', 'u'}));
    for (const std::string& name : fremde)
        EXPECT_TRUE(fs::exists(fs::symlink_status(mOrdner + name))) << name;
    EXPECT_EQ(eintraege(), fremde.size() + 2);
    EXPECT_EQ(RaeumeZwischendateienAuf(mOrdner + "fehlt"), 0);
}

// The simulated small disk the tests use: it counts what is written into its folder and the
// folders below, refuses the write that no longer fits as a full disk would (the old file and no
// rest left), and leaves folders beside it alone, even those whose names begin with its name.
TEST_F(DateienTest, SchreibgrenzeZaehltDieBytesIhresOrdners)
{
    const std::string voll = mOrdner + "voll";
    for (const std::string& o : {voll, voll + "/unter", voll + "2"})
        fs::create_directories(o);
    struct Fall {
        const char* name;
        std::string grenzordner;
        uint64_t bytes;
        std::vector<std::pair<std::string, size_t>> schreibe;  // file below mOrdner, its size
        std::vector<bool> gelingt;
    };
    const Fall faelle[] = {
        {"passt genau", voll, 10, {{"voll/a", 10}, {"voll/b", 1}}, {true, false}},
        {"ein Byte zu viel", voll, 10, {{"voll/a", 11}}, {false}},
        {"der Rest wird weniger", voll, 10, {{"voll/a", 6}, {"voll/b", 4}, {"voll/c", 1}}, {true, true, false}},
        {"eine leere Datei passt immer", voll, 0, {{"voll/a", 0}, {"voll/b", 1}}, {true, false}},
        {"Unterordner zaehlen mit", voll, 5, {{"voll/unter/a", 5}, {"voll/b", 1}}, {true, false}},
        {"Nachbar mit gleichem Anfang nicht", voll, 0, {{"voll2/a", 100}}, {true}},
        {"Schraegstriche am Ende", voll + "//", 3, {{"voll/a", 4}, {"voll2/a", 4}}, {false, true}},
        {"leerer Ordner hebt sie auf", "", 0, {{"voll/a", 100}}, {true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzeSchreibgrenze(f.grenzordner, f.bytes);
        for (size_t i = 0; i < f.schreibe.size(); ++i) {
            const auto& [datei, groesse] = f.schreibe[i];
            const std::string ziel = mOrdner + datei;
            fs::remove(ziel);
            const auto fehler = SchreibeAtomar(ziel, Bytes(groesse, 7));
            EXPECT_EQ(!fehler, f.gelingt[i]) << datei;
            if (fehler) {
                EXPECT_TRUE(IstPlatzmangel(*fehler)) << datei;
            }
            EXPECT_EQ(fs::exists(ziel), f.gelingt[i]) << datei;
        }
        SetzeSchreibgrenze({}, 0);
    }
    // Nothing of a refused write is left behind.
    for (const auto& e : fs::recursive_directory_iterator(mOrdner))
        EXPECT_EQ(e.path().filename().string().rfind(".brisora-", 0), std::string::npos) << e.path();
}

// Where a sparse file holds bytes: its data, the next byte after a hole, its end after the last
// data; a file without a hole has none. The descriptor's own offset stays where it was.
TEST_F(DateienTest, DieLoecherEinerDateiWerdenGefunden)
{
    constexpr uint64_t kLoch = uint64_t{8} << 20;
    const std::string datei = mOrdner + "duenn.bin";
    ASSERT_FALSE(SchreibeAtomar(datei, Bytes{'a', 'b', 'c'}));
    fs::resize_file(datei, kLoch);
    {
        std::ofstream(datei, std::ios::binary | std::ios::app) << "defgh";
    }
    fs::resize_file(datei, 2 * kLoch);
    struct stat info {};
    ASSERT_EQ(::stat(datei.c_str(), &info), 0);
    if (static_cast<uint64_t>(info.st_blocks) * 512 >= kLoch)
        GTEST_SKIP() << "the file system keeps no holes";
    const int fd = OeffneZumLesen(datei);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::lseek(fd, 2, SEEK_SET), 2);
    EXPECT_TRUE(HatLoch(fd, 2 * kLoch));
    EXPECT_EQ(DatenAb(fd, 1, 2 * kLoch), 1u);
    EXPECT_EQ(DatenAb(fd, kLoch / 2, 2 * kLoch), kLoch);
    EXPECT_EQ(DatenAb(fd, kLoch + 3, 2 * kLoch), kLoch + 3);
    EXPECT_EQ(DatenAb(fd, kLoch + kLoch / 2, 2 * kLoch), 2 * kLoch);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 2);
    ::close(fd);
    const std::string dicht = mOrdner + "dicht.bin";
    ASSERT_FALSE(SchreibeAtomar(dicht, Bytes(4096, 'x')));
    const int ohne = OeffneZumLesen(dicht);
    ASSERT_GE(ohne, 0);
    EXPECT_FALSE(HatLoch(ohne, 4096));
    EXPECT_EQ(DatenAb(ohne, 100, 4096), 100u);
    ::close(ohne);
}
