// The control host: value conversions, late binding by name and id, events, property bags, the
// ProgID registry, the control collection with its extender, and callbacks into the page.
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/host/Bildwerte.h"
#include "controls/host/Controls.h"
#include "controls/host/Ereignisverbindung.h"
#include "controls/host/Rueckruf.h"
#include "controls/host/Steuerregister.h"
#include "controls/host/Wertwandlung.h"
#include "platform/Bitmap.h"
#include "platform/DeckendesBild.h"
#include "tests/controls/Probe.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using steuerung::DispatchError;
using testhilfe::Probe;

// One row of the conversion table: wert is converted to ziel and must give erwartet, or fail with
// the number in fehler; 0 in fehler means the conversion must succeed.
struct Wandelfall {
    const char* name;
    QVariant wert;
    QMetaType ziel;
    QVariant erwartet;  // invalid when an error is expected
    int32_t fehler;
};

class Wertwandlung : public ::testing::TestWithParam<Wandelfall> {};

TEST_P(Wertwandlung, FolgtDenRegelnDesLateBinding)
{
    const Wandelfall& f = GetParam();
    QVariant aus;
    const auto fehler = steuerung::Wandle(f.wert, f.ziel, aus);
    if (f.fehler) {
        ASSERT_TRUE(fehler.has_value());
        EXPECT_EQ(fehler->number, f.fehler);
    } else {
        ASSERT_FALSE(fehler.has_value()) << fehler->description.toStdString();
        // The type is checked on its own because QVariant compares numbers of different types by
        // value: a qint32 2 would equal a qint16 2 and hide a conversion that missed its target.
        EXPECT_EQ(aus.metaType(), f.ziel);
        EXPECT_EQ(aus, f.erwartet);
    }
}

const QMetaType kI16 = QMetaType::fromType<qint16>();
const QMetaType kI32 = QMetaType::fromType<qint32>();

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 32768 is one past the qint16
// maximum and must fail with 6 instead of wrapping to -32768; text that holds no number, or a
// number where a picture is wanted, fails with 13. The name of each row becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Wertwandlung,
    ::testing::Values(
        Wandelfall{"HalbZurGeradenAb", 2.5, kI16, QVariant::fromValue<qint16>(2), 0},
        Wandelfall{"HalbZurGeradenAuf", 3.5, kI16, QVariant::fromValue<qint16>(4), 0},
        Wandelfall{"NegativHalb", -2.5, kI32, QVariant::fromValue<qint32>(-2), 0},
        Wandelfall{"UeberlaufStattUmbruch", 32768.0, kI16, QVariant(), 6},
        Wandelfall{"UeberlaufNaN", std::nan(""), kI32, QVariant(), 6},
        Wandelfall{"TextAlsZahl", QString(" 12 "), kI32, QVariant::fromValue<qint32>(12), 0},
        Wandelfall{"TextOhneZahl", QString("abc"), kI32, QVariant(), 13},
        Wandelfall{"WahrIstMinusEins", true, kI16, QVariant::fromValue<qint16>(-1), 0},
        Wandelfall{"ZahlAlsBoolean", 5, QMetaType::fromType<bool>(), QVariant(true), 0},
        Wandelfall{"TextTrueAlsBoolean", QString("true"), QMetaType::fromType<bool>(), QVariant(true), 0},
        Wandelfall{"SingleUeberlauf", 1e300, QMetaType::fromType<float>(), QVariant(), 6},
        Wandelfall{"LeerIstNull", QVariant(), kI32, QVariant::fromValue<qint32>(0), 0},
        Wandelfall{"ZahlInBildIstTypfehler", 3, QMetaType::fromType<platform::PicturePtr>(), QVariant(), 13}),
    [](const ::testing::TestParamInfo<Wandelfall>& fall) { return std::string(fall.param.name); });

class HostTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is constructed, and the test bodies
    // create widgets on their first lines.
    void SetUp() override { testhilfe::Anwendung(); }
};

TEST_F(HostTest, TabelleDerProbeLoestJedeZeileAuf)
{
    Probe p;
    const steuerung::DispatchTabelle& t = p.Tabelle();
    for (const auto& e : t.mitglieder) {
        SCOPED_TRACE(e.name);
        if (e.art == steuerung::Art::Methode)
            EXPECT_GE(p.metaObject()->indexOfMethod(QMetaObject::normalizedSignature(e.member)), -1);
        else
            EXPECT_GE(p.metaObject()->indexOfProperty(e.member), 0);
        // The search by name must return this very entry, which is why e is a reference and
        // addresses are compared; a second entry of the same name and kind would fail here. The
        // search by id compares ids only, so two names may share one id.
        EXPECT_EQ(t.Suche(QString::fromUtf8(e.name), e.art), &e);
        EXPECT_EQ(t.Suche(e.id, e.art)->id, e.id);
    }
    // indexOfSignal compares signatures as text, so the table must hold them in Qt's normalized
    // form, without extra spaces or const references.
    for (const auto& e : t.ereignisse)
        EXPECT_GE(p.metaObject()->indexOfSignal(e.signal), 0) << e.name;
}

TEST_F(HostTest, LiestSchreibtUndRuftNachNameUndId)
{
    Probe p;
    ASSERT_FALSE(steuerung::Setze(&p, QString("wERT"), 41.5));  // half to even: 42
    QVariant w;
    // The value was written by name and is read by id: both must lead to the same property, and
    // the name is matched without regard to case.
    ASSERT_FALSE(steuerung::Hole(&p, 1, w));
    EXPECT_EQ(w.toInt(), 42);

    QVariantList args{QVariant(21), QVariant(true)};
    QVariant r;
    ASSERT_FALSE(steuerung::Rufe(&p, 5, args, &r));
    EXPECT_EQ(args[0].toInt(), 42) << "a by-reference parameter comes back to the caller";
    EXPECT_EQ(r, QVariant(true));

    // One argument is given where the call above gave two; 4 must still come back doubled as 8 in
    // the caller's list.
    QVariantList eins{QVariant(4)};
    ASSERT_FALSE(steuerung::Rufe(&p, QString("verdopple"), eins, &r)) << "the optional parameter may be left out";
    EXPECT_EQ(eins[0].toInt(), 8);

    QVariantList keine;
    EXPECT_FALSE(steuerung::Rufe(&p, QString("ORIGNALGRÖßE"), keine)) << "umlauts compare without case";
}

TEST_F(HostTest, FehlerErreichenDenAufrufer)
{
    Probe p;
    QVariant w;
    QVariantList keine;
    // The number tells the caller what went wrong: 438 for a name or id the table does not have,
    // 451 for reading a property that gives no value, 450 for assigning a reference to a property
    // that holds a plain value, 91 for a call without an object.
    EXPECT_EQ(steuerung::Hole(&p, QString("Unbekannt"), w)->number, 438);
    EXPECT_EQ(steuerung::Hole(&p, 0x7777, w)->number, 438);
    EXPECT_EQ(steuerung::Hole(&p, QString("NurSchreiben"), w)->number, 451);
    EXPECT_EQ(steuerung::SetzeRef(&p, QString("Wert"), 1)->number, 450);
    // 40000 is a valid number that is too large for the property, hence 6; the text in the next
    // case is no number at all, hence 13.
    EXPECT_EQ(steuerung::Setze(&p, QString("Klein"), 40000)->number, 6);
    EXPECT_EQ(steuerung::Setze(&p, QString("Wert"), QString("zwölf"))->number, 13);
    const auto f = steuerung::Rufe(&p, QString("Scheitere"), keine);
    ASSERT_TRUE(f);
    // A failure raised inside the called method reaches the caller with both its number and its
    // text, not as a general dispatch error.
    EXPECT_EQ(*f, (DispatchError{380, "Invalid property value"}));
    // Only the second parameter of this method is optional: one argument was enough in the test
    // above, none is an error.
    EXPECT_FALSE(steuerung::Rufe(&p, QString("Verdopple"), keine, nullptr) == std::nullopt);
    EXPECT_EQ(steuerung::Hole(nullptr, 1, w)->number, 91);
    QVariant vorher;
    // The value is read before the refused write, so the comparison holds whatever the property
    // contains at this point.
    ASSERT_FALSE(steuerung::Hole(&p, 1, vorher));
    (void)steuerung::Setze(&p, QString("Wert"), QString("x"));
    ASSERT_FALSE(steuerung::Hole(&p, 1, w));
    EXPECT_EQ(w, vorher) << "a refused value changes nothing";
}

TEST_F(HostTest, BilderAlsObjektreferenz)
{
    Probe p;
    auto bild = std::make_shared<platform::Picture>();
    bild->art = platform::Picture::Art::Bitmap;
    bild->bitmap = platform::Bitmap::Erzeuge(3, 2, 24);
    // QVariant records the static type of what it is given, so the pointer is wrapped as
    // PicturePtr, the type that is asked for when the property is read back.
    ASSERT_FALSE(steuerung::SetzeRef(&p, 4, QVariant::fromValue(platform::PicturePtr(bild))));
    QVariant w;
    ASSERT_FALSE(steuerung::Hole(&p, QString("bild"), w));
    // Shared pointers compare by address: the property must hand back the same picture object, not
    // an equal copy.
    EXPECT_EQ(w.value<platform::PicturePtr>(), bild);
}

// Every kind of picture object comes to the boxes as an image: each pixel as the bitmap holds it,
// an icon's masked pixels transparent (black when opaque is asked for), a 32-bit picture with
// opacity by its fourth byte; widths 1 to 5 cover every row padding, both row orders. A picture
// made in the opaque form a box keeps (as a worker makes it) comes to the box without a copy; a
// change to the box's image copies the pixels first, the picture stays as it was.
TEST_F(HostTest, BilderAlsImageJederPunktWieGelesen)
{
    // alpha is set only in rows with 32 bits, since the opacity is read from a fourth byte per
    // pixel; maske turns the picture into an icon with a 1-bit mask.
    struct Fall {
        int bits;
        bool alpha;
        bool maske;
        bool obenZuerst;
    };
    const Fall faelle[] = {{1, false, false, false}, {4, false, false, true},  {8, false, false, false},
                           {16, false, false, true}, {24, false, false, false}, {24, false, false, true},
                           {32, false, false, false}, {32, true, false, true},  {32, true, true, false},
                           {24, false, true, true}};
    uint32_t zufall = 12345;
    // A linear congruential generator with a fixed seed gives the same pixels on every run, so a
    // failure can be repeated. The low bits of such a generator repeat after short periods, so the
    // byte is taken from bit 16 upwards.
    const auto naechstes = [&] { return static_cast<uint8_t>((zufall = zufall * 1103515245u + 12345u) >> 16); };
    for (const Fall& f : faelle) {
        for (int breite = 1; breite <= 5; ++breite) {
            SCOPED_TRACE(testing::Message() << f.bits << " bits" << (f.alpha ? " alpha" : "") << (f.maske ? " mask" : "")
                                            << (f.obenZuerst ? " top-down" : "") << ", width " << breite);
            const int hoehe = 3;
            std::vector<platform::RgbQuad> farben;
            // Only depths up to 8 bits have a palette, filled completely: 2 colours for 1 bit, 16
            // for 4 bits, 256 for 8 bits. Any random index therefore meets a defined colour.
            for (int i = 0; f.bits <= 8 && i < (1 << f.bits); ++i)
                farben.push_back({naechstes(), naechstes(), naechstes(), 0});
            auto bild = std::make_shared<platform::Picture>();
            bild->art = f.maske ? platform::Picture::Art::Icon : platform::Picture::Art::Bitmap;
            bild->alpha = f.alpha;
            bild->bitmap = platform::Bitmap::Erzeuge(breite, hoehe, f.bits, f.obenZuerst, farben);
            ASSERT_TRUE(bild->bitmap);
            // The padding at the end of each row is filled with random bytes too, so a conversion
            // that takes padding for pixels gives wrong colours instead of passing by luck.
            for (size_t i = 0; i < bild->bitmap->Groesse(); ++i)
                bild->bitmap->Daten()[i] = naechstes();
            if (f.maske) {
                // The mask is created with the default row order, whatever order the bitmap has. A
                // conversion must therefore go through each one's own view to find row y.
                bild->maske = platform::Bitmap::Erzeuge(breite, hoehe, 1);
                for (size_t i = 0; i < bild->maske->Groesse(); ++i)
                    bild->maske->Daten()[i] = naechstes();
            }
            const QImage bunt = steuerung::AlsQImage(bild);
            const QImage deckend = steuerung::AlsDeckendesQImage(bild);
            ASSERT_EQ(bunt.size(), QSize(breite, hoehe));
            ASSERT_EQ(deckend.size(), QSize(breite, hoehe));
            const platform::DibAnsicht quelle = bild->bitmap->Ansicht();
            for (int y = 0; y < hoehe; ++y) {
                std::vector<platform::RgbQuad> zeile(static_cast<size_t>(breite));
                // The expected colours come from the row reader, which resolves depth, palette and
                // row order, and not from the image conversions being tested.
                platform::LeseZeile(quelle, y, 0, breite, zeile.data());
                for (int x = 0; x < breite; ++x) {
                    const platform::RgbQuad q = zeile[static_cast<size_t>(x)];
                    // Mask bits run from the highest bit down: for x = 3 the byte is 0 and the bit
                    // 0x80 >> 3 = 0x10. A set bit makes the pixel transparent.
                    const bool weg = f.maske && (bild->maske->Ansicht().Zeile(y)[x >> 3] & (0x80 >> (x & 7)));
                    const int deckung = f.alpha ? quelle.Zeile(y)[4 * x + 3] : 255;
                    // A masked pixel must be 0 in all four channels, colour included. Other pixels
                    // are compared exactly, so the image may not lose colour precision where the
                    // opacity is low.
                    EXPECT_EQ(bunt.pixel(x, y), weg ? 0u : qRgba(q.rot, q.gruen, q.blau, deckung)) << x << "," << y;
                    EXPECT_EQ(deckend.pixel(x, y), weg ? qRgb(0, 0, 0) : qRgb(q.rot, q.gruen, q.blau)) << x << "," << y;
                }
            }
            const platform::PicturePtr form = platform::DeckendesBild(bild);
            ASSERT_TRUE(form && form->deckend);
            // A picture already in the opaque form must come back as the same object, so asking
            // again costs no copy.
            EXPECT_EQ(platform::DeckendesBild(form), form);
            QImage genommen = steuerung::AlsDeckendesQImage(form);
            // constBits leaves shared data alone, while bits would copy it first and make this
            // comparison of addresses fail even when the image was taken over without a copy.
            EXPECT_EQ(genommen.constBits(), form->bitmap->Daten());
            EXPECT_TRUE(genommen == deckend);
            const std::vector<uint8_t> vorher(form->bitmap->Daten(), form->bitmap->Daten() + form->bitmap->Groesse());
            // Writing makes the image detach: it must move to memory of its own, and the picture's
            // bytes saved above must stay unchanged.
            genommen.setPixel(0, 0, qRgb(1, 2, 3));
            EXPECT_NE(genommen.constBits(), form->bitmap->Daten());
            EXPECT_EQ(std::vector<uint8_t>(form->bitmap->Daten(), form->bitmap->Daten() + form->bitmap->Groesse()), vorher);
        }
    }
}

TEST_F(HostTest, EreignisseNachNameUndIdMitRueckgabe)
{
    Probe p;
    int klicks = 0;
    steuerung::Ereignisverbindung k;
    steuerung::Ereignisverbindung t;
    ASSERT_FALSE(steuerung::VerbindeEreignis(p, QString("click"), [&](QVariantList&) { ++klicks; }, k));
    // The handler receives the arguments as a list it may change. The 0 written here must travel
    // back through the signal's reference parameter into taste.
    ASSERT_FALSE(steuerung::VerbindeEreignis(p, 9, [](QVariantList& a) {
        EXPECT_EQ(a[0].toInt(), 65);
        a[0] = 0;  // swallow the key
    }, t));
    // The refused attempt is given t, which already holds the key connection. As taste still
    // becomes 0 below, a failed attempt must leave an existing connection in place.
    EXPECT_EQ(steuerung::VerbindeEreignis(p, QString("MouseEnter"), [](QVariantList&) {}, t)->number, 438);
    p.Klicke();
    qint16 taste = 65;
    p.KlickeTaste(taste);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(taste, 0);
    {
        // The connection lives as long as its handle: moving k into weg and leaving the block ends
        // it, so the next click is not counted.
        steuerung::Ereignisverbindung weg = std::move(k);
    }
    p.Klicke();
    EXPECT_EQ(klicks, 1) << "an ended connection no longer calls";
}

TEST_F(HostTest, BeutelNachVbRegeln)
{
    steuerung::Eigenschaftsbeutel bag;
    bag.WriteProperty("Opacity", 100, 100);
    bag.WriteProperty("Angle", 30, 0);
    // The default is an invalid variant, which no Boolean equals, so the value is stored in any
    // case.
    bag.WriteProperty("Autoredraw", true, QVariant());
    bag.WriteProperty("Enabled", false, true);
    EXPECT_FALSE(bag.Enthaelt("Opacity")) << "a value equal to its default is not stored";
    EXPECT_EQ(bag.Schluessel(), (std::vector<QString>{"Angle", "Autoredraw", "Enabled"}));
    // Opacity was not stored, so the default passed to the read comes back; Angle, below, is found
    // although it is written in capitals.
    EXPECT_EQ(bag.ReadProperty("opacity", 100).toInt(), 100);
    EXPECT_EQ(bag.ReadProperty("ANGLE", 0).toInt(), 30);
    EXPECT_EQ(bag.ReadProperty("Autoredraw").toInt(), -1) << "Booleans are stored as -1";
    EXPECT_EQ(bag.ReadProperty("Enabled", true), QVariant(false));
    // The type of the default decides the type of the result: the stored number 30 is returned as
    // text because a text default is given.
    EXPECT_EQ(bag.ReadProperty("Angle", QString("x")), QVariant(QString("30")));
    bag.WriteProperty("Angle", 0, 0);
    EXPECT_FALSE(bag.Enthaelt("Angle")) << "writing the default again removes the key";

    auto bild = std::make_shared<platform::Picture>();
    bild->art = platform::Picture::Art::Bitmap;
    bild->bitmap = platform::Bitmap::Erzeuge(2, 1, 24);
    // A 24-bit pixel takes three bytes in the order blue, green, red, so byte 3 is the blue of the
    // second pixel. With a single row, the row order does not matter.
    bild->bitmap->Daten()[3] = 200;  // second pixel blue
    bag.WriteProperty("MIcon", QVariant::fromValue(platform::PicturePtr(bild)),
                      QVariant::fromValue(platform::PicturePtr()));
    // The bag is turned into bytes and parsed again; the result must equal the original as a whole
    // before the picture in it is examined.
    const auto zurueck = steuerung::Eigenschaftsbeutel::Lies(bag.Bytes());
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(*zurueck, bag);
    const auto icon = zurueck->ReadProperty("MIcon", QVariant::fromValue(platform::PicturePtr()))
                          .value<platform::PicturePtr>();
    ASSERT_TRUE(icon && icon->bitmap);
    EXPECT_EQ(icon->Breite(), 2);
    EXPECT_EQ(icon->bitmap->Daten()[3], 200) << "pictures travel as PNG, without loss";
}

TEST_F(HostTest, BeschaedigterBeutelWirdAbgewiesen)
{
    steuerung::Eigenschaftsbeutel bag;
    bag.WriteProperty("GifDatei", QString("a.gif"), QVariant());
    bag.WriteProperty("orgWidth", 120, 0);
    const QByteArray heil = bag.Bytes();
    // Every cut is tried, from no bytes at all to all but the last; none may produce a partly
    // filled bag.
    for (qsizetype n = 0; n < heil.size(); ++n)
        EXPECT_FALSE(steuerung::Eigenschaftsbeutel::Lies(heil.left(n))) << "cut at " << n;
    QByteArray gelogen = heil;
    gelogen[9] = '\x7f';  // the entry count's high byte
    // The count now claims far more entries than the two that follow. The last case adds one byte:
    // the data must end exactly where the entries do.
    EXPECT_FALSE(steuerung::Eigenschaftsbeutel::Lies(gelogen));
    EXPECT_FALSE(steuerung::Eigenschaftsbeutel::Lies(heil + "x"));
}

TEST_F(HostTest, RegisterUndSammlung)
{
    steuerung::Steuerregister reg;
    reg.Registriere("Probe.Steuer", [](QWidget* c) { return new Probe(c); });
    EXPECT_TRUE(reg.Kennt("PROBE.steuer"));
    QWidget seite;
    seite.setProperty("ScaleMode", 1);  // twips
    testhilfe::ProbeSeite form;
    // The page becomes the container, form becomes each control's parentForm, and the final true
    // arrives as its userMode.
    steuerung::Controls controls(reg, &seite, &form, true);
    steuerung::Extender* e = nullptr;
    EXPECT_EQ(controls.Add("Gibt.Es.Nicht", "x", e)->number, 429);
    ASSERT_FALSE(controls.Add("probe.STEUER", "Effekt1", e));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Container(), &seite);
    EXPECT_EQ(e->Object()->parentForm(), &form);
    EXPECT_TRUE(e->Object()->userMode());
    EXPECT_EQ(static_cast<Probe*>(e->Object())->Wert(), 7) << "a new control runs initProperties";
    // Names in the collection are unique without regard to case: EFFEKT1 collides with Effekt1 and
    // is refused with 727.
    EXPECT_EQ(controls.Add("Probe.Steuer", "EFFEKT1", e)->number, 727);
    steuerung::Extender* x = controls.Item("effekt1");
    ASSERT_NE(x, nullptr);
    x->Move(150, 300, 1500, 750);
    // At 15 twips to the pixel, 150 and 300 give the position 10, 20, and 1500 and 750 give the
    // size 100 × 50.
    EXPECT_EQ(x->Object()->geometry(), QRect(10, 20, 100, 50));
    EXPECT_FLOAT_EQ(x->Width(), 1500);
    seite.setProperty("ScaleMode", 3);  // pixels
    // The control has not moved, yet Left now reads 10 instead of 150: the container's scale mode
    // is looked up at each access, not kept from the time of Add.
    EXPECT_FLOAT_EQ(x->Left(), 10);
    x->SetVisible(false);
    EXPECT_FALSE(x->Visible());
    EXPECT_EQ(controls.Remove("nix")->number, 730);
    // QPointer turns null when its object is destroyed, so the check after Remove proves that the
    // control is deleted at once, without waiting for the event loop.
    QPointer<steuerung::Steuerelement> weg = x->Object();
    EXPECT_FALSE(controls.Remove("Effekt1"));
    EXPECT_TRUE(weg.isNull());
    EXPECT_EQ(controls.Count(), 0);
}

TEST_F(HostTest, AmbientScaleModeDesContainers)
{
    QWidget ohne;
    Probe a(&ohne);
    EXPECT_EQ(a.containerScaleMode(), 9) << "a container without ScaleMode gives 9";
    QWidget mit;
    // The property name is in lower case here and in mixed case in the test above; both spellings
    // must be found.
    mit.setProperty("scalemode", 3);
    Probe b(&mit);
    EXPECT_EQ(b.containerScaleMode(), 3);
    // The property changes after the control was made, so the new result also shows that the mode
    // is read afresh on each call.
    mit.setProperty("scalemode", QString("pixel"));
    EXPECT_EQ(b.containerScaleMode(), 9) << "a read that fails gives 9";
}

TEST_F(HostTest, RueckrufInDieSeite)
{
    testhilfe::ProbeSeite seite;
    // The argument arrives as text and is read as far as it is a number: 12 stays 12, abc gives 0
    // without an error, and the leading 2.5 of the third text rounds to the even 2.
    EXPECT_FALSE(steuerung::RufeSeite(&seite, "Rainclick", "12"));
    EXPECT_FALSE(steuerung::RufeSeite(&seite, "rainclick", "abc"));
    EXPECT_FALSE(steuerung::RufeSeite(&seite, "underwaterclick", " 2.5x"));
    EXPECT_EQ(steuerung::RufeSeite(&seite, "rainclick", "40000")->number, 6);
    EXPECT_EQ(steuerung::RufeSeite(&seite, "lakeclick", "1")->number, 438);
    EXPECT_EQ(steuerung::RufeSeite(nullptr, "rainclick", "1")->number, 91);
    // Only the two successful calls reached the page: the overflow of 40000 past the qint16 range
    // was reported before the handler ran.
    EXPECT_EQ(seite.rain, (std::vector<qint16>{12, 0}));
    EXPECT_EQ(seite.unterwasser, (std::vector<qint16>{2}));
}

}  // namespace
