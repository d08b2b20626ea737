/*
 * Shows a GIF in a control and leaves the decoding to a `GifAbspieler`. `SetGifDatei` drops the
 * old player and makes a new one; when that reports back, `abholen` takes the beginning once and
 * `beginne` sets up playing. Each step then goes through `tmrDelay_Timer`, whether from the timer,
 * a resize or a late frame: it takes a frame into `mKomponiert`, `rechnePic1` scales the part in
 * view into `mPic1`, and `paintEvent` draws that.
 */
#include "controls/animgif/uscGifFx.h"

#include <algorithm>
#include <vector>

#include <QMouseEvent>
#include <QPainter>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Maustasten.h"
#include "platform/Zahlen.h"

namespace gifbild {

uscGifFx::uscGifFx(QWidget* container) : Steuerelement(container)
{
    setAttribute(Qt::WA_TranslucentBackground);
    mTimer.setInterval(15);  // timers below 15 ms run at 15 ms
    connect(&mTimer, &QTimer::timeout, this, [this] { tmrDelay_Timer(); });
}

void uscGifFx::initProperties()
{
    mGifDatei = QVariant::fromValue<qint16>(0);
    mOrgWidth = mOrgHeight = 0;
    mIsAnimatedGif = false;
    mAutoPlay = true;
}

uint32_t uscGifFx::maskenfarbe() const
{
    // A system colour (top bit set) has no RGB of its own here: it counts as black.
    const auto c = static_cast<uint32_t>(mBackColor);
    return (c & 0x80000000u) ? 0u : c & 0xFFFFFF;
}

// A value that is not a string, such as the qint16 0 of `initProperties`, means no file. The timer
// may run on while one file replaces another: its ticks do nothing until `beginne` sets
// `mAngefangen`.
void uscGifFx::SetGifDatei(QVariant wert)
{
    mGifDatei = std::move(wert);
    melde("GifDatei");
    mSpieler.reset();
    mAngefangen = mMehrere = mSchrittOffen = false;
    mScreenBreite = mScreenHoehe = mAktuell = 0;
    mKomponiert = QImage();
    mPic1 = QImage();
    update();
    if (mGifDatei.metaType().id() != QMetaType::QString) {
        leer();
        return;
    }
    // The player's frames come to this thread in its jobs' continuations, dropped once the control is gone.
    mSpieler = std::make_unique<GifAbspieler>(mGifDatei.toString().toStdString(), maskenfarbe(), this,
                                              [this] { abholen(); });
}

void uscGifFx::leer()
{
    mTimer.stop();
    mPic1 = QImage();
    mSpieler.reset();
    SetIsAnimatedGif(false);
    update();
}

void uscGifFx::abholen()
{
    if (!mSpieler)
        return;
    if (!mAngefangen) {
        const std::optional<GifAbspieler::Anfang> anfang = mSpieler->HoleAnfang();
        if (!anfang)
            return;
        if (!anfang->gelesen) {
            leer();
            return;
        }
        beginne(*anfang);
    }
    // A step that came before its frame was ready is made up now, without waiting for the next
    // tick.
    if (mSchrittOffen)
        tmrDelay_Timer();
}

void uscGifFx::beginne(const GifAbspieler::Anfang& anfang)
{
    mAngefangen = true;
    mMehrere = anfang.mehrere;
    mScreenBreite = anfang.screenBreite;
    mScreenHoehe = anfang.screenHoehe;
    // Frame 1 at once, unscaled, as a first sight of the file (of it, the part in view).
    mPic1Feld = GezeigterTeil();
    mPic1 = QImage(mPic1Feld.size(), QImage::Format_ARGB32_Premultiplied);
    if (!mPic1.isNull()) {
        mPic1.fill(Qt::transparent);
        FrameDraw(mPic1, anfang.erster, mPic1Feld.topLeft());
    }
    SetIsAnimatedGif(mMehrere);
    // The next step shows frame 1.
    if (!mMehrere) {
        if (mAutoPlay)
            tmrDelay_Timer();
    } else if (mAutoPlay) {
        mTimer.start();
    } else {
        tmrDelay_Timer();
    }
    update();
}

void uscGifFx::tmrDelay_Timer()
{
    if (!mSpieler || !mAngefangen)
        return;
    std::optional<GifAbspieler::Bild> bild = mSpieler->Naechstes();
    mSchrittOffen = !bild;
    if (!bild)
        return;
    mAktuell = bild->nummer;
    mKomponiert = std::move(bild->komponiert);
    // `Intervall` gives 50 or more, so only the 0 of a frame that could not be composed is raised
    // here. On a running timer this starts the count afresh: a late frame still stands for its
    // whole interval.
    mTimer.setInterval(std::max(15, bild->intervall));
    zeigeAufPic1();
}

void uscGifFx::zeigeAufPic1()
{
    rechnePic1();
    update();
}

void uscGifFx::rechnePic1()
{
    const QImage& k = mKomponiert;
    mPic1Feld = GezeigterTeil();
    if (k.isNull() || mPic1Feld.isEmpty()) {
        mPic1 = QImage();
        return;
    }
    // The frame stretched to the control by the nearest rule, worked out only for the part in
    // view: a control of page size shows a screenful of it. With back style 0 the mask colour
    // shows through.
    const QRgb maske = qRgb(maskenfarbe() & 0xFF, (maskenfarbe() >> 8) & 0xFF, (maskenfarbe() >> 16) & 0xFF);
    const bool durchsichtig = mBackStyle == 0;
    // Takes the source pixel under the centre of the target pixel. From 4 columns to 10, column 3
    // reads 7 · 4 / 20 = 1 and column 9 reads 19 · 4 / 20 = 3, so the last one stays inside the
    // source. The products are 64 bits wide so that large controls do not overflow.
    const auto quelle = [](int ziel, int zielgroesse, int quellgroesse) {
        return static_cast<int>((2 * int64_t{ziel} + 1) * quellgroesse / (2 * int64_t{zielgroesse}));
    };
    std::vector<int> spalten(static_cast<size_t>(mPic1Feld.width()));
    for (int x = 0; x < mPic1Feld.width(); ++x)
        spalten[static_cast<size_t>(x)] = quelle(mPic1Feld.left() + x, width(), k.width());
    mPic1 = QImage(mPic1Feld.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mPic1Feld.height(); ++y) {
        const auto* q = reinterpret_cast<const QRgb*>(k.constScanLine(quelle(mPic1Feld.top() + y, height(), k.height())));
        auto* z = reinterpret_cast<QRgb*>(mPic1.scanLine(y));
        for (int x = 0; x < mPic1Feld.width(); ++x) {
            // `qRgb` makes `maske` opaque, so the pixel needs full alpha before the two can be
            // compared. A pixel of the GIF that happens to have the mask colour turns transparent
            // as well.
            const QRgb p = q[spalten[static_cast<size_t>(x)]] | 0xFF000000u;
            z[x] = durchsichtig && p == maske ? 0 : p;
        }
    }
}

// With the timer stopped no tick would follow, so the resize takes a step itself: a paused
// animation moves on one frame, a file of one frame gives the same picture at the new size.
void uscGifFx::UserControl_Resize()
{
    if (!mTimer.isActive() && mAngefangen)
        tmrDelay_Timer();
}

QVariant uscGifFx::OrignalGroesse()
{
    resize(orgWidth(), orgHeight());
    return {};
}

// Goes by the file in play, not the stored value: false until the beginning is in, even if the bag
// held true.
bool uscGifFx::IsAnimatedGif()
{
    if (mMehrere) {
        mIsAnimatedGif = true;
        return true;
    }
    return false;
}

void uscGifFx::SetIsAnimatedGif(bool wert)
{
    mIsAnimatedGif = wert;
    melde("IsAnimatedGif");
}

void uscGifFx::SetEnabled(bool wert)
{
    setEnabled(wert);
    melde("Enabled");
}

// The mask colour is composed into the frames, so a change reads the file again and plays it from
// frame 1.
void uscGifFx::SetBackColor(qint32 wert)
{
    mBackColor = wert;
    melde("BackColor");
    SetGifDatei(mGifDatei);  // the background is rebuilt in the new colour
}

void uscGifFx::SetBackStyle(qint16 wert)
{
    mBackStyle = wert;
    melde("BackStyle");
    zeigeAufPic1();
}

void uscGifFx::SetBorderStyle(qint16 wert)
{
    mBorderStyle = wert;
    melde("BorderStyle");
    update();
}

void uscGifFx::SetAutoPlay(bool wert)
{
    mAutoPlay = wert;
    melde("AutoPlay");
    if (wert)
        mTimer.start();
    else
        mTimer.stop();
}

void uscGifFx::PlayAnimation() { mTimer.start(); }

// `mAutoPlay` stays as it is, and a step still open shows its frame even after the stop.
void uscGifFx::StopAnimation() { mTimer.stop(); }

void uscGifFx::readProperties(const steuerung::Eigenschaftsbeutel& bag)
{
    mGifDatei = bag.Enthaelt("GifDatei") ? bag.ReadProperty("GifDatei") : QVariant::fromValue<qint16>(0);
    mOrgWidth = bag.ReadProperty("orgWidth", 0).toInt();
    mOrgHeight = bag.ReadProperty("orgHeight", 0).toInt();
    setEnabled(bag.ReadProperty("Enabled", false).toBool());
    mIsAnimatedGif = bag.ReadProperty("IsAnimatedGif", false).toBool();
    mBackColor = bag.ReadProperty("BackColor", 1).toInt();
    mBackStyle = static_cast<qint16>(bag.ReadProperty("BackStyle", qint16(0)).toInt());
    mBorderStyle = static_cast<qint16>(bag.ReadProperty("BorderStyle", qint16(0)).toInt());
    mAutoPlay = bag.ReadProperty("AutoPlay", true).toBool();
    // Comes last: the new player takes its mask colour from `mBackColor` at once, and `beginne`
    // later goes by `mAutoPlay`.
    SetGifDatei(mGifDatei);
}

// The defaults given here match those in `readProperties` and have to change with them; `Enabled`
// has none here.
void uscGifFx::writeProperties(steuerung::Eigenschaftsbeutel& bag) const
{
    bag.WriteProperty("GifDatei", mGifDatei, QVariant::fromValue<qint16>(0));
    bag.WriteProperty("orgWidth", mOrgWidth, 0);
    bag.WriteProperty("orgHeight", mOrgHeight, 0);
    bag.WriteProperty("Enabled", isEnabled(), QVariant());
    bag.WriteProperty("IsAnimatedGif", mIsAnimatedGif, false);
    bag.WriteProperty("BackColor", mBackColor, 1);
    bag.WriteProperty("BackStyle", mBackStyle, qint16(0));
    bag.WriteProperty("BorderStyle", mBorderStyle, qint16(0));
    bag.WriteProperty("AutoPlay", mAutoPlay, true);
}

void uscGifFx::paintEvent(QPaintEvent*)
{
    // Scrolled: the part in view is another one now.
    if (!mKomponiert.isNull() && GezeigterTeil() != mPic1Feld)
        rechnePic1();
    QPainter maler(this);
    if (!mPic1.isNull())
        maler.drawImage(mPic1Feld.topLeft(), mPic1);
    if (mBorderStyle == 1) {
        maler.setPen(Qt::black);
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void uscGifFx::resizeEvent(QResizeEvent*) { UserControl_Resize(); }

void uscGifFx::mousePressEvent(QMouseEvent* e)
{
    qint16 b = steuerung::Maustasten(e->button());
    qint16 s = steuerung::Umschalttasten(e->modifiers());
    float x = static_cast<float>(e->position().x());
    float y = static_cast<float>(e->position().y());
    emit MouseDown(b, s, x, y);
}

void uscGifFx::mouseReleaseEvent(QMouseEvent* e)
{
    qint16 b = steuerung::Maustasten(e->button());
    qint16 s = steuerung::Umschalttasten(e->modifiers());
    float x = static_cast<float>(e->position().x());
    float y = static_cast<float>(e->position().y());
    emit MouseUp(b, s, x, y);
    if (rect().contains(e->position().toPoint()))
        emit Click();
}

// Qt sends this in place of the second press, so a double click inside the control gives
// MouseDown, MouseUp, Click, DblClick, MouseUp, Click.
void uscGifFx::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

}  // namespace gifbild

#include "moc_uscGifFx.cpp"
