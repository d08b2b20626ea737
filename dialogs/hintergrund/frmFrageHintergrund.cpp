/*
 * Builds the four-tab window of the page background dialog and keeps it in step with its model. An
 * event on a control goes to a handler or a field of `mModell`; where that can change other
 * controls, `Zeige` then writes the model's state back. `mZeigt` is up during that write, so the
 * tick boxes' own signals do not feed back into the model. OK goes through `okKlick`, which may
 * leave a copy running; until it ends, OK, Cancel and closing are blocked. Accepting and rejecting
 * both end in `done`, which unloads the model.
 */
#include "dialogs/hintergrund/frmFrageHintergrund.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "pages/Hintergrund.h"
#include "platform/Bildschirm.h"
#include "platform/Farbwert.h"
#include "platform/Zahlen.h"
#include "ui/Gestaltung.h"
#include "ui/Zahlfeld.h"

namespace hintergrund {

namespace {

// The chosen caption is read as UTF-8, so umlauts in the literals arrive intact.
QString tx(const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(album::Text(deutsch, englisch));
}

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename T>
T* benannt(T* widget, const char* name)
{
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

}  // namespace

// Takes a pointer to a model handler without arguments and shows the state after it ran. The
// template's body stands in this file, so only code here can use it.
template <typename Handler>
void frmFrageHintergrund::verbinde(QPushButton* knopf, Handler handler)
{
    connect(knopf, &QPushButton::clicked, this, [this, handler] {
        (mModell.*handler)();
        Zeige();
    });
}

// `mSeiten` must stay declared before `mModell`: the model keeps a reference to it, and members
// are built in the order of their declaration and destroyed in reverse.
frmFrageHintergrund::frmFrageHintergrund(int16_t slot, std::function<void()> hilfe, QWidget* eltern)
    : QDialog(eltern), mModell(mSeiten, slot), mHilfe(std::move(hilfe))
{
    setObjectName(QStringLiteral("frmFrageHintergrund"));
    setWindowTitle(tx("Eigenschaften Hintergrund", "Properties background "));
    // The flags replace the dialog's defaults: a title bar with a close button, and no context
    // help button. They are set before the window is shown, because changing them later would hide
    // it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mTabs = benannt(new QTabWidget(this), "SSTab1");

    // Picture or colour.
    auto* bildSeite = new QWidget;
    auto* frame = benannt(new QGroupBox(tx("Seiten", "Pages"), bildSeite), "Frame2");
    mVorschau = benannt(new QLabel(frame), "PicHintergrund");
    mVorschau->setFixedSize(platform::ZuPixelGerundet(3000), platform::ZuPixelGerundet(2250));
    mVorschau->setFrameShape(QFrame::Box);
    // Lets the label fill itself with its palette's window colour, which is how `Zeige` shows the
    // background colour.
    mVorschau->setAutoFillBackground(true);
    auto* suchen = benannt(new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), tx("Suchen", "Search"), frame), "CmdSuchen");
    auto* farbe = benannt(new QPushButton(tx("Color", "Color"), frame), "CmdColor");
    for (auto* k : {suchen, farbe})
        k->setProperty("tag", QStringLiteral("ichnicht"));
    mAlleSeiten = benannt(new QCheckBox(tx("Alle Seiten", "All Pages"), frame), "chkAlleSeiten");
    mKopieren = benannt(new QCheckBox(tx("Kopieren", "Copy"), frame), "chkKopieren");
    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(mVorschau, 0, 0, 4, 1);
    frameLayout->addWidget(suchen, 0, 1);
    frameLayout->addWidget(farbe, 1, 1);
    frameLayout->addWidget(mAlleSeiten, 2, 1);
    frameLayout->addWidget(mKopieren, 3, 1);
    (new QVBoxLayout(bildSeite))->addWidget(frame);
    mTabs->addTab(bildSeite, tx("Bild / Farbe", "Picture / Color "));

    // Music.
    auto* musikSeite = new QWidget;
    mMusik = benannt(new QLabel(musikSeite), "lblHintergrundMusik");
    mMusik->setTextFormat(Qt::PlainText);  // the sound file's name as it is
    mMusik->setFrameShape(QFrame::Panel);
    mMusik->setFrameShadow(QFrame::Sunken);
    mMusik->setMinimumWidth(platform::ZuPixelGerundet(5000));
    mMusik->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* suchMusik = benannt(new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), tx("Suchen", "Search"), musikSeite), "cmdSuchMusik");
    suchMusik->setProperty("tag", QStringLiteral("ichnicht"));
    auto* test = benannt(new QPushButton(tx("Test", "Test"), musikSeite), "cmdTest");
    auto* loeschen = benannt(new QPushButton(tx("Löschen", "Delete"), musikSeite), "cmdLöschen");
    auto* musikLayout = new QGridLayout(musikSeite);
    musikLayout->addWidget(mMusik, 0, 0, 1, 3);
    musikLayout->addWidget(suchMusik, 1, 0);
    musikLayout->addWidget(test, 1, 1);
    musikLayout->addWidget(loeschen, 1, 2);
    musikLayout->setRowStretch(2, 1);
    mTabs->addTab(musikSeite, tx("Musik", "Music "));

    // Title and description.
    auto* textSeite = new QWidget;
    mTitel = benannt(new QLineEdit(textSeite), "txtTitel");
    mBeschreibung = benannt(new QLineEdit(textSeite), "txtBeschreibung");
    auto* textLayout = new QVBoxLayout(textSeite);
    textLayout->addWidget(benannt(new QLabel(tx("Titel", "Title"), textSeite), "Label1_0"));
    textLayout->addWidget(mTitel);
    textLayout->addWidget(benannt(new QLabel(tx("Beschreibung", "Description"), textSeite), "Label1_1"));
    textLayout->addWidget(mBeschreibung);
    textLayout->addStretch();
    mTabs->addTab(textSeite, tx("Beschreibung", "Description "));

    // Forwarding time.
    auto* zeitSeite = new QWidget;
    auto* erklaerung = benannt(
        // The field takes 0 to 100000 seconds: its explanation says nothing of a value below 0
        // turning back, which cannot be typed here (a page that brings one keeps it).
        new QLabel(tx("Automatische Weiterschaltung auf die nächste Seite nach t = Sekunden.  Hinweis: 0 enspricht keiner "
                      "Weiterschaltung.",
                      "Automatic forwarding to the next page after t = seconds. Note: 0 means no forwarding."),
                   zeitSeite),
        "Label2");
    erklaerung->setWordWrap(true);
    mZeit = benannt(new QLineEdit(zeitSeite), "txtWeiterschaltungZeit");
    mZeit->setMaximumWidth(platform::ZuPixelGerundet(1200));
    mZeit->setAlignment(Qt::AlignRight);
    auto* minus5 = benannt(new QPushButton(QStringLiteral("<<"), zeitSeite), "cmdObenminus");
    auto* minus1 = benannt(new QPushButton(QStringLiteral("<"), zeitSeite), "cmdObenminusSmall");
    auto* plus1 = benannt(new QPushButton(QStringLiteral(">"), zeitSeite), "cmdObenPlusSmall");
    auto* plus5 = benannt(new QPushButton(QStringLiteral(">>"), zeitSeite), "cmdObenPlus");
    mAus = benannt(new QCheckBox(tx("AUS", "Off"), zeitSeite), "chkAutotimeAus");
    mAlleSeitenAnimation = benannt(new QCheckBox(tx("Alle Seiten", "All Pages"), zeitSeite), "chkAlleSeitenAnimation");
    auto* zeitReihe = new QHBoxLayout;
    zeitReihe->addWidget(minus5);
    zeitReihe->addWidget(minus1);
    zeitReihe->addWidget(mZeit);
    zeitReihe->addWidget(benannt(new QLabel(tx("Sek.", "Sec"), zeitSeite), "Label3"));
    zeitReihe->addWidget(plus1);
    zeitReihe->addWidget(plus5);
    zeitReihe->addStretch();
    auto* zeitLayout = new QVBoxLayout(zeitSeite);
    zeitLayout->addWidget(erklaerung);
    zeitLayout->addLayout(zeitReihe);
    zeitLayout->addWidget(mAus);
    zeitLayout->addWidget(mAlleSeitenAnimation);
    zeitLayout->addStretch();
    mTabs->addTab(zeitSeite, tx("Animation", "Animation"));

    mOK = benannt(new QPushButton(QStringLiteral("OK"), this), "OK");
    // Enter in a text field presses OK.
    mOK->setDefault(true);
    mAbbrechen = benannt(new QPushButton(tx("Abbrechen", "Cancel"), this), "Abbrechen");
    auto* hilfeKnopf = benannt(new QPushButton(tx("Hilfe", "Help"), this), "cmdHilfe");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(mOK);
    knoepfe->addWidget(mAbbrechen);
    knoepfe->addWidget(hilfeKnopf);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    layout->addLayout(knoepfe);

    // Runs after the controls exist and before their events are connected, so a change made to
    // them here reaches no handler.
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());

    verbinde(suchen, &FrageHintergrund::CmdSuchen_Click);
    verbinde(farbe, &FrageHintergrund::CmdColor_Click);
    verbinde(suchMusik, &FrageHintergrund::cmdSuchMusik_Click);
    verbinde(test, &FrageHintergrund::cmdTest_Click);
    verbinde(loeschen, &FrageHintergrund::cmdLoeschen_Click);
    verbinde(minus5, &FrageHintergrund::cmdObenminus_Click);
    verbinde(minus1, &FrageHintergrund::cmdObenminusSmall_Click);
    verbinde(plus1, &FrageHintergrund::cmdObenPlusSmall_Click);
    verbinde(plus5, &FrageHintergrund::cmdObenPlus_Click);
    // The dialog is handed the number the field took once it is left; Off follows it then.
    ui::BewacheZahlfeld(*mZeit, FrageHintergrund::kZeitregel, [this](double zeit) {
        // The field's number comes as a double. Within `kZeitregel` it is at most 100000, far
        // inside 32 bits. `SetzeZeit` may switch Off too, so the state is shown again afterwards.
        mModell.SetzeZeit(platform::Runde32(zeit));
        Zeige();
    });
    // `toggled` also fires when `Zeige` sets the box. Without the check, a nested `Zeige` would
    // clear `mZeigt` while the outer one is still writing controls.
    connect(mAus, &QCheckBox::toggled, this, [this](bool an) {
        if (mZeigt)
            return;
        mModell.SetzeAus(an);
        Zeige();
    });
    // `textEdited` reports only the user's typing, not `setText`, so the two text fields need no
    // check of `mZeigt`.
    connect(mTitel, &QLineEdit::textEdited, this, [this](const QString& text) {
        mModell.txtTitel_Change(text.toStdString());
        Zeige();
    });
    connect(mBeschreibung, &QLineEdit::textEdited, this, [this](const QString& text) {
        mModell.txtBeschreibung_Change(text.toStdString());
        Zeige();
    });
    // For boxes that only set a flag in the model: `feld` names the member to write. No `Zeige`
    // follows, since the box already shows its new value.
    auto box = [this](QCheckBox* b, bool FrageHintergrund::*feld) {
        connect(b, &QCheckBox::toggled, this, [this, feld](bool an) {
            if (!mZeigt)
                mModell.*feld = an;
        });
    };
    box(mAlleSeiten, &FrageHintergrund::chkAlleSeiten);
    box(mKopieren, &FrageHintergrund::chkKopieren);
    box(mAlleSeitenAnimation, &FrageHintergrund::chkAlleSeitenAnimation);
    connect(mOK, &QPushButton::clicked, this, [this] { okKlick(); });
    connect(mAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    connect(hilfeKnopf, &QPushButton::clicked, this, [this] {
        if (mHilfe)
            mHilfe();
    });

    // "All pages" may load and save many pages; the dialog is out of the way meanwhile.
    mModell.VorAllenSeiten = [this] {
        // Only the background box hides the window; with the time box alone it stays on the screen
        // while the pages change.
        if (mModell.chkAlleSeiten)
            hide();
    };
    // Comes last: the widget pointers have no initial value, and `Zeige` uses them, so each
    // control must exist before its first call.
    mModell.Form_Load();
    Zeige();
}

// Writes one way, from model to controls. `setChecked` signals only a real change, and `mZeigt`
// makes the box handlers ignore that signal.
void frmFrageHintergrund::Zeige()
{
    mZeigt = true;
    const FrageHintergrund& m = mModell;
    const Vorschaustand vorschau{m.Bildpfad, m.VorschauMitBild, m.Hintergrundfarbe};
    // `mGemalt` is empty at first, so the first call always paints. Later, typing a title calls
    // `Zeige` at each keystroke, but path, picture flag and colour are equal and the picture is
    // not read again.
    if (mGemalt != vorschau) {
        mGemalt = vorschau;
        QPalette palette = mVorschau->palette();
        // The colour is set even when a picture is shown over it.
        palette.setColor(QPalette::Window, platform::AlsQColor(m.Hintergrundfarbe));
        mVorschau->setPalette(palette);
        if (m.VorschauMitBild)
            ui::MaleBildInBox(*mVorschau, seiten::HintergrundPfad(m.Bildpfad));
        else
            mVorschau->clear();
    }
    mAlleSeiten->setChecked(m.chkAlleSeiten);
    mKopieren->setChecked(m.chkKopieren);
    // Disabling leaves the tick as it is, so a remembered choice stays visible in an album without
    // a folder.
    mKopieren->setEnabled(m.chkKopierenAktiv);
    mMusik->setText(QString::fromStdString(m.lblHintergrundMusik));
    // `setText` moves the cursor to the end even for equal text. Typing in the middle of a title
    // would lose its place at each letter, so only a differing text is written.
    auto setzeText = [](QLineEdit* feld, const std::string& text) {
        const QString neu = QString::fromStdString(text);
        if (feld->text() != neu)
            feld->setText(neu);
    };
    setzeText(mTitel, m.txtTitel);
    setzeText(mBeschreibung, m.txtBeschreibung);
    setzeText(mZeit, m.txtWeiterschaltungZeit());
    mAus->setChecked(m.chkAutotimeAus());
    mAlleSeitenAnimation->setChecked(m.chkAlleSeitenAnimation);
    // Both buttons are grey while OK's copy runs: a second OK or a cancel must not cut in before
    // the choices are written.
    mOK->setEnabled(m.OKAktiv && !m.Kopiert());
    mAbbrechen->setEnabled(!m.Kopiert());
    mZeigt = false;
}

// Without a copy, the choices are written and `accept` has run before `OK_Click` returns. With
// one, it returns at once, `Zeige` greys the buttons, and `accept` follows when the copy has
// ended.
void frmFrageHintergrund::okKlick()
{
    mModell.OK_Click([this] { accept(); });
    Zeige();
}

// Escape and the title bar's close button come here without passing the Cancel button, so
// disabling that button alone would not hold the dialog open during a copy.
void frmFrageHintergrund::reject()
{
    if (mModell.Kopiert())
        return;
    mModell.Abbrechen_Click();
    QDialog::reject();
}

// `accept` and `reject` both lead here, so the model is unloaded once for either, before the
// dialog ends and reports its result.
void frmFrageHintergrund::done(int ergebnis)
{
    mModell.Form_Unload();
    QDialog::done(ergebnis);
}

}  // namespace hintergrund

#include "moc_frmFrageHintergrund.cpp"
