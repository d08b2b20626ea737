/*
 * Builds the explorer's pop-up menu from a table and turns clicks into calls on the explorer or
 * started programs. The constructor puts the table's rows into the menu or its edit submenu, then
 * has baueSendTo append the Send To entries. A table entry hands its word to MenueGeklickt; a Send
 * To entry goes by its index into mSendTo, which must keep the order it had when the actions were
 * made. The menu belongs to the explorer window, while the connections end with this object.
 */
#include "tools/explorer/fenster/frmMenue.h"

#include <QAction>
#include <QMenu>
#include <QProcess>

#include "album/Kern.h"
#include "tools/explorer/Sendeziel.h"
#include "tools/explorer/fenster/FrmBildviewer.h"

namespace explorer {

namespace {

struct Eintrag {
    const char* name;
    const char* deutsch;
    const char* englisch;
    // Goes to MenueGeklickt as it stands and can differ from the control name: mnuPanorama sends
    // MakePano.
    const char* wort;
    bool bearbeiten;  // in the submenu "Bearbeiten"
    // Such an entry is still listed, but greyed out; a disabled action emits no triggered signal,
    // so its word is not sent.
    bool aus;         // disabled by design
};

// Rows appear in this order within their menu. Names and texts are read as UTF-8, so the umlauts
// need this file kept in that encoding.
const Eintrag kEintraege[] = {
    {"mnuDrehen90rechts", "90 Grad nach rechts drehen", "90 degrees to the right turn", "drehen90rechts", true, false},
    {"mnuDrehen90links", "90 Grad nach links drehen", "90 degrees to the left turn", "drehen90links", true, false},
    {"mnuRedeye", "Rotaugen korrektur", "Redeye correction", "Redeye", true, false},
    {"mnuGröße", "Foto Design ...", "Photo Design ...", "Größe", true, false},
    {"mnuMakeAVI", "AVI erstellen", "AVI create", "MakeAVI", true, true},
    {"mnuTeilen", "Teilen...", "Parts ...", "Teilen", true, false},
    {"mnuPanorama", "Panorama erstellen ...", "Panorama create...", "MakePano", true, false},
    {"mnuAusschneiden", "Ausschneiden", "Cut", "Ausschneiden", false, false},
    {"mnuKopieren", "Kopieren", "Copy", "Kopieren", false, false},
    {"mnuEinfügen", "Einfügen", "Paste", "Einfügen", false, true},
    {"mnuLöschen", "Löschen", "Delete", "Löschen", false, false},
    {"mnuDrucken", "Drucken ...", "Print ...", "Drucken", false, false},
    {"mnuUmbenennen", "Umbenennen", "Rename", "Umbenennen", false, false},
    {"mnuEigenschaften", "Eigenschaften", "Properties", "Eigenschaften", false, false},
};

}  // namespace

frmMenue::frmMenue(FrmBildviewer& explorer) : QObject(&explorer), mExplorer(explorer)
{
    const bool en = album::Englisch();
    const auto text = [en](const char* d, const char* e) { return QString::fromUtf8(en ? e : d); };
    mBild = new QMenu(text("Bild", "Image"), &explorer);
    mBild->setObjectName(QStringLiteral("Bild"));
    QMenu* bearbeiten = mBild->addMenu(text("Bearbeiten", "Edit"));
    bearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    for (const Eintrag& e : kEintraege) {
        QAction* a = (e.bearbeiten ? bearbeiten : mBild)->addAction(text(e.deutsch, e.englisch));
        a->setObjectName(QString::fromUtf8(e.name));
        a->setEnabled(!e.aus);
        const std::string wort = e.wort;
        connect(a, &QAction::triggered, this, [this, wort] { mExplorer.MenueGeklickt(wort); });
    }
    mSendToMenue = mBild->addMenu(text("Senden An", "Send To"));
    mSendToMenue->setObjectName(QStringLiteral("SendTo"));
    baueSendTo();
}

frmMenue::~frmMenue() = default;

QAction* frmMenue::Aktion(const std::string& name) const
{
    // The search goes down into submenus, so entries under mnuBearbeiten and the SendToDest
    // actions are found too; an unknown name gives nullptr.
    return mBild->findChild<QAction*>(QString::fromStdString(name));
}

void frmMenue::baueSendTo()
{
    // The namespace is spelled out because the member SendToEintraege hides the free function of
    // the same name.
    mSendTo = explorer::SendToEintraege(SendToOrdner(album::kern().Programmpfad));
    for (size_t i = 0; i < mSendTo.size(); ++i) {
        QAction* a = mSendToMenue->addAction(QString::fromStdString(SendToTitel(mSendTo[i])));
        a->setObjectName(QStringLiteral("SendToDest%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { SendToDest_Click(static_cast<int>(i)); });
    }
    mSendToMenue->setEnabled(!mSendTo.empty());
}

void frmMenue::SendToDest_Click(int index)
{
    // The method is public, so the index need not come from one of the actions built above.
    if (index < 0 || index >= static_cast<int>(mSendTo.size()))
        return;
    std::vector<std::string> dateien;
    for (const std::string& name : mExplorer.AusgewaehlteNamen())
        dateien.push_back(mExplorer.Dir1Path() + mExplorer.PfadTrennerText() + name);
    // Nothing selected starts nothing: no entry is run without a file.
    const std::string ordner = SendToOrdner(album::kern().Programmpfad);
    // Each command becomes a process of its own with the Send To folder as its working directory;
    // the explorer does not wait for it to end.
    for (const Startbefehl& befehl : SendToBefehle(ordner, mSendTo[static_cast<size_t>(index)], dateien)) {
        QStringList argumente;
        for (const std::string& a : befehl.argumente)
            argumente << QString::fromStdString(a);
        QProcess::startDetached(QString::fromStdString(befehl.programm), argumente, QString::fromStdString(ordner));
    }
}

}  // namespace explorer

#include "moc_frmMenue.cpp"
