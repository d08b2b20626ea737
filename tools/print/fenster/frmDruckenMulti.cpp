/*
 * Shows a Druckblatt as a dialog: events go to the sheet, and Zeige copies the resulting state
 * back into the widgets. Most commands pass through fuehreAus, which runs the handler, starts the
 * apply timer if the sheet asks for it and refreshes; Timer2_Timer later has the typed values
 * applied. The constructor places the widgets at their design positions, richteNachSchriftAus then
 * fits them to the measured captions, and resizeEvent moves what follows the window's size. Oeffne
 * loads the pictures first and shows the window only if that succeeded.
 */
#include "tools/print/fenster/frmDruckenMulti.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Fensterpost.h"
#include "tools/print/fenster/Vorschaubox.h"
#include "ui/Gestaltung.h"
#include "ui/Klicklabel.h"
#include "ui/Zahlfeld.h"

namespace druck {

namespace {

// Positions of the design, in pixels (twips ÷ 15).
constexpr int kBoxLinks = 4, kBoxOben = 54;
// Width of the right-hand panels and also of the button row beneath them, so that their edges line
// up.
constexpr int kPanelBreite = 268;

QPushButton* knopf(QWidget* eltern, int x, int y, int breite)
{
    auto* k = new QPushButton(eltern);
    k->setGeometry(x, y, breite, 23);
    // Return belongs to the number fields: no button of the sheet is pressed by it.
    k->setAutoDefault(false);
    return k;
}

QFrame* panel(QWidget* eltern, int x, int y, int breite, int hoehe, const char* farbe)
{
    auto* f = new QFrame(eltern);
    f->setGeometry(x, y, breite, hoehe);
    // QLabel derives from QFrame, so the selector also matches the labels placed on the panel and
    // gives them its colour.
    f->setStyleSheet(QStringLiteral("QFrame { background: %1 }").arg(QLatin1String(farbe)));
    return f;
}

}  // namespace

QLabel* frmDruckenMulti::beschriftung(const char* text, int x, int y, int breite)
{
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setGeometry(x, y, breite, 20);
    return l;
}

// Builds one row and records it twice: in mFelder under the field's index, where Zeige looks for
// the box, and in mZeilen, from which richteNachSchriftAus lays the row out again. The caption is
// returned empty and gets its text in setzeTexte. Each Feld needs its row before the first Zeige,
// which dereferences all kFelder boxes.
QLabel* frmDruckenMulti::feldzeile(QWidget* panel, Feld feld, int y, const char* einheit)
{
    auto* beschriftung = new QLabel(panel);
    beschriftung->setGeometry(8, y, 62, 21);
    auto* box = new QLineEdit(panel);
    box->setGeometry(70, y, 60, 21);
    mFelder[static_cast<size_t>(feld)] = box;
    // The typed value is applied as a whole when the field is left or Return is pressed, so a
    // size and its per cent never recompute each other from a half-typed number; every key shows
    // what it typed, and a text the field does not take is refused then, with the message. The
    // sheet is handed the number the field took.
    ui::BewacheZahlfeld(*box, mBlatt.Regel(feld), [this, feld](double wert) {
        fuehreAus([this, feld, wert] { mBlatt.SetzeFeld(feld, wert); });
    });
    Feldzeile zeile{beschriftung, box, {}, nullptr};
    // Starts 4 pixels after the field (70 + 60 + 4). Four buttons, 22 pixels apart, take it to
    // 222, which puts the unit at 226.
    int x = 134;
    for (const Stufenknopf& k : kStufenknoepfe) {
        if (k.feld != feld)
            continue;
        auto* knopf = new QPushButton(QString::fromUtf8(k.beschriftung), panel);
        knopf->setObjectName(QString::fromUtf8(k.name));
        knopf->setAutoDefault(false);
        knopf->setGeometry(x, y, 21, 21);
        x += 22;
        // The captured k refers to the entry in kStufenknoepfe, not to something local to the
        // loop, so it stays usable after this method has returned.
        connect(knopf, &QPushButton::clicked, this, [this, &k] { fuehreAus([this, &k] { mBlatt.Stufenknopf_Click(k); }); });
        zeile.knoepfe.push_back(knopf);
    }
    if (einheit) {
        zeile.einheit = new QLabel(QString::fromUtf8(einheit), panel);
        zeile.einheit->setGeometry(x + 4, y, 30, 21);
    }
    mZeilen.push_back(zeile);
    return beschriftung;
}

// Needs the captions from setzeTexte, since it measures them. Several minimum widths are the
// buttons' present widths, so a further call could widen those buttons but not narrow them.
void frmDruckenMulti::richteNachSchriftAus()
{
    const QFontMetrics fm(font());
    // The caption's width plus a margin, but at least the given minimum: with margin 14 a caption
    // of 70 pixels widens a 64 pixel button to 84, while one of 40 leaves it at 64.
    const auto breite = [&fm](const QString& text, int rand, int mindestens) {
        return std::max(mindestens, fm.horizontalAdvance(text) + rand);
    };
    // The placement rows: one captions' column for both panels, then field, step buttons, unit.
    int spalte = 62;
    int knopf = 21;
    for (const Feldzeile& z : mZeilen) {
        // Each result is the minimum for the next row, so spalte ends as the widest caption of all
        // rows and the fields of both panels start in one column.
        spalte = breite(z.beschriftung->text(), 6, spalte);
        for (const QPushButton* k : z.knoepfe)
            knopf = breite(k->text(), 6, knopf);
    }
    for (const Feldzeile& z : mZeilen) {
        const int y = z.feld->y();
        z.beschriftung->setGeometry(8, y, spalte, 21);
        // The field gives up what the captions need beyond the design, down to a number's width.
        const int feldbreite = std::max(60 - (spalte - 62), fm.horizontalAdvance(QStringLiteral("00.00")) + 8);
        // With spalte at 72 the field starts 10 pixels further right and is 10 narrower (50), so
        // its right edge stays at 130 and the step buttons do not shift. Once the width of "00.00"
        // sets the limit, the field stops shrinking and the buttons move right.
        z.feld->setGeometry(8 + spalte, y, feldbreite, 21);
        int x = z.feld->x() + z.feld->width() + 4;
        for (QPushButton* k : z.knoepfe) {
            k->setGeometry(x, y, knopf, 21);
            x += knopf + 1;
        }
        if (z.einheit)
            z.einheit->setGeometry(x + 3, y, breite(z.einheit->text(), 2, 0), 21);
    }
    // The command row under the printer line, from the preview's caption on.
    Label6->resize(breite(Label6->text(), 4, 60), Label6->height());
    int x = Label6->x() + Label6->width() + 1;
    // The list is in screen order, because each button begins 2 pixels after the end of the one
    // before.
    for (QPushButton* k : {cmdNeuBerechnen, cmdZentrieren, cmdRandlos, cmdDrehen}) {
        k->setGeometry(x, k->y(), breite(k->text(), 14, k->width()), k->height());
        x += k->width() + 2;
    }
    Label1->resize(breite(Label1->text(), 4, Label1->width()), Label1->height());
    lblAktiverDrucker->move(Label1->x() + Label1->width() + 2, lblAktiverDrucker->y());
    for (QPushButton* k : {cmdDruckerEigenschaften, cmdSave, cmdLoad})
        k->resize(breite(k->text(), 14, k->width()), k->height());
    // The bottom row shares the panel's width: each button its caption, the rest in equal parts.
    const std::array<QPushButton*, 3> unten{cmdDrucken, cmdVorschau, cmdAbbrechen};
    // The two gaps of 4 pixels are taken off first, leaving 260. If the captions need 200
    // together, each button gets 20 more; if they need more than 260, the negative rest is dropped
    // and the buttons keep their caption widths.
    int rest = kPanelBreite - 8;
    for (QPushButton* k : unten)
        rest -= breite(k->text(), 14, 0);
    for (QPushButton* k : unten)
        k->resize(breite(k->text(), 14, 0) + std::max(rest, 0) / 3, k->height());
    // The row's corner stays the same, but the positions beside it depend on the widths just set.
    platziereKnoepfe(cmdDrucken->x(), cmdDrucken->y());
}

// Works from the buttons' present widths, so it has to run after they are resized. cmdAbbrechen is
// aligned to the right edge of the panels rather than to its neighbour, and so takes up what the
// division by three leaves over.
void frmDruckenMulti::platziereKnoepfe(int rechts, int unten)
{
    cmdDrucken->move(rechts, unten);
    cmdVorschau->move(cmdDrucken->x() + cmdDrucken->width() + 4, unten);
    cmdAbbrechen->move(rechts + kPanelBreite - cmdAbbrechen->width(), unten);
    // Save follows the panels' left edge unless the command row reaches further: with rechts at
    // 315 and cmdDrehen ending at 330 it goes to 334 instead of overlapping.
    cmdSave->move(std::max(rechts, cmdDrehen->x() + cmdDrehen->width() + 4), cmdSave->y());
    cmdLoad->move(std::max(rechts + 65, cmdSave->x() + cmdSave->width() + 5), cmdLoad->y());
    cmdDruckerEigenschaften->move(width() - cmdDruckerEigenschaften->width() - 4, cmdDruckerEigenschaften->y());
}

// The order of the steps counts: the rows must exist before setzeTexte fills their captions, and
// the captions must be there before richteNachSchriftAus measures them.
frmDruckenMulti::frmDruckenMulti(IDrucker& drucker, QWidget* eltern) : QDialog(eltern), mBlatt(drucker)
{
    setObjectName(QStringLiteral("frmDruckenMulti"));
    setWindowTitle(QStringLiteral("Drucken"));
    // The window is still hidden, so Qt holds the resize event back until it is shown. By then the
    // widgets that resizeEvent moves have been created.
    resize(584, 381);
    Label1 = beschriftung("Drucker:", 4, 6, 64);
    lblAktiverDrucker = beschriftung("", 70, 6, 339);
    lblAktiverDrucker->setObjectName(QStringLiteral("lblAktiverDrucker"));
    lblAktiverDrucker->setTextFormat(Qt::PlainText);  // the printer's name as the system gives it
    cmdDruckerEigenschaften = knopf(this, 480, 4, 100);
    cmdNeuBerechnen = knopf(this, 65, 28, 64);
    cmdZentrieren = knopf(this, 132, 28, 74);
    cmdRandlos = knopf(this, 208, 28, 50);
    cmdDrehen = knopf(this, 260, 28, 46);
    Label6 = beschriftung("Vorschau:", 4, 32, 60);
    mPicture1 = new Vorschaubox(mBlatt, this);
    mPicture1->setGeometry(kBoxLinks, kBoxOben, 302, 302);

    // The dark frame is created first and so lies beneath the light one. Being one pixel further
    // left and lower, it shows as a thin edge on those two sides.
    Shape1 = panel(this, 314, 60, kPanelBreite, 83, "#808080");
    Shape2 = panel(this, 315, 59, kPanelBreite, 83, "#E0E0E0");
    chkAllBilerMitNehmen = new QCheckBox(Shape2);
    chkAllBilerMitNehmen->setGeometry(8, 6, 16, 16);
    Label15 = new ui::Klicklabel(Shape2, [this] { fuehreAus([this] { mBlatt.Label15_Click(); }); });
    Label15->setGeometry(26, 4, 230, 20);
    Label2 = feldzeile(Shape2, Feld::Oben, 30, "cm");
    Label3 = feldzeile(Shape2, Feld::Links, 56, "cm");

    Shape3 = panel(this, 314, 151, kPanelBreite, 167, "#808080");
    Shape4 = panel(this, 315, 150, kPanelBreite, 167, "#E0E0E0");
    Label10 = feldzeile(Shape4, Feld::BreiteAbs, 6, nullptr);
    Label9 = feldzeile(Shape4, Feld::HoeheAbs, 32, nullptr);
    Label14 = feldzeile(Shape4, Feld::BreiteZoom, 58, nullptr);
    Label13 = feldzeile(Shape4, Feld::HoeheZoom, 84, nullptr);
    chkVerzerrungZulassen = new QCheckBox(Shape4);
    chkVerzerrungZulassen->setGeometry(8, 114, 16, 16);
    Label16 = new ui::Klicklabel(Shape4, [this] { fuehreAus([this] { mBlatt.Label16_Click(); }); });
    Label16->setGeometry(26, 112, 230, 20);
    chkAlleBilderGleicheGroesse = new QCheckBox(Shape4);
    chkAlleBilderGleicheGroesse->setGeometry(8, 140, 16, 16);
    Label17 = new ui::Klicklabel(Shape4, [this] { fuehreAus([this] { mBlatt.Label17_Click(); }); });
    Label17->setGeometry(26, 138, 230, 20);

    // The template buttons sit on the command line above the right panels.
    cmdSave = knopf(this, 315, 28, 60);
    cmdLoad = knopf(this, 380, 28, 60);
    cmdDrucken = knopf(this, 315, 354, 90);
    cmdVorschau = knopf(this, 409, 354, 90);
    cmdAbbrechen = knopf(this, 503, 354, 80);
    setzeTexte();
    richteNachSchriftAus();

    mTimer2.setSingleShot(true);
    // Starting a running timer begins its time anew: changes accepted at 0, 200 and 400 ms lead to
    // one apply step at 700 ms.
    mTimer2.setInterval(300);
    connect(&mTimer2, &QTimer::timeout, this, &frmDruckenMulti::Timer2_Timer);
    connect(mPicture1, &Vorschaubox::Geaendert, this, &frmDruckenMulti::Zeige);
    const auto verbinde = [this](QPushButton* k, std::function<void()> handler) {
        // The handler is copied into the connection, because the click comes long after this
        // constructor has returned.
        connect(k, &QPushButton::clicked, this, [this, handler] { fuehreAus(handler); });
    };
    verbinde(cmdNeuBerechnen, [this] { mBlatt.cmdNeuBerechnen_Click(); });
    verbinde(cmdZentrieren, [this] { mBlatt.cmdZentrieren_Click(); });
    verbinde(cmdRandlos, [this] { mBlatt.cmdRandlos_Click(); });
    verbinde(cmdDrehen, [this] {
        // The result may arrive after fuehreAus has already refreshed, so the callback calls Zeige
        // again; that also frees the buttons locked by DrehenLaeuft.
        mBlatt.cmdDrehen_Click([this](const album::Erfolg& erfolg) {
            album::Melde(erfolg);
            Zeige();
        });
    });
    verbinde(cmdDruckerEigenschaften, [this] { mBlatt.cmdDruckerEigenschaften_Click(); });
    verbinde(cmdSave, [this] { album::Melde(mBlatt.cmdSave_Click()); });
    verbinde(cmdLoad, [this] { album::ZeigeMeldungen(mBlatt.cmdLoad_Click()); });
    verbinde(cmdDrucken, [this] {
        mBlatt.cmdDrucken_Click([this](album::Ergebnis<bool> ergebnis) {
            album::Melde(std::move(ergebnis));
            Zeige();
        });
    });
    verbinde(cmdVorschau, [this] {
        mBlatt.cmdVorschau_Click([](const album::Nachricht& n) { album::ZeigeMeldung(n); });
    });
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The box has already toggled itself when clicked arrives; the sheet's handler decides the
    // value, and Zeige sets the box to it. The signal must be clicked and not toggled: setChecked
    // emits toggled, so each refresh that changes a box would run the handler again.
    for (auto [box, klick] : {std::pair{chkAllBilerMitNehmen, &Druckblatt::Label15_Click},
                              std::pair{chkVerzerrungZulassen, &Druckblatt::Label16_Click},
                              std::pair{chkAlleBilderGleicheGroesse, &Druckblatt::Label17_Click}})
        connect(box, &QCheckBox::clicked, this, [this, klick] { fuehreAus([this, klick] { (mBlatt.*klick)(); }); });
    // Aktualisiere only schedules a repaint for the event loop. The direct repaint lets the sheet
    // show an intermediate state while one of its handlers is still running.
    mBlatt.Anzeigen = [this] {
        Zeige();
        mPicture1->repaint();
    };
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
}

void frmDruckenMulti::fuehreAus(const std::function<void()>& handler)
{
    handler();
    // Every accepted change restarts the apply timer; the apply step stops it.
    if (mBlatt.Timer2Aktiv)
        mTimer2.start();
    // Comes after the handler so that the widgets show its result, and so that the timer is
    // stopped if the sheet no longer has Timer2Aktiv set.
    Zeige();
}

// Calls Zeige directly and not through fuehreAus, which would start the timer again if Timer2Aktiv
// were still set.
void frmDruckenMulti::Timer2_Timer()
{
    mBlatt.UebernehmeFelder();
    Zeige();
}

// Called from the constructor alone, so a window keeps the captions that were chosen when it was
// built.
void frmDruckenMulti::setzeTexte()
{
    const auto t = [](const char* deutsch, const char* englisch) { return QString::fromUtf8(album::Text(deutsch, englisch)); };
    cmdSave->setText("Save");
    cmdLoad->setText("Load");
    cmdZentrieren->setText(t("Zentrieren", "Centering"));
    cmdRandlos->setText(QStringLiteral("Randlos"));
    cmdDrehen->setText(t("Drehen", "Rotate"));
    cmdNeuBerechnen->setText(t("Anordnen", "Arrange"));
    cmdDruckerEigenschaften->setText(t("Eigenschaften", "Properties"));
    cmdDrucken->setText(t("Drucken", "Printing"));
    cmdVorschau->setText(t("Seitenansicht", "Print preview"));
    cmdAbbrechen->setText(t("Abbrechen", "Cancel"));
    Label17->setText(t("  alle Bilder gleich groß", "  Picture all the same size"));
    Label16->setText(t("  Verzerrung zulassen", "  Distortion allow"));
    Label15->setText(t("  alle Bilder mitnehmen", "Take all the pictures"));
    Label10->setText(t("Breite:", "Width: "));
    Label9->setText(t("Höhe:", "Height: "));
    Label13->setText(t("Höhe(%):", "Height (%):"));
    Label14->setText(t("Breite(%):", "Beam (%):"));
    Label3->setText(t("Links:", "Links"));
    Label2->setText(t("Oben:", "Above:"));
    Label1->setText(t("Drucker:", "Printer"));
    Label6->setText(t("Vorschau:", "Preview: "));
}

void frmDruckenMulti::Form_Load(const std::vector<std::string>& liste, std::function<void(bool geladen)> danach)
{
    // The sheet gets the size of the preview box before it loads; later sizes reach it through
    // Form_Resize.
    mBlatt.BoxBreite = mPicture1->width();
    mBlatt.BoxHoehe = mPicture1->height();
    // The callback uses this window, so the caller has to keep it alive until then, as Oeffne does
    // with its shared pointer. `danach` is called on both paths without a check, and an empty
    // function would throw there.
    mBlatt.Form_Load(liste, [this, danach = std::move(danach)](album::Ergebnis<bool> ergebnis) {
        if (!album::Melde(std::move(ergebnis))) {
            danach(false);
            return;
        }
        Zeige();
        danach(true);
    });
}

void frmDruckenMulti::Zeige()
{
    lblAktiverDrucker->setText(QString::fromStdString(mBlatt.lblAktiverDrucker));
    for (size_t i = 0; i < kFelder; ++i) {
        const QString text = QString::fromStdString(mBlatt.Text(static_cast<Feld>(i)));
        // Only a changed text is written, so the cursor stays where the user types.
        if (mFelder[i]->text() != text)
            mFelder[i]->setText(text);
        // The largest size follows the current picture.
        ui::SetzeZahlregel(*mFelder[i], mBlatt.Regel(static_cast<Feld>(i)));
    }
    chkAllBilerMitNehmen->setChecked(mBlatt.chkAllBilerMitNehmen != 0);
    chkVerzerrungZulassen->setChecked(mBlatt.chkVerzerrungZulassen != 0);
    chkAlleBilderGleicheGroesse->setChecked(mBlatt.chkAlleBilderGleicheGroesse != 0);
    // Zeige only ever stops the timer; starting it is left to fuehreAus, so a mere refresh does
    // not put the apply step off.
    if (!mBlatt.Timer2Aktiv)
        mTimer2.stop();
    // Printing and rotating lock the same five buttons. Arranging, centring, saving and cancelling
    // stay available meanwhile.
    const bool frei = !mBlatt.DruckLaeuft && !mBlatt.DrehenLaeuft;
    for (QPushButton* k : {cmdDrucken, cmdVorschau, cmdDruckerEigenschaften, cmdLoad})
        k->setEnabled(frei);
    cmdDrehen->setEnabled(frei);
    mPicture1->Aktualisiere();
}

void frmDruckenMulti::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // At 584 by 381, with the label 20 high, the preview becomes 381 - 20 - 54 = 307 high and 584
    // - 268 - 8 - 8 = 300 wide, and the panels start at 312.
    const int hoehe = height() - lblAktiverDrucker->height() - kBoxOben;
    const int breite = width() - Shape2->width() - 2 * kBoxLinks - 8;
    // A window too small to hold the preview keeps its layout until the next resize.
    if (hoehe < 1 || breite < 1)
        return;
    mPicture1->setGeometry(kBoxLinks, kBoxOben, breite, hoehe);
    const int rechts = 2 * kBoxLinks + breite + 4;
    Shape2->move(rechts, Shape2->y());
    Shape4->move(rechts, Shape4->y());
    // One pixel less than the light panels, which keeps the dark edge visible.
    Shape1->move(rechts - 1, Shape1->y());
    Shape3->move(rechts - 1, Shape3->y());
    // Puts the bottom of the button row level with the bottom of the preview: for a height of 307
    // and buttons of 23 its top is 54 + 307 - 23 = 338.
    platziereKnoepfe(rechts, kBoxOben + hoehe - cmdDrucken->height());
    // The sheet has to know the new box size before Zeige, which places the handles and repaints
    // from the sheet's values.
    mBlatt.Form_Resize(breite, hoehe);
    Zeige();
}

void frmDruckenMulti::Oeffne(IDrucker& drucker, const std::vector<std::string>& liste, QWidget* eltern,
                            const std::function<void(QDialog&)>& zeige)
{
    // Lives until its pictures are in and it has closed.
    auto fenster = std::make_shared<frmDruckenMulti>(drucker, eltern);
    // The callbacks hold copies of the shared pointer, and these keep the window alive after this
    // method has returned. If loading fails, nothing is posted and the window goes without having
    // been shown.
    fenster->Form_Load(liste, [fenster, zeige](bool geladen) {
        if (!geladen)
            return;
        // Shown once the read has ended: a modal window is no work that still runs.
        platform::PosteAnFenster([fenster, zeige] {
            // `zeige` was copied along, since the caller's argument may be gone by now. It must
            // not keep the reference it is given: once it returns, the last shared pointer may go
            // and take the window with it.
            if (zeige)
                zeige(*fenster);
            else
                fenster->exec();
        });
    });
}

}  // namespace druck

#include "moc_frmDruckenMulti.cpp"
