/*
 * Builds a dialog that gathers two tile counts and one of four orders, then hands them with the
 * picture paths to `TeileBilder`. The number fields write into mQuer and mHoch through callbacks,
 * so the save handler reads those members and not the text in the fields. The split reports back
 * through a callback: success accepts the dialog, any other result leaves it open. Cancel rejects
 * it at once.
 */
#include "tools/editor/fenster/frmBildteilen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Zahlen.h"
#include "tools/editor/Bildteilen.h"
#include "ui/Gestaltung.h"
#include "ui/Zahlfeld.h"

namespace editor {

namespace {

// The chosen text is decoded as UTF-8, which literals such as "übereinander" need to show their
// umlauts.
QString teilenText(const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(album::Text(deutsch, englisch));
}

}  // namespace

frmBildteilen::frmBildteilen(std::vector<std::string> bilder, QWidget* eltern)
    : QDialog(eltern), mBilder(std::move(bilder))
{
    setObjectName(QStringLiteral("frmBildteilen"));
    setWindowTitle(teilenText("Teilen", "Split Images"));
    auto* raster = new QGridLayout(this);
    mListe = new QListWidget(this);
    mListe->setObjectName(QStringLiteral("listeAlleBilder"));
    for (const std::string& pfad : mBilder)
        mListe->addItem(QString::fromStdString(pfad));
    raster->addWidget(mListe, 0, 0, 1, 4);

    raster->addWidget(new QLabel(teilenText("Anzahl:", "Number"), this), 1, 0, 1, 2);
    raster->addWidget(new QLabel(teilenText("Zeilen:", "Lines:"), this), 2, 0);
    txtZeilen = new QLineEdit(QStringLiteral("4"), this);
    raster->addWidget(txtZeilen, 2, 1);
    raster->addWidget(new QLabel(teilenText("Spalten:", "Columns: "), this), 3, 0);
    txtSpalten = new QLineEdit(QStringLiteral("4"), this);
    raster->addWidget(txtSpalten, 3, 1);
    // "Zeilen:" counts the tiles side by side and "Spalten:" those one above the other, as the
    // splitter always did; the tips say so where the captions do not.
    txtZeilen->setToolTip(teilenText("Anzahl der Teile nebeneinander", "Number of tiles side by side"));
    txtSpalten->setToolTip(teilenText("Anzahl der Teile übereinander", "Number of tiles one above the other"));
    // mQuer and mHoch start at 4, like the texts put into the fields above, so saving without an
    // edit splits 4 by 4. Change a default in both places, or the field shows one count while the
    // split may use another.
    ui::BewacheZahlfeld(*txtZeilen, kAnzahl, [this](double anzahl) { mQuer = platform::Runde32(anzahl); });
    ui::BewacheZahlfeld(*txtSpalten, kAnzahl, [this](double anzahl) { mHoch = platform::Runde32(anzahl); });

    raster->addWidget(new QLabel(teilenText("Reihenfolge", "Order"), this), 1, 2, 1, 2);
    const char* const ordnungen[4][2] = {{" Senkrecht Beginn unten", "Vertical Start Below"},
                                         {" Senkrecht Beginn oben", "Vertical Start Up"},
                                         {" Waagerecht Beginn links", "Horizontal Start Left"},
                                         {" Waagerecht Beginn rechts", "Horizontal Start Right"}};
    // The index of a button is the order number given to `TeileBilder`, so moving a row of the
    // table changes what its caption does. The buttons take grid rows 2 to 5, which is why Save
    // and Cancel sit in row 6.
    for (int i = 0; i < 4; ++i) {
        optReihenfolge[i] = new QRadioButton(teilenText(ordnungen[i][0], ordnungen[i][1]), this);
        raster->addWidget(optReihenfolge[i], 2 + i, 2, 1, 2);
    }
    // The four radio buttons share the dialog as parent, so Qt keeps them exclusive: checking one
    // clears the others.
    optReihenfolge[0]->setChecked(true);

    auto* speichern = new QPushButton(teilenText("Speichern", "Save"), this);
    auto* abbrechen = new QPushButton(teilenText("Abbrechen", "Cancel"), this);
    raster->addWidget(speichern, 6, 0, 1, 2);
    raster->addWidget(abbrechen, 6, 2, 1, 2);
    connect(speichern, &QPushButton::clicked, this, &frmBildteilen::cmdSpeichern_Click);
    connect(abbrechen, &QPushButton::clicked, this, &frmBildteilen::cmdCancel_Click);
    ui::GestalteControls(*this);
    ui::KachelFormHintergrund(*this, ui::FrmDummy::PicBackround1());
}

void frmBildteilen::cmdSpeichern_Click()
{
    // Stays 0, the order checked at the start, if no button is found checked.
    int32_t reihenfolge = 0;
    for (int32_t i = 0; i < 4; ++i)
        if (optReihenfolge[i]->isChecked())
            reihenfolge = i;
    // A split the user stopped leaves the dialog open, its tiles written so far kept; a picture
    // too small for the grid is named in the messages shown as the split ends.
    TeileBilder(mBilder, mQuer, mHoch, reihenfolge,
                [fenster = QPointer<frmBildteilen>(this)](album::Ergebnis<bool> ergebnis) {
                    // `Melde` stands first so that the result is reported even when the dialog has
                    // been destroyed in the meantime; the QPointer is then null and `accept` is
                    // skipped.
                    if (album::Melde(std::move(ergebnis)) && fenster)
                        fenster->accept();
                });
}

void frmBildteilen::cmdCancel_Click()
{
    reject();
}

}  // namespace editor

#include "moc_frmBildteilen.cpp"
