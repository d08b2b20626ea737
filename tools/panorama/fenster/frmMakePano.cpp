/*
 * Runs the panorama wizard: it imports the pictures, lets the user reorder them, joins them, and
 * offers seam editing, cropping and saving. Long work runs beside the window on the shared maker:
 * mImJob marks it, beschaeftigt locks the controls, and a completion callback clears the mark
 * before it uses the result. zeigeZustand copies the maker's status, progress, picture and scroll
 * range into the widgets. Form_Resize lays out the rows and then, outside a job, sets up the
 * current step and the strip.
 */
#include "tools/panorama/fenster/frmMakePano.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>

#include "album/Albumladeumgebung.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Nebenlauf.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "imaging/DibQImage.h"
#include "imaging/JpegDatei.h"
#include "tools/panorama/Import.h"
#include "tools/panorama/Naehte.h"
#include "tools/panorama/Speichern.h"
#include "tools/panorama/fenster/frmMakePanoNaht.h"
#include "ui/Gestaltung.h"
#include "ui/Klicklabel.h"
#include "ui/Qtrechteck.h"
#include "ui/Zahlfeld.h"

namespace panofenster {
namespace {

// Has to match ArbeitsHoehe of the strip, by which the cells are drawn; this value sizes the box
// that shows them. The result area is derived from it too, 4 pixels lower at 196.
constexpr int kArbeitsHoehe = 200;
constexpr int kStatusHoehe = 19;
const QColor kGrau(0xC0, 0xC0, 0xC0);

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A picture box's surface (32 bits a pixel, BGRA) as an image.
QImage AlsBild(const platform::PicturePtr& bild)
{
    // Without a picture the result is a null image, which paints nothing, so the callers need no
    // check of their own.
    if (!bild || !bild->bitmap)
        return {};
    const platform::DibAnsicht a = bild->bitmap->Ansicht();
    QImage q(a.breite, a.hoehe, QImage::Format_RGB32);
    // Rows are copied one at a time because the two sides may differ in row stride. The pixels are
    // then the image's own, and it stays valid when the maker replaces its bitmap.
    for (int32_t y = 0; y < a.hoehe; ++y)
        std::memcpy(q.scanLine(y), a.Zeile(y), 4 * static_cast<size_t>(a.breite));
    return q;
}

// A section (24-bit BGR, bottom-up) as an image.
QPushButton* Knopf(QWidget* in, const char* name, int x, int y, bool umschalter = false)
{
    auto* k = new QPushButton(in);
    k->setObjectName(QString::fromLatin1(name));
    k->setProperty("grafisch", true);
    k->setGeometry(x, y, 81, 29);
    // Qt flips a checkable button before it emits clicked, so the click handlers read the new
    // state from isChecked().
    k->setCheckable(umschalter);
    return k;
}

// A bold label at (x, y) that reports a click, as the option and check box labels do.
ui::Klicklabel* Fett(QWidget* in, const char* name, int x, int y)
{
    auto* l = new ui::Klicklabel(in);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(x, y);
    return l;
}

}  // namespace

// The source strip: shows the image the window draws, forwards the mouse.
class Streifenbox : public QWidget {
public:
    Streifenbox(frmMakePano* fenster, QWidget* eltern) : QWidget(eltern), mFenster(fenster)
    {
        setObjectName(QStringLiteral("Picture4"));
    }
    // Replaced as a whole by StreifenZeichnen; during a drag the insertion bar is then painted
    // into it. paintEvent only copies it to the screen.
    QImage bild;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kGrau);
        p.drawImage(0, 0, bild);
    }
    static int Tasten(const QMouseEvent* e)
    {
        const auto m = e->modifiers();
        // Shift and Ctrl together give 3, which matches none of the cases 0, 1 and 2 in the
        // selection code, so such a press changes no marks.
        return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        mFenster->Picture4_MouseDown(Tasten(e), static_cast<float>(e->position().x()));
    }
    // After a press Qt keeps sending the moves here even outside the box. x can be negative or
    // beyond the width, and the scrolling at the edges relies on that.
    void mouseMoveEvent(QMouseEvent* e) override { mFenster->Picture4_MouseMove(static_cast<float>(e->position().x())); }
    void mouseReleaseEvent(QMouseEvent*) override { mFenster->Picture4_MouseUp(); }

private:
    frmMakePano* mFenster;
};

// The result box: the work-size panorama and, while cropping, the frame's two outlines.
class Ergebnisbox : public QWidget {
public:
    Ergebnisbox(panowerk::Panoramamacher& m, QWidget* eltern) : QWidget(eltern), mM(m)
    {
        setObjectName(QStringLiteral("Picture3"));
    }
    void Aktualisiere()
    {
        // Keeps a copy of the picture, so that painting during a run does not read the bitmap the
        // run is working on.
        mBild = AlsBild(mM.Picture3.Image());
        resize(static_cast<int>(mM.Picture3.Width()), static_cast<int>(mM.Picture3.Height()));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kGrau);
        p.drawImage(0, 0, mBild);
        const panowerk::Zuschnittrahmen& r = mM.Rahmen;
        if (!r.sichtbar)
            return;
        // A one-pixel pen draws one column and one row beyond the rectangle it is given. With a
        // width of 100 at 0, the 99 passed here covers columns 0 to 99.
        const QRectF rahmen(r.Umriss.Left, r.Umriss.Top, r.Umriss.Width - 1, r.Umriss.Height - 1);
        const QColor gestrichelt = r.gestricheltSchwarz ? Qt::black : Qt::white;
        const QColor voll = r.gestricheltSchwarz ? Qt::white : Qt::black;
        // The solid outline goes first and the dotted one on top of it, so the other colour shows
        // in the gaps and the frame can be seen on both light and dark ground.
        p.setPen(QPen(voll, 1, Qt::SolidLine));
        p.drawRect(rahmen);
        p.setPen(QPen(gestrichelt, 1, Qt::DotLine));
        p.drawRect(rahmen);
    }

private:
    panowerk::Panoramamacher& mM;
    QImage mBild;
};

frmMakePano::frmMakePano(const std::string& programmpfad, std::vector<std::string> bilder, std::string startordner,
                         QWidget* eltern)
    : QDialog(eltern), mMacher(std::make_unique<panowerk::Panoramamacher>(programmpfad)),
      mStartordner(std::move(startordner))
{
    mMacher->ListBilder = std::move(bilder);
    // The default runs the editor modally and hands back its choice. cmdNaht_Click takes an empty
    // choice as cancelled.
    ZeigeNahteditor = [](frmMakePanoNaht& editor) {
        editor.exec();
        return editor.Wahl();
    };
    // The widgets must exist before the texts, the styling and the layout below, which all reach
    // them through the member pointers.
    baue();
    setzeTexte();
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
    for (QWidget* panel : mPicSchritt)
        ui::KachelBoxHintergrund(*panel, ui::FrmDummy::PicBackround1());
    mTimer1.setSingleShot(true);
    mTimer1.setInterval(500);
    connect(&mTimer1, &QTimer::timeout, this, &frmMakePano::Timer1_Timer);
    mTmrAnimateCut.setInterval(500);
    connect(&mTmrAnimateCut, &QTimer::timeout, this, &frmMakePano::tmrAnimateCut_Timer);
    resize(681, 566);
    // A window not yet shown gets its resize event only when it appears, so the first layout is
    // called directly.
    Form_Resize();
    cmdSchritt_Click(1);
}

frmMakePano::~frmMakePano() = default;

void frmMakePano::baue()
{
    setObjectName(QStringLiteral("frmMakePano"));
    setWindowTitle(QStringLiteral("Brisora Panorama"));
    mPicture4 = new Streifenbox(this, this);
    mHScroll1 = new QScrollBar(Qt::Horizontal, this);
    mHScroll1->setObjectName(QStringLiteral("HScroll1"));
    connect(mHScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // mStreifen holds the scroll position that counts. A value it already has needs no redraw.
        if (mStreifen.HScroll1.Value != v) {
            mStreifen.HScroll1.Value = v;
            HScroll1_Change();
        }
    });
    mCmdHintergrund = new QPushButton(this);
    mCmdHintergrund->setEnabled(false);
    for (int k = 0; k < 3; ++k) {
        mCmdSchritt[k] = Knopf(this, k == 0 ? "cmdSchritt1" : (k == 1 ? "cmdSchritt2" : "cmdSchritt3"), 0, 0);
        mCmdSchritt[k]->setProperty("tag", QStringLiteral("flach"));
        // k is captured by value. Steps count from 1 and the arrays from 0, hence k + 1.
        connect(mCmdSchritt[k], &QPushButton::clicked, this, [this, k] { cmdSchritt_Click(k + 1); });
        mPicSchritt[k] = new QWidget(this);
        mPicSchritt[k]->setObjectName(QStringLiteral("PicSchritt%1").arg(k + 1));
        mPicSchritt[k]->setAutoFillBackground(true);
        mPicSchritt[k]->resize(600, 60);
    }
    // Steps 2 and 3 stay locked until the maker releases them through Schritt2Frei and
    // Schritt3Frei, which zeigeZustand and beschaeftigt read.
    mCmdSchritt[1]->setEnabled(false);
    mCmdSchritt[2]->setEnabled(false);

    QWidget* p1 = mPicSchritt[0];
    mLabel1 = Fett(p1, "Label1", 14, 10);
    // This text is set before textChanged is connected and so does not reach the maker. Its own
    // starting value has to be the same, or the first run would use another width than the one
    // shown.
    mTxtSmoth = new QLineEdit(QStringLiteral("20"), p1);
    mTxtSmoth->setObjectName(QStringLiteral("txtSmoth"));
    mTxtSmoth->setGeometry(12, 28, 51, 19);
    ui::BewacheZahlfeld(*mTxtSmoth, panowerk::Panoramamacher::kGlaettung);
    connect(mTxtSmoth, &QLineEdit::textChanged, this, [this](const QString& t) { mMacher->txtSmoth = t.toStdString(); });
    mOpt360 = new QRadioButton(p1);
    mOpt360->setGeometry(80, 10, 17, 19);
    // setChecked emits no clicked, so Opt360_Click does not run here and the maker's own default
    // for Opt360 has to agree with this choice.
    mOpt360->setChecked(true);
    connect(mOpt360, &QRadioButton::clicked, this, &frmMakePano::Opt360_Click);
    ui::Klicklabel* lblPano360 = Fett(p1, "lblPano360", 102, 12);
    lblPano360->Click = [this] { lblPano360_Click(); };
    mLblPano360 = lblPano360;
    mOptPanoNormal = new QRadioButton(p1);
    mOptPanoNormal->setGeometry(80, 32, 17, 19);
    connect(mOptPanoNormal, &QRadioButton::clicked, this, &frmMakePano::optPanoNormal_Click);
    ui::Klicklabel* label3 = Fett(p1, "Label3", 102, 34);
    label3->Click = [this] { Label3_Click(); };
    mLabel3 = label3;
    mCmdUeberl = Knopf(p1, "cmdUeberl", 228, 16);
    connect(mCmdUeberl, &QPushButton::clicked, this, &frmMakePano::cmdUeberl_Click);

    QWidget* p2 = mPicSchritt[1];
    mCmdAnimate = Knopf(p2, "cmdAnimate", 14, 16);
    mCmdNaehte = Knopf(p2, "cmdNaehte", 98, 16, true);
    mCmdNeuZeichnen = Knopf(p2, "cmdNeuZeichnen", 182, 16);
    connect(mCmdNeuZeichnen, &QPushButton::clicked, this, &frmMakePano::cmdNeuZeichnen_Click);
    connect(mCmdNaehte, &QPushButton::clicked, this, &frmMakePano::cmdNaehte_Click);
    connect(mCmdAnimate, &QPushButton::clicked, this, &frmMakePano::cmdAnimate_Click);

    QWidget* p3 = mPicSchritt[2];
    mChkZuschneiden = Knopf(p3, "chkZuschneiden", 16, 14, true);
    connect(mChkZuschneiden, &QPushButton::clicked, this, &frmMakePano::chkZuschneiden_Click);
    mChkAuffuellen = Knopf(p3, "chkAuffuellen", 100, 14, true);
    connect(mChkAuffuellen, &QPushButton::toggled, this, [this](bool an) { mMacher->chkAuffuellen = an; });
    mCmdSpeichern = Knopf(p3, "cmdSpeichern", 222, 14);
    connect(mCmdSpeichern, &QPushButton::clicked, this, &frmMakePano::cmdSpeichern_Click);
    mChkErgebnisAnzeigen = new QCheckBox(p3);
    mChkErgebnisAnzeigen->setObjectName(QStringLiteral("chkErgebnisAnzeigen"));
    mChkErgebnisAnzeigen->setGeometry(332, 22, 13, 13);
    auto* lblErgebnisAnzeigen = new ui::Klicklabel(p3);
    lblErgebnisAnzeigen->setObjectName(QStringLiteral("lblErgebnisAnzeigen"));
    lblErgebnisAnzeigen->move(348, 21);
    lblErgebnisAnzeigen->Click = [this] { lblErgebnisAnzeigen_Click(); };
    mLblErgebnisAnzeigen = lblErgebnisAnzeigen;

    mShape1 = new QWidget(this);
    mShape1->setAutoFillBackground(true);
    mShape1->setPalette(QPalette(kGrau));
    mLblUngleich = Fett(this, "lblUngleich", 20, 0);
    mLblUngleich->setWordWrap(true);
    mRahmen3 = new QWidget(this);
    // The result box is a child of this frame, which clips it. Scrolling slides the wide box to
    // the left behind the frame.
    mPicture3 = new Ergebnisbox(*mMacher, mRahmen3);
    // The handles are children of the result box: frame positions serve as widget positions
    // without conversion, and the handles scroll along with the picture.
    mFokus = new anwahl::Anwahlgruppe(mPicture3);
    connect(mFokus, &anwahl::Anwahlgruppe::MouseDown, this,
            [this](int i, qint16 b, qint16 s, float x, float y) { Fokus_MouseDown(i, b, s, x, y); });
    connect(mFokus, &anwahl::Anwahlgruppe::MouseMove, this,
            [this](int i, qint16 b, qint16 s, float x, float y) { Fokus_MouseMove(i, b, s, x, y); });
    connect(mFokus, &anwahl::Anwahlgruppe::MouseUp, this,
            [this](int i, qint16 b, qint16 s, float x, float y) { Fokus_MouseUp(i, b, s, x, y); });
    mHScroll2 = new QScrollBar(Qt::Horizontal, this);
    mHScroll2->setObjectName(QStringLiteral("HScroll2"));
    connect(mHScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        mMacher->HScroll2.Value = v;
        HScroll2_Change();
    });
    mPicStatus = new QWidget(this);
    mLblStatus = new QLabel(QStringLiteral("OK"), mPicStatus);
    mLblStatus->setObjectName(QStringLiteral("lblStatus"));
    mProgressBar1 = new QProgressBar(mPicStatus);
    mProgressBar1->setTextVisible(false);
}

void frmMakePano::setzeTexte()
{
    const bool en = album::Englisch();
    const auto t = [en](const char* de, const char* eng) { return QString::fromUtf8(en ? eng : de); };
    mCmdSchritt[0]->setText(t("1.Erstellen", "1.Construct"));
    mCmdSchritt[1]->setText(t("2.Bearbeiten", "2.Edit"));
    mCmdSchritt[2]->setText(t("3.Speichern", "3.Save"));
    mLabel1->setText(QStringLiteral("Smoth:"));
    mLblPano360->setText(t("360° Panorma", "360 ° Panorma"));
    mLabel3->setText(t("einfaches Panorma", "Simple Panorma"));
    mCmdUeberl->setText(QStringLiteral("Start"));
    mCmdAnimate->setText(t("Anmation", "Animation"));
    mCmdNaehte->setText(t("Nähte", "Seams"));
    mCmdNeuZeichnen->setText(t("Zeichnen", "Drawing"));
    mChkZuschneiden->setText(t("Zuschneiden", "Crop"));
    mChkAuffuellen->setText(t("Auffüllen", "Padding"));
    mCmdSpeichern->setText(t("Speichern", "Save"));
    mLblErgebnisAnzeigen->setText(t("   Ergebnis anzeigen", "  Display the result"));
    mLblUngleich->setText(t("Brisora Panorama hat festgetstellt, dass nicht alle Bilder die gleiche Größe haben. Bitte "
                            "passen Sie die Bilder an oder verwenden Sie andere Bilder mit einheitlicher Größe.",
                            "Brisora panorama check that not all images have the same size. Rezise the images or "
                            "use other images with the same size."));
    for (QLabel* l : {mLabel1, mLblPano360, mLabel3, mLblErgebnisAnzeigen})
        l->adjustSize();
    // "Start" keeps clear of the option captions, however wide the font makes them.
    mCmdUeberl->move(std::max({228, mLblPano360->geometry().right() + 8, mLabel3->geometry().right() + 8}), mCmdUeberl->y());
}

void frmMakePano::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The import is started from the first show by a single 500 ms timer. Hiding and showing the
    // window again starts neither a second timer nor a second import.
    if (!mImportiert && !mTimer1.isActive())
        mTimer1.start();
}

void frmMakePano::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmMakePano::closeEvent(QCloseEvent* e)
{
    mMacher->FensterSchliesst = true;
    // A job holds a plain pointer to the maker, which the window owns. The window therefore has to
    // stay until the completion callback has run.
    if (mImJob) {
        // The run ends at its next pair; the window closes then.
        mSchliessenNachLauf = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmMakePano::melde(const std::string& text, album::Stil stil)
{
    // An empty text means there is nothing to report, so callers pass their result on without
    // checking it.
    if (!text.empty())
        album::ZeigeMeldung(text, stil, "Brisora Panorama");
}

void frmMakePano::zeigeZustand()
{
    mLblStatus->setText(Q(mMacher->lblStatus));
    // The range comes before the value, because a progress bar ignores a value outside its current
    // range.
    mProgressBar1->setRange(mMacher->ProgressBar1.Min, mMacher->ProgressBar1.Max);
    mProgressBar1->setValue(mMacher->ProgressBar1.Value);
    mPicture3->Aktualisiere();
    stelleGriffe();
    const panowerk::Rollbalken& r = mMacher->HScroll2;
    // setRange may clamp the old value and emit valueChanged, which would write that clamped value
    // into the maker before its own is set. With the signals blocked, HScroll2_Change has to be
    // called by hand below.
    const QSignalBlocker sperre(mHScroll2);
    mHScroll2->setRange(r.Min, r.Max);
    mHScroll2->setPageStep(r.LargeChange);
    mHScroll2->setSingleStep(r.SmallChange);
    mHScroll2->setValue(r.Value);
    HScroll2_Change();
    // Completion callbacks have to clear mImJob before they come here, otherwise the steps stay
    // locked after the run.
    mCmdSchritt[1]->setEnabled(mMacher->Schritt2Frei && !mImJob);
    mCmdSchritt[2]->setEnabled(mMacher->Schritt3Frei && !mImJob);
}

void frmMakePano::beschaeftigt(bool an)
{
    // The result box is not in this list. Its handles stay enabled during a job, and
    // Fokus_MouseDown turns presses away by itself.
    for (QWidget* w : {static_cast<QWidget*>(mPicture4), static_cast<QWidget*>(mCmdUeberl),
                       static_cast<QWidget*>(mCmdNeuZeichnen), static_cast<QWidget*>(mCmdSpeichern),
                       static_cast<QWidget*>(mCmdSchritt[0]), static_cast<QWidget*>(mOpt360),
                       static_cast<QWidget*>(mOptPanoNormal)})
        w->setEnabled(!an);
    // The loop has just enabled Start with the others; pictures of unequal size take that back.
    mCmdUeberl->setEnabled(!an && !mUngleich);
    mCmdSchritt[1]->setEnabled(!an && mMacher->Schritt2Frei);
    mCmdSchritt[2]->setEnabled(!an && mMacher->Schritt3Frei);
    setCursor(an ? Qt::WaitCursor : Qt::ArrowCursor);
}

void frmMakePano::nachLauf(const panowerk::Laufbericht& bericht)
{
    beschaeftigt(false);
    // A refused blend width gives way to the last one that worked.
    if (bericht.ergebnis == panowerk::Laufbericht::Ergebnis::Glaettung)
        mTxtSmoth->setText(Q(mLetzteGlaettung));
    else
        mLetzteGlaettung = mMacher->txtSmoth;
    zeigeZustand();
    // The close that closeEvent put off happens here. mImJob is already false, so this time it is
    // accepted, and the run's message is left out.
    if (mSchliessenNachLauf) {
        mSchliessenNachLauf = false;
        close();
        return;
    }
    melde(panowerk::Meldungstext(bericht), album::Stil::Ausrufezeichen);
}

void frmMakePano::Timer1_Timer()
{
    mTimer1.stop();
    if (mImportiert)
        return;
    // Set before the job starts, so that a further show event during the import does not begin
    // another one.
    mImportiert = true;
    // Nine tenths of the screen wide, centred across it.
    if (const QScreen* bildschirm = screen();
        bildschirm && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // On a screen 1920 wide the window starts at 96 and is 1728 wide, which leaves 96 on the
        // right as well.
        const int b = bildschirm->geometry().width();
        move(b / 20, y());
        resize(b - b / 10, height());
    }
    // The maker's status texts follow the program's language, as everything the English program says.
    mMacher->lblStatus = album::Text("Starte Import:", "Import starts:");
    zeigeZustand();
    beschaeftigt(true);
    // The job must not ask the window for anything, so the width it may need is stored in the
    // maker beforehand.
    mMacher->InnenBreite = width();
    // The import works on the maker beside the window. The strip shows the working copies as the
    // import made them: none is read back, so drawing it takes no time to show progress or an
    // hourglass for.
    struct Import {
        panowerk::Importbericht bericht;
        std::map<std::string, QImage> streifenbilder;
    };
    // Job and completion callback share this record and both outlive this function. The callback
    // reads it only after the job has finished writing.
    auto import = std::make_shared<Import>();
    mImJob = true;
    album::LiesNebenher(
        [macher = mMacher.get(), import](const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang) {
            import->bericht = panowerk::BilderImportieren(*macher, umgebung, &fortgang);
            // The conversion belongs in the job: a QImage, unlike a QPixmap, may be made outside
            // the window's thread. The working copies are then released, as only the images are
            // used further.
            for (auto& [pfad, kopie] : import->bericht.arbeitskopien)
                import->streifenbilder[pfad] = imaging::AlsQImage(*kopie);
            import->bericht.arbeitskopien.clear();
        },
        [this, fenster = QPointer<frmMakePano>(this), import](bool fertig) {
            // The window may have been deleted while the job ran. This comes first because every
            // line after it uses this.
            if (!fenster)
                return;
            // Has to be cleared before Form_Resize below, which skips the strip and the step while
            // a job runs.
            mImJob = false;
            beschaeftigt(false);
            // Stopped, there is nothing to make a panorama of.
            if (!fertig || import->bericht.abgebrochen) {
                close();
                return;
            }
            const panowerk::Importbericht& bericht = import->bericht;
            mStreifenbilder = std::move(import->streifenbilder);
            // The cell width has to be in place before Form_Resize, which sets up and draws the
            // strip only when it is not 0.
            mStreifen.ZellenBreite = bericht.ZellenBreite;
            mStreifen.Auswahl.assign(mMacher->ListBilder.size(), false);
            mUngleich = !bericht.gleicheGroesse;
            mMacher->lblStatus = album::Text("Anzeigen", "Showing");
            Form_Resize();
            cmdSchritt_Click(1);
            // The strip is drawn: the opening is done.
            mMacher->lblStatus = album::Text("Fertig", "Done");
            zeigeZustand();
            melde(panowerk::Meldungstext(bericht), album::Stil::Ausrufezeichen);
            // A single picture gets this second message; with an empty list the import's own
            // message is all that is shown.
            if (!mMacher->ListBilder.empty() && mMacher->ListBilder.size() < 2)
                melde(panowerk::Meldungstext(panowerk::Laufbericht{panowerk::Laufbericht::Ergebnis::ZuWenige, {}, {}, {}}),
                      album::Stil::Ausrufezeichen);
        },
        album::Text("Die Bilder werden importiert ...", "Importing the pictures ..."));
}

// Runs lauf on the maker beside the window and then danach on the window's side. The controls are
// locked here, but on success it is left to danach to unlock them, which lets cmdSpeichern_Click
// go straight on to its second job. mImJob is already false when danach begins, so it may start
// another job.
void frmMakePano::starteLauf(std::function<panowerk::Laufbericht(panowerk::Panoramamacher&)> lauf,
                             std::function<void(const panowerk::Laufbericht&)> danach, const char* deutsch,
                             const char* englisch)
{
    mImJob = true;
    beschaeftigt(true);
    auto bericht = std::make_shared<panowerk::Laufbericht>();
    album::Nebenher(
        album::Text(deutsch, englisch),
        [macher = mMacher.get(), lauf = std::move(lauf), bericht](album::Fortgang& fortgang) {
            // The destructor clears the pointer on a normal return and on an exception alike.
            // Otherwise the maker would keep pointing at the progress object of a job that has
            // ended.
            struct Ende {
                panowerk::Panoramamacher& m;
                ~Ende() { m.Fortgang = nullptr; }
            } ende{*macher};
            macher->Fortgang = &fortgang;
            *bericht = lauf(*macher);
        },
        [this, fenster = QPointer<frmMakePano>(this), bericht, danach = std::move(danach)](album::Ausgang ausgang) {
            if (!fenster)
                return;
            mImJob = false;
            // After an exception there is no report to show: danach is left out, and the controls
            // are unlocked before the exception goes on, so the window stays usable.
            if (ausgang.fehler) {
                beschaeftigt(false);
                std::rethrow_exception(ausgang.fehler);
            }
            danach(*bericht);
        });
}

void frmMakePano::cmdSchritt_Click(int schritt)
{
    mSchritt = schritt;
    const int b = mHScroll1->y() + mHScroll1->height();
    for (int k = 0; k < 3; ++k) {
        const bool gewaehlt = k + 1 == schritt;
        QPushButton* knopf = mCmdSchritt[k];
        // The chosen tab ends at b + 39, the others at b + 37, which is where Form_Resize puts the
        // top of the panels. The chosen one thus reaches 2 pixels into its panel.
        knopf->setGeometry(knopf->x(), gewaehlt ? b + 10 : b + 15, knopf->width(), gewaehlt ? 29 : 22);
        mPicSchritt[k]->setVisible(gewaehlt);
    }
    // The seam buttons lie on the result picture, which all three steps show, so they have to be
    // hidden outside step 2.
    for (QPushButton* k : mCmdNaht)
        k->setVisible(schritt == 2 && mCmdNaehte->isChecked());
    // The last one raised lies on top. The background goes first, then the tab, then the panel,
    // which covers the tab's lowest 2 pixels.
    mCmdHintergrund->raise();
    mCmdSchritt[schritt - 1]->raise();
    mPicSchritt[schritt - 1]->raise();
    const bool rahmen = schritt == 3 && mChkZuschneiden->isChecked();
    if (schritt == 3) {
        panowerk::chkZuschneiden_Click(mMacher->Rahmen, rahmen);
        rahmen ? mTmrAnimateCut.start() : mTmrAnimateCut.stop();
    } else {
        // Leaving step 3 only hides the frame. Its position and the state of the crop button
        // remain, and the branch above shows it again on return.
        mMacher->Rahmen.sichtbar = false;
    }
    stelleGriffe();
    mPicture3->update();
}

void frmMakePano::cmdUeberl_Click()
{
    if (mUngleich || mImJob)
        return;
    mMacher->InnenBreite = width();
    // setChecked emits no clicked, so cmdNaehte_Click does not run and the seam buttons have to be
    // removed directly.
    mCmdNaehte->setChecked(false);
    entferneNaehte();
    starteLauf([](panowerk::Panoramamacher& m) { return m.cmdUeberl_Click(); },
               [this](const panowerk::Laufbericht& bericht) { nachLauf(bericht); });
}

void frmMakePano::cmdNeuZeichnen_Click()
{
    if (mImJob)
        return;
    // The seam buttons show pieces of the old picture and go before it is redrawn. The switch
    // stays pressed, and by it the callback knows to lay them again.
    entferneNaehte();
    starteLauf([](panowerk::Panoramamacher& m) { return m.cmdNeuZeichnen_Click(); },
               [this](const panowerk::Laufbericht& bericht) {
                   nachLauf(bericht);
                   if (mCmdNaehte->isChecked())
                       legeNaehte();
               });
}

void frmMakePano::cmdNaehte_Click()
{
    // Old buttons are removed in either case, so switching on never lays a second set over the
    // first.
    entferneNaehte();
    if (mCmdNaehte->isChecked())
        legeNaehte();
}

void frmMakePano::entferneNaehte()
{
    for (QPushButton* k : mCmdNaht)
        delete k;
    // The list is emptied with the buttons, because cmdSchritt_Click goes through it and would
    // reach deleted ones.
    mCmdNaht.clear();
}

void frmMakePano::legeNaehte()
{
    mMacher->lblStatus = album::Text("Nähte anzeigen", "Showing seams");
    zeigeZustand();
    // One copy of the whole result serves as the source for all the button faces.
    const QImage bild = AlsBild(mMacher->Picture3.Image());
    const auto knoepfe = panowerk::LegeNahtknoepfe(*mMacher, static_cast<int32_t>(mMacher->Picture3.Height()));
    for (size_t i = 0; i < knoepfe.size(); ++i) {
        mMacher->lblStatus = album::Text("Naht ", "Loading seam ") + std::to_string(i) + album::Text(" laden", "");
        const platform::Pixelrechteck& n = knoepfe[i];
        auto* k = new QPushButton(mPicture3);
        k->setObjectName(QStringLiteral("cmdNaht%1").arg(i));
        k->setGeometry(ui::AlsQRect(n));
        // The face: the picture under the button, inside its raised rim, so that the seam stands out.
        const QSize innen(std::max(n.Width - 6, 1), std::max(n.Height - 6, 1));
        // A button of 40 by 196 gets a face of 34 by 190, taken 3 pixels in from its edges. The
        // lower limit of 1 keeps the size valid for a very small button.
        k->setIcon(QPixmap::fromImage(bild.copy(QRect(QPoint(n.Left + 3, n.Top + 3), innen))));
        k->setIconSize(innen);
        k->setCursor(Qt::PointingHandCursor);
        connect(k, &QPushButton::clicked, this, [this, i] { cmdNaht_Click(static_cast<int>(i)); });
        // A child added to a visible parent stays hidden until it is shown explicitly. After a
        // redraw outside step 2 the buttons are made but kept hidden.
        k->setVisible(mSchritt == 2);
        mCmdNaht.push_back(k);
    }
    mMacher->lblStatus = album::Text("Fertig", "Done");
    zeigeZustand();
}

void frmMakePano::cmdNaht_Click(int i)
{
    if (mImJob)
        return;
    // Marks the loading of the seam as a job without locking the controls. The handlers that would
    // start a run or reorder the strip test mImJob themselves.
    mImJob = true;
    panowerk::OeffneNaht(*mMacher, i, [this, fenster = QPointer<frmMakePano>(this), i](
                                          std::unique_ptr<panowerk::Nahteditor> editor, const std::string& fehlt) {
        if (!fenster)
            return;
        mImJob = false;
        // There are three outcomes: neither an editor nor a missing file ends quietly, a missing
        // file is reported, and an editor is shown.
        if (!editor && fehlt.empty())
            return;
        if (!editor) {
            panowerk::Laufbericht b;
            b.ergebnis = panowerk::Laufbericht::Ergebnis::Arbeitskopie;
            b.datei = fehlt;
            melde(panowerk::Meldungstext(b), album::Stil::Ausrufezeichen);
            return;
        }
        frmMakePanoNaht nahtfenster(std::move(editor), this);
        const std::optional<panowerk::Nahtwahl> wahl = ZeigeNahteditor(nahtfenster);
        // Without a choice nothing is redrawn, and the seam buttons stay where they are.
        if (!wahl)
            return;
        entferneNaehte();
        // The seam number and the choice are copied into the run, since it goes on after this
        // callback and its locals are gone.
        starteLauf([i, w = *wahl](panowerk::Panoramamacher& m) { return panowerk::UebernimmNaht(m, i, w); },
                   [this](const panowerk::Laufbericht& bericht) {
                       nachLauf(bericht);
                       if (mCmdNaehte->isChecked())
                           legeNaehte();
                   });
    });
}

void frmMakePano::cmdSpeichern_Click()
{
    if (mImJob)
        return;
    // The save run and the writing work beside the window; the file is chosen between them.
    starteLauf(
        [](panowerk::Panoramamacher& m) { return m.PanoramaZusammensetzen(true); },
        [this](const panowerk::Laufbericht& lauf) {
            std::string meldung;
            const std::string pfad = panowerk::WaehleSpeicherziel(*mMacher, lauf, mStartordner, meldung);
            // No path means there is nothing to write, and meldung tells the reason if there is
            // one. nachLauf is not used on this way, so unlocking the controls and a close that
            // was put off are dealt with here.
            if (pfad.empty()) {
                beschaeftigt(false);
                zeigeZustand();
                melde(meldung, album::Stil::Stopp);
                if (mSchliessenNachLauf) {
                    mSchliessenNachLauf = false;
                    close();
                }
                return;
            }
            // starteLauf cleared the mark before this callback. The second job needs it again,
            // while the controls are still locked from the first.
            mImJob = true;
            auto e = std::make_shared<panowerk::Speicherergebnis>();
            // The crop switch is a widget and is read here on the window's thread; the job gets
            // only the value.
            album::Nebenher(
                album::Text("Das Panorama wird gespeichert ...", "Saving the panorama ..."),
                [macher = mMacher.get(), e, zuschneiden = mChkZuschneiden->isChecked(), pfad](album::Fortgang&) {
                    *e = panowerk::SchreibeErgebnis(*macher, zuschneiden, pfad);
                },
                [this, fenster = QPointer<frmMakePano>(this), e](album::Ausgang ausgang) {
                    if (!fenster)
                        return;
                    mImJob = false;
                    beschaeftigt(false);
                    zeigeZustand();
                    // An exception from the writing goes on only after the job mark, the controls
                    // and the status have been put right.
                    if (ausgang.fehler)
                        std::rethrow_exception(ausgang.fehler);
                    if (e->geschrieben)
                        mGespeichert = e->pfad;
                    melde(e->meldung, album::Stil::Stopp);
                    // Only a file that was written can be shown.
                    if (e->geschrieben && mChkErgebnisAnzeigen->isChecked())
                        ZeigeVollbild({nullptr, e->pfad, mMacher->Opt360, 0, true, {}, {}, 0});
                });
        },
        "Das Panorama wird zusammengesetzt ...", "Joining the panorama ...");
}

void frmMakePano::cmdAnimate_Click()
{
    if (mImJob)
        return;
    // The picture comes straight from the result box, so the animation needs no saved file.
    ZeigeVollbild({mMacher->Picture3.Image(), {}, true, static_cast<int32_t>(mMacher->Picture3.Height()), true, {}, {}, 0});
}

void frmMakePano::chkZuschneiden_Click()
{
    const bool an = mChkZuschneiden->isChecked();
    panowerk::chkZuschneiden_Click(mMacher->Rahmen, an);
    an ? mTmrAnimateCut.start() : mTmrAnimateCut.stop();
    stelleGriffe();
    mPicture3->update();
}

void frmMakePano::tmrAnimateCut_Timer()
{
    panowerk::tmrAnimateCut_Timer(mMacher->Rahmen);
    mPicture3->update();
}

// The handles are widgets of their own, while the outlines are painted by the result box. After a
// change to the frame both are due: this call for the handles and update() for the outlines.
void frmMakePano::stelleGriffe()
{
    const panowerk::Zuschnittrahmen& r = mMacher->Rahmen;
    anwahl::Griffplaetze plaetze{};
    for (size_t k = 0; k < plaetze.size(); ++k)
        plaetze[k] = {r.Fokus[k].Left, r.Fokus[k].Top};
    mFokus->Platziere(plaetze, false);
    mFokus->Zeige(r.sichtbar);
}

QPoint frmMakePano::cursorUeber(int Index, float X, float Y) const
{
    if (Index < 0 || Index > 8)
        return QCursor::pos();
    // Handles move during a drag, so positions on them cannot be compared, but screen positions
    // can. A press at 3 on a handle at 100 gives 103; with the handle at 110 the same 3 gives 113,
    // a distance of 10. This is why the position is taken before stelleGriffe moves the handle.
    return mFokus->Griff(Index)->mapToGlobal(QPointF(X, Y)).toPoint();
}

void frmMakePano::Fokus_MouseDown(int Index, int /*Button*/, int /*Shift*/, float X, float Y)
{
    if (mImJob)
        return;  // the box is being drawn anew
    const QPoint c = cursorUeber(Index, X, Y);
    panowerk::Fokus_MouseDown(mMacher->Rahmen, c.x(), c.y());
}

void frmMakePano::Fokus_MouseMove(int Index, int /*Button*/, int /*Shift*/, float X, float Y)
{
    // A press that was turned away during a job set no drag, so the moves that follow it do
    // nothing.
    if (!mMacher->Rahmen.FokusZiehen)
        return;
    const QPoint c = cursorUeber(Index, X, Y);
    panowerk::Fokus_MouseMove(mMacher->Rahmen, Index, X, Y, c.x(), c.y(), mMacher->Picture3.Width(),
                              mMacher->Picture3.Height(), mMacher->Opt360);
    stelleGriffe();
    mPicture3->update();
}

void frmMakePano::Fokus_MouseUp(int /*Index*/, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/)
{
    // Not tied to mImJob: a drag left open would make the next press be ignored.
    panowerk::Fokus_MouseUp(mMacher->Rahmen);
}

void frmMakePano::Opt360_Click()
{
    // Needed when the click came from the label, which does not check the button. Radio buttons
    // with the same parent exclude each other, so the other one goes off by itself.
    mOpt360->setChecked(true);
    mMacher->Opt360 = true;
    mCmdUeberl->setFocus();
}

void frmMakePano::optPanoNormal_Click()
{
    mOptPanoNormal->setChecked(true);
    mMacher->Opt360 = false;
    mCmdUeberl->setFocus();
}

// The labels stand for their option boxes, which a run keeps disabled.
void frmMakePano::Label3_Click()
{
    if (!mImJob)
        optPanoNormal_Click();
}

void frmMakePano::lblPano360_Click()
{
    if (!mImJob)
        Opt360_Click();
}

void frmMakePano::lblErgebnisAnzeigen_Click()
{
    // The box is read only when the file has been written, so a change made while saving still
    // counts.
    mChkErgebnisAnzeigen->setChecked(!mChkErgebnisAnzeigen->isChecked());
}

void frmMakePano::HScroll1_Change()
{
    StreifenZeichnen();
}

void frmMakePano::HScroll2_Change()
{
    // The bar counts in tenths of a step: with a step of 50, a value of 20 moves the picture 100
    // pixels to the left. The lower limit keeps the bar working while the maker's step is still 0.
    const int schritt = std::max(mMacher->ScrollSchritt, 1);
    mPicture3->move(-(schritt * mMacher->HScroll2.Value) / 10, 0);
}

void frmMakePano::StreifenZeichnen()
{
    const panowerk::Streifen& s = mStreifen;
    // Each call draws the whole strip into a new image, which also removes an insertion bar
    // painted into the old one.
    QImage bild(mPicture4->size(), QImage::Format_RGB32);
    bild.fill(kGrau);
    if (s.ZellenBreite > 0 && s.AnzahlSichtbar > 0) {
        QPainter p(&bild);
        const int w = s.ZellenBreite;
        const int h = s.ArbeitsHoehe;
        const int n = static_cast<int>(mMacher->ListBilder.size());
        // i runs through the list and zelle through the places on screen: scrolled to 3, picture 3
        // stands in cell 0. The loop ends with the list or the row, whichever comes first.
        for (int i = s.HScroll1.Value, zelle = 0; i < n && zelle < s.AnzahlSichtbar; ++i, ++zelle) {
            const int x = w * zelle;
            const std::string& pfad = mMacher->ListBilder[static_cast<size_t>(i)];
            p.setPen(Qt::black);
            p.drawText(x + 10, h - 20 + p.fontMetrics().ascent(),
                       Q(pfad.size() > 30 ? pfad.substr(pfad.size() - 30) : pfad));
            // Wipes off a name that runs over the cell's right edge. The strip reaches into the
            // next cell where that one's name begins, so the cells have to be drawn from left to
            // right.
            p.fillRect(QRect(QPoint(x + w - 10, h - 25), QPoint(x + w + 25, h - 5)), kGrau);
            // White at the top left and black at the bottom right make the cell look raised. The
            // frame around the thumbnail has the colours the other way round and looks sunken.
            p.setPen(Qt::white);
            p.drawLine(x + 5, 5, x + 5, h - 5);
            p.drawLine(x + 5, 5, x + w - 5, 5);
            p.setPen(Qt::black);
            p.drawLine(x + w - 5, h - 5, x + 5, h - 5);
            p.drawLine(x + w - 5, h - 5, x + w - 5, 5);
            // The frame lies just outside the thumbnail, whose width is ScrollSchritt. A cell of
            // 200 has its thumbnail at x + 10 to x + 189 and its lines at x + 9 and x + 191.
            const int L = x + s.VorschauRandX - 1;
            const int T = s.VorschauRandY - 1;
            const int R = x + s.VorschauRandX + s.ScrollSchritt + 1;
            const int B = s.VorschauRandY + s.VorschauHoehe + 1;
            p.drawLine(L, T, L, B);
            p.drawLine(L, T, R, T);
            p.setPen(Qt::white);
            p.drawLine(R, B, L, B);
            p.drawLine(R, B, R, T);
            // A working copy that could not be read leaves the thumbnail area empty.
            if (const auto kopie = mStreifenbilder.find(pfad); kopie != mStreifenbilder.end())
                p.drawImage(QRect(x + s.VorschauRandX, s.VorschauRandY, s.ScrollSchritt, s.VorschauHoehe), kopie->second);
        }
        // The selection marks.
        for (int i = s.HScroll1.Value, zelle = 0; i < n && zelle < s.AnzahlSichtbar; ++i, ++zelle) {
            // The marks are drawn over the finished cells. The size is tested first because the
            // flags are a separate vector from the picture list; an entry without a flag counts as
            // not selected.
            const bool gewaehlt = static_cast<size_t>(i) < s.Auswahl.size() && s.Auswahl[static_cast<size_t>(i)];
            p.setPen(QPen(gewaehlt ? QColor(0, 0, 255) : kGrau, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(w * zelle + 2, 2), QPoint(w * zelle + w - 2, h - 2)));
        }
    }
    mPicture4->bild = bild;
    mPicture4->update();
}

void frmMakePano::Picture4_MouseDown(int shift, float x)
{
    // A drag ends by reordering the maker's list, so none may begin while a job is using it.
    if (mStreifen.ZellenBreite <= 0 || mImJob)
        return;
    panowerk::Picture4_MouseDown(mStreifen, shift, x);
    StreifenZeichnen();
}

void frmMakePano::Picture4_MouseMove(float x)
{
    // Moves without a pressed button come back as an empty order, and the test further down then
    // leaves the image alone.
    const panowerk::Zug zug = panowerk::Picture4_MouseMove(mStreifen, x, mPicture4->width(),
                                                          static_cast<int32_t>(mMacher->ListBilder.size()));
    if (zug.scroll != 0) {
        // The struct already holds the new scroll value; the bar only follows it.
        const QSignalBlocker sperre(mHScroll1);
        mHScroll1->setValue(mStreifen.HScroll1.Value);
        // The pointer goes against the scroll, 20 pixels for cells of 200, and so away from the
        // edge that set it off.
        QCursor::setPos(QCursor::pos() + QPoint(zug.cursorSchritt, 0));
    }
    if (!mStreifen.StreifenMausUnten)
        return;
    // The redraw comes first and takes the old bar away; the new bar is then painted into the
    // fresh image. The update it asks for is carried out later, so the screen shows both together.
    StreifenZeichnen();
    if (zug.balken) {
        QPainter p(&mPicture4->bild);
        p.fillRect(QRect(zug.balkenX, 0, 5, mPicture4->height()), Qt::black);
        mLblStatus->setText(QStringLiteral("%1 ** %2").arg(zug.balkenX).arg(mPicture4->width()));
    }
}

void frmMakePano::Picture4_MouseUp()
{
    // The release of a press that was turned away must not reorder anything by the indices of an
    // earlier drag.
    if (!mStreifen.StreifenMausUnten)
        return;
    panowerk::Picture4_MouseUp(mStreifen, *mMacher);
    StreifenZeichnen();
}

// Stacks the rows from top to bottom, each placed from the one above. With scroll bars 16 high the
// strip's bar is at 210, the tabs at 236, the panels at 263, the result at 325 and its bar at 521.
// The order of the lines matters, as later ones read positions set earlier.
void frmMakePano::Form_Resize()
{
    // The lower limit keeps the widths derived from it, down to SW - 40, from becoming negative.
    const int SW = std::max(width(), 40);
    mHScroll1->move(10, 0);
    mPicture4->move(10, 10);
    mRahmen3->move(0, 0);
    for (int k = 0; k < 3; ++k)
        mCmdSchritt[k]->setGeometry(2 + 81 * k, 0, 81, 29);
    for (QWidget* p : mPicSchritt)
        p->setGeometry(2, 0, SW - 4, 60);
    mPicture4->resize(SW - 20, kArbeitsHoehe);
    mHScroll1->setGeometry(10, mPicture4->y() + kArbeitsHoehe, SW - 20, mHScroll1->sizeHint().height());
    const int knopfOben = mHScroll1->y() + mHScroll1->height() + 10;
    for (QPushButton* k : mCmdSchritt)
        k->move(k->x(), knopfOben);
    const int panelOben = knopfOben + 29 - 2;
    for (QWidget* p : mPicSchritt)
        p->move(2, panelOben);
    const int ergebnisOben = panelOben + 60 + 2;
    const int ergebnisHoehe = kArbeitsHoehe - 4;
    mRahmen3->setGeometry(0, ergebnisOben, SW, ergebnisHoehe);
    mHScroll2->setGeometry(0, ergebnisOben + ergebnisHoehe, SW, mHScroll2->sizeHint().height());
    // This may resize the window and lay it out once more in between. It has to come before the
    // status strip, which is placed from the final height.
    passeHoeheAn(mHScroll2->y() + mHScroll2->height());
    mCmdHintergrund->setGeometry(0, panelOben - 2, SW, 64);
    mShape1->setGeometry(0, ergebnisOben, SW, ergebnisHoehe + 3);
    mLblUngleich->setGeometry(20, ergebnisOben + 20, SW - 40, 80);
    mPicStatus->setGeometry(0, height() - kStatusHoehe, SW, kStatusHoehe);
    const int statusBreite = SW > 230 ? 220 : SW - 20;
    mLblStatus->setGeometry(0, 0, statusBreite, 19);
    mProgressBar1->setGeometry(statusBreite, 2, SW - statusBreite, 17);
    // What follows reads the maker, which a job works on; its end lays it out again.
    if (mImJob)
        return;
    // Puts the chosen tab back to its own height and stacking, since the lines above gave all
    // three the same geometry.
    cmdSchritt_Click(mSchritt);
    mRahmen3->setVisible(!mUngleich);
    mShape1->setVisible(!mUngleich);
    mHScroll2->setVisible(!mUngleich);
    mLblUngleich->setVisible(mUngleich);
    // With pictures of unequal size the notice takes the place of the result, and neither Start
    // nor step 1 can be used.
    if (mUngleich) {
        mLblUngleich->raise();
        mCmdUeberl->setEnabled(false);
        mCmdSchritt[0]->setEnabled(false);
    }
    mMacher->InnenBreite = SW;
    // The scroll range depends on how much of the result fits into SW, so each change of width has
    // to set it anew.
    panowerk::StelleRollbalken(mMacher->HScroll2, static_cast<int32_t>(mMacher->Picture3.Width()), SW,
                               mMacher->ScrollSchritt);
    if (mStreifen.ZellenBreite != 0) {
        // This resets the strip's scroll position, so the bar goes to 0 with it: after a resize
        // the strip starts at its first picture again.
        panowerk::StreifenEinrichten(mStreifen, mPicture4->width(),
                                     static_cast<int32_t>(mMacher->ListBilder.size()));
        const QSignalBlocker sperre(mHScroll1);
        mHScroll1->setRange(mStreifen.HScroll1.Min, mStreifen.HScroll1.Max);
        mHScroll1->setValue(0);
        StreifenZeichnen();
    }
}

void frmMakePano::passeHoeheAn(int unten)
{
    // The window ends 60 pixels below the result's scroll bar, frame and title bar included, and
    // never hides the status strip. A maximized or minimized window keeps its size; the resize
    // this causes lays the window out once more and finds the height already right.
    if (mHoeheSetzen || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const int rahmen = isVisible() ? frameGeometry().height() - height() : 0;
    // With the bottom at 537 and a frame of 30 the height is 537 + 60 - 30 = 567. A frame of 50
    // would give 547, and the 556 that the status strip needs wins.
    const int hoehe = std::max(unten + 60 - rahmen, unten + kStatusHoehe);
    if (hoehe == height())
        return;
    // The resize can come back here through resizeEvent and Form_Resize; the flag ends that inner
    // call at once.
    mHoeheSetzen = true;
    resize(width(), hoehe);
    mHoeheSetzen = false;
}

bool frmMakePano::Ungleich() const
{
    // isVisibleTo asks whether the label would be visible if the window were, so the answer also
    // holds before the window is shown.
    return mUngleich && mLblUngleich->isVisibleTo(this);
}

bool frmMakePano::SchrittFrei(int schritt) const
{
    // schritt counts from 1 and has to be 1, 2 or 3, as it is used as an index without a check.
    return mCmdSchritt[schritt - 1]->isEnabled();
}

QString frmMakePano::Status() const
{
    return mLblStatus->text();
}

QImage frmMakePano::StreifenBild() const
{
    return mPicture4->bild;
}

}  // namespace panofenster

#include "moc_frmMakePano.cpp"
