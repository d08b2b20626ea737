/*
 * Puts a window around a `RedEYe` model: two panels of controls for two ways of working, a picture
 * area with a lasso outline, and scroll bars. Clicks, sliders and mouse moves go to the model
 * first, and `Aktualisiere` then copies the model's state back to the widgets. Layout has to come
 * before the scroll calculation, because `UppdateScroll` measures the frame that `Form_Resize` has
 * placed. Loading and saving end in callbacks that report the outcome, and the window is refreshed
 * after a successful load and after each save.
 */
#include "tools/editor/fenster/frmRedEYe.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "album/Meldung.h"
#include "imaging/DibQImage.h"
#include "tools/editor/fenster/Texte.h"
#include "ui/Gestaltung.h"

namespace editor {

namespace {

constexpr int kBalken = 17;  // thickness of the scroll bars

// `Picture1`: the drawing at full size, the lasso outline on top; mouse events go to the model.
class Bildflaeche : public QWidget {
public:
    // Keeps a reference to the model, which must be alive whenever an event arrives. `danach` runs
    // after the model has handled a press, move or double click, so the owner can bring its
    // controls in line.
    Bildflaeche(RedEYe& modell, std::function<void()> danach, QWidget* eltern)
        : QWidget(eltern), mModell(modell), mDanach(std::move(danach))
    {
        setObjectName(QStringLiteral("Picture1"));
        // Without tracking, Qt sends move events only while a button is held; with it the model
        // also gets moves with a button mask of 0.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter maler(this);
        // The widget is the picture's size: only the part to paint is copied.
        maler.drawImage(e->rect().topLeft(), imaging::AlsQImage(mModell.Zeichnung(), e->rect()));
        const Lasso& l = mModell.Shape3;
        if (l.visible) {
            // Drawn after the image so that the outline stays on top. A pen of width 1 makes
            // `drawRect` cover one pixel more than the size given: left 10 and width 20 touch
            // columns 10 to 30.
            maler.setPen(QPen(Qt::white, 1, Qt::DashLine));
            maler.drawRect(l.left, l.top, l.width, l.height);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        mModell.Picture1_MouseDown(taste(e->button()), static_cast<float>(e->position().x()),
                                   static_cast<float>(e->position().y()));
        mDanach();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // In a move event `button()` names no button, so the mask is built from `buttons()`. Left
        // and right held together give `Links | Rechts`, while a press passes just the button that
        // went down.
        uint8_t tasten = 0;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (e->buttons() & b)
                tasten |= taste(b);
        mModell.Picture1_MouseMove(tasten, static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
        mDanach();
    }
    void mouseReleaseEvent(QMouseEvent*) override { mModell.Picture1_MouseUp(); }
    // Qt delivers the second press of a double click here and not to `mousePressEvent`, so the
    // model sees one MouseDown, then DblClick.
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        mModell.Picture1_DblClick();
        mDanach();
    }
    void contextMenuEvent(QContextMenuEvent*) override {}  // the right button draws the lasso

private:
    // Buttons other than these three map to 0, so pressing a side button still reaches the model,
    // but without a known button.
    static uint8_t taste(Qt::MouseButton b)
    {
        return b == Qt::LeftButton    ? RedEYe::Links
               : b == Qt::RightButton ? RedEYe::Rechts
               : b == Qt::MiddleButton ? RedEYe::Mitte
                                      : 0;
    }

    RedEYe& mModell;
    std::function<void()> mDanach;
};

QLabel* fettesLabel(QWidget* eltern, const QString& text, const QRect& ort)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(ort);
    l->setWordWrap(true);
    QFont schrift = l->font();
    schrift.setBold(true);
    l->setFont(schrift);
    return l;
}

}  // namespace

frmRedEYe::frmRedEYe(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmRedEYe"));
    setWindowTitle(QStringLiteral("Brisora Red Eye"));
    // Qt holds back the resize event of a window that is not yet shown, so `resizeEvent` cannot
    // run here, before the children it places exist.
    resize(792, 566);

    // The band behind the method buttons and sliders: a face without a caption of its own.
    mHintergrund = new QPushButton(this);
    // Being the first child created, the band lies beneath the later siblings that overlap it.
    mHintergrund->setObjectName(QStringLiteral("cmdHintergrund"));
    mHintergrund->setEnabled(false);
    mHintergrund->setGeometry(0, 26, 792, 87);

    // The top of 6 set here is provisional: `Aktualisiere` moves each method button to 1 or 6
    // depending on the active panel.
    auto methode = [this](const QString& name, const QString& text, int links, int breite,
                          void (RedEYe::*handler)()) {
        QPushButton* k = knopf(this, name, text, handler);
        k->setGeometry(links, 6, breite, 29);
        k->setProperty("tag", QStringLiteral("flach"));
        QFont schrift = k->font();
        schrift.setBold(true);
        k->setFont(schrift);
        return k;
    };
    mKlickmethode = methode(QStringLiteral("cmdKlickmethode"), T("1.Klicken", "1.Click"), 2, 80,
                            &RedEYe::cmdKlickmethode_Click);
    mAuswahlmethode = methode(QStringLiteral("cmdAuswahlmethode"), T("2.Auswahl", "2.Selection"), 84, 85,
                              &RedEYe::cmdAuswahlmethode_Click);

    // The click panel.
    mKlickPanel = new QWidget(this);
    mKlickPanel->setObjectName(QStringLiteral("picKlick"));
    fettesLabel(mKlickPanel, T("ROT Empfindlichkeit", "     RED Sensitivity"), {8, 6, 160, 20});
    regler(mKlickPanel, QStringLiteral("HScrRottolleranz"), 1, 20, 5, &mModell.HScrRottolleranz,
           &RedEYe::HScrRottolleranz_Change)
        ->setGeometry(170, 6, 180, 17);
    fettesLabel(mKlickPanel, T("Suchweite", "Searchwidth"), {8, 30, 160, 20});
    regler(mKlickPanel, QStringLiteral("HScrSuchweite"), 1, 20, 5, &mModell.HScrSuchweite,
           &RedEYe::HScrSuchweite_Change)
        ->setGeometry(170, 30, 180, 17);
    fettesLabel(mKlickPanel,
                T("In jedes Auge einmal Dopelklicken. Anschliessend justieren.",
                  "In each eye once doubleclick.      Then adjust."),
                {370, 6, 280, 44});
    knopf(mKlickPanel, QStringLiteral("cmdOriginal1"), T("Original Bild", "Original Image"),
          &RedEYe::cmdOriginal_Click)
        ->setGeometry(660, 14, 110, 29);

    // The selection panel.
    mAuswahlPanel = new QWidget(this);
    mAuswahlPanel->setObjectName(QStringLiteral("PicAuswahl"));
    fettesLabel(mAuswahlPanel, T("ROT Empfindlichkeit", "     RED sensitivity"), {8, 6, 160, 20});
    // The threshold runs from 255 at the left end to 0 at the right: moving right makes the test
    // more sensitive. The bar counts from its left end, so it holds 255 − the threshold; its
    // arrows and a click beside the thumb then move the thumb the way they point.
    QScrollBar* hred = regler(mAuswahlPanel, QStringLiteral("hred"), 0, 255, 255 - mModell.hred, &mModell.hred,
                              nullptr, 255);
    // Replaces the page step of 1 set by `regler`, which would be very slow over a range of 256
    // values.
    hred->setPageStep(25);
    hred->setGeometry(170, 6, 180, 17);
    fettesLabel(mAuswahlPanel,
                T("Auge wählen, rechte Maus Lasso ziehen, positionieren.",
                  "Choose Eye, right mouse lasso draw, positioning."),
                {8, 30, 340, 40});
    knopf(mAuswahlPanel, QStringLiteral("Command4"), T("Wähle Auge...", "Choose an eye ..."),
          &RedEYe::Command4_Click)
        ->setGeometry(370, 14, 120, 29);
    mAusfuehren = knopf(mAuswahlPanel, QStringLiteral("Command8"), T("Ausführen", "Run"), &RedEYe::Command8_Click);
    mAusfuehren->setGeometry(500, 14, 100, 29);
    knopf(mAuswahlPanel, QStringLiteral("cmdOriginal0"), T("Original Bild", "Original image"),
          &RedEYe::cmdOriginal_Click)
        ->setGeometry(660, 14, 110, 29);

    // The panels were created later and start at y 28, while a button at y 6 with height 29
    // reaches down to y 34. Raising the buttons keeps the panels from covering their lower edge.
    mKlickmethode->raise();
    mAuswahlmethode->raise();

    // The frame with the picture and its scroll bars.
    mRahmen = new QFrame(this);
    mRahmen->setObjectName(QStringLiteral("PC"));
    // A plain child frame does not fill its own background, so the black set below would not show
    // around a small picture without this.
    mRahmen->setAutoFillBackground(true);
    QPalette schwarz = mRahmen->palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    mRahmen->setPalette(schwarz);
    // As a child of the frame, the picture is clipped to it and positioned relative to its corner;
    // the scroll bars and buttons are children of the dialog instead.
    mBild = new Bildflaeche(mModell, [this] { Aktualisiere(); }, mRahmen);
    mHScroll = new QScrollBar(Qt::Horizontal, this);
    mHScroll->setObjectName(QStringLiteral("HScroll1"));
    mVScroll = new QScrollBar(Qt::Vertical, this);
    mVScroll->setObjectName(QStringLiteral("VScroll1"));
    // `Aktualisiere` sets range and value of both bars, which can emit this signal too. The flag
    // lets only changes from outside that refresh reach the model and keeps the refresh from
    // calling itself.
    connect(mHScroll, &QScrollBar::valueChanged, this, [this](int wert) {
        if (!mAktualisiert) {
            mModell.HScroll1_Change(wert);
            Aktualisiere();
        }
    });
    connect(mVScroll, &QScrollBar::valueChanged, this, [this](int wert) {
        if (!mAktualisiert) {
            mModell.VScroll1_Change(wert);
            Aktualisiere();
        }
    });
    mMitte = knopf(this, QStringLiteral("Command35"), QStringLiteral(" "), &RedEYe::Command35_Click);
    mMitte->setToolTip(T("Center scroll", "Scroll Center"));

    mSpeichernUnter = new QPushButton(T("Speichern unter ...", "Save as ..."), this);
    mSpeichernUnter->setObjectName(QStringLiteral("cmdSPeicher6nUnter"));
    // The save runs as a job; the window goes on once it has ended.
    const auto gespeichert = [fenster = QPointer<frmRedEYe>(this)](const album::Ergebnis<bool>& ergebnis) {
        (void)album::Melde(ergebnis);
        // The save can end after the window is gone. The message is shown either way, but the
        // refresh needs a living window.
        if (fenster)
            fenster->Aktualisiere();
    };
    // Connected by hand because `knopf` takes handlers without arguments, and this one needs the
    // callback. The window is refreshed once when the click handler returns and again when the
    // save reports its end.
    connect(mSpeichernUnter, &QPushButton::clicked, this, [this, gespeichert] {
        mModell.cmdSPeicher6nUnter_Click(gespeichert);
        Aktualisiere();
    });
    mSpeichern = new QPushButton(T("Speichern", "Save"), this);
    mSpeichern->setObjectName(QStringLiteral("cmdSpeichern"));
    connect(mSpeichern, &QPushButton::clicked, this, [this, gespeichert] {
        mModell.cmdSpeichern_Click(gespeichert);
        Aktualisiere();
    });
    mCancel = new QPushButton(T("Abbrechen", "Cancel"), this);
    mCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(mCancel, &QPushButton::clicked, this, &frmRedEYe::cmdCancel_Click);
    for (QPushButton* k : {mSpeichernUnter, mSpeichern, mCancel}) {
        k->resize(115, 30);
        // Otherwise Enter could press one of these buttons, as push buttons in a QDialog are
        // auto-default unless told otherwise.
        k->setAutoDefault(false);
    }

    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
    for (QWidget* panel : {mKlickPanel, mAuswahlPanel})
        ui::KachelBoxHintergrund(*panel, ui::FrmDummy::PicBackround1());
    // Subtracting the window's own centre turns the screen's centre into a top left corner. With
    // an available area of 1920 × 1040 at the origin, (959, 519) − (395, 282) gives (564, 237).
    // Without a screen the position is left alone.
    if (const QScreen* schirm = QApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());
    // The order matters: the layout gives the frame its size, the model works out its scroll state
    // from that size, and the refresh shows the result.
    Form_Resize();
    UppdateScroll();
    Aktualisiere();
}

// Creates a button whose click runs a model method and then refreshes the window, so handlers
// passed here need not touch any widget. The button belongs to `eltern`.
QPushButton* frmRedEYe::knopf(QWidget* eltern, const QString& name, const QString& text,
                              void (RedEYe::*handler)())
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setProperty("grafisch", true);
    k->setAutoDefault(false);
    connect(k, &QPushButton::clicked, this, [this, handler] {
        (mModell.*handler)();
        Aktualisiere();
    });
    return k;
}

// Creates a slider that writes its value straight into the int behind `ziel` and then calls
// `handler`, which may be null. `ziel` must stay valid as long as the slider can emit. The start
// value is set before the signal is connected, so it reaches neither `ziel` nor the handler.
QScrollBar* frmRedEYe::regler(QWidget* eltern, const QString& name, int min, int max, int wert, int* ziel,
                              void (RedEYe::*handler)(), std::optional<int> gespiegelt)
{
    auto* r = new QScrollBar(Qt::Horizontal, eltern);
    r->setObjectName(name);
    // The range must come before the value: a new bar runs from 0 to 99, and a start value of 155
    // would be cut to 99.
    r->setRange(min, max);
    r->setValue(wert);
    r->setPageStep(1);  // a click beside the thumb steps as the arrows do, unless the bar sets its own
    // With `gespiegelt` at 255, a bar moved to 60 stores 195; without it the bar's value is stored
    // unchanged. The value is written before the handler runs, so the handler already finds the
    // new one.
    connect(r, &QScrollBar::valueChanged, this, [this, ziel, handler, gespiegelt](int neu) {
        *ziel = gespiegelt ? *gespiegelt - neu : neu;
        if (handler)
            (mModell.*handler)();
        Aktualisiere();
    });
    return r;
}

// Ends in one of three ways: read, failed with messages (`Unlesbar`), or failed without any
// (`Angehalten`). After a successful read the window already shows the new picture when `danach`
// is called.
void frmRedEYe::Lade(const std::string& pfad, std::function<void(Ladeausgang)> danach)
{
    mModell.Lade(pfad, [this, danach = std::move(danach)](album::Ergebnis<bool> ergebnis) {
        // Only a picture that could not be read comes with a message.
        const bool unlesbar = !ergebnis.nachrichten.empty();
        // Whether there were messages is noted before this line, because the result is moved into
        // `Melde` and cannot be relied on afterwards.
        if (album::Melde(std::move(ergebnis))) {
            UppdateScroll();
            Aktualisiere();
            danach(Ladeausgang::Gelesen);
            return;
        }
        danach(unlesbar ? Ladeausgang::Unlesbar : Ladeausgang::Angehalten);
    });
}

// Hands the frame's inner and outer size to the model. The bars themselves change only in
// `Aktualisiere`, so a call to that has to follow.
void frmRedEYe::UppdateScroll()
{
    const QRect innen = mRahmen->contentsRect();
    mModell.UppdateScroll(innen.width(), innen.height(), mRahmen->width(), mRahmen->height());
}

// Places everything that depends on the window's size. The frame takes what the fixed heights and
// margins leave, and the limits at 0 keep a very small window from producing negative sizes.
void frmRedEYe::Form_Resize()
{
    const int sw = width(), sh = height();
    mHintergrund->setGeometry(0, 26, sw, 87);
    for (QWidget* panel : {mKlickPanel, mAuswahlPanel})
        panel->setGeometry(2, 28, std::max(sw - 4, 0), 83);
    // For 792 × 566 the frame starts at y 133 and measures 765 × 366. The horizontal bar then
    // covers y 499 to 515, and the bottom buttons begin at y 526.
    const int pcTop = 26 + 87 + 20;
    const int pcBreite = std::max(sw - 10 - kBalken, 0);
    const int pcHoehe = std::max(sh - pcTop - 30 - 20 - kBalken, 0);
    mRahmen->setGeometry(5, pcTop, pcBreite, pcHoehe);
    mHScroll->setGeometry(5, pcTop + pcHoehe, pcBreite, kBalken);
    mVScroll->setGeometry(5 + pcBreite, pcTop, kBalken, pcHoehe);
    mMitte->setGeometry(5 + pcBreite, pcTop + pcHoehe, kBalken, kBalken);
    // The buttons are set from the right edge inwards, each from the position of the one before,
    // so this order must stay. At width 792 they start at x 667, 542 and 417.
    const int oben = sh - 10 - 30;
    mSpeichernUnter->move(sw - 10 - 115, oben);
    mSpeichern->move(mSpeichernUnter->x() - 10 - 115, oben);
    mCancel->move(mSpeichern->x() - 10 - 115, oben);
}

void frmRedEYe::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    Form_Resize();
    Aktualisiere();
}

// Copies the model's state to the widgets and never the other way. The sliders made by `regler`
// are not touched here, so their signals need no guard.
void frmRedEYe::Aktualisiere()
{
    mAktualisiert = true;
    const RedEYe& m = mModell;
    // The active method's button stands 5 higher, like a tab.
    mKlickmethode->move(mKlickmethode->x(), m.klickPanel ? 1 : 6);
    mAuswahlmethode->move(mAuswahlmethode->x(), m.klickPanel ? 6 : 1);
    mKlickPanel->setVisible(m.klickPanel);
    mAuswahlPanel->setVisible(!m.klickPanel);
    mAusfuehren->setEnabled(m.Command8Moeglich());
    // The range is set before the value, since `setValue` cuts to the range in force and could
    // lose a larger new position. A negative `max` becomes 0, which leaves the bar only the
    // position 0.
    for (auto [balken, zustand] : {std::pair{mHScroll, &m.HScroll1}, std::pair{mVScroll, &m.VScroll1}}) {
        balken->setEnabled(zustand->enabled);
        balken->setRange(0, std::max(zustand->max, 0));
        balken->setPageStep(zustand->largeChange);
        balken->setValue(zustand->value);
    }
    mBild->setGeometry(m.bildLeft, m.bildTop, m.Breite(), m.Hoehe());
    // Setting an unchanged geometry causes no repaint, so changed pixels or a moved lasso need
    // this explicit request.
    mBild->update();
    mAktualisiert = false;
}

// `findChild` searches the descendants at every depth but not the dialog itself, hence the
// separate test of its own name. The result is null if no widget has the name.
QWidget* frmRedEYe::Steuerelement(const QString& name) const
{
    if (objectName() == name)
        return const_cast<frmRedEYe*>(this);
    return findChild<QWidget*>(name);
}

}  // namespace editor

#include "moc_frmRedEYe.cpp"
