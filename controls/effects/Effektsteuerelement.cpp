#include "controls/effects/Effektsteuerelement.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Rueckruf.h"

namespace effekte {

Effektsteuerelement::Effektsteuerelement(QWidget* container) : Steuerelement(container)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

Effektsteuerelement::~Effektsteuerelement()
{
    if (mVorbereitet)
        mArbeit.effectBeenden();
}

void Effektsteuerelement::SetPicture(platform::PicturePtr wert)
{
    mPicture = std::move(wert);
    mHintergrund = steuerung::AlsQImage(mPicture);
    melde("Picture");
}

void Effektsteuerelement::Setrahmenbreite(qint32 wert)
{
    mRahmenbreite = wert;
    melde("Rahmenbreite");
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
    if (mFlaeche.size() != size())
        mFlaeche = QImage(size(), QImage::Format_RGB32);
    if (mFlaeche.isNull())
        return;
    mFlaeche.fill(palette().color(QPalette::Window));
    if (!mHintergrund.isNull()) {
        QPainter maler(&mFlaeche);
        maler.drawImage(0, 0, mHintergrund);
    }
    ZeigeFlaeche();
}

void Effektsteuerelement::ZeigeSection(const imaging::cDIBSection& section, int x0, int y0)
{
    if (mFlaeche.size() != size())
        Cls();
    const uint8_t* pixel = section.m_lPtr();
    if (!pixel || mFlaeche.isNull())
        return;
    const int w = section.Width(), h = section.Height();
    const qsizetype stride = section.BytesPerScanLine();
    const int links = std::max(0, -x0), rechts = std::min(w, mFlaeche.width() - x0);
    const int oben = std::max(0, -y0), unten = std::min(h, mFlaeche.height() - y0);
    for (int y = oben; y < unten; ++y) {
        const uint8_t* quelle = pixel + static_cast<qsizetype>(h - 1 - y) * stride;  // rows stored bottom-up
        auto* ziel = reinterpret_cast<QRgb*>(mFlaeche.scanLine(y0 + y)) + x0;
        for (int x = links; x < rechts; ++x) {
            const uint8_t* p = quelle + 3 * x;
            ziel[x] = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
        }
    }
    ZeigeFlaeche();
}

void Effektsteuerelement::ZeigeFlaeche()
{
    if (mImPaint)
        return;  // the paint under way shows it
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
    const bool expose = !mEigenesZeigen;
    mEigenesZeigen = false;
    if (expose) {
        mImPaint = true;
        UserControl_Paint();
        mImPaint = false;
    }
    QPainter maler(this);
    if (mFlaeche.isNull())
        maler.fillRect(rect(), palette().color(QPalette::Window));
    else
        maler.drawImage(0, 0, mFlaeche);
}

void Effektsteuerelement::resizeEvent(QResizeEvent*)
{
    if (mFlaeche.size() != size())
        Cls();
}

void Effektsteuerelement::TakteAbgleichen()
{
    for (Animationstakt* takt : mTakte)
        takt->SetSichtbar(isVisible());
}

void Effektsteuerelement::showEvent(QShowEvent*) { TakteAbgleichen(); }
void Effektsteuerelement::hideEvent(QHideEvent*) { TakteAbgleichen(); }

namespace {

qint16 taste(Qt::MouseButtons b)
{
    return static_cast<qint16>(((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) |
                               ((b & Qt::MiddleButton) ? 4 : 0));
}

qint16 umschalt(Qt::KeyboardModifiers m)
{
    return static_cast<qint16>(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                               ((m & Qt::AltModifier) ? 4 : 0));
}

// The key code of the platform's virtual keys where Qt's code matches it (letters, digits, space).
qint16 tastencode(const QKeyEvent& e)
{
    const int k = e.key();
    return static_cast<qint16>(k >= 0x20 && k <= 0x5A ? k : 0);
}

}  // namespace

Effektsteuerelement::Mausdaten Effektsteuerelement::Maus(const QMouseEvent& e)
{
    const Qt::MouseButtons b = e.type() == QEvent::MouseMove ? e.buttons() : Qt::MouseButtons(e.button());
    return {taste(b), umschalt(e.modifiers()), static_cast<float>(e.position().x()),
            static_cast<float>(e.position().y())};
}

void Effektsteuerelement::mousePressEvent(QMouseEvent* e)
{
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

void Effektsteuerelement::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

void Effektsteuerelement::keyPressEvent(QKeyEvent* e)
{
    qint16 code = tastencode(*e);
    qint16 shift = umschalt(e->modifiers());
    emit KeyDown(code, shift);
    const QString text = e->text();
    if (text.size() == 1 && text[0].unicode() < 0x100) {
        qint16 ascii = static_cast<qint16>(text[0].unicode());
        emit KeyPress(ascii);
    }
}

void Effektsteuerelement::keyReleaseEvent(QKeyEvent* e)
{
    qint16 code = tastencode(*e);
    qint16 shift = umschalt(e->modifiers());
    emit KeyUp(code, shift);
}

}  // namespace effekte
