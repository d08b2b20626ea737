/*
 * Hosts the panorama control's property page in a modal dialog and adds Help, Close and a caption
 * of its own. The page's widgets call the page logic, while `mLogik` adds opening, file choice and
 * closing around that same logic. The constructor arranges and labels everything, hands over the
 * control and only then loads. Whichever way the dialog closes, `Entlade()` does the closing work
 * once.
 */
#include "dialogs/panorama/FrmFragePanorbit.h"

#include <QCloseEvent>

#include "album/Kern.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "ui/Gestaltung.h"

namespace panoramadialog {

namespace {

const char* const kIchNicht = "ichnicht";

// One tooltip in both languages. The position in a table is the tool's index, so both tables need
// five entries in the order of the option buttons.
struct Tipp {
    const char* deutsch;
    const char* englisch;
};

// The tool tooltips of the left and the right button, in tool order.
constexpr Tipp kLinks[] = {
    {"Bild verschieben (linke Maustaste)", "Move Image (left mouse button)"},
    {"Bild zoomen, größer (linke Maustaste)", "Image zoom, larger (left mouse button)"},
    {"Bild zoomen, kliner (linke Maustaste)", "Image zoom, kliner (left mouse button)"},
    {"Bild zoomen, ausschneiden (linke Maustaste)", "Image zoom, cut (left mouse button)"},
    {"Hotspot definieren (linke Maustaste)", "Hotspot define (left mouse button)"},
};
// Parallel to `kLinks`: entry `i` describes the same tool for the other mouse button.
constexpr Tipp kRechts[] = {
    {"Bild verschieben (rechte Maustaste)", "Move Image (right mouse button)"},
    {"Bild zoomen, größer (rechte Maustaste)", "Zoom, bigger (right mouse button)"},
    {"Bild zoomen, kleiner (rechte Maustaste)", "Image zoom, smaller (right mouse button)"},
    {"Bild zoomen, ausschneiden (rechte Maustaste)", "Image zoom, cut (right mouse button)"},
    {"Hotspot definieren (rechte Maustaste)", "Hotspot define (right mouse button)"},
};

// Chooses by the program's language at the moment of the call; a text already set does not follow
// a later change.
QString T(const char* deutsch, const char* englisch) { return QString::fromUtf8(album::Text(deutsch, englisch)); }

}  // namespace

// `mLogik` is built from `Seite1.Logik()`, so the class must declare `Seite1` before it: members
// are constructed in declaration order, whatever the order in this list.
FrmFragePanorbit::FrmFragePanorbit(QObject* panorama, std::function<void()> hilfe, QWidget* eltern)
    : QDialog(eltern), Seite1(panorama::Seitenart::PropertyPage1, this), mLogik(Seite1.Logik(), [] { seiten::seitenbau().SpielmodusAus(); }),
      Label12(this), cmdHilfe(this), CmdSchliessen(this), mHilfe(std::move(hilfe))
{
    setObjectName(QStringLiteral("FrmFragePanorbit"));
    setModal(true);
    Seite1.move(0, 0);
    setFixedSize(Seite1.width(), Seite1.height() + 40);
    // The strip below the page is 40 pixels high: 6 above the buttons, 26 for them and 8 below.
    // Help ends 106 pixels from the right edge and Close begins at 100, which leaves a gap of 6.
    const int unten = Seite1.height() + 6;
    CmdSchliessen.setGeometry(width() - 100, unten, 90, 26);
    cmdHilfe.setGeometry(width() - 196, unten, 90, 26);
    Label12.setGeometry(512, 196, 60, 18);
    for (QPushButton* knopf : {&Seite1.Command1, &Seite1.cmdDieseAnsicht, &Seite1.Cmd_Full, &Seite1.CmdMin})
        knopf->setProperty("tag", kIchNicht);

    // The file choice is the dialog's own: the chooser with the JPEG offer.
    disconnect(&Seite1.CmdSucheDatei, &QToolButton::clicked, &Seite1, nullptr);
    // The page's own connection had to be cut first, or one click would run its file choice as
    // well as this one.
    connect(&Seite1.CmdSucheDatei, &QToolButton::clicked, this, [this] {
        mLogik.CmdSucheDatei_Click();
        Seite1.Aktualisiere();
    });
    cmdHilfe.setObjectName(QStringLiteral("cmdHilfe"));  // F1 clicks it
    connect(&cmdHilfe, &QPushButton::clicked, this, [this] { cmdHilfe_Click(); });
    connect(&CmdSchliessen, &QPushButton::clicked, this, [this] { CmdSchliessen_Click(); });

    // The control has to be set before `Form_Load()`, which reads its current picture and fills
    // the lists from it. `Aktualisiere()` follows last, to bring the loaded values into the
    // widgets.
    mLogik.AktuellesPanorama = panorama;
    Beschrifte();
    ui::GestalteControls(*this);
    mLogik.Form_Load();
    Seite1.Aktualisiere();
}

// Every text of the dialog in the program's language: the English program says everything in English.
void FrmFragePanorbit::Beschrifte()
{
    setWindowTitle(T("Eigenschaften zum Panorama- Steuerelement", "Properties to panorama control"));
    Seite1.cmdDieseAnsicht.setText(T("Diese Ansicht", "This view"));
    CmdSchliessen.setText(T("Schließen", "Close"));
    cmdHilfe.setText(T("Hilfe", "Help"));
    Seite1.Cmd_Export.setText(T("Export", "Export"));
    Seite1.Cmd_Startbild.setText(T("Startbild", "Start picture"));
    Seite1.Command1.setText(T("Hottis", "Hotspots"));
    Label12.setText(T("Maus", "Mouse"));
    const std::pair<const char*, const char*> beschriftungen[] = {
        {"Bildaufruf nach Zeit (Video animation)", "Image after time (video animation)"},
        {"Start", "Start"},
        {"Bild", "Image"},
        {"Ansicht", "View"},
    };
    // These captions are looked up on the page by their German text, and one that is not found is
    // skipped. A German caption changed on the page must therefore be changed in this table too.
    for (const auto& [deutsch, englisch] : beschriftungen)
        if (QLabel* l = Seite1.Beschriftung(QString::fromUtf8(deutsch)))
            l->setText(T(deutsch, englisch));
    Seite1.Text1.setToolTip(T("Zoomfaktor in Prozent", "Zoom factor in per cent"));
    Seite1.CMB_ZoomStartwerte.setToolTip(T("Zoomwert zum startzeitpunkt des Bildes", "Zoom when the picture starts"));
    Seite1.txtX_Startwert.setToolTip(T("Startwert X", "Start value X"));
    Seite1.txtY_Startwert.setToolTip(T("Startwert Y", "Start value Y"));
    Seite1.Cmd_Full.setToolTip(T("Bild einpassen", "Going image"));
    Seite1.CmdMin.setToolTip(T("Bild vollständig anzeigen", "Complete picture map"));
    Seite1.Check360.setToolTip(T("Bild stellt ein Rundumansicht dar (360°)", "Image is a panoramic view of (360°)"));
    // One index serves both tables and both button groups, so the bound 5 must fit all four.
    for (int i = 0; i < 5; ++i) {
        Seite1.OptLeftMouse[static_cast<size_t>(i)].setToolTip(T(kLinks[i].deutsch, kLinks[i].englisch));
        Seite1.OptRightMouse[static_cast<size_t>(i)].setToolTip(T(kRechts[i].deutsch, kRechts[i].englisch));
    }
}

void FrmFragePanorbit::cmdHilfe_Click()
{
    if (mHilfe)
        mHilfe();
}

// Closing can pass through both `closeEvent()` and `done()`, because `QDialog` answers a close
// event with `reject()`. The flag lets the first of them do the work. The timer is stopped before
// the control is given back.
void FrmFragePanorbit::Entlade()
{
    if (mEntladen)
        return;
    mEntladen = true;
    Seite1.TimerMoveAuto.stop();
    mLogik.Form_Unload();
}

// Unloads before the base class handles the event, while the page and the control are still in use
// by the dialog.
void FrmFragePanorbit::closeEvent(QCloseEvent* ereignis)
{
    Entlade();
    QDialog::closeEvent(ereignis);
}

// Escape and other calls of `accept()` or `reject()` arrive here without necessarily raising a
// close event, so `closeEvent()` alone would not be enough.
void FrmFragePanorbit::done(int ergebnis)
{
    Entlade();
    QDialog::done(ergebnis);
}

// Without a panorama control for `nr` no dialog opens. Otherwise the call blocks in `exec()` until
// the dialog closes; the changes are then already in the control, so no result is returned. The
// dialog lives on the stack and is destroyed before its parent window.
void ZeigeFragePanorbit(seiten::frmNotePad& fenster, int16_t nr, std::function<void()> hilfe)
{
    QObject* panorama = fenster.Flaeche().Panorbit1(nr);
    if (!panorama)
        return;
    FrmFragePanorbit dialog(panorama, std::move(hilfe), &fenster);
    dialog.exec();
}

}  // namespace panoramadialog
