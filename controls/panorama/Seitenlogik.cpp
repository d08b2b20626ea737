/*
 * Runs the property pages without any window: handlers change plain fields, write edits to the
 * edited control by property name with Setze and read back with Hole or Zahl; an error returned by
 * Setze or Hole means the call failed. Choosing a picture sets URL_Index, rereads the fields and
 * starts a read whose picture comes in through a callback. The preview rests on ZoomPercent, the
 * view size that NeueAnsichtsgroesse derives from it, and the view's corner, both in picture
 * pixels. A zoom change therefore goes through checkZoom for the limits, then the view size, then
 * TimerMoveAuto_Timer, which bounds the corner and draws.
 */
#include "controls/panorama/Seitenlogik.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QFileInfo>

#include "controls/host/Bildwerte.h"
#include "controls/host/Wertwandlung.h"
#include "controls/panorama/Ansicht.h"
#include "controls/panorama/Bild32.h"
#include "controls/panorama/Ladequelle.h"
#include "imaging/Nebenlesung.h"
#include "platform/Geraetekontext.h"
#include "platform/Signalton.h"
#include "platform/Zahlen.h"

namespace panorama {

namespace {

constexpr uint32_t kHintergrund = 0xC0C0C0;  // the preview's back colour
// `Image1`'s design size, which the zoom limits use while no picture is loaded.
constexpr int32_t kEntwurfBreite = 100, kEntwurfHoehe = 100;
// ZeigeEigenschaften and SetzeKoordinate pair these names with their text fields by position, so
// the order must stay the same in all three places.
const char* const kFeld[] = {"X1", "X2", "Y1", "Y2"};

// Hotspots count from 1 in property names but from 0 in Zeile, so callers pass row + 1: row 0 with
// "X1" gives Hotspot1_X1.
QString Hotspotname(int32_t n, const char* wort) { return QStringLiteral("Hotspot%1_%2").arg(n).arg(QLatin1String(wort)); }

double Val(const QString& text) { return platform::Val(text.toStdString()); }

// Selecting a position by code: -1 clears, a position of the list selects it, any other
// position leaves the list as it was.
bool Waehle(Auswahlliste& liste, int64_t index)
{
    // Clearing takes away only the index; the list keeps its text.
    if (index == -1) {
        liste.index = -1;
        return true;
    }
    if (index < 0 || index >= liste.eintraege.size())
        return false;
    liste.index = static_cast<int32_t>(index);
    liste.text = liste.eintraege[liste.index];
    return true;
}

// `Val` rounded, when it fits a 32-bit whole number.
std::optional<int32_t> GanzeZahl(double wert)
{
    const double r = platform::RundeHalbGerade(wert);
    // Written as a negated test so that a NaN, which fails both comparisons, gives no number
    // either.
    if (!(r >= INT32_MIN && r <= INT32_MAX))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

}  // namespace

// A number that is not negative gets a leading blank: 50 becomes " 50", -3 stays "-3". As texts "
// 50" and "50" differ, but Text1_Change compares the numbers and sees no change.
QString MitBlank(int64_t zahl) { return zahl >= 0 ? QStringLiteral(" %1").arg(zahl) : QString::number(zahl); }

Seitenlogik::Seitenlogik(Seitenart art) : mArt(art), mLesung(std::make_unique<imaging::Nebenlesung>())
{
    Zeile.resize(IstSeite1() ? 9 : 4);
    for (int32_t k = 0; k < Zeilen(); ++k)
        Zeile[static_cast<size_t>(k)].top = k * 290 + 275;
    if (IstSeite1())
        VScroll1_Change(1);
}

Seitenlogik::~Seitenlogik() = default;

QString Seitenlogik::Caption() const
{
    return IstSeite1() ? QStringLiteral("PropertyPage1") : QStringLiteral("Hotspot definition Table");
}

int32_t Seitenlogik::BildBreite() const { return mImage1 ? mImage1->Breite() : kEntwurfBreite; }
int32_t Seitenlogik::BildHoehe() const { return mImage1 ? mImage1->Hoehe() : kEntwurfHoehe; }

int32_t Seitenlogik::Zahl(const QString& name, int32_t sonst)
{
    // Both calls return an error on failure, so a property that cannot be read and one that does
    // not convert to a 32-bit number end alike in `sonst`. A caller that must tell failure from a
    // real 0 passes another value, as ErsteFuellung does with -1.
    QVariant wert, zahl;
    if (Hole(name, wert) || steuerung::Wandle(wert, QMetaType::fromType<qint32>(), zahl))
        return sonst;
    return zahl.toInt();
}

int32_t Seitenlogik::Geste(int16_t button) const
{
    // A mouse button stands for whichever gesture is set for it. No button (0) and any further
    // button give -1.
    if (button == 1)
        return OptLeftMouse;
    if (button == 2)
        return OptRightMouse;
    return -1;
}

// ---- selection and fill -----------------------------------------------------------------------

void Seitenlogik::SelectionChanged()
{
    // A repeated notice for the control already shown keeps the lists. Without a selection they
    // are emptied and ListsFilled stays false, so the next control is filled from the start.
    QObject* erstes = Bearbeitet();
    if (ListsFilled && erstes && erstes == mGefuellt)
        return;
    // Another control: the lists and fields must show the one that every edit goes to.
    if (ListsFilled)
        LeereListen();
    ListsFilled = false;
    mGefuellt = erstes;
    if (erstes)
        ErsteFuellung();
}

void Seitenlogik::LeereListen()
{
    // HaengeAn only appends, so without this the names of a second control would follow those of
    // the first.
    for (Auswahlliste* l : {&Cbo_URLs, &Cbo_TimeBild, &CMB_ZoomStartwerte}) {
        l->eintraege.clear();
        l->index = -1;
    }
    for (Hotspotzeile& z : Zeile) {
        z.Cbo_Hotspot.eintraege.clear();
        z.Cbo_Hotspot.index = -1;
    }
}

void Seitenlogik::HaengeAn(const QString& name)
{
    // Every list that names pictures gets the name at the same position. A list index can
    // therefore serve directly as picture number, which the click handlers and Folge rely on.
    Cbo_URLs.eintraege.append(name);
    for (Hotspotzeile& z : Zeile)
        z.Cbo_Hotspot.eintraege.append(name);
    Cbo_TimeBild.eintraege.append(name);
}

void Seitenlogik::ErsteFuellung()
{
    CMB_ZoomStartwerte.eintraege = {QStringLiteral("Min"), QStringLiteral("Full"), QStringLiteral("Max"),
                                    QStringLiteral("50"),  QStringLiteral("100"),  QStringLiteral("200")};
    Waehle(CMB_ZoomStartwerte, 1);
    ListsFilled = true;
    Check360 = Wert(QStringLiteral("X360")).toBool();
    // The control shown now: a picture still read for the one before is not wanted.
    mLesung->Vergiss();
    mImage1 = Als32Bit(Wert(QStringLiteral("Picture")).value<platform::PicturePtr>());
    // checkZoom with "Full" only raises a zoom that is too small, so starting from 1 is what
    // brings it down to ZoomFull when the last picture was shown larger.
    ZoomPercent = 1;
    checkZoom(QStringLiteral("Full"));
    SetzeText1(MitBlank(ZoomPercent));
    NeueAnsichtsgroesse();
    TimerMoveAuto_Timer();

    // URL_Count is the number of the last picture, not how many there are: 2 means pictures 0, 1
    // and 2, hence the loop up to and including n.
    const int32_t n = std::clamp(Zahl(QStringLiteral("URL_Count")), 0, kLetztesBild);
    // The name is read for the index just set, so the loop moves the control's own URL_Index; it
    // goes back to 0 before the fields are read.
    for (int32_t i = 0; i <= n; ++i) {
        (void)Setze(QStringLiteral("URL_Index"), i);
        HaengeAn(Wert(QStringLiteral("PictureFromURL")).toString());
    }
    (void)Setze(QStringLiteral("URL_Index"), 0);
    ZeigeEigenschaften();
    const int32_t aktuell = Zahl(QStringLiteral("URL_Index"), -1);
    // A failed read arrives as -1 and selects nothing. Otherwise the selection also rereads the
    // fields and starts loading the picture.
    if (aktuell >= 0 && aktuell <= Cbo_URLs.eintraege.size() - 1)
        WaehleCbo_URLs(aktuell);
}

void Seitenlogik::ZeigeEigenschaften()
{
    for (int32_t k = 0; k < Zeilen(); ++k) {
        Hotspotzeile& z = Zeile[static_cast<size_t>(k)];
        QString* feld[] = {&z.Txt_X1, &z.Txt_X2, &z.Txt_Y1, &z.Txt_Y2};
        for (int f = 0; f < 4; ++f)
            *feld[f] = QString::number(Zahl(Hotspotname(k + 1, kFeld[f])));
    }
    Txt_Timebild = MitBlank(Zahl(QStringLiteral("Next_Time")));
    // From here a value that cannot be shown leaves its field as it was.
    QVariant wert;
    if (!Hole(QStringLiteral("Next_URLName"), wert))
        Waehle(Cbo_TimeBild, wert.toLongLong());
    for (int32_t k = 0; k < Zeilen(); ++k) {
        QVariant zahl;
        if (!Hole(Hotspotname(k + 1, "URLName"), wert)
            && !steuerung::Wandle(wert, QMetaType::fromType<qint32>(), zahl))
            Waehle(Zeile[static_cast<size_t>(k)].Cbo_Hotspot, zahl.toInt());
    }
    if (!Hole(QStringLiteral("Zoom_Startwert"), wert)) {
        QString zoom = wert.toString();
        // On page 1 an empty start zoom is replaced by "Full" in the control itself, and shown as
        // such only if the control took it.
        if (IstSeite1() && zoom.isEmpty() && !Setze(QStringLiteral("Zoom_Startwert"), QStringLiteral("Full")))
            zoom = QStringLiteral("Full");
        CMB_ZoomStartwerte.text = zoom;
        // A start zoom outside the list, such as 75, gives -1 here: the text shows it while no
        // entry is selected.
        CMB_ZoomStartwerte.index = static_cast<int32_t>(CMB_ZoomStartwerte.eintraege.indexOf(zoom));
    }
    if (IstSeite1()) {
        if (!Hole(QStringLiteral("X_Startwert"), wert))
            txtX_Startwert = QString::number(wert.toInt());
        if (!Hole(QStringLiteral("Y_Startwert"), wert))
            txtY_Startwert = QString::number(wert.toInt());
    }
    if (!Hole(QStringLiteral("X360"), wert))
        Check360 = wert.toBool();
}

// A number the user typed: the point or the page's language's decimal mark, never the system's
// locale; a text that is no such number gives its leading number (`Val`).
double Seitenlogik::getippt(const QString& text) const
{
    const std::string t = text.toStdString();
    return platform::LiesZahl(t, Englisch() ? '.' : ',').value_or(platform::Val(t));
}

// ---- fields -------------------------------------------------------------------------------------

void Seitenlogik::SetzeText1(const QString& text)
{
    // Text1_Change writes its rounded value back through this method, so the two call each other;
    // equal text ends the round here, an equal number ends it there.
    if (text == Text1)
        return;
    Text1 = text;
    Text1_Change();
}

void Seitenlogik::Text1_Change()
{
    const double v = getippt(Text1);
    // Code that sets ZoomPercent first and then the text stops here. That is how the timer's zoom
    // steps and ZoomeAufRechteck keep their view corner; setting the text before the number would
    // send the view back to 0, 0.
    if (v == ZoomPercent)
        return;
    ZoomPercent = Naechste(v);
    // The text itself is passed on: a number only refreshes the limits, while "Full" has no
    // leading number, counts as 0 and is raised to ZoomFull.
    checkZoom(Text1);
    if (ZoomPercent < ZoomMin)
        ZoomPercent = ZoomMin;
    SetzeText1(MitBlank(ZoomPercent));
    DownX = DownY = ViewX = ViewY = 0;
    Loesche();
    TimerMoveAuto_Timer();
}

void Seitenlogik::SetzeTxt_Timebild(const QString& text)
{
    Txt_Timebild = text;
    // Text that gives no 32-bit number stays in the field but is not written to the control.
    if (const auto zeit = GanzeZahl(getippt(text)))
        (void)Setze(QStringLiteral("Next_Time"), *zeit);
}

// A whole number field hands its text to the control, which takes only a whole number that
// fits: anything else is refused there and changes nothing.
void Seitenlogik::SetzeTxtX_Startwert(const QString& text)
{
    txtX_Startwert = text;
    (void)Setze(QStringLiteral("X_Startwert"), text);
}

void Seitenlogik::SetzeTxtY_Startwert(const QString& text)
{
    txtY_Startwert = text;
    (void)Setze(QStringLiteral("Y_Startwert"), text);
}

void Seitenlogik::SetzeKoordinate(int32_t zeile, int feld, const QString& text)
{
    if (zeile < 0 || zeile >= Zeilen() || feld < 0 || feld > 3)
        return;
    Hotspotzeile& z = Zeile[static_cast<size_t>(zeile)];
    QString* felder[] = {&z.Txt_X1, &z.Txt_X2, &z.Txt_Y1, &z.Txt_Y2};
    *felder[feld] = text;
    (void)Setze(Hotspotname(zeile + 1, kFeld[feld]), text);
}

void Seitenlogik::SetzeCMB_ZoomStartwerte(const QString& text)
{
    CMB_ZoomStartwerte.text = text;
    (void)Setze(QStringLiteral("Zoom_Startwert"), text);
}

void Seitenlogik::CMB_ZoomStartwerte_Click(int32_t index)
{
    if (Waehle(CMB_ZoomStartwerte, index) && index >= 0)
        SetzeCMB_ZoomStartwerte(CMB_ZoomStartwerte.text);
}

void Seitenlogik::Cbo_Hotspot_Click(int32_t zeile, int32_t index)
{
    if (zeile < 0 || zeile >= Zeilen())
        return;
    Auswahlliste& liste = Zeile[static_cast<size_t>(zeile)].Cbo_Hotspot;
    // An index of -1 passes too and is stored as "-1", which Folge takes as a hotspot without a
    // target.
    if (!Waehle(liste, index))
        return;
    if (!IstSeite1())
        platform::Signalton();
    (void)Setze(Hotspotname(zeile + 1, "URLName"), QString::number(liste.index));
}

void Seitenlogik::Cbo_TimeBild_Click(int32_t index)
{
    // The following picture is stored as its list position, not as its name.
    if (Waehle(Cbo_TimeBild, index))
        (void)Setze(QStringLiteral("Next_URLName"), Cbo_TimeBild.index);
}

void Seitenlogik::Check360_Click(bool an)
{
    Check360 = an;
    (void)Setze(QStringLiteral("X360"), an);
}

// ---- picture list -------------------------------------------------------------------------------

void Seitenlogik::WaehleCbo_URLs(int32_t index) { Cbo_URLs_Click(index); }

void Seitenlogik::Cbo_URLs_Click(int32_t index)
{
    if (index < 0 || !Waehle(Cbo_URLs, index))
        return;
    (void)Setze(QStringLiteral("URL_Index"), index);
    ViewX = ViewY = 0;
    // The fields read here and the name written next belong to the picture that URL_Index names,
    // so the index has to be set before both.
    ZeigeEigenschaften();
    (void)Setze(QStringLiteral("PictureFromURL"), Cbo_URLs.text);
    LadeURL();
}

void Seitenlogik::LadeURL()
{
    // While the lock is set, a choice still changes the properties and fields but reads no file.
    if (LadeSperre)
        return;
    // The name, else once the bare file name in the host program's picture folder; a GIF is never
    // loaded, nor looked for there.
    const QString s = Cbo_URLs.text;
    std::vector<std::string> kandidaten;
    if (!IstGif(s.toStdString())) {
        kandidaten.push_back(QString(s).replace(QLatin1Char('\\'), QLatin1Char('/')).toStdString());
        // In `fotos\see.jpg` the last separator is at 5, so mid(6) gives `see.jpg`. Without a
        // separator both searches give -1 and mid(0) keeps the whole name.
        const qsizetype schnitt = std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
        // No separator is put between the two parts, so AlternativerPfad has to end in one.
        const QString ersatz
            = Wert(QStringLiteral("AlternativerPfad")).toString() + QStringLiteral("bilder/") + s.mid(schnitt + 1);
        if (!IstGif(ersatz.toStdString()))
            kandidaten.push_back(QString(ersatz).replace(QLatin1Char('\\'), QLatin1Char('/')).toStdString());
    }
    // Read on the picture workers; the preview goes on with the picture once it is in, and keeps
    // the one it had where none of them reads.
    mLesung->Lies(
        [kandidaten] {
            // Works on its own copy of the paths and touches no member of the page. The first path
            // that is a file and yields a picture wins; a file that cannot be decoded lets the
            // next one have its turn.
            for (const std::string& pfad : kandidaten)
                if (!pfad.empty() && QFileInfo(QString::fromStdString(pfad)).isFile())
                    if (platform::HBitmap bild = Als32Bit(LadeBild(pfad)))
                        return bild;
            return platform::HBitmap();
        },
        [this](platform::HBitmap bild) {
            // Without a picture the old one stays, but zoom, label and view are still set anew for
            // the chosen entry.
            if (bild)
                mImage1 = std::move(bild);
            ZoomPercent = 1;
            checkZoom(QStringLiteral("Full"));
            SetzeText1(MitBlank(ZoomPercent));
            Label6 = QString::number(Zahl(QStringLiteral("URL_Index")));
            NeueAnsichtsgroesse();
            TimerMoveAuto_Timer();
            // The picture may come in after the handler that asked for it has returned, so the
            // window has to be told to show the state again.
            if (Zeige)
                Zeige();
        });
}

bool Seitenlogik::Laedt() const { return mLesung->Liest(); }

void Seitenlogik::SetzeBildname(int32_t index, const QString& name)
{
    const auto setze = [index, &name](Auswahlliste& l) {
        // Missing positions are filled with empty names: index 3 in a list of two entries makes it
        // four long, so positions and picture numbers stay equal.
        while (l.eintraege.size() <= index)
            l.eintraege.append(QString());
        l.eintraege[index] = name;
        // The text is a copy of the selected entry and would otherwise go on showing the old name.
        if (l.index == index)
            l.text = name;
    };
    setze(Cbo_URLs);
    for (Hotspotzeile& z : Zeile)
        setze(z.Cbo_Hotspot);
    setze(Cbo_TimeBild);
}

bool Seitenlogik::FuegeBildHinzu()
{
    // False is returned only for a full list. An empty name and a refused URL_Count give true, so
    // a drop of several files goes on with the next one.
    if (Text2.trimmed().isEmpty())
        return true;
    const int32_t anzahl = Zahl(QStringLiteral("URL_Count"));
    // A new control's picture 0 without a name takes the first picture; every other picture
    // comes after the last one, whatever the lists hold.
    const bool leer = anzahl == 0 && Cbo_URLs.eintraege.value(0).isEmpty();
    // With pictures 0 to 2 the count is 2 and the new picture becomes number 3.
    const int32_t ziel = leer ? 0 : anzahl + 1;
    if (ziel > std::min(LetztesBild, kLetztesBild)) {
        Melde(Text("Die Bildliste ist voll: ein Panorama hat höchstens %1 Bilder.",
                   "The picture list is full: a panorama holds %1 pictures at most.")
                  .arg(std::min(LetztesBild, kLetztesBild) + 1),
              QStringLiteral("Panorama"));
        return false;
    }
    // The count has to cover the new picture before URL_Index moves to it. If the control refuses
    // the count, lists and index are still untouched.
    if (ziel > 0 && Setze(QStringLiteral("URL_Count"), ziel))
        return true;
    (void)Setze(QStringLiteral("URL_Index"), ziel);
    // Only the lists get the name here; the selection below takes it from Cbo_URLs, writes it to
    // the control as PictureFromURL and loads the file.
    SetzeBildname(ziel, Text2);
    ZeigeEigenschaften();
    WaehleCbo_URLs(static_cast<int16_t>(Zahl(QStringLiteral("URL_Index"))));
    return true;
}

void Seitenlogik::Cbo_URLs_OLEDragDrop(const QStringList& dateien)
{
    for (const QString& datei : dateien) {
        Text2 = datei;
        // A full list takes none of the rest, and says so once.
        if (!FuegeBildHinzu())
            return;
    }
}

void Seitenlogik::Text2_OLEDragDrop(const QStringList& dateien)
{
    if (!dateien.isEmpty())
        Text2 = dateien.first();
}

void Seitenlogik::CmdSucheDatei_Click()
{
    Melde(Text("Bitte benutzen Sie den Explorer zum Auswählen der Bilder\rZiehen Sie diese dann mit der Maus in "
               "die Combo-Box!",
               "Please use the Explorer to choose the pictures\rThen drag them with the mouse into the combo box!"),
          QString());
}

// ---- buttons ------------------------------------------------------------------------------------

void Seitenlogik::Cmd_Export_Click()
{
    if (const auto fehler = Setze(QStringLiteral("StartExport"), true))
        Melde(fehler->description, Text("Export", "Export"));
}

void Seitenlogik::Cmd_Startbild_Click()
{
    // The start picture is made from the preview surface as drawn, in its size and section, not
    // from the loaded picture.
    if (const auto bild = AlsBildobjekt(mPicture1))
        (void)SetzeRef(QStringLiteral("Picture"), QVariant::fromValue(bild));
}

// 0 lies below ZoomMin, so Text1_Change raises it to the smallest zoom allowed.
void Seitenlogik::CmdMin_Click() { SetzeText1(QStringLiteral("0")); }

void Seitenlogik::Cmd_Full_Click()
{
    if (IstSeite1()) {
        ZoomPercent = 1;
        checkZoom(QStringLiteral("Full"));
        // ZoomPercent already has this value, so Text1_Change returns at once; corner, clearing
        // and drawing have to be done here.
        SetzeText1(QString::number(ZoomPercent));
        DownX = DownY = ViewX = ViewY = 0;
        Loesche();
        TimerMoveAuto_Timer();
    } else {
        checkZoom(QStringLiteral("Full"));
        // One more than ZoomPercent makes the number differ, so Text1_Change runs through and does
        // the reset and the drawing itself. The sum is 64 bits wide so that it cannot overflow.
        SetzeText1(MitBlank(int64_t{ZoomPercent} + 1));
    }
}

void Seitenlogik::cmdDieseAnsicht_Click()
{
    SetzeCMB_ZoomStartwerte(Text1);
    SetzeTxtY_Startwert(QString::number(ViewY));
    SetzeTxtX_Startwert(QString::number(ViewX));
}

void Seitenlogik::Command1_Click()
{
    for (int32_t n = 1; n <= 9; ++n)
        MachGrau(n);
}

void Seitenlogik::VScroll1_Change(int32_t wert)
{
    if (!IstSeite1())
        return;
    VScroll1 = std::clamp(wert, kVScrollMin, kVScrollMax);
    for (int32_t k = 0; k < Zeilen(); ++k) {
        Hotspotzeile& z = Zeile[static_cast<size_t>(k)];
        // At value 1 row 0 lies at (0 - 1) * 290 + 565 = 275, the same place the constructor gives
        // it. Each further step moves all rows up by 290 and keeps the three around the value
        // visible.
        z.top = (k - VScroll1) * 290 + 565;
        z.sichtbar = k >= VScroll1 - 1 && k <= VScroll1 + 1;
    }
}

void Seitenlogik::HotspotX_Click(int32_t index)
{
    if (index < 0 || index >= Zeilen())
        return;
    HotspotX = index;
    if (!IstSeite1())
        return;
    const int32_t v = VScroll1;
    // v + 1 is the lowest of the three visible rows and v - 1 the highest, so choosing an outer
    // row scrolls by one and brings its neighbour into sight.
    if (index == v + 1 && v < kVScrollMax)
        VScroll1_Change(v + 1);
    else if (index == v - 1 && v > kVScrollMin)
        VScroll1_Change(v - 1);
}

// ---- zoom and preview ---------------------------------------------------------------------------

void Seitenlogik::checkZoom(const QString& wort)
{
    if (mPicture1) {
        PreviewWidth = mPicture1->Breite();
        PreviewHeight = mPicture1->Hoehe();
    }
    // These are the zooms at which the picture's width or height just fills the preview. A 300 ×
    // 200 preview with a 1200 × 400 picture gives 25 and 50, so ZoomMin is 27, ZoomFull 50 and
    // ZoomMax 20000, where the view is one picture pixel high.
    const int32_t a = Naechste(PreviewWidth * 100.0 / BildBreite());
    const int32_t b = Naechste(PreviewHeight * 100.0 / BildHoehe());
    ZoomMin = platform::Saettige32(int64_t{std::min(a, b)} + 2);
    ZoomFull = std::max(a, b);
    // Never below 1, so a preview of no size still has a zoom to divide by.
    ZoomMax = std::max(platform::Saettige32(std::min(int64_t{PreviewWidth} * 100, int64_t{PreviewHeight} * 100)), 1);
    const QString w = wort.trimmed().toLower();
    // Both words set a lower limit and cap at ZoomMax; a zoom between the two stays as it is. Any
    // other word but "max", such as a typed number, only refreshes the limits.
    if (w == QLatin1String("min") || w == QLatin1String("full")) {
        const int32_t unten = w == QLatin1String("min") ? ZoomMin : ZoomFull;
        if (ZoomPercent < unten)
            ZoomPercent = unten;
        if (ZoomPercent > ZoomMax)
            ZoomPercent = ZoomMax;
    } else if (w == QLatin1String("max") && ZoomPercent > ZoomMax) {
        ZoomPercent = ZoomMax;
    }
}

void Seitenlogik::NeueAnsichtsgroesse()
{
    // A zoom of 0 would be a division by zero below; the view keeps its former size then.
    if (ZoomPercent <= 0)
        return;
    const double z = ZoomPercent / 100.0;
    // At zoom 50 a 300 × 200 preview shows 600 × 400 picture pixels. The size stays at least 1
    // because other methods divide by it.
    ViewWidth = std::max(Naechste(PreviewWidth / z), 1);
    ViewHeight = std::max(Naechste(PreviewHeight / z), 1);
}

void Seitenlogik::Loesche()
{
    if (mPicture1)
        FuelleRechteck(*mPicture1, 0, 0, mPicture1->Breite(), mPicture1->Hoehe(), kHintergrund);
}

void Seitenlogik::Picture1_Resize(int32_t breite, int32_t hoehe)
{
    // A box without area has no surface; drawing, hovering and hotspot definition check for that
    // and return early.
    mPicture1 = breite > 0 && hoehe > 0 ? platform::Bitmap::Erzeuge(breite, hoehe, 32, true) : nullptr;
    Loesche();
    // Set here as well, since checkZoom takes the size from the surface only when there is one.
    PreviewWidth = std::max(breite, 0);
    PreviewHeight = std::max(hoehe, 0);
    checkZoom(QStringLiteral("Full"));
    NeueAnsichtsgroesse();
    TimerMoveAuto_Timer();
}

void Seitenlogik::TimerMoveAuto_Timer()
{
    // One step of movement: zoom gesture, pan, bounds, drawing. Other handlers call it just to
    // redraw, and a pan speed still set then moves the view as well, which is why Hover clears the
    // speed first.
    bool groesser = false, kleiner = false;
    if (IstSeite1()) {
        const int32_t g = Geste(MouseButton);
        groesser = g == kGroesser;
        kleiner = g == kKleiner;
        if (groesser || kleiner) {
            // A step is a thirtieth or so of the zoom: 100 grows to 103, and 103 shrinks back to
            // 100.
            ZoomPercent = Naechste(groesser ? ZoomPercent * 30.0 / 29.0 : ZoomPercent * 29.0 / 30.0);
            if (ZoomPercent < ZoomMin)
                ZoomPercent = ZoomMin;
            if (ZoomPercent > ZoomMax)
                ZoomPercent = ZoomMax;
            SetzeText1(QString::number(ZoomPercent));
        }
    }
    const int32_t alteBreite = ViewWidth, alteHoehe = ViewHeight;
    ViewX = platform::Saettige32(int64_t{ViewX} + PanSpeedX);
    ViewY = platform::Saettige32(int64_t{ViewY} + PanSpeedY);
    NeueAnsichtsgroesse();
    if ((groesser || kleiner) && alteBreite != 0) {
        // Half the change in size goes to each side, so the middle of the view stays in place:
        // from 600 to 580 wide the corner moves 10 to the right.
        ViewX = Naechste(ViewX + (alteBreite - ViewWidth) / 2.0);
        ViewY = Naechste(ViewY + (alteHoehe - ViewHeight) / 2.0);
    }
    const int64_t w = BildBreite(), h = BildHoehe();
    // At the lower edge page 1 puts the view flush with the picture, while page 2 takes back the
    // last step. A view taller than the picture gives a negative corner here, 400 - 500 = -100,
    // which the next test turns into 0.
    if (h < int64_t{ViewY} + ViewHeight)
        ViewY = IstSeite1() ? platform::Saettige32(h - ViewHeight) : platform::Saettige32(int64_t{ViewY} - PanSpeedY);
    if (ViewY < 0)
        ViewY = 0;
    // Leaving the picture sideways comes in again at the other end. With a width of 1200 and a
    // view of 600, a corner of 1200 goes to 0 and one of -600 goes to 600.
    if (w <= ViewX)
        ViewX = 0;
    if (ViewX <= -int64_t{ViewWidth})
        ViewX = platform::Saettige32(w - ViewWidth);
    // A partial overhang on the right is corrected after the jumps; the test for a negative corner
    // has to come last, since a view wider than the picture produces one here.
    if (w < int64_t{ViewX} + ViewWidth)
        ViewX = IstSeite1() ? platform::Saettige32(w - ViewWidth) : platform::Saettige32(int64_t{ViewX} - PanSpeedX);
    if (ViewX < 0)
        ViewX = 0;

    // Zoom and corner are kept up to date even without a picture; only the drawing needs both
    // bitmaps.
    if (!mPicture1 || !mImage1 || PreviewWidth <= 0 || PreviewHeight <= 0)
        return;
    platform::Geraetekontext ziel, quelle;
    ziel.Waehle(mPicture1);
    quelle.Waehle(mImage1);
    // In this mode surplus pixels are dropped when shrinking; GDI's default mode would combine
    // them bitwise and spoil the colours.
    ziel.SetzeStretchModus(platform::COLORONCOLOR);
    (void)platform::StretchBlt(&ziel, 0, 0, PreviewWidth, PreviewHeight, &quelle, ViewX, ViewY, ViewWidth, ViewHeight,
                               platform::SRCCOPY);
}

void Seitenlogik::MachGrau(int32_t n)
{
    if (n < 1 || n > 9 || !mPicture1 || ViewWidth <= 0 || ViewHeight <= 0)
        return;
    const double breite = mPicture1->Breite(), hoehe = mPicture1->Hoehe();
    const auto x = [&](const char* feld) {
        // From picture to preview pixels: X1 = 400 with the corner at 100, a view 600 wide and a
        // surface 300 wide gives 150.
        return Naechste((static_cast<double>(Zahl(Hotspotname(n, feld))) - ViewX) / ViewWidth * breite);
    };
    const auto y = [&](const char* feld) {
        return Naechste((static_cast<double>(Zahl(Hotspotname(n, feld))) - ViewY) / ViewHeight * hoehe);
    };
    int32_t x1 = x("X1"), x2 = x("X2");
    const int32_t y1 = y("Y1"), y2 = y("Y2");
    // The frame keeps 10 pixels from the left and right edge, the same margin in which Hover on
    // page 1 reports no hotspot.
    if (x1 < 10)
        x1 = 10;
    if (x2 > breite - 10)
        x2 = Naechste(breite - 10);
    ZeichneRahmen(*mPicture1, x1, y1, x2, y2);
}

// ---- mouse --------------------------------------------------------------------------------------

void Seitenlogik::Folge(int32_t hotspot)
{
    if (hotspot >= 1 && hotspot <= Zeilen()) {
        QVariant ziel;
        const bool gelesen = !Hole(Hotspotname(hotspot, "URLName"), ziel);
        // The target is a picture number kept as text; a property that cannot be read counts as
        // -1, no target.
        const double t = gelesen ? Val(ziel.toString()) : -1;
        // Only a picture of the list: a target beyond it would leave the list and the control apart.
        if (t != -1 && t >= 0 && t < Cbo_URLs.eintraege.size())
            (void)Setze(QStringLiteral("URL_Index"), static_cast<int32_t>(t));
    }
    // The index is read back from the control, so a refused or missing target simply selects the
    // current picture again.
    WaehleCbo_URLs(static_cast<int16_t>(Zahl(QStringLiteral("URL_Index"))));
}

void Seitenlogik::Picture1_MouseDown(int16_t button, int16_t shift, float x, float y)
{
    const auto startHotspot = [&] {
        HotspotStartX = Naechste(x);
        HotspotStartY = Naechste(y);
        CmdHotspot = QRect(HotspotStartX, HotspotStartY, 1, 1);
        CmdHotspotSichtbar = true;
    };
    const auto druck = [&] {
        DownX = Naechste(x);
        DownY = Naechste(y);
    };
    if (IstSeite1()) {
        MouseButton = button;
        PanSpeedX = PanSpeedY = 0;
        const int32_t g = Geste(button);
        // Tested before the hand pointer, so a new hotspot can be drawn on top of an existing one.
        if (g == kHotspot) {
            startHotspot();
            return;
        }
        if (Zeiger == kZeigerHand) {
            Folge(HotspotUnderMouse);
            // Blocks MouseMove until the button is released; MouseUp clears the flag and does
            // nothing else for that click.
            HotspotJumped = 1;
            HotspotUnderMouse = 0;
            Zeiger = kZeigerStandard;
            Tooltip.clear();
            return;
        }
        if (g == kAusschneiden)
            druck();
        if (g == kVerschieben || g == kGroesser || g == kKleiner) {
            // The speed is still 0, so the timer pans only once the mouse moves away from this
            // point; the zoom gestures take effect from the first tick.
            druck();
            TimerMoveAuto = true;
            Zeiger = kZeigerVerschieben;
        }
        return;
    }
    PanSpeedX = PanSpeedY = 0;
    if (button == 2 && shift != 0)
        druck();
    if (button == 1) {
        // Hover shows the question mark while the mouse is over a hotspot, so a left click there
        // follows it instead of panning.
        if (Zeiger != kZeigerFrage) {
            druck();
            TimerMoveAuto = true;
            Zeiger = kZeigerVerschieben;
        } else {
            Folge(HotspotUnderMouse);
        }
    }
    if (button == 2 && shift == 0)
        startHotspot();
}

void Seitenlogik::Picture1_MouseMove(int16_t button, int16_t shift, float x, float y)
{
    // Right after a jump to a hotspot a move does nothing.
    if (IstSeite1() && HotspotJumped == 1)
        return;
    const int32_t g = IstSeite1() ? Geste(button) : -1;
    const bool band = IstSeite1() ? g == kAusschneiden : button == 2 && shift != 0;
    const bool schwenk = IstSeite1() ? g == kVerschieben || g == kGroesser || g == kKleiner : button == 1;
    const bool hotspot = IstSeite1() ? g == kHotspot : button == 2;
    if (band) {
        const int32_t px = Naechste(x), py = Naechste(y);
        LinienSichtbar = true;
        Line1 = QLine(px, py, DownX, py);
        Line2 = QLine(px, DownY, DownX, DownY);
        Line3 = QLine(px, DownY, px, py);
        Line4 = QLine(DownX, DownY, DownX, py);
    }
    if (schwenk) {
        const double teiler = IstSeite1() ? 3.0 : 1.0;
        // The distance from the press point is a speed, not an offset: 30 pixels to the right move
        // the view 10 picture pixels a tick on page 1 and 30 on page 2.
        PanSpeedX = Naechste((x - static_cast<double>(DownX)) / teiler);
        PanSpeedY = Naechste((y - static_cast<double>(DownY)) / teiler);
    }
    if (hotspot) {
        // The frame grows only to the right and down; a mouse left of or above the start leaves
        // the last size.
        if (x > HotspotStartX)
            CmdHotspot.setWidth(Naechste(x - static_cast<double>(HotspotStartX)));
        if (y > HotspotStartY)
            CmdHotspot.setHeight(Naechste(y - static_cast<double>(HotspotStartY)));
    }
    if (button == 0)
        Hover(x, y);
}

void Seitenlogik::Hover(float x, float y)
{
    const int32_t sw = mPicture1 ? mPicture1->Breite() : 0, sh = mPicture1 ? mPicture1->Hoehe() : 0;
    if (sw <= 0 || sh <= 0)
        return;
    const double w = BildBreite();
    // The reverse of MachGrau's conversion: preview to picture pixels. A column outside the
    // picture is then carried round to its other end.
    int32_t px = Naechste(static_cast<double>(ViewWidth) * x / sw + ViewX);
    if (px < 0)
        px = Naechste(px + w);
    if (px > w)
        px = Naechste(px - w);
    const int32_t py = Naechste(static_cast<double>(ViewHeight) * y / sh + ViewY);
    int32_t treffer = 0;
    // Ends at the first hit, so the lowest number wins where hotspots overlap. The edges
    // themselves do not count as inside.
    for (int32_t n = 1; n <= Zeilen() && !treffer; ++n) {
        const bool drin = Zahl(Hotspotname(n, "X1")) < px && px < Zahl(Hotspotname(n, "X2"))
                          && Zahl(Hotspotname(n, "Y1")) < py && py < Zahl(Hotspotname(n, "Y2"));
        if (drin && (!IstSeite1() || (x > 10 && x < sw - 10)))
            treffer = n;
    }
    if (!IstSeite1()) {
        Zeiger = treffer ? kZeigerFrage : kZeigerStandard;
        // Without a hit the old number stays; a left click uses it only under the question mark.
        if (treffer)
            HotspotUnderMouse = treffer;
        return;
    }
    if (treffer) {
        Tooltip = QStringLiteral("Hotspot %1").arg(treffer);
        if (HotspotUnderMouse != treffer) {
            Zeiger = kZeigerHand;
            PanSpeedX = PanSpeedY = 0;
            if (treffer == 9 && KurzerTipp9)
                Tooltip = QStringLiteral("9");
            // Drawing the view afresh wipes the frame of the hotspot left before; MachGrau has to
            // come after it, or its own frame would be painted over.
            TimerMoveAuto_Timer();
            HotspotUnderMouse = treffer;
            MachGrau(treffer);
        }
    } else if (HotspotUnderMouse != 0) {
        Zeiger = kZeigerStandard;
        HotspotUnderMouse = 0;
        // The redraw below reads the gesture from MouseButton, so a zoom button kept there would
        // change the zoom on leaving the hotspot.
        MouseButton = 0;
        PanSpeedX = PanSpeedY = 0;
        Tooltip.clear();
        TimerMoveAuto_Timer();
    }
}

void Seitenlogik::Picture1_MouseUp(int16_t button, int16_t shift, float x, float y)
{
    if (IstSeite1() && HotspotJumped == 1) {
        HotspotJumped = 0;
        return;
    }
    const int32_t g = IstSeite1() ? Geste(button) : -1;
    if (IstSeite1() ? g == kAusschneiden : button == 2 && shift != 0)
        ZoomeAufRechteck(x, y);
    TimerMoveAuto = false;
    Zeiger = kZeigerStandard;
    if (IstSeite1() ? g == kHotspot : button == 2 && shift == 0)
        DefiniereHotspot();
}

void Seitenlogik::ZoomeAufRechteck(float x, float y)
{
    if (PreviewWidth <= 0 || PreviewHeight <= 0)
        return;
    // Takes the upper left corner whichever way the rectangle was drawn.
    const double links = DownX < x ? DownX : Naechste(x);
    const double oben = DownY < y ? DownY : Naechste(y);
    // Needs the old view size, so the corner is converted before ViewWidth and ViewHeight change.
    // With a 300 × 200 preview showing 600 × 400 from 0, 0, a rectangle from 50, 50 to 200, 100
    // puts the corner at 100, 100 and the size at 300 × 100.
    ViewX = Naechste(links * ViewWidth / PreviewWidth + ViewX);
    ViewY = Naechste(oben * ViewHeight / PreviewHeight + ViewY);
    const double w = BildBreite();
    if (ViewX < 0)
        ViewX = Naechste(w + ViewX);
    if (ViewX > w)
        ViewX = Naechste(ViewX - w);
    if (mPicture1) {
        PreviewWidth = mPicture1->Breite();
        PreviewHeight = mPicture1->Hoehe();
    }
    ViewWidth = std::max(Naechste(std::abs(x - static_cast<double>(DownX)) * ViewWidth / PreviewWidth), 1);
    ViewHeight = std::max(Naechste(std::abs(y - static_cast<double>(DownY)) * ViewHeight / PreviewHeight), 1);
    // The smaller of the two zooms lets the whole rectangle fit: here 100 from the width and 200
    // from the height, so 100.
    ZoomPercent = std::min(Naechste(PreviewWidth / (ViewWidth / 100.0)), Naechste(PreviewHeight / (ViewHeight / 100.0)));
    checkZoom(QStringLiteral("min"));
    const double z = ZoomPercent / 100.0;
    // The preview's shape shows more than the rectangle in one direction, and half of the surplus
    // goes to each side: 200 rows for 100 move the corner from 100 to 50.
    ViewX = Naechste((ViewWidth - PreviewWidth / z) / 2 + ViewX);
    ViewY = Naechste((ViewHeight - PreviewHeight / z) / 2 + ViewY);
    SetzeText1(MitBlank(ZoomPercent));
    LinienSichtbar = false;
    TimerMoveAuto_Timer();
}

void Seitenlogik::DefiniereHotspot()
{
    CmdHotspotSichtbar = false;
    // Without a chosen row the frame just disappears and nothing is written.
    if (HotspotX < 0 || HotspotX >= Zeilen() || !mPicture1 || ViewWidth <= 0 || ViewHeight <= 0)
        return;
    const int32_t n = HotspotX + 1;
    Hotspotzeile& z = Zeile[static_cast<size_t>(HotspotX)];
    // Preview pixels per picture pixel. A 300 wide surface showing 600 gives 0.5, so a frame at
    // 50, 40 wide, with the corner at 100 becomes X1 = 200 and X2 = 280.
    const double kx = static_cast<double>(mPicture1->Breite()) / ViewWidth;
    (void)Setze(Hotspotname(n, "X1"), CmdHotspot.left() / kx + ViewX);
    (void)Setze(Hotspotname(n, "X2"), Zahl(Hotspotname(n, "X1")) + CmdHotspot.width() / kx);
    // The fields show what the control holds after the write, and X2 was built on the stored X1,
    // so any rounding there goes into both.
    z.Txt_X1 = QString::number(Zahl(Hotspotname(n, "X1")));
    z.Txt_X2 = QString::number(Zahl(Hotspotname(n, "X2")));
    const double ky = static_cast<double>(mPicture1->Hoehe()) / ViewHeight;
    (void)Setze(Hotspotname(n, "Y1"), CmdHotspot.top() / ky + ViewY);
    (void)Setze(Hotspotname(n, "Y2"), Zahl(Hotspotname(n, "Y1")) + CmdHotspot.height() / ky);
    z.Txt_Y1 = QString::number(Zahl(Hotspotname(n, "Y1")));
    z.Txt_Y2 = QString::number(Zahl(Hotspotname(n, "Y2")));
}

}  // namespace panorama
