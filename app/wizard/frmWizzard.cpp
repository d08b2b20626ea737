/*
 * Builds the wizard's dialog and keeps it in step with `mLogik`, which holds the state and makes
 * the decisions. A handler passes the event on to `mLogik` and then calls a `zeige...` method,
 * which reads the state back and fills the controls, so the controls are not the place where
 * choices are kept. The five steps are frames lying on top of each other with one shown at a time,
 * and the start panel can lie over all of them. Filling a list or tree blocks its signals, so that
 * showing the state does not look like a click.
 */
#include "app/wizard/frmWizzard.h"

#include <array>
#include <cmath>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>

#include "album/Eingabe.h"
#include "album/Kern.h"
#include "controls/effects/uscLakeFx.h"
#include "imaging/DibQImage.h"
#include "pages/Albumoeffnen.h"
#include "pages/Seitenbau.h"
#include "platform/Bildschirm.h"
#include "platform/Farbwert.h"
#include "ui/Gestaltung.h"
#include "ui/Klicklabel.h"
#include "ui/Zahlfeld.h"

namespace assistent {

using album::Text;
using platform::ZuPixelGerundet;

namespace {

// A frame's width, shadow and light: whole numbers from 0 to 100, as their sliders hold them.
constexpr album::Zahlregel kRahmenwerte = album::GanzeZahlen(0, 100);

// Both overloads read the text as UTF-8, which the umlauts in the captions need.
QString q(const std::string& text) { return QString::fromStdString(text); }
QString q(const char* text) { return QString::fromUtf8(text); }

// Takes its places and sizes in the design's units, not in pixels, and gives the widget back with
// its own type, so that it can be made, placed and stored in one expression.
template <class W>
W* setze(W* w, double links, double oben, double breite, double hoehe)
{
    w->setGeometry(ZuPixelGerundet(links), ZuPixelGerundet(oben), ZuPixelGerundet(breite), ZuPixelGerundet(hoehe));
    return w;
}

QLabel* beschriftung(QWidget* eltern, const char* text, double links, double oben, double breite, double hoehe)
{
    auto* l = setze(new QLabel(q(text), eltern), links, oben, breite, hoehe);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);  // the design's caption names its file
    return l;
}

QLabel* rahmenfeld(QWidget* eltern, double links, double oben, double breite, double hoehe)
{
    auto* l = setze(new QLabel(eltern), links, oben, breite, hoehe);
    l->setFrameShape(QFrame::Box);
    l->setTextFormat(Qt::PlainText);  // the album's folder as it is
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* text, double links, double oben, double breite, double hoehe)
{
    return setze(new QPushButton(q(text), eltern), links, oben, breite, hoehe);
}

// The banner at the left: a picture of evening sky over water, drawn.
QPixmap banner(int breite, int hoehe)
{
    // A new pixmap starts with undefined content; the gradient fills every pixel of it.
    QPixmap bild(breite, hoehe);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, hoehe);
    verlauf.setColorAt(0, QColor(40, 60, 140));
    // The two stops lie just 0.01 apart, which makes the change from sky to water look like a
    // sharp horizon.
    verlauf.setColorAt(0.55, QColor(240, 170, 90));
    verlauf.setColorAt(0.56, QColor(30, 70, 110));
    verlauf.setColorAt(1, QColor(10, 30, 60));
    p.fillRect(bild.rect(), verlauf);
    p.setPen(Qt::white);
    QFont schrift = p.font();
    schrift.setBold(true);
    schrift.setPointSize(11);
    p.setFont(schrift);
    // The origin moves to the foot of the banner before the turn by -90 degrees, so the text drawn
    // at 0, 0 runs upwards from there.
    p.translate(breite / 2 + 6, hoehe - 12);
    p.rotate(-90);
    p.drawText(0, 0, QStringLiteral("Brisora"));
    return bild;
}

}  // namespace

// The order counts: the callbacks are set before the logic's load, the controls exist before
// anything is shown in them, and the load comes before `Seiten`, which shows what it found.
frmWizzard::frmWizzard(Dienste dienste, bool mitStartfeld, QWidget* eltern) : QDialog(eltern), mDienste(std::move(dienste))
{
    setObjectName(QStringLiteral("frmWizzard"));
    setWindowTitle(q(Text("Album Wizzard", "Brisora Wizzard")));
    setFixedSize(ZuPixelGerundet(8970), ZuPixelGerundet(5385));
    auto* image1 = setze(new QLabel(this), 0, 0, 1365, 5415);
    image1->setPixmap(banner(ZuPixelGerundet(1365), ZuPixelGerundet(5415)));
    mLogik.StarteAlbumbau = mDienste.StarteAlbumbau;
    mLogik.AlbumOeffnen = seiten::StarteAlbumOeffnen;
    // Pictures judged and a texture read beside the window come in afterwards.
    mLogik.Geaendert = [this] {
        // The call does not say whether pictures or a texture came in, so both are shown anew. The
        // plain `this` rests on the logic dropping work that ends after it is gone.
        zeigeBilder();
        zeigeRahmenbild();
    };

    // The step frames come first: `baueStartfeld` makes `mPicStarter`, which the next lines use.
    baueSchritte();
    baueStartfeld();
    mPicStarter->setVisible(mitStartfeld);
    if (mitStartfeld)
        mPicStarter->raise();

    // The load: play mode off, then the logic's own load.
    seiten::seitenbau().SpielmodusAus();
    mLogik.Form_Load();
    mLblVerzeichnis->setText(q(mLogik.Verzeichnis()));
    Seiten();
    // This has to follow `Seiten`, which may give the focus to the default step button. The
    // panel's button is found by the object name set in `baueStartfeld`.
    if (mitStartfeld)  // the keys start on the panel in front, not on a step button under it
        mPicStarter->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
    ui::GestalteControls(*this);
    ui::KachelBoxHintergrund(*mPicStarter, ui::FrmDummy::PicBackround1());
}

void frmWizzard::baueStartfeld()
{
    // The panel reaches over the step frames, the button row and the help button, and leaves just
    // the banner free. Its filled background is needed, since a plain child widget would let the
    // controls beneath show through.
    mPicStarter = setze(new QWidget(this), 1425, -15, 7575, 5385);
    mPicStarter->setObjectName(QStringLiteral("picStarter"));
    mPicStarter->setAutoFillBackground(true);

    // The lake preview: the design's 319 × 199 picture (the sample landscape) with a frame of 10,
    // fitted to the control's size with the frame width scaled alike.
    mSee = new effekte::uscLakeFx(mPicStarter);
    mSee->initProperties();
    mSee->setGeometry(ZuPixelGerundet(1395), ZuPixelGerundet(45), ZuPixelGerundet(4770), ZuPixelGerundet(2970));
    imaging::cDIBSection bild;
    ErzeugeMusterbild(bild);
    bild.effectGroesse(319, 199);
    // The width is taken between the two resizes, as the frame of 10 belongs to the 319 pixel
    // picture. A control 638 pixels wide gives 638 * 10 / 319 + 0.5 = 20.5, rounded down to a
    // frame of 20.
    const int32_t w0 = bild.Width();
    bild.effectGroesse(mSee->width(), mSee->height());
    mSee->SetPicture(bild.Picture());
    mSee->Setrahmenbreite(static_cast<int32_t>(std::floor(mSee->width() * 10.0 / w0 + 0.5)));
    mSee->SetAnimationActiv(true);

    const char* texte[3][2] = {
        {"Mit der Hilfe des Assistenten ein neues Album erstellen!", "Create with the help of the wizard a new album!"},
        {"Am zuletzt geöffneten Album weiter arbeiten!", "Start Brisora with the recently opened album!"},
        {"Brisora normal starten!", "Start Brisora regular!"},
    };
    // Texts, handlers and the names "Command1" to "Command3" belong together by their index, so a
    // change of order has to be made in both arrays.
    const std::array<void (frmWizzard::*)(), 3> aktionen = {&frmWizzard::Command1_Click, &frmWizzard::Command2_Click,
                                                          &frmWizzard::Command3_Click};
    for (int i = 0; i < 3; ++i) {
        const double oben = 3150 + i * 555;
        auto* start = knopf(mPicStarter, "START", 150, oben, 1050, 435);
        start->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        connect(start, &QPushButton::clicked, this, aktionen[static_cast<size_t>(i)]);
        auto* balken = setze(new QWidget(mPicStarter), 1290, oben + 60, 6150, 315);
        balken->setStyleSheet(QStringLiteral("background: white;"));
        // The text twice: a white copy a pixel down and right, the black bold text above it.
        const QString schwarz = q(Text(texte[i][0], texte[i][1]));
        const QString weiss = i == 2 ? q(Text(texte[i][0], "Start Brisora normal!")) : schwarz;
        QFont fett = font();
        fett.setBold(true);
        // The size goes down by quarter points and ends at 7, eleven steps at most, even if the
        // text is still too wide then. Both copies get the size measured for the black text, so
        // they stay aligned.
        fett.setPointSizeF(9.75);
        // The design font is narrower than the fonts here: a long text gets a smaller size.
        while (QFontMetrics(fett).horizontalAdvance(schwarz) > ZuPixelGerundet(6000) - 4 && fett.pointSizeF() > 7)
            fett.setPointSizeF(fett.pointSizeF() - 0.25);
        auto* kopie = setze(new QLabel(weiss, mPicStarter), 1395, oben + 105, 6000, 300);
        kopie->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        kopie->setFont(fett);
        auto* text = setze(new QLabel(schwarz, mPicStarter), 1380, oben + 90, 6000, 300);
        text->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        text->setFont(fett);
    }
    // The box has no text of its own; the click label made below serves as its caption.
    mChkNichtMehr = setze(new QCheckBox(mPicStarter), 150, 4890, 255, 255);
    mChkNichtMehr->setObjectName(QStringLiteral("chkDiesesFensterNichtMehr"));
    connect(mChkNichtMehr, &QCheckBox::clicked, this, [this](bool an) { mLogik.chkDiesesFensterNichtMehr_Click(an); });
    auto* nichtMehr = setze(new ui::Klicklabel(q(Text("  Dieses Fenster nicht mehr zeigen", "  Don't show this window no longer")),
                                               [this] {
                                                   mLogik.lblDiesesFensterNichtMehr_Click();
                                                   // `setChecked` does not send `clicked`, so the logic
                                                   // hears of a click on the caption only once.
                                                   mChkNichtMehr->setChecked(mLogik.DiesesFensterNichtMehr());
                                               },
                                               mPicStarter),
                            420, 4860, 4200, 300);
    nichtMehr->setProperty("tag", QStringLiteral("ichnicht"));
}

void frmWizzard::baueSchritte()
{
    auto* frame1 = setze(new QWidget(this), 1440, 4440, 7455, 855);
    mCmdZurueck = knopf(frame1, Text("< Zurück", "< Back"), 210, 300, 1215, 435);
    mCmdWeiter = knopf(frame1, Text("Weiter >", "Next >"), 1500, 300, 1215, 435);
    mCmdAbbrechen = knopf(frame1, Text("Abbrechen", "Cancel"), 4440, 300, 1215, 435);
    mCmdFertig = knopf(frame1, Text("Fertig", "Ready"), 5760, 300, 1215, 435);
    connect(mCmdZurueck, &QPushButton::clicked, this, &frmWizzard::cmdZurueck_Click);
    connect(mCmdWeiter, &QPushButton::clicked, this, &frmWizzard::cmdWeiter_Click);
    // Cancel shares its handler with the third START button; both end in `reject` and so in the
    // same question about closing.
    connect(mCmdAbbrechen, &QPushButton::clicked, this, &frmWizzard::Command3_Click);
    connect(mCmdFertig, &QPushButton::clicked, this, &frmWizzard::cmdFertig_Click);
    // A child of the dialog and not of a step frame, so it stays when the steps change.
    auto* hilfe = knopf(this, "?", 8490, 210, 330, 285);
    hilfe->setObjectName(QStringLiteral("cmdHilfe"));  // F1 clicks it
    connect(hilfe, &QPushButton::clicked, this, [this] {
        if (mDienste.Hilfe)
            mDienste.Hilfe();
    });

    // `mFrame2[i]` is step i + 1. All start hidden; `zeigeSchritt` shows the one that is wanted.
    for (int i = 0; i < 5; ++i) {
        auto* f = setze(new QWidget(this), 1440, 0, 7455, 4455);
        f->setObjectName(QStringLiteral("Frame2_%1").arg(i));
        f->hide();
        mFrame2.push_back(f);
    }
    hilfe->raise();  // above the step frames, which cover its corner
    // Step 1: welcome.
    auto* willkommen = beschriftung(mFrame2[0], Text("Dieser Assistent hilft Ihnen bei der Erstellung eines digitalen Fotoalbums.",
                                                     "This wizard helps you to create a digital photo album."),
                                    240, 720, 6900, 1200);
    QFont gross = willkommen->font();
    gross.setPointSize(gross.pointSize() + 3);
    gross.setBold(true);
    willkommen->setFont(gross);

    // Step 2: design.
    QWidget* s2 = mFrame2[1];
    mLblBeschreibung = beschriftung(s2, Text("Wählen Sie ein Design:", "Choose a Design:"), 240, 240, 6900, 375);
    mLblBeschreibung->setObjectName(QStringLiteral("lblBeschreibung"));
    // The box is made before the picture label, so the label lies above it, set in by 15 units on
    // each side and leaving the border visible.
    rahmenfeld(s2, 225, 705, 5325, 3585);
    mImage2 = setze(new QLabel(s2), 240, 720, 5295, 3555);
    // The preview is stretched to the label's size, whatever its own proportions are.
    mImage2->setScaledContents(true);
    mCmdAlbumVor = knopf(s2, Text("Vor >", "Next >"), 5760, 1440, 1455, 435);
    mCmdAlbumZurueck = knopf(s2, Text("< Zurück", "< Back"), 5760, 2010, 1455, 435);
    connect(mCmdAlbumVor, &QPushButton::clicked, this, &frmWizzard::cmdAlbumVor_Click);
    connect(mCmdAlbumZurueck, &QPushButton::clicked, this, &frmWizzard::cmdAlbumZurueck_Click);

    // Step 3: pages and pictures.
    QWidget* s3 = mFrame2[2];
    beschriftung(s3, Text("Fügen Sie Seiten und Bilder zu Ihrem Album hinzu.", "Add pages and pictures to your album."), 120,
                 240, 6735, 375);
    auto* seiteNeu = knopf(s3, Text("Seite hinzufügen", "Add Page"), 120, 1020, 2055, 375);
    connect(seiteNeu, &QPushButton::clicked, this, &frmWizzard::cmdSeiteHinzufuegen_Click);
    mTreeView1 = setze(new QTreeWidget(s3), 120, 1440, 2055, 2895);
    mTreeView1->setHeaderHidden(true);
    connect(mTreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The album is node 1 and its first page node 2, so the second page, child 1, gives 3. The
        // number is worked out first because `zeigeSeitenbaum` clears the tree and deletes `item`,
        // which must not be used after it.
        const int knoten = item->parent() ? item->parent()->indexOfChild(item) + 2 : 1;
        mLogik.TreeView1_Click(knoten);
        zeigeSeitenbaum();
    });
    mListView1 = setze(new QListWidget(s3), 2280, 960, 3315, 3375);
    // Rows count from 0 and pictures from 1. A row of -1 means that no row is current and is not
    // passed on. Changes made while the list is filled are blocked, so they do not arrive here.
    connect(mListView1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0) {
            mLogik.ListView1_Click(zeile + 1);
            zeigeVorschau();
        }
    });
    auto* bildNeu = knopf(s3, Text("Bild hinzufügen", "Add Picture"), 5640, 1020, 1755, 405);
    connect(bildNeu, &QPushButton::clicked, this, &frmWizzard::cmdBildHinzufuegen_Click);
    mCmdBildLoeschen = knopf(s3, Text("Bild löschen", "Delete Picture"), 5640, 1440, 1755, 375);
    connect(mCmdBildLoeschen, &QPushButton::clicked, this, &frmWizzard::cmdBildLoeschen_Click);
    rahmenfeld(s3, 5700, 2100, 1695, 1455);
    mImage3 = setze(new QLabel(s3), 5760, 2160, 1575, 1335);
    mImage3->setAlignment(Qt::AlignCenter);
    mChkVoransicht = setze(new QCheckBox(q(Text("Voransicht", "Preview")), s3), 5760, 3840, 1455, 255);
    mChkVoransicht->setChecked(true);
    // `clicked` comes from the user alone, so setting the check mark above draws nothing yet.
    connect(mChkVoransicht, &QCheckBox::clicked, this, [this] {
        mImage3->clear();
        zeigeVorschau();
    });

    // Step 4: frames.
    QWidget* s4 = mFrame2[3];
    beschriftung(s4, Text("Sollen alle Bilder mit einem Bilderrahmen versehen werden?:", "Should all pictures get a picture frame?:"),
                 210, 210, 7000, 600);
    mOptJa = setze(new QRadioButton(q(Text("JA", "Yes")), s4), 810, 1140, 1000, 255);
    mOptNein = setze(new QRadioButton(q(Text("Nein", "No.")), s4), 1890, 1140, 1000, 255);
    // Matches the logic's starting state, no frame.
    mOptNein->setChecked(true);
    // `clicked` rather than `toggled`: `zeigeRahmenfelder` sets both buttons itself, and `toggled`
    // would call back in here.
    connect(mOptJa, &QRadioButton::clicked, this, [this] {
        mLogik.optBilderRahmen_Click(true);
        zeigeRahmenfelder();
    });
    connect(mOptNein, &QRadioButton::clicked, this, [this] {
        mLogik.optBilderRahmen_Click(false);
        zeigeRahmenfelder();
    });
    // The three panels are a little wider than designed, so their titles fit in the fonts here.
    mFrame4 = setze(new QGroupBox(q(Text("Rahmen Licht und Breite", "Frame: light and width")), s4), 60, 1920, 2400, 2415);
    // Each value shows in a box beside its slider, which takes a number typed too: the slider
    // follows a number the box takes, and the box keeps what is typed until it is left.
    auto regler = [this](const char* titel, const char* name, double oben, QSlider*& sld, QLineEdit*& wert, int start,
                         void (Assistent::*aendern)(int32_t)) {
        // `sld` and `wert` refer to the caller's members and are filled before the connections are
        // made. The handlers copy the pointers, since they run long after this lambda has
        // returned.
        beschriftung(mFrame4, titel, 120, oben, 1000, 255);
        sld = setze(new QSlider(Qt::Horizontal, mFrame4), 120, oben + 270, 2160, 285);
        sld->setRange(0, 100);
        sld->setSingleStep(1);
        sld->setPageStep(5);
        // Set before the connection below, so the starting value does not reach the logic. It
        // therefore has to equal the default in `Rahmenwerte`: 15 for the width, 50 for light and
        // shadow.
        sld->setValue(start);
        wert = setze(new QLineEdit(QString::number(start), mFrame4), 1725, oben - 30, 555, 255);
        wert->setObjectName(QString::fromLatin1(name));
        wert->setAlignment(Qt::AlignCenter);
        // A number box: typed digits count, judged when the field is left.
        ui::BewacheZahlfeld(*wert, kRahmenwerte);
        // `textEdited` comes from typing and not from `setText`, so the slider writing into the
        // box does not set off the slider again. Text that the rule does not take leaves the
        // slider where it is.
        connect(wert, &QLineEdit::textEdited, sld, [sld](const QString& text) {
            if (const auto zahl = album::FeldGanzzahl(text.toStdString(), kRahmenwerte))
                sld->setValue(*zahl);
        });
        connect(sld, &QSlider::valueChanged, this, [this, wert, aendern](int v) {
            // The box is rewritten only when it holds another number. Dragging from 15 to 40 finds
            // 15 there and writes 40; typing 40 moves the slider, finds 40 already there and
            // leaves the text and the cursor alone.
            if (album::GetippteZahl(wert->text().toStdString()) != v)
                wert->setText(QString::number(v));
            (mLogik.*aendern)(v);
            zeigeRahmenbild();
        });
    };
    regler(Text("Breite", "Width"), "txtRahmenDicke", 360, mSldDicke, mTxtDicke, 15, &Assistent::sldRahmenDicke_Change);
    regler(Text("Schatten", "Shadow"), "txtRahmenSchatten", 990, mSldSchatten, mTxtSchatten, 50,
           &Assistent::sldRahmenSchatten_Change);
    regler(Text("Licht", "Light"), "txtRahmenLicht", 1620, mSldLicht, mTxtLicht, 50, &Assistent::sldRahmenLicht_Change);
    mFrame5 = setze(new QGroupBox(q(Text("Rahmentexture", "Texture for frame")), s4), 2475, 1920, 1800, 2415);
    mPicHintergrund = setze(new QLabel(mFrame5), 90, 270, 1620, 1245);
    // Needed for a plain colour, which `zeigeTexturfeld` shows as the label's background.
    mPicHintergrund->setAutoFillBackground(true);
    auto* suchen = knopf(mFrame5, Text("Suchen", "Search"), 90, 1650, 780, 600);
    auto* farbe = knopf(mFrame5, "Color", 930, 1650, 780, 600);
    connect(suchen, &QPushButton::clicked, this, &frmWizzard::cmdSuchenRahmentextur_Click);
    connect(farbe, &QPushButton::clicked, this, &frmWizzard::CmdColor_Click);
    mFrame3 = setze(new QGroupBox(q(Text("Vorschau", "Preview")), s4), 4320, 870, 3135, 3465);
    mImgRahmen = setze(new QLabel(mFrame3), 90, 270, 2955, 3075);
    mImgRahmen->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Step 5: the folder.
    QWidget* s5 = mFrame2[4];
    beschriftung(s5, Text("Verzeichnis unter dem das Album gespeichert wird:", "Directory under which the album should saved:"), 240,
                 480, 6900, 300);
    // The label is also where the folder is read from again, by the folder chooser and by the
    // finish, so its text has to be the bare path.
    mLblVerzeichnis = rahmenfeld(s5, 240, 840, 5400, 375);
    mLblVerzeichnis->setObjectName(QStringLiteral("lblVerzeichnis"));
    mLblVerzeichnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* verzeichnis = knopf(s5, Text("Ändern ...", "Change ..."), 5760, 810, 1455, 435);
    connect(verzeichnis, &QPushButton::clicked, this, &frmWizzard::cmdVerzeichnis_Click);
    beschriftung(s5,
                 Text("Klicken Sie nun auf den Button \"Fertig\" um die Generierung des Albums zu starten!",
                      "Now click on the button to generate the album!"),
                 240, 1800, 6900, 900);
}

// ---- handlers ----------------------------------------------------------------------------------

void frmWizzard::Command1_Click()
{
    mPicStarter->hide();
    mCmdWeiter->setFocus();  // the pressed START went with the panel
}

void frmWizzard::Command2_Click()
{
    // The dialog closes before the album is opened. `mLogik` is still used afterwards, so closing
    // must not delete the dialog on the spot.
    reject();
    mLogik.Command2_Click();
}

void frmWizzard::Command3_Click()
{
    reject();
}

void frmWizzard::reject()
{
    // Escape and the close box come through here as well, since `QDialog` turns both into
    // `reject`. When the logic says no, the dialog stays visible, and Qt then ignores the close
    // event.
    if (mLogik.DarfSchliessen())
        QDialog::reject();
}

void frmWizzard::cmdWeiter_Click()
{
    zeigeSchritt(mLogik.cmdWeiter_Click());
}

void frmWizzard::cmdZurueck_Click()
{
    zeigeSchritt(mLogik.cmdZurueck_Click());
}

void frmWizzard::cmdFertig_Click()
{
    mLogik.SetzeVerzeichnis(mLblVerzeichnis->text().toStdString());
    // The answer can come after this handler has returned, when the open album was saved first, so
    // the dialog is held by a guarded pointer. `accept` goes past the question in `reject`: a
    // finished wizard closes without asking. After a refusal it stays open with all its choices.
    mLogik.cmdFertig_Click([selbst = QPointer<frmWizzard>(this)](bool gestartet) {
        if (selbst && gestartet)
            selbst->accept();
    });
}

void frmWizzard::cmdVerzeichnis_Click()
{
    if (!mDienste.FrageOrdner)
        return;
    // The chooser starts at the folder shown now. Label and logic are changed together, so both
    // name the same folder.
    const std::string ordner = mDienste.FrageOrdner(mLblVerzeichnis->text().toStdString());
    // "FREI" (the chooser's "no folder") names no folder an album could go to: the folder stays.
    if (ordner != "cancel" && ordner != "FREI" && !ordner.empty()) {
        mLblVerzeichnis->setText(q(ordner));
        mLogik.SetzeVerzeichnis(ordner);
    }
}

void frmWizzard::cmdAlbumVor_Click()
{
    mLogik.cmdAlbumVor_Click();
    zeigeDesign();
}

void frmWizzard::cmdAlbumZurueck_Click()
{
    mLogik.cmdAlbumZurueck_Click();
    zeigeDesign();
}

void frmWizzard::cmdSeiteHinzufuegen_Click()
{
    mLogik.cmdSeiteHinzufuegen_Click();
    zeigeSeitenbaum();
}

void frmWizzard::cmdBildHinzufuegen_Click()
{
    // The chosen files are judged beside the window, so the list filled here may not hold them
    // yet; `Geaendert` fills it again when they are in.
    mLogik.cmdBildHinzufuegen_Click();
    zeigeBilder();
}

void frmWizzard::cmdBildLoeschen_Click()
{
    // Row and count are read before the deletion, because the logic makes another picture active
    // with it. With three pictures and the second active, row 1 goes, the count falls from 3 to 2,
    // and the former third picture is selected in row 1. An unchanged count means nothing was
    // deleted, and the list stays as it is.
    const int zeile = mLogik.AktivesBild() - 1;
    const size_t vorher = mLogik.Bildnamen().size();
    mLogik.cmdBildLoeschen_Click();
    if (mLogik.Bildnamen().size() == vorher)
        return;
    // Only the deleted row goes: the list keeps showing the rows around it.
    {
        // Taking out the current row makes the list choose another and report it, which would
        // overwrite the logic's choice. `takeItem` hands the item over, so it has to be deleted
        // here.
        const QSignalBlocker sperre(mListView1);
        delete mListView1->takeItem(zeile);
    }
    zeigeBildwahl();
}

void frmWizzard::CmdColor_Click()
{
    mLogik.CmdColor_Click();
    zeigeRahmen();
}

void frmWizzard::cmdSuchenRahmentextur_Click()
{
    mLogik.cmdSuchenRahmentextur_Click();
    zeigeRahmen();
}

// ---- showing the state -------------------------------------------------------------------------

void frmWizzard::Seiten()
{
    zeigeSchritt(mLogik.Seiten());
}

void frmWizzard::zeigeSchritt(const Schrittknoepfe& k)
{
    // Read before the frames are hidden, because hiding the one that holds the focus moves the
    // focus elsewhere.
    const QPointer<QWidget> vorher = focusWidget();
    for (QWidget* f : mFrame2)
        f->hide();
    // Steps count from 1 and frames from 0, so the step has to lie between 1 and 5.
    mFrame2[static_cast<size_t>(mLogik.Schritt() - 1)]->show();
    if (mPicStarter && mPicStarter->isVisible())
        mPicStarter->raise();
    zeigeSchrittknoepfe(k, vorher);
    if (mLogik.Schritt() == 2)
        zeigeDesign();
    // From step 3 on the logic selects page 1 again, so tree, pictures and preview are filled anew
    // on each of these steps.
    if (mLogik.Schritt() >= 3)
        zeigeSeitenbaum();
    if (mLogik.Schritt() == 4) {
        zeigeRahmen();
        zeigeRahmenfelder();
    }
}

void frmWizzard::zeigeSchrittknoepfe(const Schrittknoepfe& k, QWidget* vorher)
{
    mCmdZurueck->setEnabled(k.zurueck);
    mCmdWeiter->setEnabled(k.weiter);
    mCmdFertig->setEnabled(k.fertig);
    // Return goes on to the next step, and in the last one finishes. Keys lost with the step
    // (a field of the step left) or with a greyed button ("Weiter >" in the last step) go to that
    // button, not on along the tab chain to "Abbrechen", where Return would close the wizard.
    QPushButton* vorgabe = k.weiter ? mCmdWeiter : mCmdFertig;
    // At most one button is the default, and none is when the chosen one is greyed.
    for (QPushButton* knopf : {mCmdZurueck, mCmdWeiter, mCmdAbbrechen, mCmdFertig})
        knopf->setDefault(knopf == vorgabe && knopf->isEnabled());
    // The focus moves only when it was lost: there was none, greying or hiding moved it, or its
    // holder can no longer be used. Someone who pressed "< Zurück" keeps the focus there as long
    // as that button stays enabled.
    if (vorgabe->isEnabled() && (!vorher || focusWidget() != vorher || !vorher->isVisible() || !vorher->isEnabled()))
        vorgabe->setFocus();
}

void frmWizzard::zeigeDesign()
{
    mCmdAlbumVor->setEnabled(mLogik.AlbumVorAktiv());
    mCmdAlbumZurueck->setEnabled(mLogik.AlbumZurueckAktiv());
    mLblBeschreibung->setText(q(mLogik.Designtitel()));
    // `AssistentVorlage` holds the preview's file. If it cannot be loaded, the picture shown
    // before stays.
    const QPixmap bild(q(album::kern().ProgrammOptionen.AssistentVorlage));
    if (!bild.isNull())
        mImage2->setPixmap(bild);
}

void frmWizzard::zeigeSeitenbaum()
{
    const QSignalBlocker sperre(mTreeView1);
    mTreeView1->clear();
    auto* wurzel = new QTreeWidgetItem(mTreeView1, {q(album::kern().AlbumDaten.Albumname)});
    const auto& seiten = mLogik.Daten().WizzardSeiten;
    // Element 0 is a placeholder. Page i becomes child i - 1 of the album's node, the place from
    // which the click handler works out its node number.
    for (size_t i = 1; i < seiten.size(); ++i) {
        auto* knoten = new QTreeWidgetItem(wurzel, {q(seiten[i].Name)});
        if (static_cast<int>(i) == mLogik.AktiveSeite())
            mTreeView1->setCurrentItem(knoten);
    }
    wurzel->setExpanded(true);
    // The picture list belongs to the active page, so it is filled whenever the tree is.
    zeigeBilder();
}

void frmWizzard::zeigeBilder()
{
    {
        // Clearing and filling can change the current row; unblocked, that would reach the logic
        // as a click on a picture.
        const QSignalBlocker sperre(mListView1);
        mListView1->clear();
        for (const std::string& name : mLogik.Bildnamen())
            mListView1->addItem(q(name));
    }
    zeigeBildwahl();
}

void frmWizzard::zeigeBildwahl()
{
    {
        const QSignalBlocker sperre(mListView1);
        // With no active picture `AktivesBild` is 0, and row -1 clears the selection.
        mListView1->setCurrentRow(mLogik.AktivesBild() - 1);
    }
    mCmdBildLoeschen->setEnabled(mLogik.BildLoeschenAktiv());
    zeigeVorschau();
}

void frmWizzard::zeigeVorschau()
{
    if (!mChkVoransicht->isChecked()) {
        mImage3->clear();
        return;
    }
    ui::MaleBildInBox(*mImage3, mLogik.Vorschaudatei(), true);
}

void frmWizzard::zeigeRahmen()
{
    zeigeTexturfeld();
    zeigeRahmenbild();
}

void frmWizzard::zeigeTexturfeld()
{
    const Rahmenwerte& r = mLogik.Rahmen();
    // A texture goes before a colour, as in `ZeichneRahmen`, so this field and the framed sample
    // agree.
    if (!r.textur.empty()) {
        ui::MaleBildInBox(*mPicHintergrund, r.textur);
    } else {
        mPicHintergrund->clear();
        QPalette palette = mPicHintergrund->palette();
        // With -1, no colour chosen, the palette gets back the colour it already has.
        palette.setColor(QPalette::Window, r.farbe == -1 ? palette.color(QPalette::Window) : platform::AlsQColor(r.farbe));
        mPicHintergrund->setPalette(palette);
    }
}

void frmWizzard::zeigeRahmenbild()
{
    // Until there is a colour or a texture nothing has been drawn, and the label is left as it is.
    if (mLogik.RahmenbildDa())
        mImgRahmen->setPixmap(QPixmap::fromImage(imaging::AlsQImage(mLogik.Rahmenbild())));
}

void frmWizzard::zeigeRahmenfelder()
{
    // Both buttons are set from the logic, and the three panels for preview, sliders and texture
    // show only when frames are wanted.
    const bool ja = mLogik.RahmenJa();
    mOptJa->setChecked(ja);
    mOptNein->setChecked(!ja);
    mFrame3->setVisible(ja);
    mFrame4->setVisible(ja);
    mFrame5->setVisible(ja);
}

}  // namespace assistent

#include "moc_frmWizzard.cpp"
