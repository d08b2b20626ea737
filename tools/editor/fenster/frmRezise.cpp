/*
 * Builds the grid of the resize window and keeps its widgets in step with `mModell`. Input travels
 * one way round: a widget's signal writes into the model, the model's handler runs, and
 * `Aktualisiere` copies the whole model back into the widgets. That copying must not count as new
 * input, so the text fields and check boxes listen to signals that only the user sets off, while
 * the option buttons end their echo by themselves. Running, cancelling and closing each pass
 * through the model before the dialog ends.
 */
#include "tools/editor/fenster/frmRezise.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "album/Meldung.h"
#include "tools/editor/fenster/Texte.h"
#include "ui/Gestaltung.h"
#include "ui/Zahlfeld.h"

namespace editor {

frmRezise::frmRezise(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmRezise"));
    setWindowTitle(T("Brisora Bildgröße", "Rezise"));
    auto* raster = new QGridLayout(this);

    optGroesse[0] = new QRadioButton(T("Prozentual", "In percentage"), this);
    optGroesse[1] = new QRadioButton(T("feste Größe", "Fixed size"), this);
    // The index carries the meaning: 0 is percentage, 1 is fixed size. `Aktualisiere` picks the
    // button by the same rule, so both places have to change together.
    for (int i = 0; i < 2; ++i) {
        optGroesse[i]->setObjectName(QStringLiteral("optGröße%1").arg(i));
        connect(optGroesse[i], &QRadioButton::toggled, this, [this, i](bool an) {
            // Picking one button unchecks its sibling, which then signals with `an` false. Without
            // this return the button being left would write its own mode back into the model.
            if (!an)
                return;
            mModell.prozentual = i == 0;
            Aktualisiere();
        });
    }
    raster->addWidget(optGroesse[0], 0, 0, 1, 3);
    raster->addWidget(new QLabel(T("Breite", "Width"), this), 1, 0);
    txtBreitePozent = feld(QStringLiteral("txtBreitePozent"), &Groessenwahl::txtBreitePozent, Groessenwahl::kProzent,
                           [this] { mModell.txtBreitePozent_Change(); });
    raster->addWidget(txtBreitePozent, 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    raster->addWidget(new QLabel(T("Höhe", "Height"), this), 2, 0);
    txtHoeheProzent = feld(QStringLiteral("txtHöheProzent"), &Groessenwahl::txtHoeheProzent, Groessenwahl::kProzent,
                           [this] { mModell.txtHoeheProzent_Change(); });
    raster->addWidget(txtHoeheProzent, 2, 1);
    raster->addWidget(new QLabel(QStringLiteral("%"), this), 2, 2);
    chkProzgleich = new QCheckBox(T("Gleich", "Equal"), this);
    chkProzgleich->setObjectName(QStringLiteral("chkProzgleich"));
    // `clicked` comes from the user, not from `setChecked`, so `Aktualisiere` can set the box
    // without running the model's handler again.
    connect(chkProzgleich, &QCheckBox::clicked, this, [this](bool an) {
        mModell.chkProzgleich = an;
        mModell.chkProzgleich_Click();
        Aktualisiere();
    });
    raster->addWidget(chkProzgleich, 1, 3, 2, 1);

    raster->addWidget(optGroesse[1], 3, 0, 1, 3);
    raster->addWidget(new QLabel(T("Breite", "Width"), this), 4, 0);
    // The pixel fields pass an empty handler: their text is stored as typed and neither field acts
    // on the other here.
    txtBreitePixel = feld(QStringLiteral("txtBreitePixel"), &Groessenwahl::txtBreitePixel, Groessenwahl::kPixel, [] {});
    raster->addWidget(txtBreitePixel, 4, 1);
    raster->addWidget(new QLabel(T("Pixel", "Pixels"), this), 4, 2);
    raster->addWidget(new QLabel(T("Höhe", "Height"), this), 5, 0);
    txtHoehePixel = feld(QStringLiteral("txtHöhePixel"), &Groessenwahl::txtHoehePixel, Groessenwahl::kPixel, [] {});
    raster->addWidget(txtHoehePixel, 5, 1);
    raster->addWidget(new QLabel(T("Pixel", "Pixels"), this), 5, 2);

    chkOriginaleUeberschreiben = new QCheckBox(T("Originale Dateien überschreiben", "Overwrite original files"), this);
    chkOriginaleUeberschreiben->setObjectName(QStringLiteral("chkOriginaleÜberschreiben"));
    connect(chkOriginaleUeberschreiben, &QCheckBox::clicked, this,
            [this](bool an) { mModell.chkOriginaleUeberschreiben = an; });
    raster->addWidget(chkOriginaleUeberschreiben, 6, 0, 1, 4);

    auto* ausfuehren = new QPushButton(T("Ausführen", "Run"), this);
    ausfuehren->setObjectName(QStringLiteral("cmdAusführen"));
    auto* abbrechen = new QPushButton(T("Abbrechen", "Cancel"), this);
    abbrechen->setObjectName(QStringLiteral("cmdCancel"));
    connect(ausfuehren, &QPushButton::clicked, this, &frmRezise::cmdAusfuehren_Click);
    connect(abbrechen, &QPushButton::clicked, this, &frmRezise::cmdCancel_Click);
    raster->addWidget(ausfuehren, 7, 0, 1, 2);
    raster->addWidget(abbrechen, 7, 2, 1, 2);

    // This must follow the last widget, because `Aktualisiere` uses all of the member pointers and
    // they have no value until they are assigned above.
    Aktualisiere();
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
}

// `text` is a pointer to a member of the model, so one function serves all four fields. The typed
// text is stored before `handler` runs, since the handler takes no argument and can only find it
// in the model. `textEdited` stays silent on `setText`, which keeps the write-back in
// `Aktualisiere` from calling the handler again.
QLineEdit* frmRezise::feld(const QString& name, std::string Groessenwahl::*text, const album::Zahlregel& regel,
                           std::function<void()> handler)
{
    auto* f = new QLineEdit(this);
    f->setObjectName(name);
    ui::BewacheZahlfeld(*f, regel);
    connect(f, &QLineEdit::textEdited, this, [this, text, handler = std::move(handler)](const QString& neu) {
        mModell.*text = neu.toStdString();
        handler();
        Aktualisiere();
    });
    return f;
}

void frmRezise::Aktualisiere()
{
    const Groessenwahl& m = mModell;
    // If this changes the button, its `toggled` handler calls `Aktualisiere` once more from
    // within. The inner call finds the button already checked, so no further signal follows and
    // the nesting ends there.
    optGroesse[m.prozentual ? 0 : 1]->setChecked(true);
    for (auto [f, text] : {std::pair{txtBreitePozent, &m.txtBreitePozent}, std::pair{txtHoeheProzent, &m.txtHoeheProzent},
                           std::pair{txtBreitePixel, &m.txtBreitePixel}, std::pair{txtHoehePixel, &m.txtHoehePixel}}) {
        const QString neu = QString::fromStdString(*text);
        // `setText` moves the cursor to the end, so an equal text is left alone. Deleting the 2 in
        // "125" gives "15" in field and model alike, and the cursor stays after the 1 unless the
        // handler changed the text.
        if (f->text() != neu)
            f->setText(neu);
    }
    chkProzgleich->setChecked(m.chkProzgleich);
    chkOriginaleUeberschreiben->setChecked(m.chkOriginaleUeberschreiben);
    for (QWidget* w : {static_cast<QWidget*>(txtBreitePozent), static_cast<QWidget*>(txtHoeheProzent),
                       static_cast<QWidget*>(chkProzgleich)})
        w->setEnabled(m.ProzentfelderAn());
    txtBreitePixel->setEnabled(m.PixelfelderAn());
    txtHoehePixel->setEnabled(m.PixelfelderAn());
}

void frmRezise::cmdAusfuehren_Click()
{
    if (mModell.cmdAusfuehren_Click(album::FrageNachMeldungen))
        accept();
}

void frmRezise::cmdCancel_Click()
{
    mModell.cmdCancel_Click();
    // The qualified call bypasses the override below, so `Form_QueryUnload` does not run on top of
    // `cmdCancel_Click`.
    QDialog::reject();
}

// `QDialog` calls this virtual method both for the Escape key and from its close event, so one
// override covers both. `accept` does not come through here, which leaves a confirmed model
// untouched.
void frmRezise::reject()
{
    // Escape and the close box: no file is resized at values nobody confirmed.
    mModell.Form_QueryUnload();
    QDialog::reject();
}

}  // namespace editor

#include "moc_frmRezise.cpp"
