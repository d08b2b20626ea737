/*
 * Builds the text dialog's controls and keeps them in step with the model. A user action runs a
 * model handler, and `zeige` then copies the model's state back wherever other controls may depend
 * on it; `mZeigt` stops that copying from being taken for typing. Controls are created with object
 * names first, since the captions are assigned through those names. Places are given in twips and
 * turned into pixels on setting; the parts that follow the window size are placed by `ordne`, the
 * others once in `baue`.
 */
#include "dialogs/text/FrmFrageText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "pages/frmNotePad.h"
#include "platform/Bildschirm.h"
#include "ui/Gestaltung.h"
#include "ui/Qtrechteck.h"

namespace textdialog {

namespace {

using platform::ZuPixelGerundet;

// The tab strip's height: places within a tab are designed from the tab control's top edge.
constexpr double kReiterKopf = 390;

// Text boxes show line breaks as "\n"; the record keeps them as CR LF.
QString zumFeld(const std::string& text) { return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Turns "a\nb" from a box into "a\r\nb" for the model, the reverse of `zumFeld`. Comparisons with
// the model must go through it, or each text with several lines would look changed.
std::string vomFeld(const QString& text)
{
    QString s = text;
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

void setzeGeometrie(QWidget* w, double links, double oben, double breite, double hoehe)
{
    w->setGeometry(ZuPixelGerundet(links), ZuPixelGerundet(oben), ZuPixelGerundet(breite), ZuPixelGerundet(hoehe));
}

void setzeGeometrie(QWidget* w, const platform::Twipsrechteck& r)
{
    w->setGeometry(ui::AlsQRect(ZuPixelGerundet(r)));
}

// A radio button shows the model's value, also "none selected" in its group.
void zeigeOption(QRadioButton* knopf, bool an)
{
    if (knopf->isChecked() == an)
        return;
    // Qt does not let the checked button of an exclusive group be unchecked by itself, so the
    // exclusiveness is lifted for the change. Without this an option once shown could not go back
    // to "none selected".
    knopf->setAutoExclusive(false);
    knopf->setChecked(an);
    knopf->setAutoExclusive(true);
}

// The object name is what `Steuerung` searches for, so it must match the name in the captions'
// list. The parent owns the new control and deletes it.
template <class T>
T* neu(const char* name, QWidget* eltern)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

}  // namespace

FrmFrageText::FrmFrageText(seiten::frmNotePad& fenster, int16_t nr, std::function<void()> hilfe, QWidget* eltern)
    : QDialog(eltern), mSeite(fenster), mModell(mSeite, nr), mHilfeOeffnen(std::move(hilfe))
{
    setObjectName(QStringLiteral("FrmFrageText"));
    // Must come before `beschrifte`, which finds the controls by name.
    baue();
    beschrifte();
    ui::GestalteControls(*this);
    resize(ZuPixelGerundet(kDesignBreite), ZuPixelGerundet(kDesignHoehe));
    // When this fails the controls show the model's design state, and `ZeigeTextdialog` does not
    // open the window.
    mGeladen = mModell.Form_Load();
    setMinimumSize(ZuPixelGerundet(kDesignBreite), ZuPixelGerundet(kDesignHoehe));
    zeige();
    mTab->setCurrentIndex(mModell.SSTab1Tab);
    // Called directly because Qt holds back the resize event of a window not yet shown, and the
    // layout should already stand.
    ordne();
    // What the user types at once goes into the text.
    if (mTab->currentWidget() == mEingabe->parentWidget())
        mEingabe->setFocus(Qt::OtherFocusReason);
}

bool FrmFrageText::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // In the two multi-line boxes Tab moves on like everywhere in the dialog; Ctrl+Tab writes the
    // tab character and Ctrl+Return presses OK, as Return does outside them.
    auto* feld = qobject_cast<QPlainTextEdit*>(objekt);
    if (feld && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Ctrl must be the only modifier: with Shift held as well, the key goes the usual way.
        const bool strg = taste->modifiers() == Qt::ControlModifier;
        if (strg && taste->key() == Qt::Key_Tab) {
            feld->insertPlainText(QStringLiteral("\t"));
            return true;
        }
        if (strg && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)) {
            if (mOK->isEnabled())
                mOK->click();
            // The key is swallowed even when OK is disabled, so it never adds a line break to the
            // text.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void FrmFrageText::baue()
{
    mTab = neu<QTabWidget>("SSTab1", this);
    // The pages start without a parent; `addTab` hands them to the tab control, which then owns
    // them.
    auto* seiteText = new QWidget;
    auto* seiteLink = new QWidget;
    auto* seiteBearbeiten = new QWidget;
    auto* seiteAnimation = new QWidget;
    // The order fixes the tab numbers 0 to 3 used by "SSTab1.0" to "SSTab1.3" and by `SSTab1Tab`.
    for (QWidget* seite : {seiteText, seiteLink, seiteBearbeiten, seiteAnimation})
        mTab->addTab(seite, QString());
    // For controls lying directly on a tab page. A top of 840 becomes 840 - 390 = 450 within the
    // page. Controls inside a frame are placed from the frame's own corner and need no correction.
    const auto innen = [](QWidget* w, double links, double oben, double breite, double hoehe) {
        setzeGeometrie(w, links, oben - kReiterKopf, breite, hoehe);
    };

    mEingabe = neu<QPlainTextEdit>("txtEingabe", seiteText);
    mEingabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    // `setPlainText` in `zeige` raises this signal too. Without the guard, filling the box would
    // write back into the model and call `zeige` from within itself.
    connect(mEingabe, &QPlainTextEdit::textChanged, this, [this] {
        if (mZeigt)
            return;
        mModell.SetzeEingabe(vomFeld(mEingabe->toPlainText()));
        zeige();
    });

    mHyperlink = neu<QLineEdit>("txtHyperlink", seiteLink);
    innen(mHyperlink, 210, 840, 5535, 345);
    // `textEdited` comes only from the user's typing, not from `setText`, so no guard is needed
    // here.
    connect(mHyperlink, &QLineEdit::textEdited, this, [this](const QString& text) { mModell.txtHyperlink = text.toStdString(); });
    auto* datei = neu<QPushButton>("CmdDatei", seiteLink);
    datei->setProperty("tag", QStringLiteral("ichnicht"));
    innen(datei, 4980, 1305, 750, 585);
    connect(datei, &QPushButton::clicked, this, [this] {
        mModell.CmdDatei_Click();
        zeige();
    });
    auto* frame3 = neu<QGroupBox>("Frame3", seiteLink);
    innen(frame3, 210, 1350, 4650, 1305);
    for (int i = 0; i < 3; ++i) {
        mLinkVerhalten[i] = neu<QRadioButton>(("optLinkVerhalten" + std::to_string(i)).c_str(), frame3);
        setzeGeometrie(mLinkVerhalten[i], 150, 300 + 330 * i, 4400, 300);
        // `clicked` is not raised by `setChecked`, so `zeige` can set the buttons without running
        // the handlers again.
        connect(mLinkVerhalten[i], &QRadioButton::clicked, this, [this, i] {
            mModell.optLinkVerhalten_Click(i);
            zeige();
        });
    }
    auto* frame1 = neu<QGroupBox>("Frame1", seiteLink);
    innen(frame1, 210, 2790, 4185, 855);
    const char* linknamen[] = {"cmdLinkZurück", "cmdLinkInhalt", "CmdLinkVor"};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = neu<QPushButton>(linknamen[i], frame1);
        setzeGeometrie(knopf, 120 + 1335 * i, 300, 1215, 435);
        connect(knopf, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                mModell.cmdLinkZurueck_Click();
            else if (i == 1)
                mModell.cmdLinkInhalt_Click();
            else
                mModell.CmdLinkVor_Click();
            zeige();
        });
    }

    for (int i = 0; i < 3; ++i) {
        mBearbeiten[i] = neu<QRadioButton>(("OptBearbeiten" + std::to_string(i)).c_str(), seiteBearbeiten);
        innen(mBearbeiten[i], 240, 600 + 400 * i, 5535, 345);
        connect(mBearbeiten[i], &QRadioButton::clicked, this, [this, i] {
            mModell.OptBearbeiten_Click(i);
            zeige();
        });
    }
    mUmbruch = neu<QCheckBox>("chkUmbruchImWort", seiteBearbeiten);
    innen(mUmbruch, 600, 1800, 5175, 345);
    // No `zeige` here, as no other control depends on this value.
    connect(mUmbruch, &QCheckBox::clicked, this, [this](bool an) { mModell.chkUmbruchImWort = an ? 1 : 0; });

    mTagestipp = neu<QCheckBox>("chkTagestipp", seiteAnimation);
    innen(mTagestipp, 240, 450, 5535, 345);
    // The handler also switches the tip list on or off, so the controls are shown again.
    connect(mTagestipp, &QCheckBox::clicked, this, [this](bool an) {
        mModell.SetzeTagestipp(an ? 1 : 0);
        zeige();
    });
    // A parent of their own makes the two option buttons one exclusive group.
    auto* frame2 = neu<QWidget>("Frame2", seiteAnimation);
    innen(frame2, 150, 810, 5760, 345);
    for (int i = 0; i < 2; ++i) {
        mEinzeilig[i] = neu<QRadioButton>(("optTagestippEinzeilig" + std::to_string(i)).c_str(), frame2);
        // The first button reaches from 90 to 90 + 2100 = 2190, exactly where the second begins.
        setzeGeometrie(mEinzeilig[i], i == 0 ? 90 : 2190, 0, i == 0 ? 2100 : 3570, 345);
        connect(mEinzeilig[i], &QRadioButton::clicked, this, [this, i] {
            mModell.optTagestippEinzeilig_Click(i);
            zeige();
        });
    }
    auto* hinweis = neu<QLabel>("Label1", seiteAnimation);
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    innen(hinweis, 240, 1170, 5535, 480);
    mTipps = neu<QPlainTextEdit>("txtTippDatenbank", seiteAnimation);
    mTipps->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (QPlainTextEdit* feld : {mEingabe, mTipps}) {
        feld->setTabChangesFocus(true);
        feld->installEventFilter(this);
    }
    // Only the value is taken over; unlike the main text, the tip list does not decide whether OK
    // is enabled.
    connect(mTipps, &QPlainTextEdit::textChanged, this, [this] {
        if (!mZeigt)
            mModell.txtTippDatenbank = vomFeld(mTipps->toPlainText());
    });

    mOK = neu<QPushButton>("OK", this);
    mOK->setDefault(true);
    mAbbrechen = neu<QPushButton>("Abbrechen", this);
    mHilfe = neu<QPushButton>("cmdHilfe", this);
    connect(mOK, &QPushButton::clicked, this, [this] {
        // A text too long for a page is said at once; the dialog stays open with it to be shortened.
        if (!mModell.OK_Click() && mModell.TextZuLang()) {
            album::ZeigeMeldung(TextZuLangNachricht());
            return;
        }
        // Also reached when the element has gone meanwhile: nothing was written, and the dialog
        // closes because there is nothing left to edit.
        accept();
    });
    connect(mAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(mHilfe, &QPushButton::clicked, this, [this] {
        if (mHilfeOeffnen)
            mHilfeOeffnen();
    });
}

void FrmFrageText::beschrifte()
{
    for (const auto& [name, text] : Beschriftungen(album::Englisch())) {
        const QString caption = QString::fromStdString(text);
        if (name == "FrmFrageText") {
            setWindowTitle(caption);
        } else if (name.rfind("SSTab1.", 0) == 0) {
            // "SSTab1." has seven characters, so "SSTab1.2" leaves "2" and names the third tab.
            // The rest must be a number, or `stoi` throws.
            mTab->setTabText(std::stoi(name.substr(7)), caption);
        } else if (auto* knopf = Steuerung<QAbstractButton>(name.c_str())) {
            // The type decides how a caption is set: buttons, including options and check boxes,
            // take a text, group boxes a title. A name that fits no control is passed over.
            knopf->setText(caption);
        } else if (auto* rahmen = Steuerung<QGroupBox>(name.c_str())) {
            rahmen->setTitle(caption);
        } else if (auto* label = Steuerung<QLabel>(name.c_str())) {
            label->setText(caption);
        }
    }
}

void FrmFrageText::zeige()
{
    // Stays set until all controls are filled; the two multi-line boxes check it before writing to
    // the model.
    mZeigt = true;
    const QString eingabe = zumFeld(mModell.txtEingabe);
    // Set only when it differs: `setPlainText` moves the cursor to the start and clears the undo
    // history, which would disturb every keystroke, since typing itself leads here.
    if (vomFeld(mEingabe->toPlainText()) != mModell.txtEingabe)
        mEingabe->setPlainText(eingabe);
    if (vomFeld(mTipps->toPlainText()) != mModell.txtTippDatenbank)
        mTipps->setPlainText(zumFeld(mModell.txtTippDatenbank));
    if (mHyperlink->text().toStdString() != mModell.txtHyperlink)
        mHyperlink->setText(QString::fromStdString(mModell.txtHyperlink));
    for (int i = 0; i < 3; ++i) {
        zeigeOption(mLinkVerhalten[i], mModell.optLinkVerhalten[static_cast<size_t>(i)]);
        zeigeOption(mBearbeiten[i], mModell.OptBearbeiten[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < 2; ++i)
        zeigeOption(mEinzeilig[i], mModell.optTagestippEinzeilig[static_cast<size_t>(i)]);
    mTagestipp->setChecked(mModell.chkTagestipp != 0);
    mUmbruch->setChecked(mModell.chkUmbruchImWort != 0);
    mUmbruch->setVisible(mModell.chkUmbruchImWortVisible);
    mTipps->setEnabled(mModell.txtTippDatenbankEnabled);
    mOK->setEnabled(mModell.OKEnabled);
    mZeigt = false;
}

void FrmFrageText::ordne()
{
    const Textanordnung a = mModell.Form_Resize(platform::ZuTwips(width()), platform::ZuTwips(height()));
    setzeGeometrie(mTab, a.SSTab1);
    // The pairs hold copies of the rectangles, so the shift below leaves the layout in `a` as it
    // was. The boxes' places count from the tab control's top, while their parents, the pages,
    // begin below the tab strip.
    for (auto [feld, r] : {std::pair{mEingabe, a.txtEingabe}, std::pair{mTipps, a.txtTippDatenbank}}) {
        r.Top -= static_cast<int32_t>(kReiterKopf);
        setzeGeometrie(feld, r);
    }
    for (auto [knopf, r] : {std::pair{mOK, a.OK}, std::pair{mAbbrechen, a.Abbrechen}, std::pair{mHilfe, a.cmdHilfe}})
        setzeGeometrie(knopf, r);
}

void FrmFrageText::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    // Runs on each change of size, so the boxes and the three buttons follow the window.
    ordne();
}

void ZeigeTextdialog(seiten::frmNotePad& fenster, int16_t nr, std::function<void()> hilfe)
{
    // Lives on the stack and is owned here although it has a parent; `exec` returns only after the
    // dialog has closed, so the references it holds stay valid throughout.
    FrmFrageText dialog(fenster, nr, std::move(hilfe), fenster.window());
    if (dialog.geladen())
        dialog.exec();
}

}  // namespace textdialog

#include "moc_FrmFrageText.cpp"
