/*
 * Puts two modal-style dialogs in front of the rename functions and passes the outcome back to the
 * explorer. The single dialog remembers the first selected file when it is built and compares the
 * typed name with it on OK; the multiple one collects a rule and asks for the selected names only
 * on OK. Both show failures as messages, then call AktualisiereNachUmbenennen before they close
 * with accept. Cancelling closes them without touching files or the list.
 */
#include "tools/explorer/fenster/frmUmbenennen.h"

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "album/Kern.h"
#include "platform/Bildschirm.h"
#include "tools/explorer/Ordnerliste.h"
#include "tools/explorer/Umbenennen.h"
#include "tools/explorer/fenster/Fehlschlagmeldung.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

namespace explorer {

namespace {

bool englisch()
{
    return album::Englisch();
}

// Twips of the design to pixels.
QRect twips(int links, int oben, int breite, int hoehe)
{
    using platform::ZuPixel;
    // Position and size are converted separately, each from its own design value.
    return {ZuPixel(links), ZuPixel(oben), ZuPixel(breite), ZuPixel(hoehe)};
}

// The dialog is the button's parent and deletes it, so callers need not keep the pointer.
QPushButton* knopf(QDialog* dialog, const QString& text, const QRect& lage)
{
    auto* k = new QPushButton(text, dialog);
    k->setGeometry(lage);
    return k;
}

}  // namespace

frmUmbenennen::frmUmbenennen(FrmBildviewer& explorer) : QDialog(&explorer), mExplorer(explorer)
{
    setObjectName(QStringLiteral("frmUmbenennen"));
    setWindowTitle(englisch() ? QStringLiteral("Rename") : QStringLiteral("Umbenennen"));
    setFixedSize(platform::ZuPixel(3165), platform::ZuPixel(1500));
    // This placeholder stays in the field when nothing is selected; mListenname is then empty and
    // OK renames nothing.
    Text1 = new QLineEdit(QStringLiteral("Text1"), this);
    Text1->setGeometry(twips(255, 225, 2520, 300));
    QPushButton* ok = knopf(this, QStringLiteral("OK"), twips(195, 1005, 1215, 420));
    QPushButton* abbrechen = knopf(this, englisch() ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"),
                                   twips(1740, 1005, 1215, 420));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    // The explorer's items count from 1. The first selected one is taken, even if more are
    // selected.
    for (int32_t i = 1; i <= mExplorer.ItemAnzahl(); ++i)
        if (mExplorer.ItemSelected(i)) {
            mListenname = mExplorer.ItemText(i);
            Text1->setText(QString::fromStdString(Anzeigename(mListenname)));
            break;
        }
}

void frmUmbenennen::cmdOK_Click()
{
    const std::string neu = Text1->text().toStdString();
    // A name that is not valid UTF-8 shows in a readable form; unchanged, it stays as it is.
    bool umbenannt = false;
    // The field was filled with the display form, so the comparison must use that form too.
    // Comparing with mListenname itself would take an untouched name for a new one wherever the
    // two forms differ.
    if (!mListenname.empty() && neu != Anzeigename(mListenname)) {
        const auto fehler = BenenneEinzelnUm(mExplorer.Dir1Path(), mListenname, neu);
        if (fehler)
            ZeigeFehlschlag(*fehler);
        umbenannt = !fehler;
    }
    // The explorer gets the name the file now has, the old name if it changed, and the typed text.
    // For a.jpg typed over as b.jpg, success passes b.jpg, a.jpg, b.jpg; failure passes a.jpg, an
    // empty string, b.jpg. The dialog closes in both cases.
    mExplorer.AktualisiereNachUmbenennen({umbenannt ? neu : mListenname}, umbenannt ? mListenname : std::string(), neu);
    accept();
}

void frmUmbenennen::cmdAbbrechen_Click()
{
    reject();
}

frmUmbenennenMulti::frmUmbenennenMulti(FrmBildviewer& explorer) : QDialog(&explorer), mExplorer(explorer)
{
    const bool en = englisch();
    setObjectName(QStringLiteral("frmUmbenennenMulti"));
    setWindowTitle(en ? QStringLiteral("Rename") : QStringLiteral("Umbenennen"));
    setFixedSize(platform::ZuPixel(4740), platform::ZuPixel(2415));
    QFont fett = font();
    fett.setBold(true);
    // Captures by reference, which holds because the lambda is used only inside this constructor.
    // The dialog owns the labels.
    const auto label = [&](const char* d, const char* e, const QRect& lage) {
        auto* l = new QLabel(QString::fromUtf8(en ? e : d), this);
        l->setFont(fett);
        l->setGeometry(lage);
        return l;
    };
    label("Suchen nach:", "Search for:", twips(75, 375, 1410, 240));
    label("Ersetzten durch:", "Replace with:", twips(105, 735, 1500, 270));
    // The two check boxes carry no text of their own; these labels are their captions. They end at
    // 1230 + 3090 = 4320 twips, just left of the boxes at 4380.
    label("Alles in Kleinschreibung umwandeln", "                 All in small letters", twips(1230, 1140, 3090, 240));
    label("Groß und Kleinschreibung beachten", "                 Case sensitive", twips(1230, 1410, 3090, 240));
    cmbSuchenNach = new QComboBox(this);
    cmbSuchenNach->setEditable(true);
    cmbSuchenNach->setGeometry(twips(1665, 315, 2940, 315));
    cmbErsetztenDurch = new QComboBox(this);
    cmbErsetztenDurch->setEditable(true);
    cmbErsetztenDurch->setGeometry(twips(1665, 675, 2940, 315));
    chkKleinschreibung = new QCheckBox(this);
    chkKleinschreibung->setGeometry(twips(4380, 1140, 250, 250));
    chkGrossKlein = new QCheckBox(this);
    chkGrossKlein->setGeometry(twips(4380, 1410, 250, 250));
    QPushButton* ok = knopf(this, QStringLiteral("OK"), twips(2025, 1860, 1215, 435));
    QPushButton* abbrechen =
        knopf(this, en ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"), twips(3390, 1860, 1215, 435));
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
}

void frmUmbenennenMulti::cmdOK_Click()
{
    Umbenennregel regel;
    regel.suchen = cmbSuchenNach->currentText().toStdString();
    regel.ersetzen = cmbErsetztenDurch->currentText().toStdString();
    regel.kleinschreibung = chkKleinschreibung->isChecked();
    regel.grossKlein = chkGrossKlein->isChecked();
    // The rule is checked before any file is touched, so a hint here means nothing has been
    // renamed and the input can be corrected.
    if (const auto hinweis = Regelhinweis(regel)) {
        ZeigeFehlschlag(*hinweis);
        return;  // the dialog stays open
    }
    // Filled by the rename call through the pointer, and handed to the explorer even when some
    // files failed. The failures are shown one message after another, once the whole run is over.
    std::vector<std::string> danach;
    for (const album::Nachricht& fehler : BenenneMehrereUm(mExplorer.Dir1Path(), mExplorer.AusgewaehlteNamen(), regel, &danach))
        ZeigeFehlschlag(fehler);
    mExplorer.AktualisiereNachUmbenennen(danach);
    accept();
}

void frmUmbenennenMulti::cmdAbbrechen_Click()
{
    reject();
}

}  // namespace explorer

#include "moc_frmUmbenennen.cpp"
