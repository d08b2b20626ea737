#pragma once
// What the four effect controls share: the frame width (`rahmenbreite`, the still band around the
// animation), `InfoMerker`, `Enabled`, `Refresh`, the eight events, the click callback into the
// page, the drawing surface and the working picture.
//
// The surface is a backing image of the part of the control in view (`Flaechenfeld`, all of it
// unless its containers cut it), shown by the widget: a control as large as a page works on a
// screenful. Clearing it shows the background picture (the picture handed to `Picture`) at the
// control's top-left corner; animation steps draw into it in the control's pixels and the widget
// shows it. `UserControl_Paint` runs only when the platform asks
// for a repaint (an expose), never for the control's own showing of a new frame.
//
// A click raises `Click`, then calls the page procedure `Klickprozedur()` on the parent page with
// the number `InfoMerker` stands for; every error of that call is swallowed.
//
// Animation timers register with the frame, which stops them while the control is hidden.

#include <vector>

#include <QImage>
#include <QString>

#include "controls/effects/Animationstakt.h"
#include "controls/effects/EffektDIB.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Steuerelement.h"

namespace steuerung {
class Steuerregister;
}

namespace effekte {

class Effektsteuerelement : public steuerung::Steuerelement {
    Q_OBJECT
    Q_PROPERTY(platform::PicturePtr Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(qint32 rahmenbreite READ rahmenbreite WRITE Setrahmenbreite)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString InfoMerker READ InfoMerker WRITE SetInfoMerker)

public:
    explicit Effektsteuerelement(QWidget* container = nullptr);
    ~Effektsteuerelement() override;

    // The picture member; water, rain and lake keep it as the background picture and prepare.
    [[nodiscard]] virtual platform::PicturePtr Picture() const { return mPicture; }
    virtual void SetPicture(platform::PicturePtr wert);
    [[nodiscard]] qint32 rahmenbreite() const { return mRahmenbreite; }
    void Setrahmenbreite(qint32 wert);
    [[nodiscard]] bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool wert);
    [[nodiscard]] QString InfoMerker() const { return mInfoMerker; }
    void SetInfoMerker(const QString& wert);
    Q_INVOKABLE void Refresh() {}

    // A click on the control: `Click`, then the page callback.
    void UserControl_Click();
    // A repaint the platform asked for.
    virtual void UserControl_Paint() {}

    // For tests and drawing: the surface and the working picture.
    [[nodiscard]] const QImage& Flaeche() const { return mFlaeche; }
    // The part of the control the surface holds, in the control's pixels.
    [[nodiscard]] QRect Flaechenfeld() const { return mFeld; }
    [[nodiscard]] const cDIBSection& Arbeitsbild() const { return mArbeit; }
    [[nodiscard]] bool Vorbereitet() const { return mVorbereitet; }

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    // The page procedure a click calls.
    [[nodiscard]] virtual const char* Klickprozedur() const = 0;
    // Runs after a frame width write has been stored and reported.
    virtual void RahmenGeaendert() {}

    void melde(const char* name) { emit propertyChanged(QString::fromUtf8(name)); }
    void RegistriereTakt(Animationstakt& takt) { mTakte.push_back(&takt); }

    // Clears the surface: its colour, then the background picture.
    void Cls();
    // Copies a section whole onto the surface at (x, y) (rows from the top) and shows it.
    void ZeigeSection(const imaging::cDIBSection& section, int64_t x, int64_t y);
    // Copies the block (sx, sy, w, h) of a section (rows from the top) onto the surface at (x, y),
    // clipped to the section, the surface and `clip`; the caller shows the surface.
    void KopiereBlock(const imaging::cDIBSection& section, int64_t x, int64_t y, int64_t w, int64_t h, int64_t sx,
                      int64_t sy, const QRect& clip);
    // Shows the surface after drawing into it.
    void ZeigeFlaeche();
    // The surface to draw into directly; its pixel (0, 0) is the control's `Flaechenfeld().topLeft()`.
    QImage& FlaecheZumZeichnen() { return mFlaeche; }

    // The shared preparation steps: the working picture from the background picture with the frame
    // band cut off (a cut that does not fit leaves it uncut), and the pixel view attached anew.
    void BaueArbeitsbild();
    void BindeAn();

    // Bag helpers for the keys every control has.
    [[nodiscard]] static platform::PicturePtr LiesBild(const steuerung::Eigenschaftsbeutel& bag);
    static void SchreibeBild(steuerung::Eigenschaftsbeutel& bag, const platform::PicturePtr& bild);

    platform::PicturePtr mPicture;
    QImage mHintergrund;  // the background picture as shown
    qint32 mRahmenbreite = 0;
    QString mInfoMerker = QStringLiteral("0");
    cDIBSection mArbeit;
    bool mVorbereitet = false;
    bool mLaden = false;

    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;

    // The mouse arguments of an event: button, shift state, position.
    struct Mausdaten {
        qint16 taste;
        qint16 umschalt;
        float x;
        float y;
    };
    [[nodiscard]] static Mausdaten Maus(const QMouseEvent& ereignis);

private:
    void TakteAbgleichen();

    QImage mFlaeche;
    QRect mFeld;  // the part of the control `mFlaeche` holds
    std::vector<Animationstakt*> mTakte;
    bool mEigenesZeigen = false;  // the next paint shows our own drawing, not an expose
    bool mImPaint = false;
};

}  // namespace effekte
