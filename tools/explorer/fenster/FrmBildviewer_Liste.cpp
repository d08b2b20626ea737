// The explorer window's file list: items and selection, column sort, file information, view
// styles, the keyboard commands and the progress timer.

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include <sys/stat.h>

#include <cctype>
#include <memory>

#include "album/Kern.h"
#include "imaging/JpegDatei.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Dateien.h"
#include "platform/Fenstereigner.h"
#include "platform/Pfade.h"
#include "tools/explorer/Klanginfo.h"
#include "tools/explorer/Medienvorschau.h"
#include "tools/explorer/Thumbcache.h"
#include "tools/explorer/Thumbordner.h"
#include "tools/explorer/fenster/Dateiliste.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/Thumbflaeche.h"
#include "tools/explorer/fenster/frmMenue.h"

namespace explorer {

// Holds the folder's files as rows of `mModell` and tells the rest of the window what is listed
// and selected; items count from 1, rows from 0, and the selection lives in `ListView1` whichever
// view is shown. `zeigeDateiinfo` shows at once what is known of a file and leaves slow reading to
// workers, which call it again when done. `mInfoOrdner` and `mInfoName` record the file on
// display, so a late result does not bring back one the user has left. Keys and mouse buttons
// enter through `eventFilter`, which turns them into plain codes for the handlers.
int32_t FrmBildviewer::ItemAnzahl() const
{
    return mModell->rowCount();
}

// Gives the name from the row's user data, kept there as bytes, not from the displayed text. A
// number outside the list gives an empty name, which callers test for.
std::string FrmBildviewer::ItemText(int32_t item) const
{
    if (item < 1 || item > ItemAnzahl())
        return {};
    return mModell->item(item - 1, 0)->data(Qt::UserRole).toByteArray().toStdString();
}

// Reads the displayed text of columns 0 to 10. Anything outside gives an empty string, the same as
// an empty cell.
std::string FrmBildviewer::SpaltenText(int32_t item, int spalte) const
{
    if (item < 1 || item > ItemAnzahl() || spalte < 0 || spalte > 10)
        return {};
    return mModell->item(item - 1, spalte)->text().toStdString();
}

// A number outside the list counts as not selected, so callers may ask without checking the range.
bool FrmBildviewer::ItemSelected(int32_t item) const
{
    return item >= 1 && item <= ItemAnzahl() && ListView1->selectionModel()->isRowSelected(item - 1, {});
}

void FrmBildviewer::SetzeItemSelected(int32_t item, bool gewaehlt)
{
    // An unchanged state stops here, so the selection model is not bothered for nothing.
    if (item < 1 || item > ItemAnzahl() || ItemSelected(item) == gewaehlt)
        return;
    ListView1->selectionModel()->select(mModell->index(item - 1, 0), (gewaehlt ? QItemSelectionModel::Select
                                                                              : QItemSelectionModel::Deselect) |
                                                                         QItemSelectionModel::Rows);
}

// A copy of the selection with item 1 at index 0. The click rules change the copy, and
// `setzeAuswahl` writes it back.
std::vector<bool> FrmBildviewer::auswahl() const
{
    std::vector<bool> a(static_cast<size_t>(ItemAnzahl()));
    for (int32_t i = 1; i <= ItemAnzahl(); ++i)
        a[i - 1] = ItemSelected(i);
    return a;
}

// Replaces the whole selection in one step: {true, false, true} selects rows 0 and 2 and clears
// the others. Entries beyond the list are ignored; rows beyond the entries end up unselected.
void FrmBildviewer::setzeAuswahl(const std::vector<bool>& a)
{
    QItemSelection auswahl;
    for (size_t i = 0; i < a.size() && static_cast<int>(i) < ItemAnzahl(); ++i)
        if (a[i])
            auswahl.select(mModell->index(static_cast<int>(i), 0), mModell->index(static_cast<int>(i), 10));
    ListView1->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The names come in list order, not in the order they were clicked.
std::vector<std::string> FrmBildviewer::AusgewaehlteNamen() const
{
    std::vector<std::string> namen;
    for (int32_t i = 1; i <= ItemAnzahl(); ++i)
        if (ItemSelected(i))
            namen.push_back(ItemText(i));
    return namen;
}

// Joins with the stored separator, which `zeigeDateiinfo` brings up to date for the present
// `mPfad`.
std::string FrmBildviewer::vollerPfad(const std::string& name) const
{
    return mPfad + mPfadTrenner + name;
}

std::vector<std::string> FrmBildviewer::ausgewaehltePfade() const
{
    std::vector<std::string> pfade;
    for (const std::string& name : AusgewaehlteNamen())
        pfade.push_back(vollerPfad(name));
    return pfade;
}

// Sorts by the key column belonging to the clicked one, which need not be the same column.
void FrmBildviewer::ListView1_ColumnClick(int spalte)
{
    mModell->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    // The direction turns before the column is judged, so a click on another column, or on one
    // without a key, turns it as well.
    mSortierung = mSortierung == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const int schluessel = Sortierspalte(spalte);
    if (schluessel < 0)
        return;
    mSortschluessel = schluessel;
    mModell->sort(schluessel, mSortierung);
}

// Fills the information box for one file. It may run several times for the same file: first with
// what is known, then again from a worker's callback once the size or the sound data is in.
void FrmBildviewer::zeigeDateiinfo(const std::string& name)
{
    // Has to come before `vollerPfad`, which uses it.
    mPfadTrenner = PfadTrenner(mPfad);
    const std::string pfad = vollerPfad(name);
    struct stat s {};
    // The empty name is tested on its own because its path would be the folder itself, for which
    // `stat` succeeds.
    if (name.empty() || ::stat(pfad.c_str(), &s) != 0) {
        TxtFileinfo->clear();
        mInfoName.clear();
        return;
    }
    mInfoOrdner = mPfad;
    mInfoName = name;
    // A JPEG's header gives its size as it is now (a turned picture, whose thumbnail may still
    // look fresh within the second). Someone else's file may hold any number of markers before
    // it, so the header is read on a worker and the size follows. Until then, and for other
    // pictures, the size their fresh thumbnail noted shows; a changed one once its thumbnail is
    // made anew.
    const Jpegmass stand{pfad, static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec,
                         static_cast<int64_t>(s.st_size)};
    const bool jpeg = istJpeg(name);
    // True also when the header of exactly this state was read without finding a size. The
    // thumbnail's size then serves, and no further reading starts; otherwise each callback would
    // start the next one.
    const bool gelesen = jpeg && mJpegmass && mJpegmass->GleicherStand(stand);
    const platform::Bildgroesse g = gelesen && mJpegmass->groesse.breite > 0
                                        ? mJpegmass->groesse
                                        : thumbMasse(name).value_or(platform::Bildgroesse{});
    if (jpeg && !gelesen)
        liesJpegmass(stand, name);
    const int32_t breite = g.breite, hoehe = g.hoehe;
    // A sound or video has no picture size (its thumbnail is an icon): the sound's own data, or
    // nothing. A sound not judged yet is judged on a worker, and its lines follow.
    std::optional<std::string> klang;
    if (IstMediendatei(name)) {
        // Two layers of optional: the outer is empty while the file has not been judged, the inner
        // when it was judged and has no sound data.
        const auto angaben = GemerkteKlangangaben(pfad);
        klang = Klangzeilen(angaben.value_or(std::nullopt));
        if (!angaben)
            platform::StarteArbeit(
                nullptr, [pfad](platform::Fortgang&) { (void)LiesKlangangaben(pfad); },
                [this, pfad, ordner = mPfad, name](const platform::Ausgang&) {
                    // Shown again only once judged: a judgement not kept (its helper did not
                    // start, or the file changed meanwhile) would start another one for good.
                    if (mInfoOrdner == ordner && mInfoName == name && GemerkteKlangangaben(pfad))
                        zeigeDateiinfo(name);
                },
                platform::Auftragsart().Fuer(platform::EignerVon(this)));
    }
    // Set as plain text, so a file name containing markup appears as it is.
    TxtFileinfo->setPlainText(QString::fromStdString(
        Dateiinfo(name, breite, hoehe, static_cast<uint64_t>(s.st_size), s.st_mtime, klang)));
    nenneNichtJetzt(name);
}

// Reads the header's size on a worker. Path, time and length travel with the result, so
// `zeigeDateiinfo` can tell whether it still fits the file.
void FrmBildviewer::liesJpegmass(const Jpegmass& stand, const std::string& name)
{
    // Shared by both lambdas: the worker fills it, and the callback takes it over afterwards on
    // the window's side.
    auto gelesen = std::make_shared<Jpegmass>(stand);
    platform::StarteArbeit(
        nullptr,
        [gelesen](platform::Fortgang&) {
            // A failed reading is kept as size zero and not thrown away, which marks this state of
            // the file as done.
            if (!imaging::LiesJpegGroesse(gelesen->pfad, gelesen->groesse.breite, gelesen->groesse.hoehe))
                gelesen->groesse = {};
        },
        [this, gelesen, name](const platform::Ausgang& ausgang) {
            // After an error nothing is noted and nothing shown again; showing it would start the
            // same reading once more.
            if (ausgang.fehler)
                return;
            // Only the last file read is remembered; going back to an earlier one reads its header
            // again.
            mJpegmass = *gelesen;
            // If another file has been chosen meanwhile, the result is kept but the display stays
            // with that file.
            if (vollerPfad(mInfoName) == gelesen->pfad)
                zeigeDateiinfo(name);
        },
        platform::Auftragsart().Fuer(platform::EignerVon(this)));
}

// Gives the picture's own size as noted at the end of its thumbnail file. No value comes back
// without a thumbnail folder, for an outdated thumbnail, or when the file cannot be read or
// carries no note.
std::optional<platform::Bildgroesse> FrmBildviewer::thumbMasse(const std::string& name) const
{
    if (!mThumbs || !ThumbAktuell(mThumbs->ThumbPfad(name), vollerPfad(name), {mZellen.thumbBreite, mZellen.thumbHoehe}))
        return std::nullopt;
    const auto datei = platform::LeseDatei(mThumbs->ThumbPfad(name));
    return datei ? LeseThumbTrailer(*datei) : std::nullopt;
}

// Writes width, height and pixel count into columns 5 to 7. Without `neu`, a filled column 5 ends
// the matter, which spares reading the thumbnail file on every drawing run.
void FrmBildviewer::notiereMasse(int32_t item, bool neu)
{
    const std::string name = ItemText(item);
    // A sound's or video's thumbnail is an icon, not the file's picture.
    if (name.empty() || IstMediendatei(name) || (!neu && !SpaltenText(item, 5).empty()))
        return;
    auto g = thumbMasse(name);
    // The stand-in of a file nothing reads is no picture of the file (a picture of exactly its size
    // shows its size in the file information only).
    if (g && g->breite == kPlatzhalterSeite && g->hoehe == kPlatzhalterSeite)
        g = platform::Bildgroesse{};
    if (!g)
        return;
    const Massspalten m = MassspaltenFuer(g->breite, g->hoehe);
    mModell->item(item - 1, 5)->setText(QString::fromStdString(m.breite));
    mModell->item(item - 1, 6)->setText(QString::fromStdString(m.hoehe));
    mModell->item(item - 1, 7)->setText(QString::fromStdString(m.pixel));
}

void FrmBildviewer::ListView1_ItemClick(int32_t item)
{
    zeigeDateiinfo(ItemText(item));
}

// Refreshes the box for the file on display. After a change of folder the name is dropped, and the
// empty name clears the box.
void FrmBildviewer::erneuereDateiinfo()
{
    if (mInfoOrdner != mPfad)
        mInfoName.clear();
    // The member itself is passed by reference, so inside the call `name` and `mInfoName` are one
    // string; nothing there may use `name` after clearing the member.
    zeigeDateiinfo(mInfoName);
}

void FrmBildviewer::ListView1_MouseUp(int knopf)
{
    showAuswahl();
    if (knopf == kRechts) {
        checkPopup();
        zeigePopup();
    }
}

// Chooses among three displays: style 3 is the table, 0 to 2 are forms of the symbol view, and
// `sichtbar` false hides both in favour of the thumbnail surface.
void FrmBildviewer::setzeStil(int stil, bool sichtbar)
{
    mStil = stil;
    mListeSichtbar = sichtbar;
    ListView1->setVisible(sichtbar && stil == 3);
    ListView1Symbole->setVisible(sichtbar && stil != 3);
    // Style 2 fills columns from top to bottom; styles 1 and 0 fill rows from left to right.
    if (stil == 2) {
        ListView1Symbole->setViewMode(QListView::ListMode);
        ListView1Symbole->setFlow(QListView::TopToBottom);
        ListView1Symbole->setWrapping(true);
        ListView1Symbole->setIconSize(QSize(16, 16));
    } else if (stil == 1 || stil == 0) {
        ListView1Symbole->setViewMode(stil == 0 ? QListView::IconMode : QListView::ListMode);
        ListView1Symbole->setFlow(QListView::LeftToRight);
        ListView1Symbole->setWrapping(true);
        ListView1Symbole->setIconSize(stil == 0 ? QSize(32, 32) : QSize(16, 16));
        ListView1Symbole->setGridSize(stil == 0 ? QSize(90, 64) : QSize(180, 20));
    }
    Picture2->setVisible(!sichtbar);
    VScroll1->setVisible(!sichtbar);
}

void FrmBildviewer::tbToolBar_ButtonMenuClick(const std::string& eintrag)
{
    if (eintrag == "Details")
        setzeStil(3, true);
    else if (eintrag == "Liste")
        setzeStil(2, true);
    else if (eintrag == "kleine Symbole")
        setzeStil(1, true);
    else if (eintrag == "große Symbole")
        setzeStil(0, true);
    else if (eintrag == "Bildansicht") {
        setzeStil(3, false);
        // `ListView1_MouseUp` does not repaint the marks on the surface, so it is drawn anew to
        // show a selection made in the list.
        ZeigeBilder();
    }
}

// Carries out the command of a released key. Only Ctrl alone counts as Ctrl: Ctrl with Shift gives
// 3 and is passed on as another modifier.
void FrmBildviewer::Form_KeyUp(int tastencode, int shift)
{
    const Tastenaktion a = AktionFuerTaste(tastencode, shift == kStrg, shift != 0 && shift != kStrg);
    switch (a.befehl) {
    case Tastenbefehl::Keiner:
        break;
    case Tastenbefehl::Neu:
        Dir1_Change();
        break;
    case Tastenbefehl::Loeschen:
        MenueGeklickt("Löschen");
        break;
    case Tastenbefehl::CacheLeeren:
        cacheLeeren();
        break;
    case Tastenbefehl::Sprung:
        for (int32_t i = 1; i <= ItemAnzahl(); ++i) {
            const std::string name = ItemText(i);
            // The cast keeps bytes above 127 from reaching `tolower` as negative values, for which
            // it is undefined. The first file starting with the letter wins.
            if (!name.empty() && std::tolower(static_cast<unsigned char>(name[0])) == a.buchstabe) {
                // Without a computed grid there is no row to jump to. Moving the bar is enough, as
                // `Timer2_Timer` notices the new row and draws it.
                if (mRaster.bilderProZeile > 0)
                    SetzeVScrollWert(SprungZeile(i, mRaster));
                break;
            }
        }
        break;
    case Tastenbefehl::Kopieren:
        // The menu entry's state stands for the rules of `checkPopup`, so this key does nothing
        // while the entry is greyed out; paste and cut below work alike.
        if (Menue().Aktion("mnuKopieren")->isEnabled())
            MenueGeklickt("Kopieren");
        break;
    case Tastenbefehl::Einfuegen:
        if (Menue().Aktion("mnuEinfügen")->isEnabled())
            MenueGeklickt("Einfügen");
        break;
    case Tastenbefehl::Ausschneiden:
        if (Menue().Aktion("mnuAusschneiden")->isEnabled())
            MenueGeklickt("Ausschneiden");
        break;
    case Tastenbefehl::AllesWaehlen:
        for (int32_t i = 1; i <= ItemAnzahl(); ++i)
            SetzeItemSelected(i, true);
        // Selecting in the list does not touch the surface, so the marks are painted once after
        // the loop.
        MarkiereAuswahl();
        showAuswahl();
        break;
    }
}

void FrmBildviewer::cacheLeeren()
{
    // Only cache files inside the program's own thumbnail folder are ever deleted.
    const std::string ordner = ThumbOrdner();
    if (ordner.empty() || !platform::RelativImOrdner(ordner, ThumbWurzel(album::kern().Programmpfad)))
        return;
    bool geloescht = false;
    QDir cache(QString::fromStdString(ordner));
    // `remove` stands first in the condition; the other way round, the first success would cut the
    // evaluation short and leave the remaining files in place.
    for (const QString& datei : cache.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        geloescht = cache.remove(datei) || geloescht;
    if (!geloescht)
        return;
    ListView1->viewport()->update();
    // The new run finds no stored thumbnails for the deleted files and has those of the visible
    // cells made again.
    ZeigeBilder();
}

namespace {

// The classic shift state: 1 Shift, 2 Ctrl, 4 Alt.
int umschaltVon(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? kShift : 0) | (m & Qt::ControlModifier ? kStrg : 0) | (m & Qt::AltModifier ? kAlt : 0);
}

// The classic key code of a Qt key: letters 65..90, F1.. 112.., Del 46, Esc 27, keypad digits 96..105.
int tastencode(const QKeyEvent* e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    // Must come before the plain digits, because Qt gives both the same key and only the modifier
    // tells them apart: 5 on the keypad becomes 101, on the main row 53.
    if ((e->modifiers() & Qt::KeypadModifier) && k >= Qt::Key_0 && k <= Qt::Key_9)
        return 96 + (k - Qt::Key_0);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    switch (k) {
    case Qt::Key_Delete: return 46;
    case Qt::Key_Escape: return 27;
    default: return 0;
    }
}

}  // namespace

// Listens to events of the watched widgets and passes each on to the base class, so the widgets
// still react as usual.
bool FrmBildviewer::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        // A held key sends repeated presses and releases; leaving them out makes one command per
        // real keystroke.
        if (!taste->isAutoRepeat())
            mUmschaltBeimDruck[taste->key()] = umschaltVon(taste->modifiers());
    } else if (e->type() == QEvent::KeyRelease) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (!taste->isAutoRepeat()) {
            // Ctrl+A is often let go Ctrl first: the release of A alone still means Ctrl+A.
            int umschalt = umschaltVon(taste->modifiers());
            // The modifiers noted at the press take precedence and are used once. A key pressed
            // where this filter did not see it has no entry, and those of the release count.
            if (const auto druck = mUmschaltBeimDruck.find(taste->key()); druck != mUmschaltBeimDruck.end()) {
                umschalt = druck->second;
                mUmschaltBeimDruck.erase(druck);
            }
            Form_KeyUp(tastencode(taste), umschalt);
        }
    } else if (e->type() == QEvent::MouseButtonRelease &&
               (objekt == ListView1->viewport() || objekt == ListView1Symbole->viewport())) {
        // List views receive mouse events at their viewport, hence the comparison with the
        // viewports above. Any button but the right one counts as left.
        const auto* maus = static_cast<QMouseEvent*>(e);
        ListView1_MouseUp(maus->button() == Qt::RightButton ? kRechts : kLinks);
    } else if (e->type() == QEvent::MouseButtonPress && objekt == ProgressBar1) {
        const auto* maus = static_cast<QMouseEvent*>(e);
        ProgressBar1_MouseDown(maus->button() == Qt::RightButton ? kRechts : kLinks, umschaltVon(maus->modifiers()),
                               static_cast<int>(maus->position().x()), static_cast<int>(maus->position().y()));
    }
    return QWidget::eventFilter(objekt, e);
}

}  // namespace explorer
