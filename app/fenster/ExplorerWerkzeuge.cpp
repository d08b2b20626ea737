/*
 * Carries the explorer's selection to the tool windows, and shows file properties and help. Most
 * tools are built on the stack from the selected paths, shown through zeige and destroyed when it
 * returns, so each call starts afresh. The print sheet gets the ZeigeModal hook directly, and the
 * red-eye window is shown later, once its picture has been read. The window active at the moment
 * of the call becomes the parent.
 */
#include "app/fenster/ExplorerWerkzeuge.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "platform/Textteile.h"
#include "app/shell/Hilfsdialoge.h"
#include "app/fenster/Bildwerkzeuge.h"
#include "app/fenster/Hilfebrowser.h"
#include "tools/editor/fenster/frmBildteilen.h"
#include "tools/panorama/fenster/frmMakePano.h"
#include "tools/print/fenster/frmAVImaker.h"
#include "tools/print/fenster/frmDruckenMulti.h"

namespace hauptfenster {

void ExplorerWerkzeuge::Drucken(const std::vector<std::string>& pfade)
{
    // The printer is fetched only here, so a session that never prints does not ask for one;
    // `mDrucker` must be set, since calling an empty std::function throws.
    druck::frmDruckenMulti::Oeffne(mDrucker(), pfade, QApplication::activeWindow(), ZeigeModal);
}

void ExplorerWerkzeuge::MakeAVI(const std::vector<std::string>& pfade)
{
    // The AVI maker takes the folder and the selected names, as the explorer lists them.
    std::string ordner = pfade.empty() ? album::kern().ProgrammOptionen.Startdatei : platform::TeilePfad(pfade.front()).ordner;
    // The entries carry bare names and one folder, that of the first path, so all paths must come
    // from the same folder. An empty selection gives an empty list and the folder from the
    // options.
    std::vector<druck::Explorereintrag> eintraege;
    for (const std::string& p : pfade)
        eintraege.push_back({platform::TeilePfad(p).datei, true});
    druck::frmAVImaker fenster(std::move(ordner), std::move(eintraege), QApplication::activeWindow());
    zeige(fenster);
}

void ExplorerWerkzeuge::RoteAugen(const std::string& pfad)
{
    // Returns before the window is shown. The callback holds `this` until the read has ended, so
    // this object must outlive it. Nothing follows the closing, hence the empty continuation.
    ZeigeRoteAugen(pfad, [this](QDialog& fenster) { zeige(fenster); }, [](bool) {}, QApplication::activeWindow());
}

void ExplorerWerkzeuge::Panorama(const std::vector<std::string>& pfade)
{
    // A fresh window every time, so its list holds only this selection. Its save dialog opens in
    // the explorer's folder, the one the selection lies in.
    std::string ordner = pfade.empty() ? album::kern().ProgrammOptionen.Startdatei : platform::TeilePfad(pfade.front()).ordner;
    panofenster::frmMakePano fenster(album::kern().Programmpfad, pfade, std::move(ordner), QApplication::activeWindow());
    zeige(fenster);
}

void ExplorerWerkzeuge::Bildbearbeitung(const std::vector<std::string>& pfade)
{
    ZeigeBildbearbeitung(pfade, [this](QDialog& fenster) { zeige(fenster); }, QApplication::activeWindow());
}

void ExplorerWerkzeuge::Teilen(const std::vector<std::string>& pfade)
{
    editor::frmBildteilen fenster(pfade, QApplication::activeWindow());
    zeige(fenster);
}

void ExplorerWerkzeuge::zeige(QDialog& fenster)
{
    // A hook set here must return only when it is done with the window, because callers destroy
    // theirs right afterwards.
    if (ZeigeModal)
        ZeigeModal(fenster);
    else
        fenster.exec();
}

std::string Eigenschaftstext(const std::string& pfad)
{
    const QFileInfo info(QString::fromStdString(pfad));
    if (!info.exists())
        return album::Text("Die Datei ist nicht mehr vorhanden: ", "The file does not exist any more: ") + pfad;
    static const QMimeDatabase mime;
    // The date keeps this order in both languages; only the labels are translated.
    const QString datum = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    const QFileDevice::Permissions r = info.permissions();
    QString rechte;
    // Builds the text in the order owner, group, others, with a dash for each missing right: mode
    // 640 reads "rw-r-----".
    for (const auto& [bit, zeichen] : {std::pair{QFileDevice::ReadOwner, 'r'}, {QFileDevice::WriteOwner, 'w'},
                                       {QFileDevice::ExeOwner, 'x'}, {QFileDevice::ReadGroup, 'r'},
                                       {QFileDevice::WriteGroup, 'w'}, {QFileDevice::ExeGroup, 'x'},
                                       {QFileDevice::ReadOther, 'r'}, {QFileDevice::WriteOther, 'w'},
                                       {QFileDevice::ExeOther, 'x'}})
        rechte += (r & bit) ? QChar(zeichen) : QChar('-');
    const QString text = QStringLiteral("%1: %2\n%3: %4\n%5: %6\n%7: %8 Byte\n%9: %10\n%11: %12")
                             .arg(QString::fromUtf8(album::Text("Name", "Name")), info.fileName(),
                                  QString::fromUtf8(album::Text("Ordner", "Folder")), info.absolutePath(),
                                  QString::fromUtf8(album::Text("Typ", "Type")),
                                  mime.mimeTypeForFile(info).comment(),
                                  QString::fromUtf8(album::Text("Größe", "Size")), QString::number(info.size()),
                                  QString::fromUtf8(album::Text("Geändert am", "Changed at")),
                                  info.lastModified().toString(datum))
                             .arg(QString::fromUtf8(album::Text("Rechte", "Permissions")), rechte);
    return text.toStdString();
}

void ExplorerWerkzeuge::Eigenschaften(const std::string& pfad)
{
    album::ZeigeMeldung(Eigenschaftstext(pfad), album::Stil::Information, album::Text("Eigenschaften", "Properties"));
}

void ExplorerWerkzeuge::Hilfe(const std::string& thema)
{
    // Chooses between the English and the German book, so a book opens for every language setting,
    // unlike ZeigeHilfeDerSprache, which does nothing when the language has no book.
    ZeigeHilfeImBuch(thema);
}

}  // namespace hauptfenster
