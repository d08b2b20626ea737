// The panorama control: its contract, the mirror properties and their targets, switching the
// current picture, the bag, the exchange file through its properties, loading from files and
// addresses, hotspot clicks, the mouse in NoEdit, the zoom box and the keys.
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/panorama/Panorbit.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Baender.h"
#include "support/Arbeiterhalt.h"
#include "support/Markupwache.h"
#include "support/WarteBis.h"
#include "support/Zeitordner.h"
#include "tests/controls/Tabellenpruefung.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using panorama::Panorbit;

// Reads a property through the dispatch layer, as a host binding late would, instead of calling
// the getter. A dispatch error marks the test as failed and prints its description, but the test
// goes on with whatever the variant then holds.
QVariant hole(Panorbit& p, const steuerung::Mitglied& m)
{
    QVariant w;
    const auto f = steuerung::Hole(&p, m, w);
    EXPECT_FALSE(f) << (f ? f->description.toStdString() : "");
    return w;
}

// An empty result means the write was accepted, so ASSERT_FALSE around a call reads as "must
// succeed". Tests that expect a refusal look at the error's number instead.
std::optional<steuerung::DispatchError> setze(Panorbit& p, const QString& name, const QVariant& w)
{
    return steuerung::Setze(&p, name, w);
}

// Gives each test a fresh control of 400 by 300 that has not yet had its start-up tick. The tests
// call the timer handlers themselves, so they don't wait for intervals and can look at the state
// before and after a tick. Real waiting through WarteBis remains for work done on workers or over
// the network.
struct PanorbitTest : ::testing::Test {
    PanorbitTest()
    {
        p.resize(400, 300);
        // Messages land in a list instead of a modal box that would halt the run. Title and text
        // are joined by a bar, title first, so one comparison covers both.
        p.Meldung = [this](const QString& text, const QString& titel) { meldungen.push_back(titel + "|" + text); };
    }
    // The start-up timer's tick, as one second after creation.
    void gestartet() { p.Timer1_Timer(); }
    // Writes a test picture and returns its full path. Red follows the column and green the row,
    // while blue is 7 everywhere, so a pixel taken from any place and at any zoom can be
    // recognised by its blue. QImage picks the file format from the ending of the name, and a
    // subfolder in the name must already exist.
    QString bildDatei(const QString& name, int breite, int hoehe)
    {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        for (int x = 0; x < breite; ++x)
            for (int y = 0; y < hoehe; ++y)
                bild.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 7));
        const QString pfad = ordner.filePath(name);
        EXPECT_TRUE(bild.save(pfad));
        return pfad;
    }
    // Members are initialised in the order they are declared, so this one has to stay above the
    // control.
    QApplication& anwendung = testhilfe::Anwendung();  // before the first widget
    const QDir ordner{QString::fromStdString(testhilfe::NeuerOrdner("panorbit"))};
    Panorbit p;
    QStringList meldungen;
};

TEST_F(PanorbitTest, ContractTableAndDispatchIds)
{
    testhilfe::PruefeTabelle(p);
    const steuerung::DispatchTabelle& t = p.Tabelle();
    // The lookup takes the id together with the kind of access. The ids are written out as
    // literals, so renumbering a member fails here even if the table still agrees with itself.
    EXPECT_STREQ(t.Suche(0x6803003D, steuerung::Art::Set)->name, "Picture");
    EXPECT_STREQ(t.Suche(0x68030000, steuerung::Art::Let)->name, "Hotspot9_URLName");
    EXPECT_STREQ(t.Suche(0x6803003B, steuerung::Art::Get)->name, "Hotspot1_X1");
    EXPECT_STREQ(t.Suche(0x68030006, steuerung::Art::Get)->name, "Hotspot9_Y1");
    EXPECT_STREQ(t.Suche(0x60030062, steuerung::Art::Methode)->name, "ShowHot");
    EXPECT_STREQ(t.SucheEreignis(1)->name, "HotSpotClick");
}

// The start-up tick shows the current picture's record in the mirror properties: what a page set
// before it stays, and the first hotspot's target, blank in a new control, becomes the record's.
TEST_F(PanorbitTest, StartUpShowsTheRecordInTheMirrors)
{
    // Both writes come before the tick on purpose: filling the mirrors from the record must not
    // wipe what was set earlier.
    ASSERT_FALSE(setze(p, "Hotspot3_X1", 12));
    ASSERT_FALSE(setze(p, "Hotspot2_URLName", "4"));
    EXPECT_EQ(hole(p, QString("Hotspot1_URLName")).toString(), "-1");
    EXPECT_FALSE(p.StartupDone());
    gestartet();
    EXPECT_TRUE(p.StartupDone());
    EXPECT_EQ(hole(p, QString("Hotspot3_X1")).toInt(), 12);
    EXPECT_EQ(hole(p, QString("Hotspot2_URLName")).toString(), "4");
    EXPECT_EQ(hole(p, QString("Hotspot1_URLName")).toString(), "0");
    // Hotspots count from 1 in the property names and from 0 in the record, so Hotspot3_X1 is
    // X1[2] and Hotspot2_URLName is HotName[1].
    EXPECT_EQ(p.Liste().URLs[0].X1[2], 12);
    EXPECT_EQ(p.Liste().URLs[0].HotName[1], 4);
}

TEST_F(PanorbitTest, HotspotTargetsReadBackByTheirKind)
{
    // The same text goes to two hotspots that hold their target differently. Hotspot 2 reads back
    // as the number, "7", and hotspot 6 as the text that was written, "07"; the record holds 7 for
    // both.
    ASSERT_FALSE(setze(p, "Hotspot2_URLName", "07"));
    ASSERT_FALSE(setze(p, "Hotspot6_URLName", "07"));
    EXPECT_EQ(hole(p, QString("Hotspot2_URLName")).toString(), "7");
    EXPECT_EQ(hole(p, QString("Hotspot6_URLName")).toString(), "07");
    EXPECT_EQ(p.Liste().URLs[0].HotName[1], 7);
    EXPECT_EQ(p.Liste().URLs[0].HotName[5], 7);

    // Text that is no number gives the type error for both kinds, but leaves different traces:
    // hotspot 3 still reads "-1", while hotspot 7 shows the rejected "x" although its record was
    // not touched.
    EXPECT_EQ(setze(p, "Hotspot3_URLName", "x")->number, steuerung::kFehlerTyp);
    EXPECT_EQ(hole(p, QString("Hotspot3_URLName")).toString(), "-1");
    EXPECT_EQ(setze(p, "Hotspot7_URLName", "x")->number, steuerung::kFehlerTyp);
    EXPECT_EQ(hole(p, QString("Hotspot7_URLName")).toString(), "x");
    EXPECT_EQ(p.Liste().URLs[0].HotName[6], 0) << "the record keeps its target";
    EXPECT_TRUE(setze(p, "Hotspot1_URLName", "201")) << "a target outside the table is refused";
    // The highest picture index is 200, so 201 is refused as a current picture just as it is as a
    // target. A negative count is refused too and leaves the old count of 0.
    EXPECT_TRUE(setze(p, "URL_Index", 201));
    EXPECT_TRUE(setze(p, "URL_Count", -1));
    EXPECT_EQ(p.URL_Count(), 0);
}

TEST_F(PanorbitTest, SwitchingPicturesRestoresEveryMirror)
{
    gestartet();
    // URL_Count is the highest index, not the number of pictures: 1 allows the indices 0 and 1,
    // which is why the combo box holds two entries further down.
    ASSERT_FALSE(setze(p, "URL_Count", 1));
    setze(p, "Hotspot4_X2", 44);
    setze(p, "Hotspot8_URLName", "1");
    setze(p, "Zoom_Startwert", "max");
    setze(p, "Next_URLName", 1);
    setze(p, "PictureFromURL", "/a.jpg");
    ASSERT_FALSE(setze(p, "URL_Index", 1));
    // The second record has no value for this edge yet. Reading 0 and not 44 shows that the switch
    // replaced the mirror instead of leaving the first picture's value in it.
    EXPECT_EQ(p.Hotspot4_X2(), 0);
    setze(p, "PictureFromURL", "/b.jpg");
    ASSERT_FALSE(setze(p, "URL_Index", 0));
    EXPECT_EQ(p.Hotspot4_X2(), 44);
    EXPECT_EQ(p.Hotspot8_URLName(), "1");
    EXPECT_EQ(p.Zoom_Startwert(), "max");
    EXPECT_EQ(p.PictureFromURL(), "/a.jpg");
    EXPECT_EQ(p.Combo1.count(), 2);
    EXPECT_EQ(p.Combo1.currentIndex(), 0);
    EXPECT_EQ(p.Combo1.itemText(1), "/b.jpg");
}

// A record read from a bag or a file may hold targets and timed steps the control takes from no
// property: made current, it shows none of them, and none of the picture shown before.
TEST_F(PanorbitTest, ARecordsValuesOutsideTheTableReadAsNone)
{
    // A key is made of the picture's index, the field and, for hotspots, the hotspot's index from
    // 0: UHD1HotName5 is the target of hotspot 6 on picture 1. Picture 0 gets valid values and
    // picture 1 values out of range, so anything left over from picture 0 would show after the
    // switch.
    steuerung::Eigenschaftsbeutel bag;
    bag.WriteProperty("URL_Count", 1);
    for (const auto& [schluessel, wert] : {std::pair{"UHD0HotName0", 1}, std::pair{"UHD0HotName5", 1},
                                           std::pair{"UHD0NextTime", 3000}, std::pair{"UHD0NextURL", 1},
                                           std::pair{"UHD1HotName0", 500}, std::pair{"UHD1HotName5", -7},
                                           std::pair{"UHD1NextTime", 100000}, std::pair{"UHD1NextURL", 999}})
        bag.WriteProperty(schluessel, wert);
    p.readProperties(bag);
    gestartet();
    // Picture 0 must really show a target and have its step timer running, or the checks after the
    // switch would hold without proving anything.
    ASSERT_EQ(p.Hotspot1_URLName(), "1");
    ASSERT_TRUE(p.Next_Picture.isActive());

    ASSERT_FALSE(setze(p, "URL_Index", 1));
    EXPECT_EQ(p.Hotspot1_URLName(), "-1");
    EXPECT_EQ(p.Hotspot6_URLName(), "-1");
    EXPECT_EQ(p.Next_Time(), 0);
    EXPECT_EQ(p.Next_URLName(), 0);
    EXPECT_FALSE(p.Next_Picture.isActive()) << "no step after the delay of the picture before";
    // Saving writes the mirrors back into the current record, so the 500 and 100000 that came from
    // the bag become -1 and 0 there. Picture 0 keeps its 3000, which shows that the cleared
    // mirrors went into the right record.
    p.SaveInUrl();
    EXPECT_EQ(p.Liste().URLs[1].HotName[0], -1);
    EXPECT_EQ(p.Liste().URLs[1].NextTime, 0);
    EXPECT_EQ(p.Liste().URLs[0].NextTime, 3000);
}

TEST_F(PanorbitTest, ExportAndImportThroughTheProperties)
{
    gestartet();
    setze(p, "URL_Count", 1);
    // The comma and the blank are part of the name and have to survive the trip through the
    // exchange file; the comparison of the two records below depends on it.
    setze(p, "PictureFromURL", "/eins, zwei.jpg");
    setze(p, "Hotspot1_URLName", "1");
    setze(p, "URL_Index", 1);
    setze(p, "PictureFromURL", "/drei.jpg");
    const QString datei = ordner.filePath("ExIm.txt");
    setze(p, "Ex_Im_port_File", datei);
    // Writing true runs the export within the assignment. The flag falls back to false on success,
    // so it reads as a request still open, not as a setting.
    ASSERT_FALSE(setze(p, "StartExport", true));
    EXPECT_FALSE(p.StartExport());

    Panorbit zweite;
    // Both controls report into the fixture's list, so the single message expected later covers
    // the second control's import as well.
    zweite.Meldung = p.Meldung;
    zweite.Timer1_Timer();
    setze(zweite, "Ex_Im_port_File", datei);
    ASSERT_FALSE(setze(zweite, "StartImport", true));
    EXPECT_EQ(zweite.URL_Count(), 1);
    EXPECT_EQ(zweite.URL_Index(), 1) << "the last picture stays current";
    EXPECT_EQ(zweite.Liste().URLs[0], p.Liste().URLs[0]);
    EXPECT_EQ(zweite.Combo1.count(), 2);
    EXPECT_FALSE(zweite.StartImport());

    // A damaged file changes nothing and says why.
    std::filesystem::resize_file(datei.toStdString(), 100);
    // A truncated file is not a dispatch error: the assignment succeeds, the reason comes as a
    // message and the list read before stays. The failed export below differs, as it returns an
    // error to the caller.
    ASSERT_FALSE(setze(zweite, "StartImport", true));
    EXPECT_EQ(zweite.URL_Count(), 1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("beschädigt"));

    setze(p, "Ex_Im_port_File", ordner.filePath("fehlt/ExIm.txt"));
    EXPECT_EQ(setze(p, "StartExport", true)->number, 75);
    EXPECT_TRUE(p.StartExport()) << "a failed export leaves the flag set";
}

TEST_F(PanorbitTest, BagRoundTripAndEmptyBag)
{
    gestartet();
    setze(p, "URL_Count", 2);
    setze(p, "Hotspot1_X1", 5);
    setze(p, "Zoom_Startwert", "Full");
    setze(p, "ShowErrors", true);
    steuerung::Eigenschaftsbeutel bag;
    p.writeProperties(bag);
    EXPECT_TRUE(bag.Enthaelt("UHD0Zoom"));
    // With URL_Count at 2 the records 0, 1 and 2 are written, so the bag holds no key for a record
    // 3. X360 was never changed and is left out too.
    EXPECT_FALSE(bag.Enthaelt("UHD3Name"));
    EXPECT_FALSE(bag.Enthaelt("X360"));

    Panorbit zweite;
    zweite.Meldung = p.Meldung;
    zweite.readProperties(bag);
    // The second control gets no start-up tick here: reading the bag is enough to set the count,
    // the combo box and the mirrors.
    EXPECT_EQ(zweite.URL_Count(), 2);
    EXPECT_EQ(zweite.Combo1.count(), 3);
    EXPECT_EQ(zweite.Hotspot1_X1(), 5);
    // Despite its title this message just announces that reading has begun, so it is expected
    // after a good read.
    EXPECT_TRUE(meldungen.contains("Fehler beim Lesen von Eigenschaften|ReadProperties Ereignis gestartet"));
    EXPECT_TRUE(zweite.AlternativerPfad().endsWith('/'));

    Panorbit leer;
    // An empty bag must still give a usable control, with the defaults standing in for the missing
    // keys.
    leer.readProperties(steuerung::Eigenschaftsbeutel{});
    EXPECT_TRUE(leer.AutoRedraw());
    EXPECT_EQ(leer.Liste().URLs[0].Name, "Picture");
    EXPECT_EQ(leer.Liste().URLs[0].Zoom, "Full");
    EXPECT_EQ(leer.Hotspot1_URLName(), "-1");

    steuerung::Eigenschaftsbeutel kaputt;
    // Reading limits where the properties refuse: 99999 becomes 200 and -5 becomes 0, so a damaged
    // bag still leaves an index inside the table.
    kaputt.WriteProperty("URL_Count", 99999);
    kaputt.WriteProperty("URL_Index", -5);
    Panorbit geklemmt;
    geklemmt.readProperties(kaputt);
    EXPECT_EQ(geklemmt.URL_Count(), 200);
    EXPECT_EQ(geklemmt.URL_Index(), 0);
}

TEST_F(PanorbitTest, LocalPicturesLoadAfterStartUpGifsNever)
{
    const QString pfad = bildDatei("breit.bmp", 800, 100);
    // Before the start-up tick a name goes into the list without starting a load; the tick then
    // starts the load timer for the name already set.
    setze(p, "PictureFromURL", pfad);
    EXPECT_FALSE(p.tmrPicLoad.isActive()) << "before the start-up timer only the list is filled";
    EXPECT_EQ(p.Combo1.itemText(0), pfad);
    gestartet();
    ASSERT_TRUE(p.tmrPicLoad.isActive());
    p.tmrPicLoad_Timer();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return p.Sicht().PW() == 800; })) << "read on a worker";
    EXPECT_EQ(p.Sicht().ZoomPercent, p.Sicht().ZoomFull);
    // Row 150 is halfway down the 300 high control. The low byte of the pixel is blue, which
    // bildDatei sets to 7 all over, so scaling the picture to the control can't change the
    // expected value.
    const uint32_t mitte = reinterpret_cast<const uint32_t*>(p.Flaeche()->Ansicht().Zeile(150))[0];
    EXPECT_EQ(mitte & 0xFF, 7u) << "the picture is on the surface";

    setze(p, "PictureFromURL", ordner.filePath("bild.GIF"));
    p.tmrPicLoad_Timer();
    EXPECT_EQ(p.Sicht().PW(), 800) << "a gif is never loaded";

    // A missing file is found in the fallback folder's "bilder" folder.
    QDir(ordner.path()).mkdir("bilder");
    bildDatei("bilder/klein.bmp", 50, 40);
    // The fallback keeps just the file name of the address: /anderswo/klein.bmp is looked for as
    // bilder/klein.bmp below this folder. The path is handed over with its closing slash.
    p.SetAlternativerPfad(ordner.path() + "/");
    setze(p, "PictureFromURL", "/anderswo/klein.bmp");
    p.tmrPicLoad_Timer();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return p.Sicht().PW() == 50; }));
}

// A picture still being read when the name changes never comes in over what followed it, and
// while it is read the mouse goes to the host, as while its timer runs.
TEST_F(PanorbitTest, EinUeberholtesBildKommtNichtMehr)
{
    const QString pfad = bildDatei("breit.bmp", 800, 100);
    setze(p, "PictureFromURL", pfad);
    gestartet();
    // The width before the load must differ from 800, or the last comparison could not tell a late
    // picture from none.
    const int vorher = p.Sicht().PW();
    ASSERT_NE(vorher, 800);
    platform::SetzeFaeden(1);  // one worker: what is handed to it runs in its order
    bool durch = false;
    {
        // The workers are held until this block ends, so the read started by the tick is still
        // pending when the name changes.
        testhilfe::Arbeiterhalt halt;
        p.tmrPicLoad_Timer();
        QSignalSpy bewegt(&p, &Panorbit::MouseMove);
        p.UserControl_MouseMove(1, 0, 50, 10);
        EXPECT_EQ(bewegt.size(), 1);
        // Clearing the name is what makes the pending read out of date; its result must then be
        // dropped when it arrives.
        setze(p, "PictureFromURL", QString());
        // Runs after the read and answers after its result would have come.
        platform::StarteArbeit(
            nullptr, [](platform::Fortgang&) {}, [&](platform::Ausgang) { durch = true; },
            platform::kVorrangSichtbar - 1);
    }
    EXPECT_TRUE(testhilfe::WarteBis([&] { return durch; }));
    // The number of threads is not part of the fixture, so the setting of one worker has to be
    // undone before other tests run.
    platform::SetzeFaeden(0);
    EXPECT_EQ(p.Sicht().PW(), vorher);
}

// A picture fetched from an address is decoded on the picture workers: with them held, the fetch
// ends and the control goes on with the picture it had (the mouse going to the host meanwhile, as
// while a file is read); the fetched one comes once they are let go.
TEST_F(PanorbitTest, EinAbgerufenesBildWirdNebenDemFensterGelesen)
{
    gestartet();
    // Declared ahead of the server because the handlers hold it by reference and it has to outlive
    // them.
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImage(bildDatei("abruf.png", 300, 100)).save(&puffer, "PNG"));
    }
    QTcpServer server;
    // Without a port given, the system picks a free one, which is then put into the address below.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, &png] {
            s->readAll();
            s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                     + QByteArray::number(png.size()) + "\r\n\r\n" + png);
            s->disconnectFromHost();
        });
    });
    const int vorher = p.Sicht().PW();
    ASSERT_NE(vorher, 300);
    {
        testhilfe::Arbeiterhalt halt;
        setze(p, "PictureFromURL", QStringLiteral("http://127.0.0.1:%1/abruf.png").arg(server.serverPort()));
        p.tmrPicread_Timer();
        QSignalSpy bewegt(&p, &Panorbit::MouseMove);
        // Every poll sends a mouse move, and the wait ends when one of them reaches the host. That
        // is the sign that the fetch is over and decoding is pending, while the workers are still
        // held and the old width must stand.
        ASSERT_TRUE(testhilfe::WarteBis([&] {
            p.UserControl_MouseMove(1, 0, 50, 10);
            return !bewegt.isEmpty();
        }));
        EXPECT_EQ(p.Sicht().PW(), vorher);
    }
    EXPECT_TRUE(testhilfe::WarteBis([&] { return p.Sicht().PW() == 300; }));
    EXPECT_TRUE(meldungen.isEmpty());
}

// In the language the page gives the control as its container's.
TEST_F(PanorbitTest, UnreachableAddressFailsWithAMessage)
{
    gestartet();
    // The expected start includes the title and the bar: "Fehler " is the title and "Fehler beim
    // Lesen vom URL:" begins the text, with the address following directly.
    for (const auto& [englisch, anfang] :
         {std::pair{false, "Fehler |Fehler beim Lesen vom URL:"}, std::pair{true, "Error |Error reading the URL:"}}) {
        SCOPED_TRACE(englisch);
        p.setzeEnglisch(englisch);
        // An unreachable address is reported even with ShowErrors off. It comes after the timer's
        // tick, once the request has failed, hence the wait.
        p.SetShowErrors(false);
        meldungen.clear();
        setze(p, "PictureFromURL", "http://127.0.0.1:1/bild.png");
        ASSERT_TRUE(p.tmrPicread.isActive());
        p.tmrPicread_Timer();
        (void)testhilfe::WarteBis([&] { return !meldungen.isEmpty(); });
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8(anfang) + "http://127.0.0.1:1/bild.png")) << meldungen[0].toStdString();

        meldungen.clear();
        p.SetShowErrors(true);
        // An address of another kind is turned down within the assignment: the message is there at
        // once and no fetch timer starts.
        setze(p, "PictureFromURL", "ftp://example.org/a.png");
        EXPECT_FALSE(p.tmrPicread.isActive()) << "only http and https are fetched";
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8(anfang) + "ftp://example.org/a.png")) << meldungen[0].toStdString();
    }
}

TEST_F(PanorbitTest, HotspotHoverAndClickJump)
{
    gestartet();
    setze(p, "URL_Count", 2);
    p.SetPicture(steuerung::AlsPicture(QImage(bildDatei("a.bmp", 2000, 1500))));
    p.Sicht().ZoomPercent = 100;
    p.TimerMoveAuto_Timer();
    setze(p, "Hotspot3_X1", 100);
    setze(p, "Hotspot3_X2", 200);
    setze(p, "Hotspot3_Y1", 50);
    setze(p, "Hotspot3_Y2", 150);
    setze(p, "Hotspot3_URLName", "2");

    // The hotspot spans 100 to 200 across and 50 to 150 down, so 150, 100 is its middle; the point
    // 300, 250 used at the end lies outside it.
    p.UserControl_MouseMove(0, 0, 150, 100);
    EXPECT_EQ(p.Zeiger(), 99);
    EXPECT_EQ(p.HotspotUnderMouse(), 3);
    QSignalSpy klick(&p, &Panorbit::HotSpotClick);
    p.UserControl_MouseDown(1, 0, 150, 100);
    ASSERT_EQ(klick.size(), 1);
    // The jump happens on the press, so the index has already changed before the button is
    // released.
    EXPECT_EQ(p.URL_Index(), 2);
    p.UserControl_MouseUp(1, 0, 150, 100);

    // The host cancels the jump by clearing the index.
    setze(p, "URL_Index", 0);
    setze(p, "Hotspot3_X1", 100);
    setze(p, "Hotspot3_X2", 200);
    setze(p, "Hotspot3_Y1", 50);
    setze(p, "Hotspot3_Y2", 150);
    setze(p, "Hotspot3_URLName", "2");
    // The signal passes its index by reference and the handler is called directly in the same
    // thread, so the 0 it writes is seen by the control before it jumps. A queued connection could
    // not answer in time.
    QObject::connect(&p, &Panorbit::HotSpotClick, &p, [](qint32& index, qint32&, QString&) { index = 0; });
    p.UserControl_MouseMove(0, 0, 150, 100);
    p.UserControl_MouseDown(1, 0, 150, 100);
    EXPECT_EQ(p.URL_Index(), 0);
    p.UserControl_MouseUp(1, 0, 150, 100);
    p.UserControl_MouseMove(0, 0, 300, 250);
    EXPECT_EQ(p.Zeiger(), 1);
    // Hotspots count from 1, so 0 means that none is under the mouse.
    EXPECT_EQ(p.HotspotUnderMouse(), 0);
}

TEST_F(PanorbitTest, NoEditHandsTheMouseToTheHost)
{
    setze(p, "NoEdit", true);
    QSignalSpy runter(&p, &Panorbit::MouseDown), bewegt(&p, &Panorbit::MouseMove), hoch(&p, &Panorbit::MouseUp);
    // Press, move by 40 and release would be a drag. In NoEdit the three events go out as signals,
    // and the control itself neither starts its move timer nor takes up any panning speed.
    p.UserControl_MouseDown(1, 0, 10, 10);
    p.UserControl_MouseMove(1, 0, 50, 10);
    p.UserControl_MouseUp(1, 0, 50, 10);
    EXPECT_EQ(runter.size() + bewegt.size() + hoch.size(), 3);
    EXPECT_FALSE(p.TimerMoveAuto.isActive());
    EXPECT_EQ(p.Sicht().PanSpeedX, 0);
}

TEST_F(PanorbitTest, ZoomBoxTakesDigitsOnly)
{
    p.SetPicture(steuerung::AlsPicture(QImage(bildDatei("a.bmp", 2000, 1500))));
    // The letter is dropped as soon as the text changes, leaving 125. The zoom follows later, when
    // the timer started by typing ticks, so a half-typed number is not applied at once.
    p.Text1.setText("12a5");
    EXPECT_EQ(p.Text1.text(), "125");
    EXPECT_TRUE(p.Tmr_Text1.isActive());
    p.Tmr_Text1_Timer();
    EXPECT_EQ(p.Sicht().ZoomPercent, 125);
    p.Text1.setText("");
    EXPECT_EQ(p.Text1.text(), "125") << "an empty box shows the zoom again";
}

TEST_F(PanorbitTest, ZoomButtonsShowTheWholePictureFromTheTopLeft)
{
    // The shape has to differ from the control's 4 to 3. Measured against 400 by 300, the width
    // fits at 20 percent and the height at about 33, so showing all and filling give different
    // zooms; a 2000 by 1500 picture would give 20 for both.
    p.SetPicture(steuerung::AlsPicture(QImage(bildDatei("a.bmp", 2000, 900))));
    p.show();
    p.Check1.click();  // the tool bar shows
    // Pairs each button with the limit it must set, through member pointers, so both run through
    // the same checks.
    const struct {
        QToolButton Panorbit::*knopf;
        int32_t panorama::Ansicht::*grenze;
    } faelle[] = {
        {&Panorbit::Cmd_All, &panorama::Ansicht::ZoomMin},
        {&Panorbit::Fullscreen, &panorama::Ansicht::ZoomFull},
    };
    for (const auto& f : faelle) {
        // Zoom, position and focus are moved away first, so that the checks after the click can't
        // pass on what the button before left behind.
        p.Sicht().ZoomPercent = 300;
        p.Sicht().ViewX = 40;
        p.Sicht().ViewY = 30;
        p.setFocus();
        (p.*f.knopf).click();
        EXPECT_EQ(p.focusWidget(), &p.Text1) << "a zoom typed next goes to the zoom box";
        EXPECT_EQ(p.Sicht().ZoomPercent, p.Sicht().*f.grenze);
        EXPECT_NE(p.Sicht().ZoomMin, p.Sicht().ZoomFull) << "the picture tells the two apart";
        EXPECT_EQ(p.Sicht().ViewX, 0);
        EXPECT_EQ(p.Sicht().ViewY, 0);
        EXPECT_EQ(p.Text1.text(), QString::number(p.Sicht().ZoomPercent));
    }
}

TEST_F(PanorbitTest, KeysToggleWrapSnowAndZoom)
{
    p.UserControl_KeyDown(71, 0);
    EXPECT_TRUE(p.X360());
    // The two zoom boxes exclude each other: switching on minus by key takes back the plus set
    // just before.
    p.UserControl_KeyDown(107, 0);
    EXPECT_TRUE(p.ChkZoomPlus.isChecked());
    p.UserControl_KeyDown(45, 0);
    EXPECT_TRUE(p.ChkZoomMinus.isChecked());
    EXPECT_FALSE(p.ChkZoomPlus.isChecked());
    // Two different key codes work the same switch: 115 starts the snow and 83 stops it.
    p.UserControl_KeyDown(115, 0);
    EXPECT_TRUE(p.TmrSnow.isActive());
    p.TmrSnow_Timer();
    EXPECT_EQ(p.SchneeZustand().Flocken(), 1201u);
    p.UserControl_KeyDown(83, 0);
    EXPECT_FALSE(p.TmrSnow.isActive());
}

}  // namespace

namespace {

// Each picture set comes in at the start zoom: with "Min" every one is shown whole, whatever its
// shape; without one it fills the control.
TEST_F(PanorbitTest, SetPictureTakesTheStartZoomEachTime)
{
    p.resize(400, 300);
    p.SetZoom_Startwert(QStringLiteral("Min"));
    // None of the three shapes is 4 to 3, so whole and filling differ for each. For 600 by 400 the
    // width fits at about 66 percent and the height at 75, and "Min" must take the smaller.
    for (const auto& [name, b, h] : {std::tuple{"breit.bmp", 900, 150}, std::tuple{"hoch.bmp", 150, 900},
                                     std::tuple{"quer.bmp", 600, 400}}) {
        p.SetPicture(steuerung::AlsPicture(QImage(bildDatei(name, b, h))));
        EXPECT_EQ(p.Sicht().ZoomPercent, p.Sicht().ZoomMin) << name;
        EXPECT_LT(p.Sicht().ZoomPercent, p.Sicht().ZoomFull) << name;
    }
    // "0" stands for no start zoom, and the picture then fills the control.
    p.SetZoom_Startwert(QStringLiteral("0"));
    p.SetPicture(steuerung::AlsPicture(QImage(bildDatei("breit.bmp", 900, 150))));
    EXPECT_EQ(p.Sicht().ZoomPercent, p.Sicht().ZoomFull);
}

TEST_F(PanorbitTest, FullScreenWindowIsReusedWithTheNewPicture)
{
    p.SetPicture(steuerung::AlsPicture(QImage(bildDatei("a.bmp", 300, 100))));
    p.Cmd_VollBild_Click();
    panorama::Vollbild* fenster = p.Frm_Vollbild();
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->windowTitle(), "Vollbild");
    EXPECT_EQ(fenster->Bild().width(), 300) << "the whole picture, not the view";
    p.SetPicture(steuerung::AlsPicture(QImage(bildDatei("b.bmp", 120, 90))));
    p.Cmd_VollBild_Click();
    // The second click must find the window made by the first and give it the new picture, not
    // open another beside it.
    EXPECT_EQ(p.Frm_Vollbild(), fenster);
    EXPECT_EQ(fenster->Bild().width(), 120);
}

// The control's own message box shows an address from the album as it is, even one that looks
// like markup.
TEST_F(PanorbitTest, MeldungenZeigenDieAdresseWieSieIst)
{
    // This control keeps its own message handling, unlike the fixture's, so a real message box
    // opens.
    Panorbit eigen;
    eigen.Timer1_Timer();
    eigen.SetShowErrors(true);
    testhilfe::Markupwache wache;
    QTimer takt;
    takt.setInterval(10);
    // The assignment below does not return while the box is open, as a modal box runs its own
    // event loop. The timer keeps ticking in that loop, has the box's contents looked at and
    // closes it; without it the test would hang.
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            wache.Sieh();
            box->accept();
        }
    });
    takt.start();
    setze(eigen, "PictureFromURL", QStringLiteral("ftp://") + testhilfe::kMarkup);
    // The label must have been looked at, or the empty set of markup finds below would prove
    // nothing.
    EXPECT_EQ(wache.gesehen, std::set<std::string>{"QMessageBox/qt_msgbox_label"});
    EXPECT_EQ(wache.markup, std::set<std::string>{});
}

}  // namespace
