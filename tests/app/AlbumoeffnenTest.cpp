// An album opened in the running program: its pages' elements are repainted through their page
// rather than each on its own; between its pages, and inside a page before its elements are shown,
// the window answers, and the open can be stopped there; the user's input reaches only the window
// the album opens under; its photos come in as the codec decodes them. In German and in English.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QAction>
#include <QLabel>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <turbojpeg.h>

#include "album/Haken.h"
#include "album/Albumladeumgebung.h"
#include "album/Kern.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "imaging/Bildladen.h"
#include "imaging/JpegMassstab.h"
#include "imaging/cDIBSection.h"
#include "pages/Bildauftrag.h"
#include "pages/Bildlader.h"
#include "pages/Oeffnungslauf.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Textfeld.h"
#include "pages/frmNotePad.h"
#include "support/Albumschritte.h"
#include "support/AufArbeiter.h"
#include "support/Fadenzahl.h"
#include "support/Programmfixture.h"
#include "support/TestUmgebung.h"
#include "support/Testordner.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"

namespace {

using album::kern;

// What Qt's painting log says while it lives (each widget asked to repaint), and the paint
// events of the widgets.
class Malprotokoll : public QObject {
public:
    Malprotokoll()
    {
        sAktiv = this;
        QCoreApplication::instance()->installEventFilter(this);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.widgets.painting.info=true"));
        mVorher = qInstallMessageHandler(&Malprotokoll::nimm);
    }
    ~Malprotokoll() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        qInstallMessageHandler(mVorher);
        QLoggingCategory::setFilterRules(QString());
        sAktiv = nullptr;
    }
    Malprotokoll(const Malprotokoll&) = delete;
    Malprotokoll& operator=(const Malprotokoll&) = delete;

    // How often the widget named `name` was painted.
    [[nodiscard]] int Gemalt(const QString& name) const { return mGemalt.value(name); }
    // The lines about the widget named `name` that hold `was`.
    [[nodiscard]] size_t Zeilen(const std::string& name, const std::string& was) const
    {
        const std::lock_guard sperre(mSperre);
        size_t n = 0;
        for (const std::string& z : mZeilen)
            n += z.find("name=\"" + name + "\"") != std::string::npos && z.find(was) != std::string::npos;
        return n;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            ++mGemalt[objekt->objectName()];
        return false;
    }

private:
    static void nimm(QtMsgType, const QMessageLogContext& kontext, const QString& text)
    {
        if (sAktiv && kontext.category && std::string(kontext.category) == "qt.widgets.painting") {
            const std::lock_guard sperre(sAktiv->mSperre);
            sAktiv->mZeilen.push_back(text.toStdString());
        }
    }

    static inline Malprotokoll* sAktiv = nullptr;
    QtMessageHandler mVorher = nullptr;
    mutable std::mutex mSperre;
    std::vector<std::string> mZeilen;
    QHash<QString, int> mGemalt;
};

// Runs `tun` once in every pass over the posted events while it lives. The open's steps are posted
// one from the other, so it runs between any two of them, however many passes a turn of the test's
// wait makes (a timer's tick comes once a turn).
class Durchgangstakt : public QObject {
public:
    explicit Durchgangstakt(std::function<void()> tun) : mTun(std::move(tun)) { naechster(); }

private:
    void naechster()
    {
        QMetaObject::invokeMethod(this, [this] {
            mTun();
            naechster();
        }, Qt::QueuedConnection);
    }

    std::function<void()> mTun;
};

class AlbumoeffnenTest : public programmlauf::Sprachentest {
protected:
    // An album "Reise" of `seiten` pages "Seite1" … each with `texte` texts and `bilder` pictures in
    // a row, and what `dazu` adds to page s, written into the test's folder; its file's path.
    std::string legeAlbumAn(int seiten, int texte, int bilder,
                            const std::function<void(int s, album::tSeite& seite)>& dazu = {})
    {
        const std::string foto = pfad("foto.png");
        QImage b(160, 120, QImage::Format_RGB32);
        b.fill(QColor(30, 90, 160));
        EXPECT_TRUE(b.save(QString::fromStdString(foto)));
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        a.Seitenliste[1].Seitenname = "Seite1";
        for (int i = 2; i <= seiten; ++i)
            album::haken().NeueSeite("Seite" + std::to_string(i));
        a.Albumname = "Reise";
        a.Albumpfad = mOrdner;
        a.Albumdatei = "Reise.apr";
        for (int s = 1; s <= a.Seitenanzahl; ++s) {
            auto& seite = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[static_cast<size_t>(s)].Slot)];
            for (int i = 0; i < texte; ++i) {
                album::tTextElement t;
                t.Eingabetext = "Text " + std::to_string(i + 1);
                t.Links = static_cast<int16_t>(200 + 90 * i);
                t.Oben = 100;
                t.Schrift.Schriftart = "Liberation Sans";
                t.Schrift.Groesse = 12;
                seite.Texte.push_back(t);
            }
            for (int i = 0; i < bilder; ++i) {
                album::tBildElement bild;
                bild.Links = static_cast<int16_t>(200 + 90 * i);
                bild.Oben = 140;
                bild.Breite = 80;
                bild.Hoehe = 60;
                bild.Bilddatei = foto;
                seite.Bilder.push_back(bild);
            }
            if (dazu)
                dazu(s, seite);
        }
        programmlauf::SpeichereSeiten(mOrdner);
        return programmlauf::SchreibeAlbumUndOptionen(mOrdner, "Reise.apr", GetParam());
    }

    // Opens `album` with the main window's open command and waits until the command is done (it
    // goes on from the event loop); `jeTakt` runs between any two steps the open hands to the event
    // loop, with the page windows open so far.
    void oeffneMitTakt(const std::string& album, const std::function<void(int seiten)>& jeTakt)
    {
        hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();
        mDialoge->dateien.push_back(album);
        QAction* oeffnen = haupt.findChild<QAction*>(QStringLiteral("mnuOeffneAlbum"));
        ASSERT_NE(oeffnen, nullptr);
        const Durchgangstakt takt([&] { jeTakt(seitenfenster()); });
        oeffnen->trigger();
        // The open's command stays greyed until the open has ended.
        ASSERT_TRUE(programmlauf::WarteBis([&] { return oeffnen->isEnabled() && !oeffnungslauf(); }));
    }

    // The page windows shown in the main window.
    [[nodiscard]] int seitenfenster() const
    {
        int n = 0;
        for (QMdiSubWindow* w : mProgramm->Hauptfenster()->Arbeitsflaeche()->subWindowList())
            n += dynamic_cast<seiten::frmNotePad*>(w) && w->isVisible();
        return n;
    }

    // The window the pages open under, shown or not yet.
    static QWidget* oeffnungslauf()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Albumoeffnen"))
                return w;
        return nullptr;
    }

    // The same while it is shown.
    static QWidget* oeffnungsfenster()
    {
        QWidget* w = oeffnungslauf();
        return w && w->isVisible() ? w : nullptr;
    }

    // Its "Abbrechen" button.
    static QPushButton* abbrechen()
    {
        QWidget* w = oeffnungsfenster();
        return w ? w->findChild<QPushButton*>(QStringLiteral("Abbrechen")) : nullptr;
    }

    [[nodiscard]] seiten::frmNotePad* seite(const std::string& name) const
    {
        return programmlauf::Seitenfenster(*mProgramm->Hauptfenster(), name);
    }

};

INSTANTIATE_TEST_SUITE_P(Sprachen, AlbumoeffnenTest, ::testing::Values("deutsch", "englisch"));

// Qt clips each widget that asks for its own repaint against all its siblings above it, so a page
// of thousands of elements that each asked painted in time with the square of their number. Shown,
// and with its picture come in, an element has its page repaint it, and it is painted all the same.
TEST_P(AlbumoeffnenTest, DieElementeLassenSichVonIhrerSeiteMalen)
{
    const std::string album = legeAlbumAn(1, 3, 3);
    const Malprotokoll protokoll;
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    seiten::frmNotePad* s = seite("Seite1");
    ASSERT_NE(s, nullptr);
    const auto namen = {"Label1_1", "Label1_2", "Label1_3", "Image1_1", "Image1_2", "Image1_3"};
    EXPECT_TRUE(programmlauf::WarteBis([&] {
        return !s->Flaeche().Lader().Laedt() &&
               std::all_of(namen.begin(), namen.end(), [&](const char* n) { return protokoll.Gemalt(QString::fromLatin1(n)) > 0; });
    }));

    for (const char* name : namen) {
        SCOPED_TRACE(name);
        EXPECT_EQ(protokoll.Zeilen(name, " dirty with "), 0U);
        EXPECT_GT(protokoll.Gemalt(QString::fromLatin1(name)), 0);
    }
}

// The status line's bar follows every picture of a page being built; painting itself at each of
// those steps, it kept the window's thread and the painting threads busy while the workers decode.
// Steps in a row paint it once, and the event loop paints the last.
TEST_P(AlbumoeffnenTest, DerBalkenDerStatusleisteMaltNichtJedenSchritt)
{
    const std::string album = legeAlbumAn(1, 1, 0);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    const QProgressBar& balken = *mProgramm->Hauptfenster()->Fortschritt();
    const Malprotokoll protokoll;
    // It is painted at once at most every tenth of a second, twice each time (the status text's
    // painting takes it along): however long the steps take on a busy machine, that bounds its
    // paintings, and a painting at each step goes beyond it.
    QElapsedTimer uhr;
    uhr.start();
    int vorDemLetzten = 0;
    for (int i = 1; i <= 20; ++i) {
        vorDemLetzten = protokoll.Gemalt(balken.objectName());
        seiten::seitenbau().ZeigeFortschritt(QStringLiteral("Bild %1").arg(i), i, 20);
    }
    const qint64 dauer = uhr.elapsed();
    EXPECT_EQ(balken.value(), 20);
    EXPECT_LE(protokoll.Gemalt(balken.objectName()), 2 * (1 + dauer / 100)) << dauer << " ms";
    // The last step is painted, at once or by the event loop.
    EXPECT_TRUE(programmlauf::WarteBis([&] { return protokoll.Gemalt(balken.objectName()) > vorDemLetzten; }));
}

}  // namespace

namespace {

// The event loop runs between two pages: the tree and each page show as they come and a timer
// fires. "Abbrechen" after the second page leaves the album open with those two; the others stay
// in its page list, closed, and nothing is taken for a change. The window stays, its button
// greyed, until the open has stopped.
TEST_P(AlbumoeffnenTest, ZwischenDenSeitenAntwortetDasFensterUndAbbrechenHaeltDasOeffnenAn)
{
    const bool en = englisch();
    const std::string album = legeAlbumAn(4, 1, 0);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    ASSERT_EQ(seitenfenster(), 4);

    std::vector<int> gesehen;
    QString knopf;
    bool bleibtBisZumEnde = false;
    oeffneMitTakt(album, [&](int seiten) {
        if (gesehen.empty() || gesehen.back() != seiten)
            gesehen.push_back(seiten);
        if (QPushButton* b = abbrechen(); seiten == 2 && b && knopf.isEmpty()) {
            knopf = b->text();
            b->click();
            // The page under way still holds the program: the window says why, its button greyed.
            bleibtBisZumEnde = oeffnungsfenster() && !b->isEnabled();
        }
    });

    EXPECT_EQ(knopf, en ? "Cancel" : "Abbrechen");
    EXPECT_TRUE(bleibtBisZumEnde);
    // The timer may first fire before or after the first page came.
    if (!gesehen.empty() && gesehen.front() == 0)
        gesehen.erase(gesehen.begin());
    EXPECT_EQ(gesehen, (std::vector<int>{1, 2}));
    EXPECT_EQ(abbrechen(), nullptr);
    const auto& a = kern().AlbumDaten;
    EXPECT_EQ(a.Albumdatei, "Reise.apr");
    ASSERT_EQ(a.Seitenanzahl, 4);
    EXPECT_EQ(a.Geaendert, album::kFalsch);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(seite("Seite" + std::to_string(i)) != nullptr, i <= 2) << i;
    EXPECT_EQ(seitenfenster(), 2);
    EXPECT_EQ(mProgramm->Hauptfenster()->StatusText()->text(), en ? "Ready ..." : "Fertig ...");
}

// An album of two pages opens under the window: it names each page of the two as it comes, its bar
// and the status line's say how many are in. An album of one page shows it once the open has taken
// half a second (its input is held all the while): here its window, whose page never comes.
TEST_P(AlbumoeffnenTest, EineUndZweiSeitenOeffnenUnterDemFenster)
{
    const bool en = englisch();
    const std::string zwei = legeAlbumAn(2, 1, 0);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, zwei), nullptr);
    hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();

    // The window's text and bar, then the status line's, as "text value/maximum".
    const auto stand = [en](int seite, int von) {
        const QString text = (en ? QStringLiteral("Opening page %1 of %2 ...") : QStringLiteral("Seite %1 von %2 wird geöffnet ..."))
                                 .arg(seite)
                                 .arg(von);
        const std::string teil = text.toStdString() + " " + std::to_string(seite - 1) + "/" + std::to_string(von);
        return teil + " | " + teil;
    };
    struct Fall {
        std::string album;
        int seiten;
        std::vector<std::string> erwartet;
    };
    for (const Fall& f : {Fall{zwei, 2, {stand(1, 2), stand(2, 2)}}}) {
        SCOPED_TRACE(f.seiten);
        std::vector<std::string> gesehen;
        QString zuletzt;
        oeffneMitTakt(f.album, [&](int) {
            QWidget* w = oeffnungsfenster();
            const auto* text = w ? w->findChild<QLabel*>() : nullptr;
            const auto* balken = w ? w->findChild<QProgressBar*>() : nullptr;
            if (!text || !balken || text->text() == zuletzt)
                return;
            zuletzt = text->text();
            const auto teil = [](const QString& t, const QProgressBar& b) {
                return t.toStdString() + " " + std::to_string(b.value()) + "/" + std::to_string(b.maximum());
            };
            gesehen.push_back(teil(text->text(), *balken) + " | " + teil(haupt.StatusText()->text(), *haupt.Fortschritt()));
        });
        EXPECT_EQ(gesehen, f.erwartet);
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, f.seiten);
        EXPECT_EQ(seitenfenster(), f.seiten);
    }

    // One page, which never comes.
    std::vector<bool> fortgesetzt;
    {
        seiten::Oeffnungslauf lauf;
        lauf.Weiter(0, 1, [&](bool weiter) { fortgesetzt.push_back(weiter); });
        ASSERT_TRUE(programmlauf::WarteBis([&] { return lauf.isVisible(); }));
        const auto* text = lauf.findChild<QLabel*>();
        const auto* balken = lauf.findChild<QProgressBar*>();
        ASSERT_TRUE(text && balken);
        EXPECT_EQ(text->text().toStdString() + " " + std::to_string(balken->value()) + "/" +
                      std::to_string(balken->maximum()) + " | " + haupt.StatusText()->text().toStdString() + " " +
                      std::to_string(haupt.Fortschritt()->value()) + "/" + std::to_string(haupt.Fortschritt()->maximum()),
                  stand(1, 1));
    }
    EXPECT_EQ(fortgesetzt, std::vector<bool>{true});
}

// Closing the main window while an album opens stops the open after the page being built; the
// window closes once the open has stopped.
TEST_P(AlbumoeffnenTest, DasHauptfensterSchliesstNachDemAngehaltenenOeffnen)
{
    const std::string album = legeAlbumAn(4, 1, 0);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();

    bool geschlossen = false;
    bool offenBisZumHalt = true;
    int meiste = 0;
    oeffneMitTakt(album, [&](int seiten) {
        // The main window stays while the open goes on.
        if (oeffnungslauf())
            offenBisZumHalt = offenBisZumHalt && haupt.isVisible();
        meiste = std::max(meiste, seiten);
        if (seiten == 1 && !geschlossen) {
            geschlossen = true;
            haupt.close();
        }
    });

    EXPECT_TRUE(geschlossen);
    EXPECT_TRUE(offenBisZumHalt);
    EXPECT_EQ(meiste, 1);
    EXPECT_TRUE(programmlauf::WarteBis([&] { return !haupt.isVisible(); }));
}

}  // namespace

namespace {

// A page of many elements holds the window's thread long: once its controls are made, and before
// its elements are shown, the event loop runs. Each page of the album is seen in that state.
TEST_P(AlbumoeffnenTest, InnerhalbEinerSeiteAntwortetDasFensterVorIhrenElementen)
{
    const std::string album = legeAlbumAn(3, 4, 0);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);

    std::vector<int> angelegtUndVerborgen;  // the pages seen with every text made and none shown
    oeffneMitTakt(album, [&](int) {
        const auto& a = kern().AlbumDaten;
        for (int i = 1; i <= a.Seitenanzahl; ++i) {
            const seiten::Seitenflaeche* f = seiten::FlaecheVon(a.Seitenliste[static_cast<size_t>(i)].Slot);
            if (!f || f->ObergrenzeLabel1() < 4)
                continue;
            bool verborgen = true;
            for (int32_t t = 1; t <= 4; ++t)
                verborgen = verborgen && f->Label1(t) && f->Label1(t)->isHidden();
            if (verborgen && (angelegtUndVerborgen.empty() || angelegtUndVerborgen.back() != i))
                angelegtUndVerborgen.push_back(i);
        }
    });

    EXPECT_EQ(angelegtUndVerborgen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seitenfenster(), 3);
}

// While an album opens, the user's input reaches the window it opens under, not a window beside
// it that stays open without modality; and that window is never narrower than the longest text it
// will show, nor too small for "Abbrechen".
TEST_P(AlbumoeffnenTest, EingabenErreichenNurDasOeffnungsfenster)
{
    const std::string album = legeAlbumAn(12, 1, 0);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);

    QDialog daneben(mProgramm->Hauptfenster());
    auto* knopf = new QPushButton(QStringLiteral("OK"), &daneben);
    (new QVBoxLayout(&daneben))->addWidget(knopf);
    daneben.show();
    int geklickt = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++geklickt; });

    bool geprueft = false;
    oeffneMitTakt(album, [&](int seiten) {
        QWidget* fenster = oeffnungsfenster();
        if (seiten != 1 || !fenster || geprueft)
            return;
        geprueft = true;
        QTest::mouseClick(knopf, Qt::LeftButton);
        fenster->resize(1, 1);
        const auto* text = fenster->findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        const QString letzte = std::string(GetParam()) == "englisch" ? QStringLiteral("Opening page 12 of 12 ...")
                                                                     : QStringLiteral("Seite 12 von 12 wird geöffnet ...");
        EXPECT_GE(text->contentsRect().width(), text->fontMetrics().horizontalAdvance(letzte));
        const QPushButton* b = abbrechen();
        ASSERT_NE(b, nullptr);
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_TRUE(fenster->rect().contains(b->geometry()));
    });

    EXPECT_TRUE(geprueft);
    EXPECT_EQ(geklickt, 0);
    EXPECT_EQ(seitenfenster(), 12);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(geklickt, 1);
}

// A click on the main window while the album opens (the window manager then gives the main window
// the keyboard) brings the open's window back to the front, where Escape stops the open; the window
// belongs to the main window, which minimising it takes along.
TEST_P(AlbumoeffnenTest, NachEinemKlickAufsHauptfensterHaeltEscapeDasOeffnenAn)
{
    const std::string album = legeAlbumAn(12, 1, 0);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();

    const QWindow* gehoertZu = nullptr;
    int geklicktBei = 0;
    bool escape = false;
    oeffneMitTakt(album, [&](int seiten) {
        QWidget* fenster = oeffnungsfenster();
        if (!fenster || escape)
            return;
        if (geklicktBei == 0) {
            geklicktBei = seiten;
            gehoertZu = fenster->windowHandle() ? fenster->windowHandle()->transientParent() : nullptr;
            QWidget* flaeche = haupt.Arbeitsflaeche();
            QTest::mouseClick(haupt.windowHandle(), Qt::LeftButton, {},
                              flaeche->mapTo(&haupt, flaeche->rect().bottomRight() - QPoint(5, 5)));
            haupt.activateWindow();
            return;
        }
        // The key goes where the keyboard is, once it has left the main window.
        if (QWindow* tastatur = QGuiApplication::focusWindow(); tastatur && tastatur != haupt.windowHandle()) {
            escape = true;
            QTest::keyClick(tastatur, Qt::Key_Escape);
        }
    });

    EXPECT_EQ(gehoertZu, haupt.windowHandle());
    EXPECT_TRUE(escape);
    EXPECT_EQ(oeffnungsfenster(), nullptr);
    EXPECT_GE(seitenfenster(), geklicktBei);
    EXPECT_LT(seitenfenster(), 12);
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 12);
}

}  // namespace

namespace {

// A photo of noise: far larger than a piece the reader takes from the file at a time.
std::vector<uint8_t> rauschfoto(int breite, int hoehe, uint32_t saat)
{
    std::vector<uint8_t> bgr(3 * static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
    for (uint8_t& b : bgr)
        b = static_cast<uint8_t>((saat = saat * 1103515245u + 12345u) >> 16);
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    EXPECT_EQ(tjCompress2(tj, bgr.data(), breite, 0, hoehe, TJPF_BGR, &jpeg, &laenge, TJSAMP_420, 98, 0), 0);
    std::vector<uint8_t> datei(jpeg, jpeg + laenge);
    tjFree(jpeg);
    tjDestroy(tj);
    return datei;
}

// The photo as the codec's one-call decoder gives it in memory, reduced by the factor the page's
// reader takes for a drawing of at least minBreite × minHoehe.
std::shared_ptr<imaging::cDIBSection> imSpeicherDekodiert(const std::vector<uint8_t>& jpeg, int breite, int hoehe,
                                                          int32_t minBreite, int32_t minHoehe)
{
    const int teiler = imaging::JpegTeiler(breite, hoehe, minBreite, minHoehe);
    const int w = (breite + teiler - 1) / teiler;
    const int h = (hoehe + teiler - 1) / teiler;
    auto dib = std::make_shared<imaging::cDIBSection>();
    EXPECT_TRUE(dib->Create(w, h));
    tjhandle tj = tjInitDecompress();
    EXPECT_EQ(tjDecompress2(tj, jpeg.data(), jpeg.size(), dib->DIBSectionBitsPtr(), w, dib->BytesPerScanLine(), h,
                            TJPF_BGR, TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING),
              0);
    tjDestroy(tj);
    return dib;
}

// Photos larger than the pieces their files are read in, opened with the open command: each box
// shows its photo drawn from exactly what the codec decodes from the whole file in memory.
TEST_P(AlbumoeffnenTest, FotosKommenWieImSpeicherDekodiertAn)
{
    const int breite = 640, hoehe = 480;
    std::map<std::string, std::vector<uint8_t>> fotos;
    const std::string album = legeAlbumAn(2, 0, 0, [&](int s, album::tSeite& seite) {
        for (int i = 0; i < 2; ++i) {
            const std::string datei = pfad("foto" + std::to_string(s) + std::to_string(i) + ".jpg");
            fotos[datei] = rauschfoto(breite, hoehe, static_cast<uint32_t>(10 * s + i));
            ASSERT_GT(fotos[datei].size(), size_t{256} << 10);
            testhilfe::SchreibeBytes(datei, fotos[datei]);
            seite.Bilder.push_back(programmlauf::Fotoelement(datei, static_cast<int16_t>(10 + 110 * i), 100, 75));
        }
    });
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    oeffneMitTakt(album, [](int) {});
    ASSERT_EQ(seitenfenster(), 2);
    const auto& a = kern().AlbumDaten;
    const auto laedt = [&] {
        for (int s = 1; s <= a.Seitenanzahl; ++s)
            if (const seiten::Seitenflaeche* f = seiten::FlaecheVon(a.Seitenliste[static_cast<size_t>(s)].Slot);
                f && f->Lader().Laedt())
                return true;
        return false;
    };
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !laedt(); }));

    for (int s = 1; s <= a.Seitenanzahl; ++s) {
        const int16_t slot = a.Seitenliste[static_cast<size_t>(s)].Slot;
        const seiten::Seitenflaeche* f = seiten::FlaecheVon(slot);
        ASSERT_NE(f, nullptr);
        for (int32_t n = 1; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << "page " << s << ", picture " << n);
            const album::tBildElement& b = kern().SeitenDaten[static_cast<size_t>(slot)].Bilder[static_cast<size_t>(n)];
            ASSERT_TRUE(fotos.count(b.Bilddatei));
            seiten::Bildauftrag auftrag = programmlauf::GezeichneterAuftrag(b);
            auftrag.vorgelesen = imSpeicherDekodiert(fotos[b.Bilddatei], breite, hoehe, auftrag.minBreite, auftrag.minHoehe);
            const QImage soll = steuerung::AlsQImage(testhilfe::AufArbeiter([&] { return seiten::ZeichneBild(auftrag).bild; }));
            ASSERT_EQ(soll.size(), QSize(100, 75));
            QVariant wert;
            ASSERT_NE(f->Image1(n), nullptr);
            ASSERT_FALSE(steuerung::Hole(f->Image1(n), QStringLiteral("Picture"), wert));
            EXPECT_TRUE(steuerung::AlsQImage(wert.value<platform::PicturePtr>()) == soll);
        }
    }
}

}  // namespace

namespace {

// The photos of an album in a format read whole (PNG here) are read on the workers as JPEGs are:
// with every worker held busy, the album opens through the File menu with all its pages built
// and their photos' boxes placed but still empty; let go, the workers bring each photo as the
// page draws it.
TEST_P(AlbumoeffnenTest, PngFotosKommenVonDenArbeitern)
{
    const std::string album = legeAlbumAn(2, 0, 0, [&](int s, album::tSeite& seite) {
        for (int i = 0; i < 2; ++i) {
            const std::string datei = pfad("foto" + std::to_string(s) + std::to_string(i) + ".png");
            QImage bild(320, 240, QImage::Format_RGB32);
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    bild.setPixel(x, y, qRgb(x * 255 / 320, y * 255 / 240, 60 * s + 40 * i));
            ASSERT_TRUE(bild.save(QString::fromStdString(datei)));
            seite.Bilder.push_back(programmlauf::Fotoelement(datei, static_cast<int16_t>(10 + 110 * i), 100, 75));
        }
    });
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);

    // Two workers, each held in a read until the latch opens.
    const testhilfe::Fadenzahl zwei(2);
    std::latch los(1);
    std::atomic<int> gehalten{0};  // the workers in their reads
    struct Oeffne {
        std::latch& los;
        ~Oeffne()
        {
            if (los.try_wait())
                return;
            los.count_down();
        }
    } amEnde{los};
    seiten::Bildlader besetzt;
    for (int32_t k = 1; k <= 2; ++k) {
        seiten::Bildauftrag warten;
        warten.datei = pfad("fehlt" + std::to_string(k) + ".png");
        warten.umgebung.sucheDatei = [&los, &gehalten](std::string&) {
            ++gehalten;
            los.wait();
            return false;
        };
        besetzt.Lade(k, warten, [](seiten::Bildergebnis) {});
    }
    // Both are in their reads before the album opens: on a busy machine the workers may still be
    // busy with the first open's work, and the pages' orders would go before those waiting.
    ASSERT_TRUE(programmlauf::WarteBis([&] { return gehalten == 2; }));

    oeffneMitTakt(album, [](int) {});
    ASSERT_EQ(seitenfenster(), 2);
    const auto& a = kern().AlbumDaten;
    const auto flaeche = [&](int s) { return seiten::FlaecheVon(a.Seitenliste[static_cast<size_t>(s)].Slot); };
    const auto bildVon = [&](int s, int32_t n) {
        QVariant wert;
        EXPECT_FALSE(steuerung::Hole(flaeche(s)->Image1(n), QStringLiteral("Picture"), wert));
        return steuerung::AlsQImage(wert.value<platform::PicturePtr>());
    };
    for (int s = 1; s <= 2; ++s) {
        ASSERT_NE(flaeche(s), nullptr);
        EXPECT_TRUE(flaeche(s)->Lader().Laedt()) << s;
        for (int32_t n = 1; n <= 2; ++n) {
            ASSERT_NE(flaeche(s)->Image1(n), nullptr);
            EXPECT_TRUE(bildVon(s, n).isNull()) << s << "/" << n;
            EXPECT_EQ(flaeche(s)->Image1(n)->size(), QSize(100, 75));
        }
    }

    los.count_down();
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !flaeche(1)->Lader().Laedt() && !flaeche(2)->Lader().Laedt(); }));
    for (int s = 1; s <= 2; ++s)
        for (int32_t n = 1; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << "page " << s << ", picture " << n);
            const album::tBildElement& b =
                kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[static_cast<size_t>(s)].Slot)].Bilder[static_cast<size_t>(n)];
            const seiten::Bildauftrag auftrag = programmlauf::GezeichneterAuftrag(b);
            const QImage soll = steuerung::AlsQImage(testhilfe::AufArbeiter([&] { return seiten::ZeichneBild(auftrag).bild; }));
            ASSERT_EQ(soll.size(), QSize(100, 75));
            EXPECT_TRUE(bildVon(s, n) == soll);
        }
}

// PNG files of the kinds a page meets, opened through the File menu and drawn smaller than they
// are, plain and in a frame whose colour shows under their transparent parts: each box shows what
// the whole picture, read and then drawn at the box's size, gives (a transparent one without a
// frame: the whole picture).
TEST_P(AlbumoeffnenTest, PngArtenZeigenSichWieAusDemGanzenBild)
{
    const int breite = 317, hoehe = 203;
    QImage muster(breite, hoehe, QImage::Format_ARGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            muster.setPixel(x, y, qRgba(x * 255 / breite, y * 255 / hoehe, (x * y) % 256, (x + 3 * y) % 5 == 0 ? 255 : (x * 7 + y) % 256));
    const struct {
        const char* name;
        QImage bild;
    } arten[] = {
        {"rgb8.png", muster.convertToFormat(QImage::Format_RGB32)},
        {"rgba8.png", muster},
        {"rgba16.png", muster.convertToFormat(QImage::Format_RGBA64)},
        {"rgb16.png", muster.convertToFormat(QImage::Format_RGBX64)},
        {"grau16.png", muster.convertToFormat(QImage::Format_Grayscale16)},
        {"palette-durchsichtig.png", muster.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)},
        {"palette.png", muster.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8)},
    };
    const std::string album = legeAlbumAn(1, 0, 0, [&](int, album::tSeite& seite) {
        int16_t oben = 10;
        for (const auto& art : arten) {
            const std::string datei = pfad(art.name);
            ASSERT_TRUE(art.bild.save(QString::fromStdString(datei)));
            album::tBildElement schlicht = programmlauf::Fotoelement(datei, 10, 100, 61);
            schlicht.Oben = oben;
            album::tBildElement gerahmt = programmlauf::Fotoelement(datei, 130, 151, 97);
            gerahmt.Oben = oben;
            gerahmt.RahmenTag() = "9,40,60,4227327,None,1,";
            seite.Bilder.push_back(schlicht);
            seite.Bilder.push_back(gerahmt);
            oben = static_cast<int16_t>(oben + 110);
        }
    });
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    oeffneMitTakt(album, [](int) {});
    ASSERT_EQ(seitenfenster(), 1);
    const int16_t slot = kern().AlbumDaten.Seitenliste[1].Slot;
    const seiten::Seitenflaeche* f = seiten::FlaecheVon(slot);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !f->Lader().Laedt(); }));
    const auto& bilder = kern().SeitenDaten[static_cast<size_t>(slot)].Bilder;
    for (int32_t n = 1; n < static_cast<int32_t>(bilder.size()); ++n) {
        const album::tBildElement& b = bilder[static_cast<size_t>(n)];
        SCOPED_TRACE(testing::Message() << b.Bilddatei << (b.Rahmenangaben().An() ? ", framed" : ", plain"));
        seiten::Bildauftrag auftrag = programmlauf::GezeichneterAuftrag(b);
        auftrag.fuerBox = true;
        auftrag.geladen =
            testhilfe::AufArbeiter([&] { return imaging::LadeBildDatei(b.Bilddatei, album::Ladeumgebung()).bild; });
        ASSERT_NE(auftrag.geladen, nullptr);
        const QImage soll = steuerung::AlsQImage(testhilfe::AufArbeiter([&] { return seiten::ZeichneBild(auftrag).bild; }));
        QVariant wert;
        ASSERT_NE(f->Image1(n), nullptr);
        ASSERT_FALSE(steuerung::Hole(f->Image1(n), QStringLiteral("Picture"), wert));
        const QImage ist = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
        ASSERT_EQ(ist.size(), soll.size());
        // A transparent picture with nothing drawn around it goes whole to the box, which keeps it in
        // a form of its own; every other one is drawn at the box's size.
        if (soll.hasAlphaChannel())
            continue;
        int falsch = 0;
        for (int y = 0; y < soll.height() && falsch < 5; ++y)
            for (int x = 0; x < soll.width() && falsch < 5; ++x)
                if (ist.pixel(x, y) != soll.pixel(x, y)) {
                    ++falsch;
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << soll.pixel(x, y) << " expected, "
                                  << ist.pixel(x, y);
                }
    }
}

}  // namespace
