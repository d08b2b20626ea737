/*
 * Builds a dialog of check boxes and clickable labels, turns their state into a choice of pages
 * and hands it to the generators. Each label works its box through a handler of this class, and
 * the contents box also enables or disables the two position buttons. On OK the dialog disables
 * itself and starts the generators; their completion callback hides it, shows the collected
 * messages and accepts. The services passed to the constructor are kept for the dialog's lifetime,
 * because the handlers and that callback use them later.
 */
#include "export/fenster/FrmGenerator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "ui/Klicklabel.h"

namespace exportui {

namespace {

QString t(const char* deutsch, const char* englisch)
{
    return QString::fromUtf8(album::Text(deutsch, englisch));
}

// Going through setChecked makes the box emit toggled just as a click on it does, so whatever is
// connected to the box follows its label too.
void kippe(QCheckBox* box)
{
    box->setChecked(!box->isChecked());
}

}  // namespace

FrmGenerator::FrmGenerator(Dienste dienste, QWidget* eltern) : QDialog(eltern), mDienste(std::move(dienste))
{
    setObjectName(QStringLiteral("FrmGenerator"));
    setWindowTitle(QStringLiteral("Brisora - Generator"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The boxes carry no text of their own, since the visible words sit in a separate label. The
    // accessible name is what gives a screen reader something to read.
    auto box = [this](const char* name, const char* de, const char* en) {
        auto* b = new QCheckBox(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAccessibleName(t(de, en));
        b->setChecked(true);
        return b;
    };
    mVorne = box("ChkAlbumUmVorne", "Umschlag zum Album vorne", "Front cover to album");
    mHinten = box("ChkUmHinten", "Umschlag zum Album hinten", "Back cover to album");
    mIndex = box("chkBildIndex", "Bildindex", "Picture Index");
    mInhalt = box("ChkInhalt", "Inhaltsverzeichnis zum Album", "Table of contents");
    mSuche = box("chkSuchseite", "Suchseite", "Search page");
    // Both radio buttons have the dialog as parent, so Qt treats them as one exclusive group:
    // checking either unchecks the other.
    mAnfang = new QRadioButton(this);
    mAnfang->setObjectName(QStringLiteral("OptInhalt1"));
    mAnfang->setAccessibleName(t("An den Anfang", "At the beginning"));
    mAnfang->setChecked(true);
    mEnde = new QRadioButton(this);
    mEnde->setObjectName(QStringLiteral("OptInhalt0"));
    mEnde->setAccessibleName(t("An das Ende", "At the end"));

    auto* gitter = new QGridLayout;
    auto* kopf = new QLabel(t("Generieren Sie nützliche Seiten zu Ihrem Album:", "Generate useful pages to your album:"), this);
    kopf->setObjectName(QStringLiteral("Label1"));
    gitter->addWidget(kopf, 0, 0, 1, 4);
    // Puts a control and its label in neighbouring columns. Row 5 holds two such pairs, at columns
    // 0–1 and 2–3, which is why the heading spans four columns. The click lambda copies the member
    // pointer `klick`, because the label outlives this call.
    auto zeile = [&](int reihe, int spalte, QWidget* feld, const char* name, const char* de, const char* en,
                     void (FrmGenerator::*klick)()) {
        auto* l = new ui::Klicklabel(t(de, en), [this, klick] { (this->*klick)(); }, this);
        QFont fett = l->font();
        fett.setBold(true);
        l->setFont(fett);
        l->setObjectName(QString::fromUtf8(name));
        gitter->addWidget(feld, reihe, spalte);
        gitter->addWidget(l, reihe, spalte + 1);
    };
    zeile(1, 0, mVorne, "Label2", "  Umschlag zum Album vorne", "  Front cover to album", &FrmGenerator::Label2_Click);
    zeile(2, 0, mHinten, "Label3", "  Umschlag zum Album hinten", "  Back cover to album", &FrmGenerator::Label3_Click);
    zeile(3, 0, mIndex, "Label4", "  Bildindex", "  Picture index", &FrmGenerator::Label4_Click);
    zeile(4, 0, mInhalt, "Label5", "  Inhaltsverzeichnis zum Album", "  Table of contents", &FrmGenerator::Label5_Click);
    zeile(5, 0, mAnfang, "Label6", "  An den Anfang", "  At the beginning", &FrmGenerator::Label6_Click);
    zeile(5, 2, mEnde, "Label7", "  An das Ende", "  At the end", &FrmGenerator::Label7_Click);
    zeile(6, 0, mSuche, "Label8", "  Suchseite", "  Search page", &FrmGenerator::Label8_Click);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    // Enter starts the generators unless another button has the focus.
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(t("Abbrechen", "Cancel"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    auto* hilfe = new QPushButton(t("Hilfe", "Help"), this);
    hilfe->setObjectName(QStringLiteral("cmdHilfe"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(hilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gitter);
    layout->addLayout(knoepfe);

    // Connected after the box was ticked above, so the handler does not run during construction.
    // It need not: the position buttons start enabled, which matches a ticked box.
    connect(mInhalt, &QCheckBox::toggled, this, [this] { ChkInhalt_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { Abbrechen_Click(); });
    connect(hilfe, &QPushButton::clicked, this, [this] { cmdHilfe_Click(); });
}

// Not called by the constructor, so whoever opens the dialog has to run it. An empty service is
// skipped.
void FrmGenerator::Form_Load()
{
    if (mDienste.PlaymodeAus)
        mDienste.PlaymodeAus();
}

void FrmGenerator::Label2_Click() { kippe(mVorne); }
void FrmGenerator::Label3_Click() { kippe(mHinten); }
void FrmGenerator::Label4_Click() { kippe(mIndex); }
void FrmGenerator::Label5_Click() { kippe(mInhalt); }  // its toggle runs ChkInhalt_Click
void FrmGenerator::Label8_Click() { kippe(mSuche); }
// The labels choose their option also while the options are disabled.
void FrmGenerator::Label6_Click() { mAnfang->setChecked(true); }
// Sets instead of toggling: a position is given up only by choosing the other one, so a second
// click changes nothing.
void FrmGenerator::Label7_Click() { mEnde->setChecked(true); }

// Disabling leaves the chosen position as it is, so unticking the contents box and ticking it
// again brings back the same choice.
void FrmGenerator::ChkInhalt_Click()
{
    mAnfang->setEnabled(mInhalt->isChecked());
    mEnde->setEnabled(mInhalt->isChecked());
}

webexport::Spezialseitenwahl FrmGenerator::Wahl() const
{
    // The values follow the member order of `Spezialseitenwahl`. The last one is true for the
    // beginning and false for the end, and it is filled in even when no table of contents is
    // chosen.
    return {mVorne->isChecked(), mHinten->isChecked(), mIndex->isChecked(), mInhalt->isChecked(),
            mSuche->isChecked(), mAnfang->isChecked()};
}

void FrmGenerator::OK_Click()
{
    // The dialog stays, greyed, under the generators' questions and the progress of the picture
    // index's thumbnails, until they are done.
    setEnabled(false);
    // The choice is read here once, before any generator runs; disabled boxes still report their
    // ticks. The callback may come after this function has returned, so it holds a QPointer, which
    // turns null if the dialog has been destroyed meanwhile.
    webexport::ErzeugeSpezialseiten(Wahl(), mDienste.GeneratorDienste, mDienste.Generatoren,
                                    [dialog = QPointer<FrmGenerator>(this)] {
                                        if (!dialog)
                                            return;
                                        // Hidden first, so that the messages appear without the
                                        // greyed dialog beneath them. Accepting comes last, since
                                        // the messages are still taken from the dialog's own
                                        // services.
                                        dialog->hide();
                                        album::ZeigeMeldungen(dialog->mDienste.GeneratorDienste.NimmNachrichten());
                                        dialog->accept();
                                    });
}

// Closes with the rejected result and starts no generator.
void FrmGenerator::Abbrechen_Click()
{
    reject();
}

void FrmGenerator::cmdHilfe_Click()
{
    if (mDienste.Hilfe)
        mDienste.Hilfe();
}

}  // namespace exportui

#include "moc_FrmGenerator.cpp"
