/*
 * Runs the panorama viewer as a widget: properties mirror the current record of the picture table,
 * loaders bring in its picture, and mAnsicht draws it into a kept surface that paintEvent shows.
 * SetURL_Index pushes a record through the property setters; its name starts a short timer that
 * leads to a file read or a network request. A picture that arrives either way passes through
 * SetPicture and BildGeladen. Code that changes the view ends by calling TimerMoveAuto_Timer,
 * which redraws. Until Timer1 sets mStartupDone, names are stored but not loaded.
 */
#include "controls/panorama/Panorbit.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Meldungsfenster.h"
#include "controls/host/Wertwandlung.h"
#include "controls/panorama/Austauschdatei.h"
#include "controls/panorama/Bild32.h"
#include "controls/panorama/Ladequelle.h"
#include "controls/panorama/Tabellenbeutel.h"
#include "imaging/Nebenlesung.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace panorama {

namespace {

constexpr uint32_t kHellgrau = 0xC0C0C0;
// Timers asked for less (the pan and snow timers, short sequence steps) run at this many ms: a
// 1 ms timer keeps a core busy for steps no screen shows.
constexpr int kKuerzesterTakt = 15;
// The longest delay of a timed step, in ms.
constexpr int32_t kLaengsterTakt = 65535;
// The drift's step, as the web album's panorama takes it.
constexpr int kDrifttakt = 30;
constexpr int32_t kUngueltigerWert = 380;  // "Invalid property value"
const QString kStandardAustausch = QStringLiteral("C:\\ExImSpherama.txt");
const QString kBeutelTitel = QStringLiteral("Fehler beim Lesen von Eigenschaften");

steuerung::DispatchError UngueltigerWert() { return {kUngueltigerWert, QStringLiteral("Invalid property value")}; }

// The built-in placeholder: 72 × 45 pixels of grey steps, shown until a picture is loaded.
platform::HBitmap Platzhalter()
{
    auto b = platform::Bitmap::Erzeuge(72, 45, 32, true);
    for (int32_t y = 0; y < 45; ++y)
        for (int32_t x = 0; x < 72; ++x) {
            // Fields of 9 by 9 pixels alternate between 0x60 and 0x90. The factor 0x010101 repeats
            // the value in red, green and blue, so 0x90 becomes 0x909090.
            const uint32_t g = 0x60 + static_cast<uint32_t>((x / 9 + y / 9) % 2) * 0x30;
            reinterpret_cast<uint32_t*>(b->Ansicht().Zeile(y))[x] = g * 0x010101u;
        }
    return b;
}

// The key codes the commands compare with, from a Qt key.
qint16 Tastencode(const QKeyEvent& e)
{
    // The keypad modifier decides between keys that share a Qt code: keypad 5 gives 101, the 5 of
    // the top row gives 0. Plus is 107 on the keypad and 43 elsewhere, and UserControl_KeyDown
    // accepts both.
    const int k = e.key();
    const bool block = e.modifiers() & Qt::KeypadModifier;
    if (block && k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<qint16>(96 + k - Qt::Key_0);
    if (block && k == Qt::Key_Plus)
        return 107;
    if (block && k == Qt::Key_Minus)
        return 109;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<qint16>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return static_cast<qint16>(112 + k - Qt::Key_F1);
    if (k == Qt::Key_Insert)
        return 45;
    if (k == Qt::Key_Plus)
        return 43;
    return 0;
}

// Buttons become bits: 1 left, 2 right, 4 middle. Presses and releases pass the one button that
// changed, moves pass the whole held set, so left and right held together arrive as 3 in a move.
qint16 Knopf(Qt::MouseButtons b)
{
    return static_cast<qint16>(((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0)
                               | ((b & Qt::MiddleButton) ? 4 : 0));
}

// Shift counts 1, Ctrl 2 and Alt 4, added together: Ctrl with Alt gives 6.
qint16 Umschalt(Qt::KeyboardModifiers m)
{
    return static_cast<qint16>(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0)
                               | ((m & Qt::AltModifier) ? 4 : 0));
}

void Knopf(QToolButton& k, QWidget* eltern, int x, const char* zeichen, const QString& tipp, bool umschalter)
{
    k.setParent(eltern);
    k.setGeometry(x, 0, 20, 21);
    k.setText(QString::fromUtf8(zeichen));
    k.setToolTip(tipp);
    k.setCheckable(umschalter);
    // A click on the tool bar leaves the focus where it is, so the key commands go on working.
    k.setFocusPolicy(Qt::NoFocus);
}

}  // namespace

Panorbit::Panorbit(QWidget* container) : Steuerelement(container), mDateilesung(new imaging::Nebenlesung(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, but hotspots are looked for in
    // moves with no button.
    setMouseTracking(true);
    // Groessen reads mBild without a check, so a bitmap has to be in place before the first call
    // below.
    mBild = Platzhalter();
    mExImportFile = kStandardAustausch;

    Knopf(Check1, this, 0, "≡", {}, true);
    Knopf(ChkZoomPlus, this, 20, "+", {}, true);
    Knopf(ChkZoomMinus, this, 40, "−", {}, true);
    Knopf(Fullscreen, this, 60, "▣", {}, false);
    Knopf(Cmd_All, this, 79, "□", {}, false);
    Knopf(Cmd_r, this, 100, "↶", {}, false);
    Knopf(Cmd_V, this, 120, "↷", {}, false);
    Knopf(Cmd_VollBild, this, 140, "⤢", {}, false);
    Cmd_r.setEnabled(false);
    Cmd_V.setEnabled(false);
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSizeF(6.75);
    Text1.setParent(this);
    Text1.setGeometry(160, 0, 35, 20);
    Text1.setFont(klein);
    beschrifte();
    Combo1.setParent(this);
    Combo1.setGeometry(196, 0, 120, 20);
    Combo1.setFont(klein);
    // Only Check1 stays visible; its click shows and hides the others.
    for (QWidget* w : std::initializer_list<QWidget*>{&ChkZoomPlus, &ChkZoomMinus, &Fullscreen, &Cmd_All, &Cmd_r, &Cmd_V, &Cmd_VollBild,
                                                      &Text1, &Combo1})
        w->hide();

    connect(&Check1, &QToolButton::clicked, this, [this] { Check1_Click(); });
    // `clicked` is not emitted by setChecked, so bringing the other zoom button into line does not
    // come back through its handler.
    connect(&ChkZoomPlus, &QToolButton::clicked, this, [this](bool an) {
        mAnsicht.SchalteZoomPlus(an);
        ChkZoomMinus.setChecked(mAnsicht.ZoomMinus);
    });
    connect(&ChkZoomMinus, &QToolButton::clicked, this, [this](bool an) {
        mAnsicht.SchalteZoomMinus(an);
        ChkZoomPlus.setChecked(mAnsicht.ZoomPlus);
    });
    connect(&Fullscreen, &QToolButton::clicked, this, [this] { Fullscreen_Click(); });
    connect(&Cmd_All, &QToolButton::clicked, this, [this] { Cmd_All_Click(); });
    connect(&Cmd_r, &QToolButton::clicked, this, [this] { Cmd_r_Click(); });
    connect(&Cmd_V, &QToolButton::clicked, this, [this] { Cmd_V_Click(); });
    connect(&Cmd_VollBild, &QToolButton::clicked, this, [this] { Cmd_VollBild_Click(); });
    // `textChanged` also fires for setText, so a zoom shown by the control itself passes through
    // Text1_Change too.
    connect(&Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    // `activated` comes only from a choice by the user, so filling the box or selecting an entry
    // in code does not switch pictures.
    connect(&Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    // Prepares a timer without starting it. The one-shot ones are restarted at each new request,
    // so a quick series of requests ends in a single tick.
    auto zeitgeber = [this](QTimer& t, int ms, bool einmal, void (Panorbit::*tick)()) {
        t.setInterval(ms);
        t.setSingleShot(einmal);
        connect(&t, &QTimer::timeout, this, tick);
    };
    zeitgeber(TimerMoveAuto, kKuerzesterTakt, false, &Panorbit::TimerMoveAuto_Timer);
    zeitgeber(tmrRezise, 100, true, &Panorbit::tmrRezise_Timer);
    zeitgeber(tmrPicLoad, 200, true, &Panorbit::tmrPicLoad_Timer);
    zeitgeber(tmrPicread, 300, true, &Panorbit::tmrPicread_Timer);
    zeitgeber(Timer1, 1000, true, &Panorbit::Timer1_Timer);
    zeitgeber(Next_Picture, 0, false, &Panorbit::Next_Picture_Timer);
    zeitgeber(TmrSnow, kKuerzesterTakt, false, &Panorbit::TmrSnow_Timer);
    zeitgeber(Tmr_Text1, 1000, true, &Panorbit::Tmr_Text1_Timer);
    zeitgeber(tmrDrift, kDrifttakt, false, &Panorbit::Drift_Timer);

    // The way messages are shown can be replaced by setting `Meldung`; with an empty function
    // ZeigeFehler does nothing.
    Meldung = [this](const QString& text, const QString& titel) {
        steuerung::ZeigeMeldungsfenster(this, QMessageBox::Warning, text, titel);
    };

    // Creation: the start view against the placeholder; the start-up timer loads the picture.
    Groessen();
    mAnsicht.Startzoom(mZoomStartwert.toStdString());
    mAnsicht.Startansicht(mXStartwert, mYStartwert);
    ZeigeZoom();
    Timer1.start();
}

Panorbit::~Panorbit()
{
    if (mAbruf)
        mAbruf->abort();
    // The full-screen window has no parent, so that it can cover the screen; it goes with the control.
    delete mVollbild;
}

// ---- messages -------------------------------------------------------------------------------

QString Panorbit::Text(const char* deutsch, const char* englisch) const
{
    // The call is qualified because the parameter `englisch` hides the function of that name.
    return QString::fromUtf8(Steuerelement::englisch() ? englisch : deutsch);
}

// Runs again once the full-screen window has been created, since its title cannot be set before
// that.
void Panorbit::beschrifte()
{
    Fullscreen.setToolTip(Text("Bild einpassen", "Going image"));
    Cmd_All.setToolTip(Text("Bild vollständig anzeigen", "Complete picture map"));
    Cmd_r.setToolTip(Text("Zoom Rückgängig", "Undo zoom"));
    Cmd_V.setToolTip(Text("Zoom Wiederherstellen", "Redo zoom"));
    Cmd_VollBild.setToolTip(Text("Bildschirmfüllend anzeigen", "Show on the whole screen"));
    Text1.setToolTip(Text("Zoom in Prozent", "Zoom in per cent"));
    if (mVollbild)
        mVollbild->setWindowTitle(Text("Vollbild", "Full screen"));
}

void Panorbit::ZeigeFehler(const QString& text, const QString& titel) const
{
    if (Meldung)
        Meldung(text, titel);
}

// ---- mirror properties ----------------------------------------------------------------------

void Panorbit::SetzeKoordinate(int32_t n, int feld, qint32 wert)
{
    // The value is kept twice: in mKoord, which Rechtecke reads for hit tests and frames, and in
    // the current record, which the export writes. `n` counts from 1: hotspot 3 with field 2 sets
    // mKoord[2][2], announces "Hotspot3_Y1" and sets Y1[2] of the record.
    mKoord[n - 1][feld] = wert;
    static const char* const kWort[] = {"X1", "X2", "Y1", "Y2"};
    emit propertyChanged(QStringLiteral("Hotspot%1_%2").arg(n).arg(QLatin1String(kWort[feld])));
    tURL& r = mListe.Aktuell();
    auto& slot = feld == 0 ? r.X1 : feld == 1 ? r.X2 : feld == 2 ? r.Y1 : r.Y2;
    slot[static_cast<size_t>(n - 1)] = wert;
}

QString Panorbit::Ziel(int32_t n) const
{
    // Targets 1 to 4 are held as numbers, 5 to 9 as the text that was given. Callers receive text
    // for both and convert it themselves.
    return n <= 4 ? QString::number(mZiel14[n - 1]) : mZiel59[n - 5];
}

// An invalid text for hotspots 1 to 4 raises the error and changes nothing. For 5 to 9 the text is
// stored and announced first and the error raised afterwards. In both cases the record keeps its
// old target, so "abc" never reaches the table.
void Panorbit::SetzeZiel(int32_t n, const QString& text)
{
    QVariant zahl;
    auto fehler = steuerung::Wandle(text, QMetaType::fromType<qint32>(), zahl);
    // A target is a picture of the table or -1 (none); anything else would index outside it.
    if (!fehler && (zahl.toInt() < kKeinZiel || zahl.toInt() > kLetzterEintrag))
        fehler = UngueltigerWert();
    const QString name = QStringLiteral("Hotspot%1_URLName").arg(n);
    if (n <= 4) {
        if (fehler) {
            raiseError(*fehler);
            return;
        }
        mZiel14[n - 1] = zahl.toInt();
        emit propertyChanged(name);
    } else {
        mZiel59[n - 5] = text;
        emit propertyChanged(name);
        if (fehler) {
            raiseError(*fehler);
            return;
        }
    }
    mListe.Aktuell().HotName[static_cast<size_t>(n - 1)] = zahl.toInt();
}

// The property and the current record change together, so a later change of `URL_Index` can load
// the next record over the properties without saving this one first.
void Panorbit::SetZoom_Startwert(const QString& w)
{
    mZoomStartwert = w;
    melde("Zoom_Startwert");
    mListe.Aktuell().Zoom = w.toStdString();
}

void Panorbit::SetX360(bool w)
{
    mX360 = w;
    melde("X360");
    mListe.Aktuell().X360 = w;
}

void Panorbit::SetShowErrors(bool w)
{
    mShowErrors = w;
    melde("ShowErrors");
}

void Panorbit::SetX_Startwert(qint32 w)
{
    mXStartwert = w;
    melde("X_Startwert");
    mListe.Aktuell().XS = w;
}

void Panorbit::SetY_Startwert(qint32 w)
{
    mYStartwert = w;
    melde("Y_Startwert");
    mListe.Aktuell().YS = w;
}

void Panorbit::SetNext_Time(qint32 w)
{
    // The sequence timer takes 0 to 65535 ms; any other delay is refused and changes nothing.
    if (w < 0 || w > kLaengsterTakt) {
        raiseError(UngueltigerWert());
        return;
    }
    mNextTime = w;
    melde("Next_Time");
    mListe.Aktuell().NextTime = w;
    Next_Picture.stop();
    // Only the timer is raised to the shortest interval: a delay of 5 runs at 15 ms, while the
    // property and the record keep the 5.
    Next_Picture.setInterval(std::max(w, kKuerzesterTakt));
    // 0 leaves the sequence idle.
    if (w > 0)
        Next_Picture.start();
}

void Panorbit::SetNext_URLName(qint32 w)
{
    // The check is against the table, not the list, so a target above `URL_Count` is accepted
    // here. Zeittakt tests it against the list when the step falls due.
    if (w < 0 || w > kLetzterEintrag) {
        raiseError(UngueltigerWert());
        return;
    }
    mNextURLName = w;
    melde("Next_URLName");
    mListe.Aktuell().NextURL = w;
}

void Panorbit::SetAutopan(bool w)
{
    // `Autopan` belongs to the control, not to a picture: no record holds it, and the property bag
    // neither reads nor writes it.
    mAutopan = w;
    melde("Autopan");
    if (w)
        tmrDrift.start();
    else
        tmrDrift.stop();
}

void Panorbit::Drift_Timer()
{
    // The drift pauses while the user pans, snow falls or the mouse is over the control. The timer
    // itself keeps ticking, so the drift resumes without being started again.
    if (!mAutopan || !mStartupDone || TimerMoveAuto.isActive() || TmrSnow.isActive() || underMouse()
        || mAnsicht.ViewWidth <= 0 || mAnsicht.W() <= 0 || (!mX360 && mAnsicht.ViewWidth >= mAnsicht.PW()))
        return;
    const int32_t vorher = mAnsicht.ViewX;
    // At least one pixel a tick: a step of 0 would leave ViewX unchanged, which the test below
    // takes for the end of the picture.
    const int32_t schritt = std::max(Naechste(static_cast<double>(mAnsicht.ViewWidth) / mAnsicht.W()), 1);
    // The sum is formed in 64 bits, so it cannot overflow before it is brought back to 32.
    mAnsicht.ViewX = platform::Saettige32(int64_t{vorher} + int64_t{mDriftRichtung} * schritt);
    TimerMoveAuto_Timer();
    // The step was at least 1, so an unchanged ViewX means the draw set it back, and the next tick
    // goes the other way. With `X360` the direction stays.
    if (!mX360 && mAnsicht.ViewX == vorher)
        mDriftRichtung = -mDriftRichtung;
}

void Panorbit::SetAutoRedraw(bool w)
{
    mAutoRedraw = w;
    melde("AutoRedraw");
}

void Panorbit::SetNoEdit(bool w)
{
    mNoEdit = w;
    melde("NoEdit");
}

// Index and count are checked against the table of pictures 0 to 200, which the control would
// otherwise read and write past: a value outside it is refused with an error and changes nothing.
void Panorbit::SetURL_Count(qint32 n)
{
    if (!mListe.SetzeURL_Count(n)) {
        raiseError(UngueltigerWert());
        return;
    }
    melde("URL_Count");
}

void Panorbit::SetURL_Index(qint32 i)
{
    // Tested ahead of the notification, so a refused index announces nothing.
    if (!ImTabellenbereich(i)) {
        raiseError(UngueltigerWert());
        return;
    }
    melde("URL_Index");
    // The index has to change before the setters below run: they write into Aktuell(), and would
    // otherwise overwrite the record of the picture being left.
    mListe.SetzeURL_Index(i);
    WaehleCombo1(i);
    // A copy, because the setters write into this same record while its values are still being
    // read.
    const tURL r = mListe.Aktuell();
    for (int32_t n = 1; n <= 9; ++n) {
        const auto j = static_cast<size_t>(n - 1);
        SetzeKoordinate(n, 0, r.X1[j]);
        SetzeKoordinate(n, 1, r.X2[j]);
        SetzeKoordinate(n, 2, r.Y1[j]);
        SetzeKoordinate(n, 3, r.Y2[j]);
    }
    // A record read from a bag or a file may hold a target or a timed step that no property takes:
    // it reads as none, never as the value the picture before left in the property.
    for (int32_t n = 1; n <= 9; ++n) {
        // The setter stores the replacement too: a target of 500 becomes -1 in the property and in
        // the table.
        const int32_t ziel = r.HotName[static_cast<size_t>(n - 1)];
        SetzeZiel(n, QString::number(ziel >= kKeinZiel && ziel <= kLetzterEintrag ? ziel : kKeinZiel));
    }
    SetZoom_Startwert(QString::fromStdString(r.Zoom));
    SetX_Startwert(r.XS);
    SetY_Startwert(r.YS);
    SetX360(r.X360);
    SetPictureFromURL(QString::fromStdString(r.Name));
    // A delay above 0 starts the sequence timer here, so it counts from the selection of the
    // picture and not from the moment the picture has been read.
    SetNext_Time(r.NextTime >= 0 && r.NextTime <= kLaengsterTakt ? r.NextTime : 0);
    SetNext_URLName(ImTabellenbereich(r.NextURL) ? r.NextURL : 0);
    // SetPictureFromURL has refilled the box and cleared its selection, so the entry is chosen a
    // second time.
    WaehleCombo1(i);
}

// Writes the mirrored properties back into the current record in one pass. A target that does not
// convert raises an error and ends the pass: coordinates and earlier targets are then already
// written, zoom, start values, name and timed step are not.
void Panorbit::SaveInUrl()
{
    tURL& r = mListe.Aktuell();
    for (size_t j = 0; j < kHotspots; ++j) {
        r.X1[j] = mKoord[j][0];
        r.X2[j] = mKoord[j][1];
        r.Y1[j] = mKoord[j][2];
        r.Y2[j] = mKoord[j][3];
    }
    for (int32_t n = 1; n <= 9; ++n) {
        QVariant zahl;
        if (const auto fehler = steuerung::Wandle(Ziel(n), QMetaType::fromType<qint32>(), zahl)) {
            raiseError(*fehler);
            return;
        }
        r.HotName[static_cast<size_t>(n - 1)] = zahl.toInt();
    }
    r.Zoom = mZoomStartwert.toStdString();
    r.XS = mXStartwert;
    r.YS = mYStartwert;
    r.Name = mPictureFromURL.toStdString();
    r.X360 = mX360;
    r.NextTime = mNextTime;
    r.NextURL = mNextURLName;
}

void Panorbit::SetAlternativerPfad(const QString& w)
{
    mAlternativerPfad = w;
    melde("AlternativerPfad");
    // Selecting the current picture again makes it load with the new folder. It does not count as
    // a timed step, so BildGeladen clears the surface first.
    mTimedStep = false;
    SetURL_Index(URL_Index());
}

// ---- property bag --------------------------------------------------------------------------

namespace {

const char* const kKoordinatenwort[] = {"X1", "X2", "Y1", "Y2"};

// The hotspot coordinate keys in interface order, each with its hotspot and field.
struct Koordinate {
    QString name;
    int32_t n;
    int feld;
};

std::vector<Koordinate> Koordinatenschluessel()
{
    // One string per hotspot. The second begins with "Y1", so the first entry for hotspot 2 is
    // "Hotspot2_Y1" with field 2, the same field number that mKoord uses.
    static const char* const kOrdnung[] = {"X1 Y1 Y2 X2", "Y1 X1 Y2 X2", "Y1 Y2 X2 X1", "Y2 Y1 X1 X2", "Y2 Y1 X1 X2",
                                           "Y1 Y2 X1 X2", "X1 X2 Y2 Y1", "Y2 Y1 X2 X1", "X2 X1 Y2 Y1"};
    std::vector<Koordinate> liste;
    for (int32_t n = 1; n <= 9; ++n)
        for (const QString& wort : QString::fromLatin1(kOrdnung[n - 1]).split(QLatin1Char(' '))) {
            int feld = 0;
            // The search has no end test: it relies on every word in kOrdnung being one of the
            // four in kKoordinatenwort, and a new word would run past the array.
            while (wort != QLatin1String(kKoordinatenwort[feld]))
                ++feld;
            liste.push_back({QStringLiteral("Hotspot%1_%2").arg(n).arg(wort), n, feld});
        }
    return liste;
}

}  // namespace

// Sets the members directly instead of using the setters, so the defaults announce no change and
// start no loading.
void Panorbit::initProperties()
{
    std::memset(mKoord, 0, sizeof mKoord);
    mZoomStartwert = QStringLiteral("0");
    mX360 = mShowErrors = mStartExport = mStartImport = mNoEdit = false;
    mListe.SetzeURL_Index(0);
    mListe.SetzeURL_Count(0);
    // Hotspots 1 to 4 start without a target, 5 to 9 with picture 0. readProperties and
    // writeProperties name the same defaults, so the three places have to change together.
    std::fill(std::begin(mZiel14), std::end(mZiel14), kKeinZiel);
    std::fill(std::begin(mZiel59), std::end(mZiel59), QStringLiteral("0"));
    mExImportFile = kStandardAustausch;
    mAlternativerPfad.clear();
    mNextTime = mNextURLName = mXStartwert = mYStartwert = 0;
}

void Panorbit::readProperties(const steuerung::Eigenschaftsbeutel& bag)
{
    const auto bild = bag.ReadProperty(QStringLiteral("Picture"), QVariant::fromValue(platform::PicturePtr{}));
    if (const auto p = bild.value<platform::PicturePtr>())
        SetPicture(p);
    for (const auto& k : Koordinatenschluessel())
        mKoord[k.n - 1][k.feld] = bag.ReadProperty(k.name, 0).toInt();
    SetPictureFromURL(bag.ReadProperty(QStringLiteral("PictureFromURL"), QString()).toString());
    const auto zahl = [&bag](const char* key, int standard) { return bag.ReadProperty(QLatin1String(key), standard).toInt(); };
    const auto flag = [&bag](const char* key, bool standard) { return bag.ReadProperty(QLatin1String(key), standard).toBool(); };
    const auto text = [&bag](const char* key, const QString& standard) {
        return bag.ReadProperty(QLatin1String(key), standard).toString();
    };
    // From here on members are set directly: the setters would also write into the current record,
    // and `URL_Index` is not read until further down.
    mZoomStartwert = text("Zoom_Startwert", QStringLiteral("0"));
    mXStartwert = zahl("X_Startwert", 0);
    mYStartwert = zahl("Y_Startwert", 0);
    mX360 = flag("X360", false);
    mShowErrors = flag("ShowErrors", false);
    // Index and count outside the table are clamped, so no pass over the list leaves it.
    mListe.SetzeURL_Index(std::clamp(zahl("URL_Index", 0), 0, kLetzterEintrag));
    mListe.SetzeURL_Count(std::clamp(zahl("URL_Count", 0), 0, kLetzterEintrag));
    // The temporary byte array lives until the end of the full expression, so the key pointer
    // stays valid for the whole call.
    for (int32_t n = 1; n <= 4; ++n)
        mZiel14[n - 1] = zahl(QStringLiteral("Hotspot%1_URLName").arg(n).toLatin1().constData(), kKeinZiel);
    for (int32_t n = 5; n <= 9; ++n)
        mZiel59[n - 5] = text(QStringLiteral("Hotspot%1_URLName").arg(n).toLatin1().constData(), QStringLiteral("0"));
    mNoEdit = flag("NoEdit", false);
    mStartExport = flag("StartExport", false);
    mExImportFile = text("Ex_Im_port_File", kStandardAustausch);
    mStartImport = flag("StartImport", false);
    mAlternativerPfad = text("AlternativerPfad", QString());
    mNextTime = zahl("Next_Time", 0);
    mNextURLName = zahl("Next_URLName", 0);
    mAutoRedraw = flag("AutoRedraw", true);
    // Needs the clamped count from above, which tells it how far the list goes.
    LiesTabelle(bag, mListe.URLs, URL_Count());
    if (mShowErrors)
        ZeigeFehler(QStringLiteral("ReadProperties Ereignis gestartet"), kBeutelTitel);
    // Replaces the folder read from the bag with the program's own. It also selects the current
    // picture again, which loads its record into the properties; where the table and the single
    // values read above differ, the table wins.
    SetAlternativerPfad(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

// The single keys hold the mirrored values of the current picture, the table holds the list. The
// setters keep the two in step, so neither has to be refreshed before writing.
void Panorbit::writeProperties(steuerung::Eigenschaftsbeutel& bag) const
{
    bag.WriteProperty(QStringLiteral("Picture"), QVariant::fromValue(mPicture), QVariant::fromValue(platform::PicturePtr{}));
    for (const auto& k : Koordinatenschluessel())
        bag.WriteProperty(k.name, mKoord[k.n - 1][k.feld], 0);
    bag.WriteProperty(QStringLiteral("PictureFromURL"), mPictureFromURL, QString());
    bag.WriteProperty(QStringLiteral("Zoom_Startwert"), mZoomStartwert, QStringLiteral("0"));
    bag.WriteProperty(QStringLiteral("X_Startwert"), mXStartwert, 0);
    bag.WriteProperty(QStringLiteral("Y_Startwert"), mYStartwert, 0);
    bag.WriteProperty(QStringLiteral("X360"), mX360, false);
    bag.WriteProperty(QStringLiteral("ShowErrors"), mShowErrors, false);
    bag.WriteProperty(QStringLiteral("URL_Index"), URL_Index(), 0);
    bag.WriteProperty(QStringLiteral("URL_Count"), URL_Count(), 0);
    for (int32_t n = 1; n <= 4; ++n)
        bag.WriteProperty(QStringLiteral("Hotspot%1_URLName").arg(n), mZiel14[n - 1], kKeinZiel);
    for (int32_t n = 5; n <= 9; ++n)
        bag.WriteProperty(QStringLiteral("Hotspot%1_URLName").arg(n), mZiel59[n - 5], QStringLiteral("0"));
    bag.WriteProperty(QStringLiteral("StartExport"), mStartExport, false);
    bag.WriteProperty(QStringLiteral("Ex_Im_port_File"), mExImportFile, kStandardAustausch);
    bag.WriteProperty(QStringLiteral("StartImport"), mStartImport, false);
    bag.WriteProperty(QStringLiteral("AlternativerPfad"), mAlternativerPfad, QString());
    bag.WriteProperty(QStringLiteral("Next_Time"), mNextTime, 0);
    bag.WriteProperty(QStringLiteral("Next_URLName"), mNextURLName, 0);
    bag.WriteProperty(QStringLiteral("AutoRedraw"), mAutoRedraw, true);
    bag.WriteProperty(QStringLiteral("NoEdit"), mNoEdit, false);
    SchreibeTabelle(bag, mListe.URLs, URL_Count());
}

// ---- picture list ---------------------------------------------------------------------------

void Panorbit::FuelleCombo1()
{
    const QSignalBlocker sperre(Combo1);
    Combo1.clear();
    for (const std::string& name : mListe.Namen())
        Combo1.addItem(QString::fromStdString(name));
    // Qt selects the first entry by itself when an empty box is filled. The selection is cleared
    // so that it does not point to picture 0; WaehleCombo1 sets the right one.
    Combo1.setCurrentIndex(-1);
}

void Panorbit::WaehleCombo1(int32_t i)
{
    const QSignalBlocker sperre(Combo1);
    // The index may lie above the list: with a `URL_Count` of 3 the box has four entries, and
    // index 50 leaves the selection as it is.
    if (i < Combo1.count())
        Combo1.setCurrentIndex(i);
}

void Panorbit::Combo1_Click()
{
    const int i = Combo1.currentIndex();
    // Choosing the picture that is already current does not load it again.
    if (i >= 0 && i != URL_Index()) {
        mTimedStep = false;
        SetURL_Index(i);
    }
}

// ---- export and import ----------------------------------------------------------------------

QString Panorbit::Dateipfad(const QString& name) const
{
    // A name made for another system: backslashes as separators, a drive as the home folder (there
    // is no drive C: here; the stored default "C:\ExImSpherama.txt" stays as it is).
    QString pfad = name;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // With the home folder "/home/u", "C:\Alben\liste.txt" is by now "C:/Alben/liste.txt" and
    // becomes "/home/u/Alben/liste.txt". A name without a drive letter keeps its place.
    if (pfad.size() >= 2 && pfad[1] == QLatin1Char(':') && pfad[0].isLetter())
        pfad = QDir::homePath() + pfad.mid(2);
    return pfad;
}

void Panorbit::SetEx_Im_port_File(const QString& w)
{
    mExImportFile = w;
    melde("Ex_Im_port_File");
}

// The property acts as a command: setting it to true runs the export at once, and after a success
// the call with false below puts the flag back and returns early.
void Panorbit::SetStartExport(bool w)
{
    mStartExport = w;
    if (!w)
        return;
    if (const auto fehler = Exportiere(Dateipfad(mExImportFile).toStdString(), mListe.URLs, URL_Count())) {
        // The caller learns of it; the flag stays set, as after any failed export.
        raiseError({75, QString::fromStdString(englisch() ? fehler->englisch : fehler->deutsch)});
        return;
    }
    SetStartExport(false);
}

// Also a command, but it differs from the export when it fails: the reason is shown in a message
// instead of being raised, and the flag goes back to false either way.
void Panorbit::SetStartImport(bool w)
{
    mStartImport = w;
    melde("StartImport");
    if (!w)
        return;
    const Importergebnis ergebnis = Importiere(Dateipfad(mExImportFile).toStdString());
    if (ergebnis.fehler) {
        ZeigeFehler(QString::fromStdString(englisch() ? ergebnis.fehler->englisch : ergebnis.fehler->deutsch),
                    Text("Fehler beim Import", "Import failed"));
    } else {
        // The result needs no test: without an error the import holds 1 to 201 pictures, which is
        // what Uebernimm accepts.
        mListe.Uebernimm(ergebnis.bilder);
        melde("URL_Count");
        FuelleCombo1();
        // Making each picture current once sends its values through the checks in SetURL_Index,
        // which write the checked targets and delays back into the table. The last picture stays
        // current. The load timers restart at each step, so the pictures passed on the way are not
        // all read.
        for (int32_t i = 0; i <= URL_Count(); ++i) {
            mTimedStep = false;
            SetURL_Index(i);
        }
    }
    SetStartImport(false);
}

// ---- picture and loading --------------------------------------------------------------------

void Panorbit::PictureLet(platform::PicturePtr bild)
{
    // mPicture is the object that is saved and shown full screen, mBild the 32-bit copy the view
    // draws from. They change together, or not at all when the conversion yields nothing.
    if (auto b = Als32Bit(bild)) {
        mPicture = std::move(bild);
        mBild = std::move(b);
    }
    melde("Picture");
}

void Panorbit::SetPicture(platform::PicturePtr bild)
{
    PictureLet(std::move(bild));
    mAnsicht.ViewX = mXStartwert;
    mAnsicht.ViewY = mYStartwert;
    Groessen();
    // Every picture comes in at the start zoom, as a loaded file does: a view that asks for the
    // whole picture ("Min") shows each picture whole, not only the first.
    mAnsicht.Startzoom(mZoomStartwert.toStdString());
    ZeigeZoom();
    SchneeAus();
    TimerMoveAuto_Timer();
}

void Panorbit::SetPictureFromURL(const QString& name)
{
    mPictureFromURL = name;
    mListe.Aktuell().Name = name.toStdString();
    FuelleCombo1();
    // The record and the list box have taken the name by now. Loading waits for Timer1, which
    // selects the current picture again.
    if (!mStartupDone)
        return;
    // A picture still being read for the name before never comes in over this one.
    mDateilesung->Vergiss();
    const Ladequelle quelle = WaehleQuelle(name.toStdString(), mAlternativerPfad.toStdString());
    switch (quelle.art) {
    case Ladequelle::Art::Datei:
        // Restarting the timer puts off the read until names have stopped changing for 200 ms.
        if (userMode()) {
            tmrPicLoad.stop();
            tmrPicLoad.start();
            return;
        }
        break;
    case Ladequelle::Art::Netz:
        if (userMode()) {
            tmrPicread.stop();
            tmrPicread.start();
        }
        break;
    case Ladequelle::Art::Abgelehnt:
        // A refused address starts no read and leaves the picture as it is; the user hears of it
        // only with `ShowErrors`.
        if (mShowErrors)
            ZeigeFehler(Text("Fehler beim Lesen vom URL:", "Error reading the URL:") + name
                            + Text(" (nur Dateien und http- oder https-Adressen)", " (only files and http or https addresses)"),
                        Text("Fehler ", "Error "));
        break;
    case Ladequelle::Art::Keine:
        break;
    }
    melde("PictureFromURL");
}

// Puts the view back to the start zoom and position and redraws. It also runs after a failed fetch
// and for a GIF name, where the old picture is drawn again, but not for a local file that cannot
// be read.
void Panorbit::BildGeladen()
{
    Groessen();
    mAnsicht.Startzoom(mZoomStartwert.toStdString());
    ZeigeZoom();
    mDownX = mDownY = 0;
    mAnsicht.ViewX = mXStartwert;
    mAnsicht.ViewY = mYStartwert;
    // In a timed sequence the surface is not cleared, so the new picture is drawn over the old
    // one.
    if (!mTimedStep)
        Loesche();
    SchneeAus();
    TimerMoveAuto_Timer();
}

void Panorbit::tmrPicLoad_Timer()
{
    tmrPicLoad.stop();
    // The source is worked out afresh, because the name may have changed since the timer was
    // started. If it is now a web address or empty, there is nothing to do here.
    const Ladequelle quelle = WaehleQuelle(mPictureFromURL.toStdString(), mAlternativerPfad.toStdString());
    if (quelle.art != Ladequelle::Art::Datei)
        return;
    if (IstGif(quelle.ort)) {
        // No read follows for a GIF, so an earlier one still under way is dropped; the view then
        // resets over the old picture.
        mDateilesung->Vergiss();
        BildGeladen();
        return;
    }
    // Read on the picture workers; the old picture and view stay until it is in, and a picture
    // that does not load leaves them.
    mDateilesung->Lies(
        [kandidaten = Dateikandidaten(quelle.ort, mAlternativerPfad.toStdString())] {
            // Runs on a worker, so it uses its own copy of the paths and touches no member. Only
            // the first path that is a file is read: if that one does not decode, the later ones
            // are not tried.
            for (const std::string& pfad : kandidaten)
                if (QFileInfo(QString::fromStdString(pfad)).isFile())
                    return LadeBild(pfad);
            return platform::PicturePtr();
        },
        [this](const platform::PicturePtr& bild) {
            // Tested before SetPicture, which would keep the old picture for one without pixels
            // but still move and zoom the view.
            if (!bild || !Als32Bit(bild))
                return;
            SetPicture(bild);
            BildGeladen();
        });
}

void Panorbit::tmrPicread_Timer()
{
    tmrPicread.stop();
    const Ladequelle quelle = WaehleQuelle(mPictureFromURL.toStdString(), mAlternativerPfad.toStdString());
    if (quelle.art != Ladequelle::Art::Netz)
        return;
    // Drops the request before this one, so mAbruf stands for the only reply whose result still
    // counts.
    CancelAsyncRead();
    if (!mNetz)
        mNetz = new QNetworkAccessManager(this);
    QNetworkRequest anfrage{QUrl(QString::fromStdString(quelle.ort))};
    anfrage.setTransferTimeout(kAbrufZeitMs);
    // Redirects only to http and https, never from https down to http.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(5);
    mAbruf = mNetz->get(anfrage);
    QNetworkReply* abruf = mAbruf;
    connect(abruf, &QNetworkReply::downloadProgress, this, [abruf](qint64 empfangen, qint64 gesamt) {
        // The announced size ends an oversized download early. A server that names none gives a
        // total of -1, which passes, and then the bytes received decide.
        if (empfangen > kGroessterAbruf || gesamt > kGroessterAbruf) {
            // The mark has to be set before abort(), which makes the reply finish: AbrufFertig
            // reads it to tell a picture that is too large from other errors.
            abruf->setProperty("zuGross", true);
            abruf->abort();
        }
    });
    connect(abruf, &QNetworkReply::finished, this, [this] { AbrufFertig(); });
}

void Panorbit::AbrufFertig()
{
    QNetworkReply* abruf = mAbruf;
    if (!abruf)
        return;
    // Cleared before a message can open, since its window may process events and should find no
    // finished reply here. The reply is deleted later because this runs inside its own signal.
    mAbruf = nullptr;
    abruf->deleteLater();
    const QString fehlerText = Text("Fehler beim Lesen vom URL:", "Error reading the URL:") + abruf->url().toString() + QLatin1Char(' ');
    // A picture that cannot be fetched is reported whatever `ShowErrors` says: the user waited for it.
    if (abruf->property("zuGross").toBool()) {
        ZeigeFehler(fehlerText + Text("Das Bild ist größer als 64 MB.", "The picture is larger than 64 MB."),
                    Text("Fehler ", "Error "));
    } else if (abruf->error() != QNetworkReply::NoError) {
        ZeigeFehler(fehlerText + abruf->errorString(), Text("Fehler ", "Error "));
    } else {
        // Decoded on the picture workers, as every picture (a file asked for later replaces it);
        // the old picture and view stay until it is in.
        mDateilesung->Lies(
            [daten = abruf->read(kGroessterAbruf), name = abruf->url().fileName().toStdString()] {
                // Works on its own copies of the bytes and the name, as the reply may be gone by
                // the time a worker gets here.
                return LadeBildAus(std::span(reinterpret_cast<const uint8_t*>(daten.constData()), static_cast<size_t>(daten.size())),
                                   name);
            },
            [this, fehlerText](const platform::PicturePtr& bild) {
                // Data that does not decode is reported and the old picture stays, but the view
                // still returns to its start values.
                if (!bild)
                    ZeigeFehler(fehlerText + Text("Die Daten sind kein lesbares Bild.", "The data is no readable picture."),
                                Text("Fehler ", "Error "));
                else
                    SetPicture(bild);
                BildGeladen();
            });
        return;
    }
    // A failed read keeps the old picture, with the view back at the start values.
    BildGeladen();
}

void Panorbit::CancelAsyncRead(QVariant)
{
    if (!mAbruf)
        return;
    QNetworkReply* abruf = mAbruf;
    // Cleared and disconnected ahead of abort(), which emits `finished`: AbrufFertig would
    // otherwise report the cancelled request as an error.
    mAbruf = nullptr;
    abruf->disconnect(this);
    abruf->abort();
    abruf->deleteLater();
}

void Panorbit::Timer1_Timer()
{
    // Has to come first: without it SetPictureFromURL would return before starting the load that
    // this selection is for.
    mStartupDone = true;
    mTimedStep = false;
    SetURL_Index(URL_Index());
    Timer1.stop();
}

// ---- view -----------------------------------------------------------------------------------

void Panorbit::PasseFlaecheAn()
{
    // A control of width 0 still gets a surface one pixel wide, so there is a bitmap to draw on.
    // mAnsicht is told the real size, 0 included.
    const int32_t w = std::max(width(), 1), h = std::max(height(), 1);
    // The surface is replaced only when the size differs; otherwise the present drawing survives,
    // with its snow and hotspot frames.
    if (!mFlaeche || mFlaeche->Breite() != w || mFlaeche->Hoehe() != h) {
        mFlaeche = platform::Bitmap::Erzeuge(w, h, 32, true);
        FuelleRechteck(*mFlaeche, 0, 0, w, h, kHellgrau);
    }
    mAnsicht.SetzeFlaeche(width(), height());
}

void Panorbit::Groessen()
{
    PasseFlaecheAn();
    mAnsicht.SetzeBildgroesse(mBild->Breite(), mBild->Hoehe());
}

void Panorbit::Loesche()
{
    if (mFlaeche)
        FuelleRechteck(*mFlaeche, 0, 0, mFlaeche->Breite(), mFlaeche->Hoehe(), kHellgrau);
    update();
}

// The flakes are drawn into the same surface as the view, so a redraw wipes them. Callers stop the
// snow before they redraw.
void Panorbit::SchneeAus()
{
    mSchnee.SnowReady = false;
    TmrSnow.stop();
}

void Panorbit::Zoome(int32_t prozent, const char* modus)
{
    mAnsicht.ZoomPercent = prozent;
    Groessen();
    mAnsicht.checkZoom(modus);
    ZeigeZoom();
    mDownX = mDownY = 0;
    // A zoom from the tool bar starts at 0, 0, whereas a newly loaded picture starts at
    // `X_Startwert` and `Y_Startwert`.
    mAnsicht.ViewX = mAnsicht.ViewY = 0;
    Loesche();
    SchneeAus();
    TimerMoveAuto_Timer();
}

void Panorbit::ZeigeZoom()
{
    const QString text = QString::number(mAnsicht.ZoomPercent);
    if (Text1.text() != text)
        Text1.setText(text);
}

// Works out the zoom without drawing; it becomes visible with the next redraw.
void Panorbit::checkZoom(QString& Z_Typ)
{
    Groessen();
    mAnsicht.checkZoom(Z_Typ.toStdString());
}

// Draws the view for the whole control. The timer calls it for each step of a pan, and the other
// handlers call it directly after a change, so it must not rely on the timer running.
void Panorbit::TimerMoveAuto_Timer()
{
    Groessen();
    mAnsicht.X360 = mX360;
    // The key commands only check or uncheck the zoom buttons, which sends no `clicked`, so their
    // state is taken over at each draw.
    mAnsicht.ZoomPlus = ChkZoomPlus.isChecked();
    mAnsicht.ZoomMinus = ChkZoomMinus.isChecked();
    if (mAnsicht.Zeichne(mFlaeche, mBild))
        ZeigeZoom();
    Cmd_r.setEnabled(mAnsicht.UndoEnabled);
    Cmd_V.setEnabled(mAnsicht.RedoEnabled);
    update();
}

void Panorbit::Cmd_r_Click()
{
    // With nothing left to undo the button disables itself and the view is not redrawn.
    // Cmd_V_Click does the same for redo.
    if (!mAnsicht.Rueckgaengig()) {
        Cmd_r.setEnabled(false);
        return;
    }
    Cmd_V.setEnabled(true);
    ZeigeZoom();
    Loesche();
    SchneeAus();
    TimerMoveAuto_Timer();
}

void Panorbit::Cmd_V_Click()
{
    if (!mAnsicht.Wiederherstellen()) {
        Cmd_V.setEnabled(false);
        return;
    }
    ZeigeZoom();
    Loesche();
    SchneeAus();
    TimerMoveAuto_Timer();
}

void Panorbit::Cmd_VollBild_Click()
{
    if (!mVollbild) {
        // Built at the first use and kept for later ones; the destructor deletes it.
        mVollbild = new Vollbild;
        beschrifte();
    }
    // The whole current picture, not only what the view shows.
    mVollbild->Zeige(steuerung::AlsQImage(mPicture));
}

void Panorbit::tmrRezise_Timer()
{
    tmrRezise.stop();
    // DrawWidth and DrawHeight hold the size handled last. A control that is back at that size
    // when the timer fires keeps its zoom and position.
    if (width() == mAnsicht.DrawWidth && height() == mAnsicht.DrawHeight)
        return;
    // The list box fills the space right of its left edge. In a narrower control it keeps its
    // width, as the difference would be zero or negative.
    if (width() > Combo1.x())
        Combo1.resize(width() - Combo1.x(), Combo1.height());
    Groessen();
    mAnsicht.DrawWidth = width();
    mAnsicht.DrawHeight = height();
    // Noted before SchneeAus stops the timer, so that snow goes on falling in the new size.
    const bool schneite = TmrSnow.isActive();
    mSchnee.Dimensioniere(width(), height());
    mAnsicht.Startzoom(mZoomStartwert.toStdString());
    ZeigeZoom();
    Loesche();
    mAnsicht.Startansicht(mXStartwert, mYStartwert);
    SchneeAus();
    TimerMoveAuto_Timer();
    if (schneite)
        TmrSnow.start();
}

void Panorbit::UserControl_Paint()
{
    // With `AutoRedraw` the kept surface is shown as it stands and the view is not drawn anew.
    if (mAutoRedraw)
        return;
    mAnsicht.PanSpeedX = mAnsicht.PanSpeedY = 0;
    SchneeAus();
    TimerMoveAuto_Timer();
}

// ---- tool bar, zoom box, sequence, snow ------------------------------------------------------

void Panorbit::Check1_Click()
{
    const bool an = Check1.isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{&Text1, &Fullscreen, &Cmd_All, &Cmd_r, &Cmd_V, &Cmd_VollBild, &Combo1,
                                                      &ChkZoomMinus, &ChkZoomPlus})
        w->setVisible(an);
    // The zoom box may have held the focus and is perhaps hidden now; the key commands need it
    // back on the control.
    setFocus();
}

// A zoom typed after either button goes to the zoom box.
void Panorbit::Cmd_All_Click()
{
    Text1.setFocus();
    Zoome(1, "Min");
}

void Panorbit::Fullscreen_Click()
{
    Text1.setFocus();
    Zoome(1, "Full");
}

void Panorbit::Text1_Change()
{
    QString ziffern = Text1.text();
    // The zoom is a whole per cent: a decimal mark ends it, never joins the fraction's digits to it.
    ziffern.remove(QRegularExpression(QStringLiteral("[.,].*$")));
    ziffern.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // An emptied box gets the current zoom back, so it never stays blank.
    if (ziffern.isEmpty())
        ziffern = QString::number(mAnsicht.ZoomPercent);
    // "12,75 %" has been cut to "12" by now. Without the first removal the digits would have run
    // together as 1275.
    if (ziffern != Text1.text()) {
        Text1.setText(ziffern);  // runs this handler again with the clean text
        return;
    }
    // Each change restarts the timer, so the zoom waits until typing has paused for a second. A
    // number that ZeigeZoom wrote equals ZoomPercent and starts nothing.
    if (Naechste(platform::Val(ziffern.toStdString())) != mAnsicht.ZoomPercent) {
        Tmr_Text1.stop();
        Tmr_Text1.start();
    }
}

void Panorbit::Tmr_Text1_Timer()
{
    Tmr_Text1.stop();
    Zoome(Naechste(platform::Val(Text1.text().toStdString())), "min");
}

void Panorbit::Next_Picture_Timer()
{
    const Zeitschritt schritt = mListe.Zeittakt(mNoEdit, userMode());
    // With `NoEdit` the timer keeps ticking without effect, so the step follows at the first tick
    // after `NoEdit` is switched off.
    if (!schritt.timerAus)
        return;
    // Stopped before the new picture is selected, because SetURL_Index starts the timer again with
    // that picture's own delay.
    Next_Picture.stop();
    Next_Picture.setInterval(0);
    if (schritt.ziel) {
        mTimedStep = true;
        SetURL_Index(*schritt.ziel);
    }
}

void Panorbit::TmrSnow_Timer()
{
    if (!mFlaeche)
        return;
    // The flakes go straight into the kept surface, so a repaint is enough and the view is not
    // drawn again.
    mSchnee.Tick(*mFlaeche, platform::zufall());
    update();
}

// ---- mouse and keys -------------------------------------------------------------------------

Hotspots Panorbit::Rechtecke() const
{
    Hotspots h{};
    // mKoord holds X1, X2, Y1, Y2, but AusKanten is given X1, Y1, X2, Y2, hence the field order 0,
    // 2, 1, 3.
    for (size_t j = 0; j < kHotspots; ++j)
        h[j] = Hotspotrechteck::AusKanten(mKoord[j][0], mKoord[j][2], mKoord[j][1], mKoord[j][3]);
    return h;
}

void Panorbit::ZeichneHotspot(int32_t n, int32_t k)
{
    if (n < 1 || n > 9 || !mFlaeche)
        return;
    mAnsicht.ZeichneHotspot(*mFlaeche, Rechtecke()[static_cast<size_t>(n - 1)], k);
    update();
}

void Panorbit::SetzeZeiger(int wert)
{
    // The number is state as well as appearance: the mouse handlers take 99 to mean that the
    // pointer is over a hotspot. Both 0 and 1 show the arrow.
    mZeiger = wert;
    switch (wert) {
    case 5:
        setCursor(Qt::SizeAllCursor);
        break;
    case 99:  // the hotspot pointer: the system's pointing hand, not a cursor resource of its own
        setCursor(Qt::PointingHandCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void Panorbit::UserControl_MouseDown(qint16 button, qint16 shift, float x, float y)
{
    // With `NoEdit` the control only passes the press on to its host. Otherwise it handles the
    // press itself and emits no MouseDown.
    if (mNoEdit) {
        emit MouseDown(button, shift, x, y);
        return;
    }
    mAnsicht.MouseButton = button;
    // The press point of the right button is one corner of the zoom rectangle that
    // UserControl_MouseUp applies.
    if (button == 2) {
        mDownX = Naechste(x);
        mDownY = Naechste(y);
    }
    const bool ueberHotspot = mZeiger == 99 && shift == 0;
    if (ueberHotspot && button == 1) {
        qint32 index = mHotspotUnderMouse;
        qint32 urlIndex = URL_Index();
        QString urlName = mPictureFromURL;
        emit HotSpotClick(index, urlIndex, urlName);
        // The number is read back after the signal, so a receiver that changed it decides which
        // hotspot is followed; a value outside 1 to 9 means no jump.
        mHotspotUnderMouse = index;
        mTimedStep = false;
        const int32_t n = mHotspotUnderMouse;
        if (n >= 1 && n <= 9) {
            QVariant zahl;
            // A target that is no number or lies outside the list is no jump.
            if (!steuerung::Wandle(Ziel(n), QMetaType::fromType<qint32>(), zahl))
                if (const auto ziel = mListe.Ziel(zahl.toLongLong()))
                    SetURL_Index(*ziel);
        }
        ChkZoomPlus.setChecked(false);
        ChkZoomMinus.setChecked(false);
        SetzeZeiger(1);
        mHotspotUnderMouse = 0;
        // The release belonging to this click is still to come. Until then moves are only passed
        // on, and UserControl_MouseUp clears the flag and returns without treating the release as
        // the end of a pan.
        mHotspotJumped = 1;
        return;
    }
    if (!ueberHotspot && button == 1) {
        mDownX = Naechste(x);
        mDownY = Naechste(y);
        SchneeAus();
        // A left press beside the hotspots begins a pan: the timer redraws, and the moves set the
        // speed.
        TimerMoveAuto.start();
        SetzeZeiger(5);
    }
    mAnsicht.SaeRing();
}

void Panorbit::UserControl_MouseMove(qint16 button, qint16 shift, float x, float y)
{
    // While a picture is being read, the hotspots are already those of the new record but the old
    // picture is still on show, so none of them may react. The same holds between a jump and the
    // release of the button.
    if (mHotspotJumped == 1 || mNoEdit || tmrPicLoad.isActive() || mDateilesung->Liest()) {
        emit MouseMove(button, shift, x, y);
        return;
    }
    mAnsicht.MouseButton = button;
    if (button == 2) {
        // update() only schedules the repaint, so paintEvent already sees the rectangle set on the
        // next line.
        update();  // the rubber band is painted over the view
        mBand = QRect(QPoint(mDownX, mDownY), QPoint(Naechste(x), Naechste(y))).normalized();
        return;
    }
    if (button == 1) {
        // Only the speed is set from the distance to the press point. The timer does the moving,
        // so the picture goes on panning while the mouse is held still.
        mAnsicht.SetzePanSpeed(x, y, mDownX, mDownY);
        return;
    }
    if (button != 0)
        return;
    int32_t k = 0;
    const int32_t n = mAnsicht.HotspotUnter(x, y, Rechtecke(), k);
    if (n != 0) {
        // This hotspot already has its frame; without the test every small move would redraw the
        // view.
        if (n == mHotspotUnderMouse)
            return;
        SetzeZeiger(99);
        mAnsicht.PanSpeedX = mAnsicht.PanSpeedY = 0;
        SchneeAus();
        // The fresh view wipes the frame of a hotspot left just before, and only then is the new
        // frame drawn on top.
        TimerMoveAuto_Timer();
        ZeichneHotspot(n, k);
        mHotspotUnderMouse = n;
    } else if (mZeiger == 99 || mHotspotUnderMouse != 0) {
        SetzeZeiger(1);
        mHotspotUnderMouse = 0;
        SchneeAus();
        // Drawing the view anew is what removes the hotspot's frame.
        TimerMoveAuto_Timer();
    }
}

void Panorbit::UserControl_MouseUp(qint16 button, qint16 shift, float x, float y)
{
    if (mNoEdit) {
        emit MouseUp(button, shift, x, y);
        return;
    }
    if (mHotspotJumped == 1) {
        mHotspotJumped = 0;
        return;
    }
    mAnsicht.PanSpeedX = mAnsicht.PanSpeedY = 0;
    if (button == 2) {
        mAnsicht.SetzeFlaeche(width(), height());
        mAnsicht.ZoomeAufRechteck(x, y, mDownX, mDownY);
        ZeigeZoom();
        // An empty rectangle tells paintEvent to stop drawing the band.
        mBand = {};
    }
    mAnsicht.MouseButton = 0;
    SchneeAus();
    // The pan speed is 0 by now, so the direct call below draws the view at rest once the timer
    // has stopped.
    TimerMoveAuto.stop();
    SetzeZeiger(0);
    TimerMoveAuto_Timer();
}

void Panorbit::UserControl_KeyDown(qint16 keyCode, qint16)
{
    // No code occurs in two of the pairs below, so one key press runs at most one command.
    auto ist = [keyCode](int a, int b) { return keyCode == a || keyCode == b; };
    if (ist(83, 115)) {
        mSchnee.SnowReady = false;
        if (TmrSnow.isActive()) {
            TmrSnow.stop();
            TimerMoveAuto_Timer();
        } else {
            PasseFlaecheAn();
            // Flakes that are already set up are used again; an empty field is sized first.
            if (mSchnee.Flocken() == 0)
                mSchnee.Dimensioniere(width(), height());
            TmrSnow.start();
        }
    }
    // Frames the nine hotspots on top of the present drawing; the next redraw of the view wipes
    // them.
    if (ist(72, 104))
        for (int32_t n = 1; n <= 9; ++n)
            ZeichneHotspot(n, 0);
    if (ist(71, 103))
        SetX360(!mX360);
    if (ist(86, 118)) {
        // Unchecked first, so that Check1_Click hides the rest of the tool bar before Check1
        // itself is toggled. isHidden() asks for the button's own state, whether or not the
        // control around it is visible.
        Check1.setChecked(false);
        Check1_Click();
        Check1.setVisible(Check1.isHidden());
    }
    if (ist(65, 97))
        SetAutoRedraw(!mAutoRedraw);
    if (ist(107, 43)) {
        ChkZoomPlus.setChecked(!ChkZoomPlus.isChecked());
        if (ChkZoomPlus.isChecked())
            ChkZoomMinus.setChecked(false);
    }
    if (ist(109, 45)) {
        ChkZoomMinus.setChecked(!ChkZoomMinus.isChecked());
        if (ChkZoomMinus.isChecked())
            ChkZoomPlus.setChecked(false);
    }
}

// ---- Qt events ------------------------------------------------------------------------------

void Panorbit::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (mFlaeche) {
        // The QImage refers to the surface's memory without copying it, which holds because the
        // surface outlives this function. The stride is passed since a row may be longer than its
        // pixels.
        const QImage bild(mFlaeche->Daten(), mFlaeche->Breite(), mFlaeche->Hoehe(),
                          static_cast<qsizetype>(mFlaeche->Stride()), QImage::Format_RGB32);
        maler.drawImage(0, 0, bild);
    }
    // The band is drawn on the widget and not into the surface, so it leaves no trace in the kept
    // drawing.
    if (!mBand.isNull()) {
        maler.setPen(palette().color(QPalette::WindowText));
        maler.drawRect(mBand);
    }
}

void Panorbit::resizeEvent(QResizeEvent*)
{
    // Dragging a border sends many events; the view is fitted once, 100 ms after the last of them.
    tmrRezise.stop();
    tmrRezise.start();
}

// The drawing is kept as a picture that every paint shows; the view is drawn anew when the control
// is shown, not at each paint, whatever `AutoRedraw` says: the toolkit paints after every change
// of the surface, and a new view there would wipe the snow and the hotspot frame at once.
void Panorbit::showEvent(QShowEvent*) { UserControl_Paint(); }

void Panorbit::mousePressEvent(QMouseEvent* e)
{
    UserControl_MouseDown(Knopf(e->button()), Umschalt(e->modifiers()), static_cast<float>(e->position().x()),
                          static_cast<float>(e->position().y()));
}

void Panorbit::mouseMoveEvent(QMouseEvent* e)
{
    // buttons() and not button(): Qt gives no single button for a move, only the set being held.
    UserControl_MouseMove(Knopf(e->buttons()), Umschalt(e->modifiers()), static_cast<float>(e->position().x()),
                          static_cast<float>(e->position().y()));
}

void Panorbit::mouseReleaseEvent(QMouseEvent* e)
{
    UserControl_MouseUp(Knopf(e->button()), Umschalt(e->modifiers()), static_cast<float>(e->position().x()),
                        static_cast<float>(e->position().y()));
    // Click follows the release handling and needs the release to fall inside the control. It
    // comes for any button, and also after a hotspot jump.
    if (rect().contains(e->position().toPoint()))
        emit Click();
}

// The base class would treat the second press as an ordinary one. It is not called, so a double
// click neither starts a pan nor follows a hotspot a second time.
void Panorbit::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

// A key without a command arrives as 0 and matches nothing. The base class is not called, so the
// event stays accepted and does not travel on to the parent widget.
void Panorbit::keyPressEvent(QKeyEvent* e) { UserControl_KeyDown(Tastencode(*e), Umschalt(e->modifiers())); }

}  // namespace panorama

#include "moc_Panorbit.cpp"
