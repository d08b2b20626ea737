/*
 * Gives widgets a face of one colour, a tiled picture or a gradient by filtering their events.
 * `SubClassMe` stores the settings as dynamic properties on the widget itself and installs the
 * filter; at each paint `eventFilter` reads them back through `fuellungFuer`. Push buttons are
 * composed completely in `Gesicht` and their own paint is suppressed, while other widgets get the
 * fill beneath their own drawing. The list of widgets holds guarded pointers, so a destroyed
 * widget leaves a null entry that can be used again.
 */
#include "controls/knopfhaut/CSubclass.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "platform/Farbwert.h"

namespace knopfhaut {

namespace {

// Covers check boxes, radio buttons and tool buttons too, whereas the paint code asks for
// `QPushButton` alone.
bool istKnopf(const QObject* objekt)
{
    return qobject_cast<const QAbstractButton*>(objekt) != nullptr;
}

}  // namespace

int32_t UebersetzeFarbe(int32_t farbe)
{
    // A value with the top bit set is no colour but names a system colour in its low byte:
    // 0x80000005 is number 5 and takes the palette's `Base`.
    if (farbe >= 0)
        return farbe;
    const QPalette palette = QApplication::palette();
    QPalette::ColorRole rolle = QPalette::Button;
    switch (farbe & 0xff) {
    case 5: rolle = QPalette::Base; break;            // window
    case 8: rolle = QPalette::Text; break;            // window text
    case 13: rolle = QPalette::Highlight; break;
    case 14: rolle = QPalette::HighlightedText; break;
    case 16: rolle = QPalette::Mid; break;            // button shadow
    case 18: rolle = QPalette::ButtonText; break;
    case 20: rolle = QPalette::Light; break;          // button highlight
    case 21: rolle = QPalette::Dark; break;           // dark shadow
    default: break;                                   // 15 button face and the rest
    }
    return platform::AlsFarbwert(palette.color(rolle));
}

std::vector<Verlaufslinie> Verlaufslinien(int32_t farbe1, int32_t farbe2, int32_t x, int32_t y, int32_t breite,
                                          int32_t hoehe, bool vertikal)
{
    std::vector<Verlaufslinie> linien;
    if (breite < 1 || hoehe < 1)
        return linien;
    // `vertikal` refers to the lines, not the run of colour: upright lines change colour from left
    // to right, so the width gives the steps.
    const int32_t n = vertikal ? breite : hoehe;
    float start[3], schritt[3];
    for (int k = 0; k < 3; ++k) {
        const int32_t a = (farbe1 >> (8 * k)) & 0xff;
        const int32_t e = (farbe2 >> (8 * k)) & 0xff;
        start[k] = static_cast<float>(a);
        schritt[k] = static_cast<float>(e - a) / static_cast<float>(n);
    }
    linien.reserve(static_cast<size_t>(n) + 1);
    // One line more than there are steps, because the second colour is reached exactly only at i =
    // n. For a gradient that starts at 0 and fills the image, that line falls just outside.
    for (int32_t i = 0; i <= n; ++i) {
        int32_t farbe = 0;
        for (int k = 0; k < 3; ++k) {
            const float wert = start[k] + schritt[k] * static_cast<float>(i);
            farbe |= static_cast<int32_t>(std::nearbyint(wert)) << (8 * k);
        }
        if (vertikal)
            linien.push_back({x + i, y, x + i, hoehe, farbe});
        else
            linien.push_back({x, y + i, breite, y + i, farbe});
    }
    return linien;
}

void DrawGradient(int32_t& farbe1, int32_t& farbe2, int32_t x, int32_t y, int32_t breite, int32_t hoehe, QImage& ziel,
                  bool vertikal)
{
    // The parameters are references, so the caller finds its colours translated after the call.
    farbe1 = UebersetzeFarbe(farbe1);
    farbe2 = UebersetzeFarbe(farbe2);
    QPainter maler(&ziel);
    for (const Verlaufslinie& l : Verlaufslinien(farbe1, farbe2, x, y, breite, hoehe, vertikal)) {
        // The end point is not drawn: the line covers the pixels before it.
        if (l.x1 == l.x2 && l.y2 > l.y1)
            maler.fillRect(l.x1, l.y1, 1, l.y2 - l.y1, platform::AlsQColor(l.farbe));
        else if (l.y1 == l.y2 && l.x2 > l.x1)
            maler.fillRect(l.x1, l.y1, l.x2 - l.x1, 1, platform::AlsQColor(l.farbe));
    }
}

CSubclass::CSubclass(QObject* eltern) : QObject(eltern) {}

CSubclass::~CSubclass()
{
    // Takes the filter off widgets that live on and has them repaint in their ordinary look.
    Subclass_StopAll();
}

void CSubclass::SubClassMe(QWidget* fenster, int32_t stil, const QPixmap* bild, int32_t vollfarbe, int32_t richtung,
                           int32_t farbe1, int32_t farbe2)
{
    if (!fenster)
        return;
    // A widget already under control gives up its old entry first, so that it does not stand in
    // the list twice.
    if (fenster->property("ImSubClassed").toInt() == 1)
        entferne(fenster);
    // The highest free entry, else a new one at the end.
    auto frei = std::find_if(mFenster.rbegin(), mFenster.rend(), [](const QPointer<QWidget>& f) { return f.isNull(); });
    // Entries go null when their widget is destroyed or removed; filling them again keeps the list
    // from growing.
    if (frei != mFenster.rend())
        *frei = fenster;
    else
        mFenster.emplace_back(fenster);
    fenster->installEventFilter(this);
    fenster->setProperty("MyStyle", stil);
    fenster->setProperty("MyGradientDir", richtung);
    // Without a picture the property keeps its earlier value, and the colours below do the same
    // when they are 0. Black therefore counts as not given, and a colour property never set reads
    // as 0 in the fill.
    if (bild)
        fenster->setProperty("MyPicture", *bild);
    if (vollfarbe != 0)
        fenster->setProperty("MySolidColor", UebersetzeFarbe(vollfarbe));
    if (farbe1 != 0)
        fenster->setProperty("MyGradientColor1", UebersetzeFarbe(farbe1));
    if (farbe2 != 0)
        fenster->setProperty("MyGradientColor2", UebersetzeFarbe(farbe2));
    fenster->update();
    fenster->setProperty("ImSubClassed", 1);
}

void CSubclass::entferne(QWidget* fenster)
{
    for (auto it = mFenster.rbegin(); it != mFenster.rend(); ++it) {
        if (it->data() == fenster) {
            fenster->removeEventFilter(this);
            // The entry is emptied, not erased, because `Subclass_StopAll` calls this while
            // iterating over the same list and erasing would invalidate its iterator.
            it->clear();
            fenster->update();
            return;
        }
    }
}

void CSubclass::Subclass_StopAll()
{
    for (auto it = mFenster.rbegin(); it != mFenster.rend(); ++it) {
        if (QWidget* fenster = it->data()) {
            // With the mark at 0, a later `SubClassMe` treats the widget as new.
            fenster->setProperty("ImSubClassed", 0);
            entferne(fenster);
        }
    }
    mFenster.clear();
}

void CSubclass::Refresh_All()
{
    for (auto it = mFenster.rbegin(); it != mFenster.rend(); ++it)
        if (QWidget* fenster = it->data())
            fenster->update();
}

namespace {

// A push button drawn by the style with its face in one colour.
QImage knopfMitFlaeche(const QPushButton& knopf, const QColor& flaeche)
{
    QStyleOptionButton option;
    option.initFrom(&knopf);
    option.text = knopf.text();
    option.icon = knopf.icon();
    option.iconSize = knopf.iconSize();
    option.features = knopf.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    if (knopf.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    // The pressed and checked states are not part of what `initFrom` takes over, so they are added
    // by hand.
    option.state |= knopf.isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (knopf.isChecked())
        option.state |= QStyle::State_On;
    // Must follow `initFrom`, which copies the button's own palette into the option.
    option.palette.setColor(QPalette::Button, flaeche);
    QImage bild(knopf.size(), QImage::Format_RGB32);
    // The image starts undefined, and a style need not paint the corners outside a rounded button,
    // so the window colour goes beneath.
    bild.fill(knopf.palette().color(QPalette::Window));
    QPainter maler(&bild);
    knopf.style()->drawControl(QStyle::CE_PushButton, &option, &maler, &knopf);
    return bild;
}

// Where the button shows its face. A style may shade the face (a gradient), so the face is what
// follows the face colour: the pixels that turn from dark to light when the button is drawn once
// with a black and once with a white face.
std::vector<bool> flaechenmaske(const QPushButton& knopf)
{
    // Both drawings differ only in the face colour, so label pixels drawn alike in both show no
    // difference and stay out of the mask.
    const QImage dunkel = knopfMitFlaeche(knopf, Qt::black);
    const QImage hell = knopfMitFlaeche(knopf, Qt::white);
    std::vector<bool> maske(static_cast<size_t>(hell.width()) * static_cast<size_t>(hell.height()));
    size_t i = 0;
    for (int y = 0; y < hell.height(); ++y) {
        const auto* d = reinterpret_cast<const QRgb*>(dunkel.constScanLine(y));
        const auto* h = reinterpret_cast<const QRgb*>(hell.constScanLine(y));
        // A pixel going from 20 to 230 rises by 210 and is face; one half blended with text or
        // border rises by about 128 and keeps the button's drawing.
        for (int x = 0; x < hell.width(); ++x, ++i)
            maske[i] = qRed(h[x]) - qRed(d[x]) > 160 && qGreen(h[x]) - qGreen(d[x]) > 160 && qBlue(h[x]) - qBlue(d[x]) > 160;
    }
    return maske;
}

// The fill of the widget's style setting; a null image for a style without one.
QImage fuellungFuer(const QWidget& fenster)
{
    QImage fuellung(fenster.size(), QImage::Format_RGB32);
    switch (fenster.property("MyStyle").toInt()) {
    case 0:
        fuellung.fill(platform::AlsQColor(fenster.property("MySolidColor").toInt()));
        break;
    case 1: {
        // The button colour shows through where the picture is transparent, and alone when there
        // is none.
        fuellung.fill(fenster.palette().color(QPalette::Button));
        const QPixmap muster = fenster.property("MyPicture").value<QPixmap>();
        if (!muster.isNull()) {
            QPainter maler(&fuellung);
            maler.drawTiledPixmap(fuellung.rect(), muster);
        }
        break;
    }
    case 2: {
        // Local copies, since `DrawGradient` writes the translated colours back into its
        // arguments.
        int32_t c1 = fenster.property("MyGradientColor1").toInt();
        int32_t c2 = fenster.property("MyGradientColor2").toInt();
        DrawGradient(c1, c2, 0, 0, fuellung.width(), fuellung.height(), fuellung,
                     fenster.property("MyGradientDir").toInt() == 1);
        break;
    }
    default:
        // The null image tells both callers to leave the widget's own drawing as it is.
        return {};
    }
    return fuellung;
}

}  // namespace

QImage CSubclass::Gesicht(QWidget* fenster)
{
    // Push buttons must not reach `grab`: it would send a paint event through `eventFilter`, which
    // calls this method again.
    const auto* knopf = qobject_cast<QPushButton*>(fenster);
    if (!knopf)
        return fenster->grab().toImage();  // its paint puts the fill under its own drawing
    // With a fill, each call has the style draw the button three times: once here in its real
    // colour and twice for the mask.
    QImage bild = knopfMitFlaeche(*knopf, knopf->palette().color(QPalette::Button));
    const QImage fuellung = fuellungFuer(*fenster);
    if (fuellung.isNull())
        return bild;
    // Face pixels show the fill, all others the button's own drawing.
    const std::vector<bool> maske = flaechenmaske(*knopf);
    // Counts on across rows in the order in which `flaechenmaske` filled the mask. The image, fill
    // and mask all have the button's size, so one index serves them.
    size_t i = 0;
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const auto* fz = reinterpret_cast<const QRgb*>(fuellung.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x, ++i)
            if (maske[i])
                zeile[x] = fz[x];
    }
    return bild;
}

bool CSubclass::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* fenster = qobject_cast<QWidget*>(objekt);
    if (!fenster)
        return QObject::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::Paint:
        if (qobject_cast<QPushButton*>(fenster)) {
            // The face is finished in an image of its own before a painter opens on the widget.
            const QImage bild = Gesicht(fenster);
            QPainter maler(fenster);
            maler.drawImage(0, 0, bild);
            return true;  // the button's own paint would draw over it
        } else if (const QImage fuellung = fuellungFuer(*fenster); !fuellung.isNull()) {
            // Another widget: the fill takes the place of its background, its own paint follows.
            QPainter maler(fenster);
            maler.drawImage(0, 0, fuellung);
        }
        break;
    case QEvent::Enter:
        // One flag serves all watched buttons, so a second enter without a leave in between asks
        // for no repaint.
        if (istKnopf(objekt) && !mSchwebt) {
            mSchwebt = true;
            fenster->update();
        }
        break;
    case QEvent::Leave:
        if (istKnopf(objekt)) {
            // Cleared at each leave, so that the next button entered is repainted again.
            mSchwebt = false;
            fenster->update();
        }
        break;
    case QEvent::KeyPress:
        if (istKnopf(objekt) && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Space)
            fenster->update();
        break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // `update` only queues a paint. The button handles the event first, so the later paint
        // finds its new pressed or checked state.
        if (istKnopf(objekt))
            fenster->update();
        break;
    default:
        break;
    }
    // The base class answers false, so these events still reach the widget.
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace knopfhaut

#include "moc_CSubclass.cpp"
