// The "Animation" tab's controls: their places, ranges, start values and captions, and the
// forwarding of the Qt signals to the handlers.
#include "dialogs/bild/Effektseite.h"

#include <iterator>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "controls/animgif/uscGifFx.h"
#include "controls/effects/uscLakeFx.h"
#include "controls/effects/uscPanoFx.h"
#include "controls/effects/uscRainFx.h"
#include "controls/effects/uscWaterFx.h"
#include "dialogs/bild/Effektvorschau.h"

namespace bilddialog {

namespace {

// Places, in pixels of the tab: the option column on the left, the panels on top of one another
// to its right.
constexpr int kPanelX = 112, kPanelY = 4, kPanelBreite = 448, kPanelHoehe = 318;
constexpr int kVorschauX = 10, kVorschauY = 10;
// The buttons end at 280 + 28 = 308, inside the panel height of 318.
constexpr int kKnopfY = 280, kKnopfBreite = 150, kKnopfHoehe = 28;
constexpr int kSpalte = 62;             // width of a slider column with its label and box
constexpr int kSchieberHoehe = 180;     // vertical sliders
constexpr int kPanoVorschauHoehe = 110;

// Makes a label without text; `SetzeSprache` fills it in. Vertical centring is added to whatever
// horizontal alignment the caller passes.
QLabel* beschriftung(QWidget* eltern, int x, int y, int breite, Qt::Alignment ausrichtung = Qt::AlignHCenter)
{
    auto* l = new QLabel(eltern);
    l->setGeometry(x, y, breite, 20);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    return l;
}

// Values run from 1, so 0 cannot be chosen with a slider. The caller's `start` has to lie between
// 1 and `maximum`, or the slider cuts it to that range.
QSlider* schieber(QWidget* eltern, Qt::Orientation richtung, int maximum, int tick, int start)
{
    auto* s = new QSlider(richtung, eltern);
    s->setRange(1, maximum);
    s->setSingleStep(1);
    s->setPageStep(5);
    s->setTickInterval(tick);
    s->setTickPosition(QSlider::TicksBelow);
    if (richtung == Qt::Vertical) {
        // The minimum stands at the top, and the arrow keys move the handle the way they point.
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
    }
    // Set only after the range: a new slider ends at 99, and a larger start value would be cut to
    // that.
    s->setValue(start);
    return s;
}

// The start text is passed apart from the slider's start number, and nothing here compares the
// two, so a changed start value has to be changed in both places.
QLineEdit* zahlbox(QWidget* eltern, int x, int y, const char* start)
{
    auto* t = new QLineEdit(QString::fromLatin1(start), eltern);
    t->setGeometry(x, y, 48, 24);
    t->setAlignment(Qt::AlignRight);
    return t;
}

// A vertical slider column: label on top, slider, box below; x is the column's left edge.
void spalte(QWidget* eltern, int x, int y, QLabel*& label, QSlider*& s, QLineEdit*& box, int maximum, int tick,
            int start, const char* starttext)
{
    label = beschriftung(eltern, x, y, kSpalte);
    s = schieber(eltern, Qt::Vertical, maximum, tick, start);
    // Slider and box are centred in the 62 pixel column: the slider starts at x + 16, the box at x
    // + 7. Downwards the slider covers y + 22 to y + 202 and the box begins at y + 206, so a
    // column at y = 10 ends at 240, clear of the button at 280.
    s->setGeometry(x + (kSpalte - 30) / 2, y + 22, 30, kSchieberHoehe);
    box = zahlbox(eltern, x + (kSpalte - 48) / 2, y + 26 + kSchieberHoehe, starttext);
}

// The panels share one rectangle and would cover each other, so they start hidden. The explicit
// `hide` also keeps them hidden when the page itself is shown.
QWidget* panel(QWidget* eltern)
{
    auto* p = new QWidget(eltern);
    p->setGeometry(kPanelX, kPanelY, kPanelBreite, kPanelHoehe);
    p->hide();
    return p;
}

// Sits at the same place in each panel that has one; its caption comes from `SetzeSprache`.
QPushButton* animationsknopf(QWidget* eltern)
{
    auto* k = new QPushButton(eltern);
    k->setGeometry(kVorschauX, kKnopfY, kKnopfBreite, kKnopfHoehe);
    return k;
}

}  // namespace

// The order matters: the options come first because `baueAniGif` disables one of them, and all
// controls must exist before `SetzeSprache` and `verbinde` use their pointers.
Effektseite::Effektseite(QWidget* eltern) : QWidget(eltern)
{
    baueOptionen();
    baueLake();
    baueRainSnow();
    baueUnderwater();
    bauePano();
    baueAniGif();
    // The controls have fixed places and no layout, so a smaller page would cut them off. Called
    // from the constructor, `sizeHint` is this class's own version even if a derived class
    // overrides it.
    setMinimumSize(sizeHint());
    // Sets the interval only; the timer is not started here.
    tmrMAchLake.setInterval(100);
    SetzeSprache(false);
    verbinde();
    // The previews start with the start values of the sliders.
    setzeSchieber(Effektwerte{});
    // `setChecked` emits no `clicked`, so `optKeineAnimation_Click` does not run here. It need not
    // hide anything, as the panels are still hidden from their construction.
    optKeineAnimation->setChecked(true);
}

QSize Effektseite::sizeHint() const
{
    // 112 + 448 + 4 = 564 pixels wide and 4 + 318 + 4 = 326 high: the panel area with a margin of
    // 4 at the right and bottom.
    return {kPanelX + kPanelBreite + 4, kPanelY + kPanelHoehe + 4};
}

void Effektseite::baueOptionen()
{
    // Holds the addresses of the member pointers, so that the loop can fill them. Each entry
    // belongs to the caption at the same position in `texte`; a new option needs an entry in both
    // lists. Having the same parent makes the buttons exclusive, so checking one clears the
    // others.
    QRadioButton** optionen[] = {&optKeineAnimation, &optLake, &optRain, &optSnow,
                                 &optPano, &optAnimatedGif, &optUnderWater};
    // `SetzeSprache` does not touch these captions; they stay the same in both languages.
    const char* texte[] = {"Keine", "Lake", "Rain", "Snow", "Pano.", "Anim.Gif", "Water"};
    int y = 8;
    for (size_t i = 0; i < std::size(optionen); ++i, y += 28) {
        *optionen[i] = new QRadioButton(QString::fromLatin1(texte[i]), this);
        (*optionen[i])->setGeometry(8, y, 96, 24);
    }
    // After seven buttons y is 8 + 7 * 28 = 204, so the note stands at 200, just below the last
    // button, which ends at 200.
    Label15 = beschriftung(this, 8, y - 4, 100, Qt::AlignLeft);
}

void Effektseite::baueLake()
{
    picLake = panel(this);
    uscLakeFx1 = new effekte::uscLakeFx(picLake);
    uscLakeFx1->initProperties();
    uscLakeFx1->setGeometry(kVorschauX, kVorschauY, kVorschauKante, kVorschauKante - 1);
    cmdWave = animationsknopf(picLake);
    const int x = 200;
    // The speed slider has a maximum of its own, while the second column uses the general
    // `kEffektMaximum`.
    spalte(picLake, x, 10, lblSpeed, sldLakeSpeed, txtLakeSpeed, kLakeSpeedMaximum, 20, 40, "40");
    spalte(picLake, x + kSpalte + 16, 10, Label2, sldLakeGrenze, txtLakeGrenze, kEffektMaximum, 10, 50, "50");
}

// Rain and snow share this one panel, with a single preview control and one pair of sliders for
// both options.
void Effektseite::baueRainSnow()
{
    picRainSnow = panel(this);
    uscRainFx1 = new effekte::uscRainFx(picRainSnow);
    uscRainFx1->initProperties();
    uscRainFx1->setGeometry(kVorschauX, kVorschauY, kVorschauKante, kVorschauKante);
    cmdAnimation = animationsknopf(picRainSnow);
    const int x = 200;
    spalte(picRainSnow, x, 10, Label4, SldRainSnowSpeed, txtRainSnowSpeed, kEffektMaximum, 10, 50, "50");
    spalte(picRainSnow, x + kSpalte + 16, 10, Label3, sldRainSnowAnzahl, txtRainSnowAnzahl, kEffektMaximum, 10,
           50, "50");
}

void Effektseite::baueUnderwater()
{
    picUnderwater = panel(this);
    uscWaterFx1 = new effekte::uscWaterFx(picUnderwater);
    uscWaterFx1->initProperties();
    uscWaterFx1->setGeometry(kVorschauX, kVorschauY, kVorschauKante, kVorschauKante);
    Command1 = animationsknopf(picUnderwater);
    // Two headed groups of two columns: speed (delay, frames) and waves (height, width).
    const int x = 176, y = 30;
    // Each heading spans its two columns: the first from 176 to 300, the second from 308 to 432,
    // which still fits the panel width of 448. The columns start at y = 30 to leave room for the
    // headings, which end at 26.
    Label8 = beschriftung(picUnderwater, x, 6, 2 * kSpalte);
    Label7 = beschriftung(picUnderwater, x + 2 * kSpalte + 8, 6, 2 * kSpalte);
    spalte(picUnderwater, x, y, Label10, sldUnderwaterSpeedDelay, txtUnderwaterSpeedDelay, kEffektMaximum, 10, 25,
           "25");
    spalte(picUnderwater, x + kSpalte, y, Label9, sldUnderwaterSpeedFrames, txtUnderwaterSpeedFrames, kEffektMaximum,
           10, 10, "10");
    spalte(picUnderwater, x + 2 * kSpalte + 8, y, Label5, sldUnderwaterWavehigh, txtUnderwaterWavehigh,
           kEffektMaximum, 10, 10, "10");
    spalte(picUnderwater, x + 3 * kSpalte + 8, y, Label6, sldUnderwaterWaveWidth, txtUnderwaterWaveWidth,
           kEffektMaximum, 10, 20, "20");
}

void Effektseite::bauePano()
{
    PicPano = panel(this);
    uscPanoFx1 = new effekte::uscPanoFx(PicPano);
    uscPanoFx1->initProperties();
    // The preview takes the panel's width less a margin on both sides, 448 - 20 = 428 pixels. It
    // ends at y = 120, above the first slider row, which begins at 136.
    uscPanoFx1->setGeometry(kVorschauX, kVorschauY, kPanelBreite - 2 * kVorschauX, kPanoVorschauHoehe);
    cmdPanoAnimation = animationsknopf(PicPano);
    // Two horizontal rows: name label, slider, box, unit label.
    const int y1 = 140, y2 = 190;
    Label14 = beschriftung(PicPano, 10, y1, 80, Qt::AlignLeft);
    sldPanoStartSpeed = schieber(PicPano, Qt::Horizontal, kEffektMaximum, 10, 10);
    // The offsets line up controls of different heights: label (20), slider (30) and box (24) then
    // have their middles at about y1 + 10.
    sldPanoStartSpeed->setGeometry(94, y1 - 4, 220, 30);
    txtPanoStartSpeed = zahlbox(PicPano, 322, y1 - 2, "10");
    Label12 = beschriftung(PicPano, 376, y1, 64, Qt::AlignLeft);
    Label13 = beschriftung(PicPano, 10, y2, 80, Qt::AlignLeft);
    sldPanoSpeedDelay = schieber(PicPano, Qt::Horizontal, kEffektMaximum, 10, 10);
    sldPanoSpeedDelay->setGeometry(94, y2 - 4, 220, 30);
    // The box starts with its slider's value, so that what it shows is what OK writes.
    txtPanoSpeedDelay = zahlbox(PicPano, 322, y2 - 2, "10");
    Label11 = beschriftung(PicPano, 376, y2, 64, Qt::AlignLeft);
}

// This panel has neither sliders nor an animation button, only the preview. The signal is
// connected after `initProperties`, so changes announced during that call do not reach
// `passeGifAn`.
void Effektseite::baueAniGif()
{
    picAniGif = panel(this);
    uscGifFx1 = new gifbild::uscGifFx(picAniGif);
    uscGifFx1->initProperties();
    uscGifFx1->setGeometry(kVorschauX, kVorschauY, kVorschauKante, kVorschauKante);
    // The control reads its file beside the window: its size is known once it tells its kind.
    connect(uscGifFx1, &steuerung::Steuerelement::propertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("IsAnimatedGif"))
            passeGifAn();
    });
    optAnimatedGif->setEnabled(false);  // until the picture is an animated GIF
}

// Sets every text anew from the flag and keeps no state, so it can be called again to switch the
// language once the controls exist.
void Effektseite::SetzeSprache(bool englisch)
{
    // Some German texts contain umlauts, so the literals are read as UTF-8; Latin-1 would garble
    // them.
    const auto t = [englisch](const char* de, const char* en) { return QString::fromUtf8(englisch ? en : de); };
    Label15->setText(t("(kein HTML)", "(No HTML)"));
    cmdWave->setText(t("Wave Animation", "Wave animation"));
    cmdAnimation->setText(QStringLiteral("Animation"));
    Command1->setText(QStringLiteral("Animation"));
    cmdPanoAnimation->setText(QStringLiteral("Animation"));
    lblSpeed->setText(QStringLiteral("Speed"));
    Label2->setText(t("Grenze", "Frontier"));
    Label4->setText(QStringLiteral("Speed"));
    Label3->setText(t("Dichte", "Density"));
    Label8->setText(QStringLiteral("Speed"));
    Label7->setText(t("Wellen", "Waves"));
    Label10->setText(t("verzög.", "Delay"));
    Label9->setText(t("frames", "Frames"));
    Label5->setText(t("höhe", "Height"));
    Label6->setText(t("weite", "Width"));
    Label14->setText(t("MOVE", "Move"));
    Label12->setText(t("Pixel", "Pixels"));
    Label13->setText(QStringLiteral("Speed"));
    Label11->setText(t("verzög.", "Delay"));
}

// The options use `clicked`, not `toggled`: a handler then runs only for the button the user
// chose, not for the one losing its mark, and not when code sets the mark. Clicking an option
// already chosen runs its handler again.
void Effektseite::verbinde()
{
    connect(optKeineAnimation, &QRadioButton::clicked, this, [this] { optKeineAnimation_Click(); });
    connect(optLake, &QRadioButton::clicked, this, [this] { optLake_Click(); });
    connect(optRain, &QRadioButton::clicked, this, [this] { optRain_Click(); });
    connect(optSnow, &QRadioButton::clicked, this, [this] { optSnow_Click(); });
    connect(optUnderWater, &QRadioButton::clicked, this, [this] { optUnderWater_Click(); });
    connect(optPano, &QRadioButton::clicked, this, [this] { optPano_Click(); });
    connect(optAnimatedGif, &QRadioButton::clicked, this, [this] { optAnimatedGif_Click(); });

    baueRegler();

    // Has no effect until the timer is started; from then on the handler runs every 100 ms until
    // it is stopped.
    connect(&tmrMAchLake, &QTimer::timeout, this, [this] { tmrMAchLake_Timer(); });
    connect(cmdWave, &QPushButton::clicked, this, [this] { cmdWave_Click(); });
    connect(cmdAnimation, &QPushButton::clicked, this, [this] { cmdAnimation_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdPanoAnimation, &QPushButton::clicked, this, [this] { cmdPanoAnimation_Click(); });
}

}  // namespace bilddialog

#include "moc_Effektseite.cpp"
