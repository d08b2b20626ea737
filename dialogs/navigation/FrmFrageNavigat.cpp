/*
 * Builds the navigation bar dialog in code and keeps its controls in step with the model
 * `mModell`, which holds the whole state. A control's signal goes to a model handler, and
 * `Zeige()` then copies the model's state back into the controls where other controls may have
 * changed. The same `Zeige()` runs when the model reports previews that were read in the
 * background. The flag `mZeigt` separates the two directions, so that values written by the window
 * are not taken for user input. While OK's copies are running, the dialog refuses to close.
 */
#include "dialogs/navigation/FrmFrageNavigat.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "controls/host/Bildwerte.h"
#include "pages/Seitenbau.h"
#include "ui/Gestaltung.h"
#include "ui/Klicklabel.h"

namespace navigation {

namespace {

// The same size goes to the model, which computes the preview positions, and to the frame widgets.
// If the two differed, pictures would sit off-centre or be cut off.
constexpr int kRahmenBreite = 100;
constexpr int kRahmenHoehe = 80;

// Picks the text for the program's language and reads it as UTF-8, which the umlauts in the
// literals need.
QString txt(const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(album::Text(deutsch, englisch));
}


}  // namespace

// Play mode ends before the model is filled, and the callback for late previews is in place before
// `Form_Load()` runs. The last `Zeige()` brings the loaded state into the new controls.
FrmFrageNavigat::FrmFrageNavigat(int16_t slot, std::function<void()> hilfe, QWidget* eltern)
    : QDialog(eltern), mModell(slot, kRahmenBreite, kRahmenHoehe), mHilfe(std::move(hilfe))
{
    setObjectName(QStringLiteral("FrmFrageNavigat"));
    setWindowTitle(txt("Eigenschaften Navigations-Button", "Properties navigation button"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The order matches the model's button indexes: 0 back, 1 contents, 2 next. The loop index is
    // used unchanged for the caption, the preview and `Command1_Click`.
    const std::array<QString, 3> titel{txt("Zurück", "Back"), txt("Inhalt", "Contents"), txt("Vor", "Next")};
    auto* reihe = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* spalte = new QVBoxLayout;
        auto* label = new QLabel(titel[static_cast<size_t>(i)], this);
        label->setObjectName(QStringLiteral("Label4_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        auto* rahmen = new QFrame(this);
        rahmen->setObjectName(QStringLiteral("PicButton%1").arg(i));
        rahmen->setFixedSize(kRahmenBreite, kRahmenHoehe);
        rahmen->setFrameShape(QFrame::Box);
        // The picture label is a child of the frame, so the position set in `Zeige()` counts from
        // the frame's corner. Its contents are scaled to whatever size it is given there.
        auto* bild = new QLabel(rahmen);
        bild->setObjectName(QStringLiteral("ImgZurück%1").arg(i));
        bild->setScaledContents(true);
        auto* suchen = new QPushButton(txt("Suchen", "Search"), this);
        suchen->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(suchen, &QPushButton::clicked, this, [this, i] {
            mModell.Command1_Click(i);
            Zeige();
        });
        spalte->addWidget(label);
        spalte->addWidget(rahmen, 0, Qt::AlignHCenter);
        spalte->addWidget(suchen);
        reihe->addLayout(spalte);
        mBilder[static_cast<size_t>(i)] = bild;
    }

    auto* boxen = new QGridLayout;
    auto box = [&](int zeile, const char* name, const char* deBox, const char* enBox, const char* labelName,
                   const char* deLabel, const char* enLabel, std::function<void()> klick) {
        // The box carries no text of its own because the caption is a separate clickable label;
        // the accessible name tells a screen reader what it is for.
        auto* b = new QCheckBox(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAccessibleName(txt(deBox, enBox));
        // `klick` is captured by value, since the parameter is gone long before the label is
        // clicked.
        auto* l = new ui::Klicklabel(txt(deLabel, enLabel), [this, klick] {
            klick();
            Zeige();
        }, this);
        l->setCursor(ui::FrmDummy::HandCursor());
        l->setObjectName(QString::fromUtf8(labelName));
        boxen->addWidget(b, zeile, 0);
        boxen->addWidget(l, zeile, 1);
        return b;
    };
    mKopieren = box(0, "chkKopieren", "Kopieren ins Albumverzeichnis", "    Copy to album directory", "Label3",
                    "  Kopieren ins Albumverzeichnis", "Copy to album directory", [this] { mModell.Label3_Click(); });
    mFuerAlle = box(1, "chkFürAlle", "Alle Seiten inkl. Vorlage", "    All sides, including submission", "Label1",
                    "  Alle Seiten inkl. Vorlage", "All sides, including template", [this] { mModell.Label1_Click(); });
    mKeine = box(2, "chkKeineButton", "Keine Button", "   No button", "Label2", "  Keine Button", "No Button",
                 [this] { mModell.Label2_Click(); });
    boxen->setColumnStretch(1, 1);
    connect(mKopieren, &QCheckBox::toggled, this, [this](bool an) {
        if (!mZeigt)
            mModell.chkKopieren = an;
    });
    connect(mFuerAlle, &QCheckBox::toggled, this, [this](bool an) {
        if (!mZeigt)
            mModell.chkFuerAlle = an;
    });
    // Unlike the other two boxes, this one changes previews and the state of other controls, so
    // the window has to be shown again after the click.
    connect(mKeine, &QCheckBox::toggled, this, [this](bool an) {
        if (mZeigt)
            return;
        mModell.SetzeKeineButton(an);
        Zeige();
    });

    mOK = new QPushButton(QStringLiteral("OK"), this);
    mOK->setObjectName(QStringLiteral("OK"));
    mOK->setDefault(true);
    mAbbrechen = new QPushButton(txt("Abbrechen", "Cancel"), this);
    mAbbrechen->setObjectName(QStringLiteral("Abbrechen"));
    auto* hilfeKnopf = new QPushButton(txt("Hilfe", "Help"), this);
    hilfeKnopf->setObjectName(QStringLiteral("cmdHilfe"));
    // `accept()` may run at once or only after the copies have finished. The `Zeige()` behind it
    // disables OK and Cancel in the second case; in the first the dialog is merely hidden and can
    // still be updated.
    connect(mOK, &QPushButton::clicked, this, [this] {
        mModell.OK_Click([this] { accept(); });
        Zeige();
    });
    connect(mAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    connect(hilfeKnopf, &QPushButton::clicked, this, [this] {
        if (mHilfe)
            mHilfe();
    });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(mOK);
    knoepfe->addWidget(mAbbrechen);
    knoepfe->addWidget(hilfeKnopf);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(reihe);
    layout->addLayout(boxen);
    layout->addLayout(knoepfe);

    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());

    seiten::seitenbau().SpielmodusAus();
    // The previews come in after the load, read beside the window.
    mModell.Geaendert = [this] { Zeige(); };
    mModell.Form_Load();
    Zeige();
}

void FrmFrageNavigat::Zeige()
{
    // `setChecked()` emits `toggled` whenever the value changes. Without this flag the "no
    // buttons" box would call its model handler from here, and that handler would call `Zeige()`
    // again.
    mZeigt = true;
    for (size_t i = 0; i < 3; ++i) {
        QLabel* bild = mBilder[i];
        const platform::PicturePtr& vorschau = mModell.Vorschau[i];
        // An empty path, a read still under way and an unreadable file all look the same here: an
        // empty frame.
        if (!vorschau) {
            bild->clear();
            continue;
        }
        const Buttonplatz& p = mModell.VorschauPlatz[i];
        bild->setPixmap(QPixmap::fromImage(steuerung::AlsQImage(vorschau)));
        bild->setGeometry(p.platz.Left, p.platz.Top, p.platz.Width, p.platz.Height);
    }
    mKopieren->setChecked(mModell.chkKopieren);
    mKopieren->setEnabled(mModell.chkKopierenAktiv);
    mFuerAlle->setChecked(mModell.chkFuerAlle);
    mFuerAlle->setEnabled(mModell.chkFuerAlleAktiv);
    mKeine->setChecked(mModell.chkKeineButton());
    mOK->setEnabled(!mModell.Kopiert());
    mAbbrechen->setEnabled(!mModell.Kopiert());
    mZeigt = false;
}

// Escape, the title bar and the Cancel button all end up here. Returning early leaves the dialog
// visible, so the model stays alive until its copies are in.
void FrmFrageNavigat::reject()
{
    if (mModell.Kopiert())
        return;
    mModell.Abbrechen_Click();
    QDialog::reject();
}

}  // namespace navigation

#include "moc_FrmFrageNavigat.cpp"
