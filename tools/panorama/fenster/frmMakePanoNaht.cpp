/*
 * Passes button clicks, typed coordinates and mouse drags to the Nahteditor the dialog owns; after
 * a click or a drag step zeige() copies the editor's texts back into the fields and repaints the
 * canvas. Form_Resize() both lays out the controls and tells the editor its canvas size, so the
 * constructor, each resize event and the delayed first display end there. The outcome waits in
 * mWahl, which is filled only by cmdFertig_Click().
 */
#include "tools/panorama/fenster/frmMakePanoNaht.h"

#include <cstring>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "album/Kern.h"
#include "platform/Signalton.h"
#include "ui/Gestaltung.h"
#include "ui/Zahlfeld.h"

namespace panofenster {

// The canvas: shows the engine's canvas, forwards the mouse, and shows an open hand over the
// right picture and a closed one while dragging it.
class Leinwandbox : public QWidget {
public:
    Leinwandbox(frmMakePanoNaht* fenster, QWidget* eltern) : QWidget(eltern), mFenster(fenster)
    {
        setObjectName(QStringLiteral("Picture1"));
        // Without tracking, Qt sends move events only while a button is held, and the open hand
        // could not appear on mere hovering.
        setMouseTracking(true);
    }

protected:
    // Copies the editor's DIB into a fresh QImage on each paint. The DIB is read bottom row first,
    // so image row y comes from stored row Height - 1 - y: at height 426, image row 0 reads stored
    // row 425.
    void paintEvent(QPaintEvent*) override
    {
        const imaging::cDIBSection& d = mFenster->Editor().Leinwand();
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Without pixels in the editor's canvas the box just stays white.
        if (!d.m_lPtr())
            return;
        // Both sides use three bytes a pixel, but their rows may be padded to different lengths,
        // so the rows are copied one by one and only 3 * width bytes of each.
        QImage q(d.Width(), d.Height(), QImage::Format_BGR888);
        for (int32_t y = 0; y < d.Height(); ++y)
            std::memcpy(q.scanLine(y), d.m_lPtr() + static_cast<size_t>(d.Height() - 1 - y) * d.BytesPerScanLine(),
                        3 * static_cast<size_t>(d.Width()));
        p.drawImage(0, 0, q);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        mFenster->Picture1_MouseDown(static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const float x = static_cast<float>(e->position().x());
        const float y = static_cast<float>(e->position().y());
        mFenster->Picture1_MouseMove(x, y);
        // During a drag the closed hand set by Picture1_MouseDown() has to stay, so the position
        // decides the cursor only outside one.
        if (!mFenster->Editor().Ziehen)
            setCursor(mFenster->Editor().UeberRechtemBild(x, y) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent*) override { mFenster->Picture1_MouseUp(); }

private:
    frmMakePanoNaht* mFenster;
};

namespace {

QPushButton* Knopf(QWidget* in, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* k = new QPushButton(text, in);
    k->setObjectName(QString::fromLatin1(name));
    k->setProperty("grafisch", true);
    k->setGeometry(x, y, w, h);
    return k;
}

QLabel* Beschriftung(QWidget* in, const QString& text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, in);
    l->setGeometry(x, y, w, h);
    return l;
}

}  // namespace

// The editor must not be null: its stored values are read for the labels before the constructor
// ends.
frmMakePanoNaht::frmMakePanoNaht(std::unique_ptr<panowerk::Nahteditor> editor, QWidget* eltern)
    : QDialog(eltern), mEditor(std::move(editor))
{
    setObjectName(QStringLiteral("frmMakePanoNaht"));
    const bool en = album::Englisch();
    setWindowTitle(en ? QStringLiteral("Brisora panoramic editing interface")
                      : QStringLiteral("Brisora Panorama Nahtstelle bearbeiten"));
    // Created before the bar and therefore stacked beneath it; the disabled button shows only as a
    // frame two pixels wide around the bar.
    mCmdBack = new QPushButton(this);
    mCmdBack->setEnabled(false);
    mLeiste = new QWidget(this);
    mLeiste->setAutoFillBackground(true);
    auto* abbrechen = Knopf(mLeiste, "cmdAbbrechen", en ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"), 20,
                            6, 81, 29);
    auto* fertig = Knopf(mLeiste, "cmdFertig", en ? QStringLiteral("Ready") : QStringLiteral("Fertig"), 20, 38, 81, 29);
    // The heading's blanks line its words up over the columns; it keeps its full width in any font.
    Beschriftung(mLeiste,
                 en ? QStringLiteral("Coordinates:              Actual               Until Now")
                    : QStringLiteral("Koordinaten:            Aktuell                Bisher"),
                 146, 4, 236, 16)
        ->adjustSize();
    Beschriftung(mLeiste, QStringLiteral("Y:"), 168, 20, 22, 16);
    auto* yMinus = Knopf(mLeiste, "cmdYMinus", QStringLiteral("-"), 194, 18, 19, 19);
    auto* yPlus = Knopf(mLeiste, "cmdYPlus", QStringLiteral("+"), 214, 18, 19, 19);
    mTxtY = new QLineEdit(QStringLiteral("0"), mLeiste);
    mTxtY->setObjectName(QStringLiteral("txtY"));
    mTxtY->setGeometry(234, 18, 53, 19);
    Beschriftung(mLeiste, QStringLiteral("X:"), 168, 42, 14, 16);
    auto* xMinus = Knopf(mLeiste, "cmdXMinus", QStringLiteral("-"), 194, 40, 19, 19);
    auto* xPlus = Knopf(mLeiste, "cmdXPlus", QStringLiteral("+"), 214, 40, 19, 19);
    mTxtX = new QLineEdit(QStringLiteral("0"), mLeiste);
    mTxtX->setObjectName(QStringLiteral("txtX"));
    mTxtX->setGeometry(234, 40, 53, 19);
    auto* alt = Knopf(mLeiste, "cmdUebernehmeAlt", QStringLiteral("<"), 292, 26, 19, 25);
    // The two stored-value labels are filled once here; zeige() does not refresh them.
    mLblYAlt = Beschriftung(mLeiste, QString::fromStdString(mEditor->lblYAlt), 316, 18, 46, 20);
    mLblXAlt = Beschriftung(mLeiste, QString::fromStdString(mEditor->lblXAlt), 316, 40, 46, 20);
    for (QPushButton* k : {yMinus, yPlus, xMinus, xPlus, alt}) {
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
    }
    connect(abbrechen, &QPushButton::clicked, this, &frmMakePanoNaht::cmdAbbrechen_Click);
    connect(fertig, &QPushButton::clicked, this, &frmMakePanoNaht::cmdFertig_Click);
    connect(yMinus, &QPushButton::clicked, this, &frmMakePanoNaht::cmdYMinus_Click);
    connect(yPlus, &QPushButton::clicked, this, &frmMakePanoNaht::cmdYPlus_Click);
    connect(xMinus, &QPushButton::clicked, this, &frmMakePanoNaht::cmdXMinus_Click);
    connect(xPlus, &QPushButton::clicked, this, &frmMakePanoNaht::cmdXPlus_Click);
    connect(alt, &QPushButton::clicked, this, &frmMakePanoNaht::cmdUebernehmeAlt_Click);
    // textEdited fires for the user's typing but not for setText(), so zeige() can write the
    // fields without feeding back into the editor.
    connect(mTxtX, &QLineEdit::textEdited, this, [this](const QString& t) { mEditor->txtX = t.toStdString(); });
    connect(mTxtY, &QLineEdit::textEdited, this, [this](const QString& t) { mEditor->txtY = t.toStdString(); });
    for (QLineEdit* feld : {mTxtX, mTxtY})
        ui::BewacheZahlfeld(*feld, panowerk::Nahteditor::kKoordinate);
    mPicture1 = new Leinwandbox(this, this);
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
    ui::KachelBoxHintergrund(*mLeiste, ui::FrmDummy::PicBackround1());
    mTimer1.setSingleShot(true);
    mTimer1.setInterval(500);
    connect(&mTimer1, &QTimer::timeout, this, &frmMakePanoNaht::Timer1_Timer);
    resize(792, 566);
    // A hidden widget gets its resize event only shortly before it is shown, so the layout and the
    // editor's canvas size are set directly. The bar, the back button and the canvas must exist by
    // now, as they are used unchecked.
    Form_Resize();
}

frmMakePanoNaht::~frmMakePanoNaht() = default;

// Starts the delayed first display only if the editor has not displayed yet; a second show within
// the 500 ms does not restart the wait.
void frmMakePanoNaht::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!mEditor->Angezeigt() && !mTimer1.isActive())
        mTimer1.start();
}

void frmMakePanoNaht::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

// The lower bounds keep the canvas size from going negative: a height of 100 counts as 140 and
// gives a canvas 0 high. The initial 792 x 566 gives 752 x 426. The editor gets the new size
// before zeige() asks for the repaint.
void frmMakePanoNaht::Form_Resize()
{
    const int cw = std::max(width(), 40);
    const int ch = std::max(height(), 140);
    mPicture1->setGeometry(20, 100, cw - 40, ch - 140);
    mCmdBack->setGeometry(20, 20, cw - 40, 80);
    mLeiste->setGeometry(22, 22, cw - 44, 76);
    mEditor->SetzeLeinwand(cw - 40, ch - 140);
    zeige();
}

void frmMakePanoNaht::zeige()
{
    mTxtX->setText(QString::fromStdString(mEditor->txtX));
    mTxtY->setText(QString::fromStdString(mEditor->txtY));
    mPicture1->update();
}

void frmMakePanoNaht::Timer1_Timer()
{
    // A direct call can come while the timer is still running; stopping it cancels the pending
    // shot, so the editor's step is not run a second time.
    mTimer1.stop();
    mEditor->Timer1_Timer();
    Form_Resize();
}

void frmMakePanoNaht::cmdFertig_Click()
{
    // Stored before accept() ends the dialog, so the caller finds the choice as soon as it regains
    // control.
    mWahl = mEditor->cmdFertig_Click();
    accept();
}

void frmMakePanoNaht::cmdAbbrechen_Click()
{
    // Closing the dialog another way skips this handler, but mWahl is then empty too, since
    // nothing was finished.
    mWahl.reset();
    reject();
}

void frmMakePanoNaht::cmdXMinus_Click()
{
    // As in the other nudge handlers, the editor changes its own values and zeige() then makes
    // them visible.
    mEditor->cmdXMinus_Click();
    zeige();
}

void frmMakePanoNaht::cmdXPlus_Click()
{
    mEditor->cmdXPlus_Click();
    zeige();
}

void frmMakePanoNaht::cmdYMinus_Click()
{
    mEditor->cmdYMinus_Click();
    zeige();
}

void frmMakePanoNaht::cmdYPlus_Click()
{
    mEditor->cmdYPlus_Click();
    zeige();
}

void frmMakePanoNaht::cmdUebernehmeAlt_Click()
{
    mEditor->cmdUebernehmeAlt_Click();
    zeige();
}

void frmMakePanoNaht::Picture1_MouseDown(float x, float y)
{
    if (mEditor->Picture1_MouseDown(x, y))
        mPicture1->setCursor(Qt::ClosedHandCursor);
    zeige();
}

void frmMakePanoNaht::Picture1_MouseMove(float x, float y)
{
    // With mouse tracking on, plain hovering arrives here as well; leaving early saves a repaint
    // for each such move.
    if (!mEditor->Ziehen)
        return;
    // A true result from the editor only adds the beep; the display is refreshed either way.
    if (mEditor->Picture1_MouseMove(x, y))
        platform::Signalton();
    zeige();
}

void frmMakePanoNaht::Picture1_MouseUp()
{
    mEditor->Picture1_MouseUp();
    // Set at once on release; the next move outside a drag chooses the cursor again by position.
    mPicture1->setCursor(Qt::OpenHandCursor);
}

}  // namespace panofenster

#include "moc_frmMakePanoNaht.cpp"
