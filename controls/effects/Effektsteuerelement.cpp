/*
 * Gives the effect controls one backing image of the part in view, and turns Qt's input events
 * into the control's own signals. Cls brings the image to the current visible part and lays the
 * background picture on it; KopiereBlock writes section pixels into it, and paintEvent puts it on
 * screen. Two flags steer repaints: mEigenesZeigen marks a paint the control asked for itself, and
 * mImPaint keeps drawing done inside a paint from asking for another. mFeld ties image pixels to
 * control pixels, so it must match the visible part before anything is drawn.
 */
#include "controls/effects/Effektsteuerelement.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Maustasten.h"
#include "controls/host/Rueckruf.h"

namespace effekte {

Effektsteuerelement::Effektsteuerelement(QWidget* container) : Steuerelement(container)
{
    // Qt does not erase the widget before a paint, so paintEvent has to cover the area itself,
    // with the surface or with a plain fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

Effektsteuerelement::~Effektsteuerelement()
{
    // Ends the pixel view that BindeAn attached; a control that was never prepared has none to
    // end.
    if (mVorbereitet)
        mArbeit.effectBeenden();
}

void Effektsteuerelement::SetPicture(platform::PicturePtr wert)
{
    mPicture = std::move(wert);
    // Converted once here, because Cls draws the background again on every clear.
    mHintergrund = steuerung::AlsQImage(mPicture);
    melde("Picture");
}

void Effektsteuerelement::Setrahmenbreite(qint32 wert)
{
    mRahmenbreite = wert;
    melde("Rahmenbreite");
    // Runs last, so that an override already reads the new width.
    RahmenGeaendert();
}

void Effektsteuerelement::SetEnabled(bool wert)
{
    setEnabled(wert);
    melde("Enabled");
}

void Effektsteuerelement::SetInfoMerker(const QString& wert)
{
    mInfoMerker = wert;
    melde("InfoMerker");
}

void Effektsteuerelement::UserControl_Click()
{
    emit Click();
    // A page without the procedure, or one that cannot take the number, gets nothing.
    (void)steuerung::RufeSeite(parentForm(), QString::fromLatin1(Klickprozedur()), mInfoMerker);
}

void Effektsteuerelement::Cls()
{
    mFeld = GezeigterTeil();
    // The image is allocated anew only when the size changes; scrolling by itself just moves
    // mFeld. An empty visible part gives a null image, which the drawing methods test for.
    if (mFlaeche.size() != mFeld.size())
        mFlaeche = mFeld.isEmpty() ? QImage() : QImage(mFeld.size(), QImage::Format_RGB32);
    if (mFlaeche.isNull())
        return;
    mFlaeche.fill(palette().color(QPalette::Window));
    if (!mHintergrund.isNull()) {
        QPainter maler(&mFlaeche);
        // The negative offset keeps the picture fixed to the control's corner: with mFeld starting
        // at (0, 300) it is drawn at (0, -300), so surface row 0 shows picture row 300.
        maler.drawImage(-mFeld.topLeft(), mHintergrund);
    }
    ZeigeFlaeche();
}

void Effektsteuerelement::ZeigeSection(const imaging::cDIBSection& section, int64_t x, int64_t y)
{
    // After a scroll the surface still holds the old part; without this the section would land at
    // the old offset.
    if (mFeld != GezeigterTeil())
        Cls();
    KopiereBlock(section, x, y, section.Width(), section.Height(), 0, 0, mFeld);
    ZeigeFlaeche();
}

void Effektsteuerelement::KopiereBlock(const imaging::cDIBSection& section, int64_t x, int64_t y, int64_t w, int64_t h,
                                       int64_t sx, int64_t sy, const QRect& clip)
{
    const uint8_t* pixel = section.m_lPtr();
    if (!pixel || mFlaeche.isNull() || w <= 0 || h <= 0)
        return;
    const int64_t sw = section.Width(), sh = section.Height();
    // QRect::right() and bottom() are inclusive, hence the + 1 below to get exclusive ends. An
    // empty intersection leaves both loops without a pass.
    const QRect feld = clip.intersected(mFeld);
    // Destination columns and rows that lie in the block, the clip and the section.
    const int64_t links = std::max({x, int64_t{feld.left()}, x - sx});
    // Example: x = -5, w = 20, sx = 0, a section 10 wide and a clip starting at 0 give columns 0
    // to 4, which read section columns 5 to 9.
    const int64_t rechts = std::min({x + w, int64_t{feld.right()} + 1, x - sx + sw});
    const int64_t oben = std::max({y, int64_t{feld.top()}, y - sy});
    const int64_t unten = std::min({y + h, int64_t{feld.bottom()} + 1, y - sy + sh});
    const qsizetype stride = section.BytesPerScanLine();
    for (int64_t zy = oben; zy < unten; ++zy) {
        const int64_t qy = sy + (zy - y);
        const uint8_t* quelle = pixel + static_cast<qsizetype>(sh - 1 - qy) * stride;  // rows stored bottom-up
        auto* ziel = reinterpret_cast<QRgb*>(mFlaeche.scanLine(static_cast<int>(zy - mFeld.top())));
        for (int64_t zx = links; zx < rechts; ++zx) {
            const uint8_t* p = quelle + 3 * (sx + (zx - x));
            // Section bytes lie in the order blue, green, red; the top byte is set to opaque for
            // the RGB32 image.
            ziel[zx - mFeld.left()] = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
        }
    }
}

void Effektsteuerelement::ZeigeFlaeche()
{
    if (mImPaint)
        return;  // the paint under way shows it
    // Must be set before the paint arrives, or paintEvent takes it for an expose and runs
    // UserControl_Paint, which in an animated control would advance the frame.
    mEigenesZeigen = true;
    update();
}

void Effektsteuerelement::BaueArbeitsbild()
{
    mArbeit.CreateFromPicture(mPicture);
    if (mRahmenbreite > 0)
        mArbeit.effectCut(mRahmenbreite, mRahmenbreite, mRahmenbreite, mRahmenbreite);
}

void Effektsteuerelement::BindeAn()
{
    // An earlier view is ended first, so each effectVorbereitung is matched by one effectBeenden.
    if (mVorbereitet)
        mArbeit.effectBeenden();
    mArbeit.effectVorbereitung();
    mVorbereitet = true;
}

platform::PicturePtr Effektsteuerelement::LiesBild(const steuerung::Eigenschaftsbeutel& bag)
{
    return bag.ReadProperty("Picture", QVariant::fromValue(platform::PicturePtr())).value<platform::PicturePtr>();
}

void Effektsteuerelement::SchreibeBild(steuerung::Eigenschaftsbeutel& bag, const platform::PicturePtr& bild)
{
    bag.WriteProperty("Picture", QVariant::fromValue(bild), QVariant::fromValue(platform::PicturePtr()));
}

void Effektsteuerelement::paintEvent(QPaintEvent*)
{
    // Scrolled into view: the surface takes the new part and is drawn anew, as for an expose.
    const bool verschoben = mFeld != GezeigterTeil();
    const bool expose = !mEigenesZeigen || verschoben;
    // Cleared before drawing, so the flag counts for one paint only and the next one is an expose
    // again unless ZeigeFlaeche sets it.
    mEigenesZeigen = false;
    if (expose) {
        mImPaint = true;
        if (verschoben)
            Cls();
        UserControl_Paint();
        mImPaint = false;
    }
    QPainter maler(this);
    if (mFlaeche.isNull())
        maler.fillRect(rect(), palette().color(QPalette::Window));
    else
        maler.drawImage(mFeld.topLeft(), mFlaeche);
}

void Effektsteuerelement::resizeEvent(QResizeEvent*)
{
    // A resize that leaves the visible part unchanged keeps the surface and what is drawn on it.
    if (mFeld != GezeigterTeil())
        Cls();
}

void Effektsteuerelement::TakteAbgleichen()
{
    // The list holds plain pointers, so a registered timer has to live as long as the control gets
    // show and hide events.
    for (Animationstakt* takt : mTakte)
        takt->SetSichtbar(isVisible());
}

void Effektsteuerelement::showEvent(QShowEvent*) { TakteAbgleichen(); }
void Effektsteuerelement::hideEvent(QHideEvent*) { TakteAbgleichen(); }

namespace {



// The key code of the platform's virtual keys where Qt's code matches it (letters, digits, space).
qint16 tastencode(const QKeyEvent& e)
{
    // Qt reports letters in upper case, so "a" gives 0x41; arrows and function keys lie above the
    // range and give 0.
    const int k = e.key();
    return static_cast<qint16>(k >= 0x20 && k <= 0x5A ? k : 0);
}

}  // namespace

Effektsteuerelement::Mausdaten Effektsteuerelement::Maus(const QMouseEvent& e)
{
    // A move event has no single button and reports all those held; press and release report the
    // one that changed.
    const Qt::MouseButtons b = e.type() == QEvent::MouseMove ? e.buttons() : Qt::MouseButtons(e.button());
    return {steuerung::Maustasten(b), steuerung::Umschalttasten(e.modifiers()), static_cast<float>(e.position().x()),
            static_cast<float>(e.position().y())};
}

void Effektsteuerelement::mousePressEvent(QMouseEvent* e)
{
    // A local copy, because the signal passes references that a slot may change; such changes end
    // here.
    auto m = Maus(*e);
    emit MouseDown(m.taste, m.umschalt, m.x, m.y);
}

void Effektsteuerelement::mouseMoveEvent(QMouseEvent* e)
{
    auto m = Maus(*e);
    emit MouseMove(m.taste, m.umschalt, m.x, m.y);
}

void Effektsteuerelement::mouseReleaseEvent(QMouseEvent* e)
{
    auto m = Maus(*e);
    emit MouseUp(m.taste, m.umschalt, m.x, m.y);
    if (rect().contains(e->position().toPoint()))
        UserControl_Click();
}

// The second press raises no MouseDown, but its release still raises MouseUp and, inside the
// control, Click.
void Effektsteuerelement::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

void Effektsteuerelement::keyPressEvent(QKeyEvent* e)
{
    qint16 code = tastencode(*e);
    qint16 shift = steuerung::Umschalttasten(e->modifiers());
    emit KeyDown(code, shift);
    const QString text = e->text();
    // Keys without a single Latin-1 character raise KeyDown only. The character comes from the
    // event, so a KeyCode changed by a slot does not alter it.
    if (text.size() == 1 && text[0].unicode() < 0x100) {
        qint16 ascii = static_cast<qint16>(text[0].unicode());
        emit KeyPress(ascii);
    }
}

void Effektsteuerelement::keyReleaseEvent(QKeyEvent* e)
{
    qint16 code = tastencode(*e);
    qint16 shift = steuerung::Umschalttasten(e->modifiers());
    emit KeyUp(code, shift);
}

}  // namespace effekte

#include "moc_Effektsteuerelement.cpp"
