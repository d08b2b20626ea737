/*
 * Builds the picture dialog's widgets and keeps them in step with the logic in `mLogik`, which
 * holds the values. User input travels one way, from a widget into `Werte()` and on to a handler
 * of the logic; the way back is `Aktualisiere`, which writes the whole state into the widgets. The
 * "Animation" tab is the exception: it keeps its own values until OK collects them. The
 * constructor only creates and connects, so `Form_Load` has to run before the window is shown. At
 * the end stand two ways in from outside, one with a window and one that drives the logic alone.
 */
#include "dialogs/bild/frmFrageBild.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "controls/host/Bildwerte.h"
#include "dialogs/bild/Effektseite.h"
#include "dialogs/bild/Effektvorschau.h"
#include "platform/Textteile.h"
#include "ui/Gestaltung.h"
#include "ui/Klicklabel.h"
#include "ui/Zahlfeld.h"

namespace bilddialog {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The page step equals the tick interval, so a click beside the handle moves it by one tick, 5 of
// 100, while the arrow keys move it by 1.
QSlider* rahmenRegler(QWidget* eltern)
{
    auto* regler = new QSlider(Qt::Horizontal, eltern);
    regler->setRange(0, 100);
    regler->setTickPosition(QSlider::TicksBelow);
    regler->setTickInterval(5);
    regler->setSingleStep(1);
    regler->setPageStep(5);
    return regler;
}

// The property "grafisch" is the mark by which `Form_Load` finds the buttons it has to size. The
// caption is still empty here and comes from `setzeBeschriftungen`.
QPushButton* knopf(QWidget* eltern)
{
    auto* k = new QPushButton(eltern);
    k->setProperty("grafisch", true);
    return k;
}

}  // namespace

// Returned by reference to a function-local static, so an assignment holds for every later dialog
// until it is replaced again. The default `exec` blocks until the dialog is closed.
std::function<void(QDialog&)>& frmFrageBild::Zeige()
{
    static std::function<void(QDialog&)> zeige = [](QDialog& d) { d.exec(); };
    return zeige;
}

// Starts out empty, and calling an empty `std::function` throws, so a caller has to test it first,
// as the print callback in the constructor does.
frmFrageBild::Druckfenster& frmFrageBild::Drucken()
{
    static Druckfenster drucken;
    return drucken;
}

// `mSeiten` is declared before `mLogik` in the class and must stay there: members are built in
// that order, and the logic is handed the page view. The widgets all get a Qt parent inside this
// window and are deleted with it, so the member pointers own nothing.
frmFrageBild::frmFrageBild(int16_t slot, int16_t nr, std::function<void()> hilfe, QWidget* eltern)
    : QDialog(eltern), mLogik(mSeiten, slot, nr), mHilfe(std::move(hilfe))
{
    setObjectName(QStringLiteral("frmFrageBild"));
    auto* haupt = new QVBoxLayout(this);
    mTab = new QTabWidget(this);
    mTab->setObjectName(QStringLiteral("SSTab1"));
    haupt->addWidget(mTab);

    // "Bild": the preview, the file, the size rules, printing and the angle.
    auto* bildSeite = new QWidget(mTab);
    auto* bildRaster = new QGridLayout(bildSeite);
    mFrame2 = new QGroupBox(bildSeite);
    mFrame2->setFixedSize(300, 240);
    mImage1 = new QLabel(mFrame2);
    mImage1->setScaledContents(true);
    // The box fills the group box but for its margins: 10 + 280 + 10 = 300 across and 20 + 210 +
    // 10 = 240 down, the 20 leaving room for the title. `Form_Load` passes the same two numbers to
    // the logic, and `zeigeVorschau` centres with them.
    mBildBoxBreite = 280;
    mBildBoxHoehe = 210;
    mImage1->setGeometry(10, 20, mBildBoxBreite, mBildBoxHoehe);
    bildRaster->addWidget(mFrame2, 0, 0, 6, 1);
    mCmdSuchen = knopf(bildSeite);
    mChkProportional = new QCheckBox(bildSeite);
    mChkOriginalgroesse = new QCheckBox(bildSeite);
    mCmdDrucken = knopf(bildSeite);
    mLblWinkel = new QLabel(bildSeite);
    mTxtWinkel = new QLineEdit(bildSeite);
    ui::BewacheZahlfeld(*mTxtWinkel, FrageBild::kWinkelregel);
    mTxtWinkel->setMaximumWidth(80);
    bildRaster->addWidget(mCmdSuchen, 0, 1);
    bildRaster->addWidget(mChkProportional, 1, 1);
    bildRaster->addWidget(mChkOriginalgroesse, 2, 1);
    bildRaster->addWidget(mCmdDrucken, 3, 1);
    auto* winkel = new QHBoxLayout;
    winkel->addWidget(mLblWinkel);
    winkel->addWidget(mTxtWinkel);
    winkel->addStretch();
    bildRaster->addLayout(winkel, 4, 1);
    bildRaster->setRowStretch(5, 1);
    mTab->addTab(bildSeite, QString());

    // "Hyperlink": the target, the link words, the behaviour in the web album.
    auto* linkSeite = new QWidget(mTab);
    auto* linkSpalte = new QVBoxLayout(linkSeite);
    auto* zeile = new QHBoxLayout;
    mTxtHyperlink = new QLineEdit(linkSeite);
    mCmdDatei = knopf(linkSeite);
    zeile->addWidget(mTxtHyperlink, 1);
    zeile->addWidget(mCmdDatei);
    linkSpalte->addLayout(zeile);
    mFrame1 = new QGroupBox(linkSeite);
    auto* worte = new QHBoxLayout(mFrame1);
    mCmdVollbild = knopf(mFrame1);
    mCmdLinkVor = knopf(mFrame1);
    mCmdLinkInhalt = knopf(mFrame1);
    mCmdLinkZurueck = knopf(mFrame1);
    for (QPushButton* k : {mCmdVollbild, mCmdLinkVor, mCmdLinkInhalt, mCmdLinkZurueck})
        worte->addWidget(k);
    linkSpalte->addWidget(mFrame1);
    mFrame3 = new QGroupBox(linkSeite);
    auto* verhalten = new QVBoxLayout(mFrame3);
    auto* gruppe = new QButtonGroup(mFrame3);
    // Array index, group id and the stored `optLinkVerhalten` are the same number, 0 to 2.
    // Reordering the buttons would change what a saved value selects.
    for (int i = 0; i < 3; ++i) {
        mOptLinkVerhalten[static_cast<size_t>(i)] = new QRadioButton(mFrame3);
        gruppe->addButton(mOptLinkVerhalten[static_cast<size_t>(i)], i);
        verhalten->addWidget(mOptLinkVerhalten[static_cast<size_t>(i)]);
    }
    linkSpalte->addWidget(mFrame3);
    linkSpalte->addStretch();
    mTab->addTab(linkSeite, QString());

    // "Rahmen": the frame switch, its sliders, texture and colour, and where the frame goes.
    auto* rahmenSeite = new QWidget(mTab);
    auto* rahmenSpalte = new QVBoxLayout(rahmenSeite);
    // Builds one row of a check box without text and a clickable label beside it, and hands both
    // back through the references. The label's callback outlives this constructor, so it copies
    // `klick` instead of referring to it. Unlike a click on the box, a click on the label writes
    // nothing into `Werte()` beforehand; whatever the logic's handler changes reaches the box
    // through `Aktualisiere`.
    auto schalter = [&](QCheckBox*& box, QLabel*& label, void (FrageBild::*klick)()) {
        auto* z = new QHBoxLayout;
        box = new QCheckBox(rahmenSeite);
        label = new ui::Klicklabel(rahmenSeite, [this, klick] {
            (mLogik.*klick)();
            Aktualisiere();
        });
        z->addWidget(box);
        z->addWidget(label, 1);
        return z;
    };
    rahmenSpalte->addLayout(schalter(mChkRahmen, mLabel17, &FrageBild::Label17_Click));
    mFrame4 = new QGroupBox(rahmenSeite);
    auto* regler = new QGridLayout(mFrame4);
    // The addresses of the member pointers let one loop create all nine widgets. Row `i` holds
    // caption, slider and number, so both arrays must list width, light and shadow in the same
    // order.
    const std::array<std::pair<QLabel**, QSlider**>, 3> reihen{{{&mLabel38, &mSldRahmenDicke},
                                                                {&mLabel40, &mSldRahmenLicht},
                                                                {&mLabel36, &mSldRahmenSchatten}}};
    const std::array<QLabel**, 3> werte{&mLblRahmenDicke, &mLblRahmenLicht, &mLblRahmenSchatten};
    for (int i = 0; i < 3; ++i) {
        *reihen[static_cast<size_t>(i)].first = new QLabel(mFrame4);
        *reihen[static_cast<size_t>(i)].second = rahmenRegler(mFrame4);
        *werte[static_cast<size_t>(i)] = new QLabel(mFrame4);
        (*werte[static_cast<size_t>(i)])->setMinimumWidth(30);
        regler->addWidget(*reihen[static_cast<size_t>(i)].first, i, 0);
        regler->addWidget(*reihen[static_cast<size_t>(i)].second, i, 1);
        regler->addWidget(*werte[static_cast<size_t>(i)], i, 2);
    }
    rahmenSpalte->addWidget(mFrame4);
    mFrame5 = new QGroupBox(rahmenSeite);
    auto* textur = new QGridLayout(mFrame5);
    mChkRahmenAusSeitenHintergrund = new QCheckBox(mFrame5);
    mCmdSuchenRahmentextur = knopf(mFrame5);
    mPicHintergrund = new QLabel(mFrame5);
    mPicHintergrund->setFixedSize(90, 60);
    mPicHintergrund->setAutoFillBackground(true);
    mPicHintergrund->setFrameShape(QFrame::Box);
    mCmdColor = knopf(mFrame5);
    textur->addWidget(mChkRahmenAusSeitenHintergrund, 0, 0, 1, 3);
    textur->addWidget(mCmdSuchenRahmentextur, 1, 0);
    textur->addWidget(mPicHintergrund, 1, 1);
    textur->addWidget(mCmdColor, 1, 2);
    rahmenSpalte->addWidget(mFrame5);
    rahmenSpalte->addLayout(schalter(mChkFuerDieseSeite, mLabel16, &FrageBild::Label16_Click));
    rahmenSpalte->addLayout(schalter(mChkFuerAlle, mLabel1, &FrageBild::Label1_Click));
    rahmenSpalte->addStretch();
    mTab->addTab(rahmenSeite, QString());

    // "Animation": the effect and its previews.
    mEffektseite = new Effektseite(mTab);
    // Added last and therefore tab 3, the index `SSTab1_Click` tests for and `setzeBeschriftungen`
    // captions. A tab inserted before it would shift both.
    mTab->addTab(mEffektseite, QString());

    auto* knoepfe = new QHBoxLayout;
    mOK = knopf(this);
    mOK->setDefault(true);
    mAbbrechen = knopf(this);
    mCmdHilfe = knopf(this);
    mCmdHilfe->setObjectName(QStringLiteral("cmdHilfe"));  // F1 clicks it
    knoepfe->addStretch();
    for (QPushButton* k : {mOK, mAbbrechen, mCmdHilfe})
        knoepfe->addWidget(k);
    haupt->addLayout(knoepfe);

    // Each signal forwards to its handler; the window then shows the new state.
    verbinde(mCmdSuchen, [this] { mLogik.CmdSuchen_Click(); });
    // The box's new state goes into `Werte()` first, so that the handler already works with it. If
    // the logic decides otherwise, the refresh that follows puts the box back. The other check
    // boxes below follow the same order.
    verbinde(mChkProportional, [this] {
        mLogik.Werte().ChkProportional = mChkProportional->isChecked();
        mLogik.ChkProportional_Click();
    });
    verbinde(mChkOriginalgroesse, [this] {
        mLogik.Werte().chkOriginalgroesse = mChkOriginalgroesse->isChecked();
        mLogik.chkOriginalgroesse_Click();
    });
    verbinde(mCmdDrucken, [this] { mLogik.cmdDrucken_Click(); });
    verbinde(mCmdDatei, [this] { mLogik.CmdDatei_Click(); });
    verbinde(mCmdVollbild, [this] { mLogik.cmdVollbild_Click(); });
    verbinde(mCmdLinkVor, [this] { mLogik.CmdLinkVor_Click(); });
    verbinde(mCmdLinkInhalt, [this] { mLogik.cmdLinkInhalt_Click(); });
    verbinde(mCmdLinkZurueck, [this] { mLogik.cmdLinkZurueck_Click(); });
    // Choosing a behaviour only stores its number. `i` is captured by value, since the loop
    // variable is gone when the click comes.
    for (int i = 0; i < 3; ++i)
        verbinde(mOptLinkVerhalten[static_cast<size_t>(i)], [this, i] { mLogik.Werte().optLinkVerhalten = i; });
    verbinde(mChkRahmen, [this] {
        mLogik.Werte().chkRahmen = mChkRahmen->isChecked();
        mLogik.chkRahmen_Click();
    });
    verbinde(mChkRahmenAusSeitenHintergrund, [this] {
        mLogik.Werte().chkRahmenAusSeitenHintergrund = mChkRahmenAusSeitenHintergrund->isChecked();
        mLogik.chkRahmenAusSeitenHintergrund_Click();
    });
    verbinde(mCmdSuchenRahmentextur, [this] { mLogik.cmdSuchenRahmentextur_Click(); });
    verbinde(mCmdColor, [this] { mLogik.CmdColor_Click(); });
    verbinde(mChkFuerDieseSeite, [this] {
        mLogik.Werte().chkFuerDieseSeite = mChkFuerDieseSeite->isChecked();
        mLogik.chkFuerDieseSeite_Click();
    });
    verbinde(mChkFuerAlle, [this] {
        mLogik.Werte().chkFuerAlle = mChkFuerAlle->isChecked();
        mLogik.chkFuerAlle_Click();
    });
    // These three are connected directly and not through `verbinde`: no refresh follows them.
    connect(mOK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(mAbbrechen, &QPushButton::clicked, this, [this] { Abbrechen_Click(); });
    connect(mCmdHilfe, &QPushButton::clicked, this, [this] { cmdHilfe_Click(); });
    // A slider step changes only its value and label.
    for (QSlider* s : {mSldRahmenDicke, mSldRahmenLicht, mSldRahmenSchatten})
        connect(s, &QSlider::valueChanged, this, [this] {
            // All three values are copied, whichever slider moved. That works only while code sets
            // the sliders with their signals blocked, as `Aktualisiere` does. With 10, 20, 30 in
            // the logic and the sliders still at 0, an unblocked `setValue(10)` on the first would
            // come through here and overwrite 20 and 30 with 0.
            mLogik.Werte().sldRahmenDicke = mSldRahmenDicke->value();
            mLogik.Werte().sldRahmenLicht = mSldRahmenLicht->value();
            mLogik.Werte().sldRahmenSchatten = mSldRahmenSchatten->value();
            zeigeReglerwerte();
        });
    // `textEdited` reports typing but not `setText`, so a refresh never writes back into
    // `Werte()`. Typing stores the text and sets off no refresh.
    connect(mTxtHyperlink, &QLineEdit::textEdited, this,
            [this](const QString& text) { mLogik.Werte().txtHyperlink = text.toStdString(); });
    connect(mTxtWinkel, &QLineEdit::textEdited, this,
            [this](const QString& text) { mLogik.Werte().txtWinkel = text.toStdString(); });

    // Connected only after the tabs are in, because adding the first tab already changes the
    // current index and would call the handler on a half-built window.
    connect(mTab, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
    // The effect tab alone decides whether the own-size box can be used. `Aktualisiere` sets that
    // box's tick but leaves its enabled state as it is.
    connect(mEffektseite, &Effektseite::OriginalgroesseErlaubt, mChkOriginalgroesse, &QWidget::setEnabled);

    // `Drucken()` is asked at each print, so a print window set after this dialog was built is
    // used too.
    mLogik.Drucken = [this](const std::string& dateien) {
        if (const Druckfenster& drucken = Drucken())
            drucken(dateien, this);
    };
    // Lets the logic ask for a refresh when no click led to it. It is set last because
    // `Aktualisiere` reaches into nearly every widget, and those must exist by then.
    mLogik.Geaendert = [this] { Aktualisiere(); };
}

frmFrageBild::~frmFrageBild() = default;

template <typename F>
void frmFrageBild::verbinde(QAbstractButton* knopf, F handler)
{
    // `clicked` and not `toggled`: a tick set from code does not raise it, so the refresh after
    // the handler cannot start the handler again. The handler is copied into the connection and
    // lives as long as that does.
    connect(knopf, &QAbstractButton::clicked, this, [this, handler] {
        handler();
        Aktualisiere();
    });
}

// Chooses each caption by the language at the time of the call, so a change of language shows only
// after another run. The button widths in `Form_Load` are measured from these texts, which is why
// this has to come first there.
void frmFrageBild::setzeBeschriftungen()
{
    const bool en = album::Englisch();
    auto t = [en](const char* de, const char* englisch) { return QString::fromUtf8(en ? englisch : de); };
    setWindowTitle(t("Eigenschaften Bild", "Properties Picture"));
    mTab->setTabText(0, t("Bild", "Picture "));
    mTab->setTabText(1, t("Hyperlink", "Hyperlink "));
    mTab->setTabText(2, t("Rahmen", "Frame "));
    mTab->setTabText(3, t("Animation", "Animation "));
    mEffektseite->SetzeSprache(en);
    mLblWinkel->setText(t("Winkel", "Angle"));
    mCmdHilfe->setText(t("Hilfe", "Help"));
    mAbbrechen->setText(t("Abbrechen", "Cancel"));
    mOK->setText(QStringLiteral("OK"));
    mCmdSuchen->setText(t("Suchen", "Search"));
    mCmdDatei->setText(t("Datei", "File"));
    mFrame1->setTitle(t("Spezial - Links", "Full picture"));
    mCmdVollbild->setText(QStringLiteral("Vollbild"));
    mCmdLinkVor->setText(t("Vor", "Before"));
    mCmdLinkInhalt->setText(t("Inhalt", "Content"));
    mCmdLinkZurueck->setText(t("Zurück", "Back"));
    mFrame3->setTitle(t("Verhalten beim HTML Album", "Behavior of the HTML Album"));
    // The index is the value stored for the link: 0 the same frame, 1 anew in the browser, 2 a new
    // window. The layout shows them from 0 to 2, the reverse of the order here.
    mOptLinkVerhalten[2]->setText(t("Link im neuem Fenster öffnen", "Open link in a new window"));
    mOptLinkVerhalten[1]->setText(t("Link neu im Browser öffnen", "Open link in the new browser"));
    mOptLinkVerhalten[0]->setText(t("Link im gleichen Frame öffnen", "Open link in the same frame"));
    mLabel17->setText(t("     Zu diesem Bild einen Rahmen dynamisch erstellen",
                        "   Create to this picture a frame dynamically"));
    mFrame4->setTitle(t("Rahmen Licht und Breite", "Frame light and width"));
    mLabel38->setText(t("Breite", "Width"));
    mLabel40->setText(t("Licht", "Light"));
    mLabel36->setText(t("Schatten", "Shadows"));
    mFrame5->setTitle(t("Rahmentexture", "Framework such as page background"));
    mChkRahmenAusSeitenHintergrund->setText(t("Rahmen wie Seitenhintergrund", "Frame as page background"));
    mCmdSuchenRahmentextur->setText(t("Suchen", "Search"));
    mCmdColor->setText(QStringLiteral("Color"));
    mLabel16->setText(t("  Alle Bilder dieser Seite", "All pictures on this page"));
    mLabel1->setText(t("  Alle Bilder aller Seiten", "All Pics. on all pages"));
    mChkProportional->setText(QStringLiteral("Proportional"));
    mChkOriginalgroesse->setText(QStringLiteral("Originalgröße"));
    mCmdDrucken->setText(t("Drucken", "Print"));
    const QString tipp = QStringLiteral("Gibt an ob das Bild auf der Seite proportional erscheinen Soll");
    mChkProportional->setToolTip(tipp);
    mChkOriginalgroesse->setToolTip(tipp);
}

// Fills the window in a fixed order: captions, button sizes, common look, then the logic's values,
// and at the end one refresh that shows them.
void frmFrageBild::Form_Load()
{
    setzeBeschriftungen();
    // The drawn faces take the button's size: each is sized to its caption first.
    for (QPushButton* k : findChildren<QPushButton*>())
        if (k->property("grafisch").toBool())
            k->setFixedSize(std::max(86, k->fontMetrics().horizontalAdvance(k->text()) + 24), 28);
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
    mTab->setCurrentIndex(0);
    // The logic must know the box before it loads, since it works out the preview's width and
    // height to fit inside it.
    mLogik.SetzeBildBox(mBildBoxBreite, mBildBoxHoehe);
    mLogik.Form_Load();
    // The tab takes the record's effect now, the picture once it is in (`zeigeBildImEffekt`).
    mEffektseite->Lade(mLogik.Werte().effekt);
    mEffektseite->LadenBeendet();
    Aktualisiere();
}

// The preview of the effects is built only when its tab is opened; the other tabs need no such
// step.
void frmFrageBild::SSTab1_Click(int tab)
{
    if (tab == 3)
        mEffektseite->TabGezeigt();
}

// Shows the whole state, not just what a click changed, because one handler may alter several
// values. It may run as often as needed: picture, texture and effect tab each compare with what
// they showed last and return early if nothing differs.
void frmFrageBild::Aktualisiere()
{
    const Steuerwerte& w = mLogik.Werte();
    // Only the sliders report a value set from code; the buttons and boxes forward the user's
    // clicks and edits alone.
    const QSignalBlocker sperreDicke(mSldRahmenDicke);
    const QSignalBlocker sperreLicht(mSldRahmenLicht);
    const QSignalBlocker sperreSchatten(mSldRahmenSchatten);

    mChkProportional->setChecked(w.ChkProportional);
    mChkOriginalgroesse->setChecked(w.chkOriginalgroesse);
    // Set only when different, because `setText` moves the cursor to the end and would disturb
    // someone typing when the logic asks for a refresh. The hyperlink field is treated the same
    // way.
    if (mTxtWinkel->text() != q(w.txtWinkel))
        mTxtWinkel->setText(q(w.txtWinkel));
    if (mTxtHyperlink->text() != q(w.txtHyperlink))
        mTxtHyperlink->setText(q(w.txtHyperlink));
    // No selected behaviour is a state of its own: the group lets all three go for a moment.
    QButtonGroup* gruppe = mOptLinkVerhalten[0]->group();
    // An exclusive group refuses to untick its selected button, so a value outside 0 to 2 would
    // otherwise leave the old choice standing.
    gruppe->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        mOptLinkVerhalten[static_cast<size_t>(i)]->setChecked(w.optLinkVerhalten == i);
    gruppe->setExclusive(true);

    mChkRahmen->setChecked(w.chkRahmen);
    mSldRahmenDicke->setValue(w.sldRahmenDicke);
    mSldRahmenLicht->setValue(w.sldRahmenLicht);
    mSldRahmenSchatten->setValue(w.sldRahmenSchatten);
    // The blocked sliders do not report their new positions, so the numbers beside them have to be
    // renewed by hand.
    zeigeReglerwerte();
    // The frame switch itself and the two boxes for other pictures are not in this list; they stay
    // usable while the frame is off, so it can be switched on again.
    const bool rahmen = mLogik.RahmenAktiv();
    for (QWidget* wgt : std::initializer_list<QWidget*>{mSldRahmenDicke, mSldRahmenLicht, mSldRahmenSchatten,
                                                        mLblRahmenDicke, mLblRahmenLicht, mLblRahmenSchatten, mLabel38,
                                                        mLabel40, mLabel36, mCmdColor, mCmdSuchenRahmentextur,
                                                        mChkRahmenAusSeitenHintergrund})
        wgt->setEnabled(rahmen);
    mChkRahmenAusSeitenHintergrund->setChecked(w.chkRahmenAusSeitenHintergrund);
    mChkFuerDieseSeite->setChecked(w.chkFuerDieseSeite);
    mChkFuerAlle->setChecked(w.chkFuerAlle);
    mOK->setEnabled(mLogik.OKAktiv());
    zeigeVorschau();
    zeigeTextur();
    zeigeBildImEffekt();
}

// Does nothing while the picture is still being read; a later refresh hands it over. Picture and
// file name are both compared, because two files without a preview would both have an empty
// picture and look like the same one. A record without file or picture matches the initial
// members, and the tab is handed nothing.
void frmFrageBild::zeigeBildImEffekt()
{
    const Bildinfo& bild = mLogik.Bild();
    if (mLogik.Liest() || (bild.vorschau == mEffektBild && mLogik.Bilddatei() == mEffektDatei))
        return;
    // Noted before the hand-over, so a refresh arriving during it finds nothing new and returns.
    mEffektBild = bild.vorschau;
    mEffektDatei = mLogik.Bilddatei();
    // An animated GIF chooses "Anim.Gif"; the effect the record chose for it stays chosen.
    mEffektseite->SetzeBilddatei(mLogik.Bilddatei(), bild);
    // `Werte().effekt` can restore the choice here because this window writes the tab's own values
    // into it only at OK. `Lade` is again closed by `LadenBeendet`, as in `Form_Load`.
    if (bild.animiert && mLogik.Werte().effekt.art != Effektart::AnimatedGif) {
        mEffektseite->Lade(mLogik.Werte().effekt);
        mEffektseite->LadenBeendet();
    }
}

// Reads the numbers from the logic and not from the sliders, so it serves both callers: the slider
// signal, which has just stored them, and `Aktualisiere`.
void frmFrageBild::zeigeReglerwerte()
{
    const Steuerwerte& w = mLogik.Werte();
    mLblRahmenDicke->setText(QString::number(w.sldRahmenDicke));
    mLblRahmenLicht->setText(QString::number(w.sldRahmenLicht));
    mLblRahmenSchatten->setText(QString::number(w.sldRahmenSchatten));
}

void frmFrageBild::zeigeVorschau()
{
    // Converted and placed only when the picture or its fit changed.
    const platform::PicturePtr& bild = mLogik.Bild().vorschau;
    const QSize groesse(mLogik.VorschauBreite(), mLogik.VorschauHoehe());
    if (bild == mGezeigtesBild && groesse == mGezeigteGroesse)
        return;
    // Remembered before the test for an empty picture, so that a cleared preview also counts as
    // shown.
    mGezeigtesBild = bild;
    mGezeigteGroesse = groesse;
    if (!bild) {
        mImage1->clear();
        return;
    }
    mImage1->setPixmap(QPixmap::fromImage(steuerung::AlsQImage(bild)));
    // Centred in the box the preview was fitted into.
    mImage1->setGeometry(10 + (mBildBoxBreite - mLogik.VorschauBreite()) / 2, 20 + (mBildBoxHoehe - mLogik.VorschauHoehe()) / 2,
                         mLogik.VorschauBreite(), mLogik.VorschauHoehe());
}

void frmFrageBild::zeigeTextur()
{
    // The texture file is decoded and scaled only when texture or colour changed.
    const int32_t farbe = mLogik.Rahmenfarbe();
    // `mTexturGezeigt` makes the first call draw in any case. Colour 0 without a texture equals
    // the members' initial values, and without the flag that box would never be painted.
    if (mTexturGezeigt && farbe == mGezeigteFarbe && mLogik.TexturAnzeige() == mGezeigteTextur)
        return;
    mTexturGezeigt = true;
    mGezeigteFarbe = farbe;
    mGezeigteTextur = mLogik.TexturAnzeige();
    const platform::Rgb rgb = platform::ZerlegeFarbe(farbe);
    QPalette palette = mPicHintergrund->palette();
    palette.setColor(QPalette::Window, QColor(rgb.rot, rgb.gruen, rgb.blau));
    mPicHintergrund->setPalette(palette);
    // Without a texture the label's pixmap is removed, and the palette colour set above shows
    // through, as the label fills its own background.
    if (mLogik.TexturAnzeige().empty())
        mPicHintergrund->clear();
    else
        ui::MaleBildInBox(*mPicHintergrund, mLogik.TexturAnzeige());
}

// The effect tab's values have to be in the logic before its `OK_Click` runs. If that returns
// false, the window stays open with everything entered.
void frmFrageBild::OK_Click()
{
    mLogik.Werte().effekt = mEffektseite->Werte();
    if (mLogik.OK_Click())
        accept();
}

void frmFrageBild::Abbrechen_Click()
{
    // Calls the base class by name: a plain `reject()` would land in the override below, which
    // calls this method again without end.
    if (mLogik.Abbrechen_Click())
        QDialog::reject();
}

// Qt sends Escape and the window's close button through `reject`, so this override gives them the
// same question to the logic as the cancel button.
void frmFrageBild::reject() { Abbrechen_Click(); }

void frmFrageBild::cmdHilfe_Click()
{
    if (mHilfe)
        mHilfe();
}

// Finds a control by exact name, upper and lower case included. The names are UTF-8 and keep their
// umlauts, as in "chkOriginalgröße", while the members spell them out. A name not in the list
// gives null, which also holds for the preview's group box and the slider captions.
QWidget* frmFrageBild::Steuerung(const QString& name) const
{
    const std::pair<const char*, QWidget*> liste[] = {
        {"Image1", mImage1}, {"CmdSuchen", mCmdSuchen}, {"ChkProportional", mChkProportional},
        {"chkOriginalgröße", mChkOriginalgroesse}, {"cmdDrucken", mCmdDrucken}, {"lblWinkel", mLblWinkel},
        {"txtWinkel", mTxtWinkel}, {"txtHyperlink", mTxtHyperlink}, {"CmdDatei", mCmdDatei}, {"Frame1", mFrame1},
        {"cmdVollbild", mCmdVollbild}, {"CmdLinkVor", mCmdLinkVor}, {"cmdLinkInhalt", mCmdLinkInhalt},
        {"cmdLinkZurück", mCmdLinkZurueck}, {"Frame3", mFrame3}, {"optLinkVerhalten0", mOptLinkVerhalten[0]},
        {"optLinkVerhalten1", mOptLinkVerhalten[1]}, {"optLinkVerhalten2", mOptLinkVerhalten[2]},
        {"chkRahmen", mChkRahmen}, {"Label17", mLabel17}, {"Frame4", mFrame4}, {"sldRahmenDicke", mSldRahmenDicke},
        {"sldRahmenLicht", mSldRahmenLicht}, {"sldRahmenSchatten", mSldRahmenSchatten},
        {"lblRahmenDicke", mLblRahmenDicke}, {"lblRahmenLicht", mLblRahmenLicht},
        {"lblRahmenSchatten", mLblRahmenSchatten}, {"Frame5", mFrame5},
        {"chkRahmenAusSeitenHintergrund", mChkRahmenAusSeitenHintergrund},
        {"cmdSuchenRahmentextur", mCmdSuchenRahmentextur}, {"PicHintergrund", mPicHintergrund}, {"CmdColor", mCmdColor},
        {"chkFürDieseSeite", mChkFuerDieseSeite}, {"Label16", mLabel16}, {"chkFürAlle", mChkFuerAlle}, {"Label1", mLabel1},
        {"OK", mOK}, {"Abbrechen", mAbbrechen}, {"cmdHilfe", mCmdHilfe}};
    for (const auto& [n, w] : liste)
        if (name == QString::fromUtf8(n))
            return w;
    return nullptr;
}

void ZeigeBilddialog(int16_t slot, int16_t nr, std::function<void()> hilfe)
{
    // The dialog lives on the stack and is gone when this function returns, so a function put in
    // place of `Zeige` must not keep the reference.
    frmFrageBild dialog(slot, nr, std::move(hilfe), QApplication::activeWindow());
    dialog.Form_Load();
    frmFrageBild::Zeige()(dialog);
}

// Runs the same logic as the window, with no callbacks set and no widgets. `seiten` is declared
// first so that it outlives the logic it is passed to.
void UebernimmBild(int16_t slot, int16_t nr, bool seitenverhaeltnis, bool originalgroesse)
{
    Seitenbilder seiten;
    FrageBild logik(seiten, slot, nr, false);
    logik.Form_Load();
    // Each value is set before its handler runs, just as a click does it. The own-size box comes
    // second, so its handler works on what the proportional one left behind.
    logik.Werte().ChkProportional = seitenverhaeltnis;
    logik.ChkProportional_Click();
    logik.Werte().chkOriginalgroesse = originalgroesse;
    logik.chkOriginalgroesse_Click();
    logik.Uebernimm();
}

}  // namespace bilddialog
