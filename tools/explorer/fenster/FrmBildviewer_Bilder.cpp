// The explorer window's thumbnail view: grid, drawing runs, selection marks, the background
// filling, the pointer on the surface and the enabled state of the commands.

#include <algorithm>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include "album/Kern.h"
#include "album/Medienbefund.h"
#include "album/Meldung.h"
#include "imaging/Nebenlesung.h"
#include "imaging/DibQImage.h"
#include "imaging/cDIBSection.h"
#include "platform/Baender.h"
#include "platform/Hilfsdienst.h"
#include "platform/Pfade.h"
#include "tools/explorer/Ordnerliste.h"
#include "tools/explorer/Thumbcache.h"
#include "tools/explorer/Thumbordner.h"
#include "tools/explorer/Thumbwerkstatt.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/Thumbflaeche.h"
#include "tools/explorer/fenster/frmMenue.h"

namespace explorer {

namespace {

// Paints the visible cells into the image behind `Picture2` in stages: `ZeigeBilder` draws frames
// and titles, a worker reads the stored thumbnails, and `maleGespeicherte` paints those and hands
// the cells without one to the workshop, whose results `holeFertige` paints. `mGeneration` ties
// the stages together: a new drawing run raises it, and results carrying another number are
// dropped. `Timer2` starts a new run when the scroll bar has moved and otherwise uses idle time to
// prepare files further down the list. Cells come from `mRaster`, so `BerechneRaster` has to run
// after a change of surface size or item count.
Thumbwerkstatt::Auftrag thumbAuftrag(uint64_t generation, const Thumbordner& thumbs, const std::string& name,
                                     Thumbbox box, platform::Ladeumgebung umgebung)
{
    return {generation, name, thumbs.QuellPfad(name), thumbs.ThumbPfad(name), album::kern().Programmpfad, box,
            std::move(umgebung)};
}

}  // namespace

const QImage& FrmBildviewer::Flaeche() const
{
    return Picture2->Bild();
}

int32_t FrmBildviewer::VScrollWert() const
{
    return VScroll1->value();
}

void FrmBildviewer::SetzeVScrollWert(int32_t wert)
{
    VScroll1->setValue(wert);
}

bool FrmBildviewer::istJpeg(const std::string& name) const
{
    return platform::Endung(name, 3) == "jpg" || platform::Endung(name, 4) == "jpeg";
}

// Lays the grid out for the present surface size and item count and fits the scroll bar to it.
// Nothing is drawn here; the caller or the next tick of `Timer2` does that.
void FrmBildviewer::BerechneRaster()
{
    mRaster = explorer::BerechneRaster(Picture2->width(), Picture2->height(), mZellen, ItemAnzahl());
    VScroll1->setValue(0);
    VScroll1->setMinimum(0);
    VScroll1->setSingleStep(1);
    // At least 1, since a page step of 0 would leave a click beside the slider without effect.
    VScroll1->setPageStep(std::max(1, mRaster.grosseAenderung));
    VScroll1->setMaximum(mRaster.maximum);
    const int32_t gemerkt = mDaten.ExplorerOptionen.GemerkteZeile;
    // The remembered row is taken only where the new grid still has it: with a maximum of 12, a
    // remembered 20 leaves the bar at 0.
    if (gemerkt >= 0 && gemerkt <= mRaster.maximum)
        VScroll1->setValue(gemerkt);
}

// Paints one cell without its thumbnail, which `maleGespeicherte` or `malThumbnail` adds later.
// All coordinates after the `translate` count from the cell's own corner.
void FrmBildviewer::malZelle(const Zelle& z)
{
    QPainter p(&Picture2->Bild());
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = mZellen.zellenBreite, h = mZellen.zellenHoehe;
    const QColor hg = Thumbflaeche::Hintergrund();
    p.translate(z.x, z.y);
    QString titel = QString::fromStdString(Anzeigename(ItemText(z.item)));
    titel.truncate(mZoomStufe == 2 ? 80 : 20);
    p.setPen(Qt::black);
    const QFontMetrics fm(p.font());
    // The y given to `drawText` is the baseline, so adding the ascent puts the top of the letters
    // at `h - 20`.
    p.drawText(10, h - 20 + fm.ascent(), titel);
    // Wipes the tail of a title too long for the cell. It has to come before the frame, whose
    // right edge at `w - 5` lies inside the wiped strip. The strip also reaches 75 pixels past the
    // cell, so whatever stands there must be painted after this cell.
    p.fillRect(QRect(QPoint(w - 10, h - 25), QPoint(w + 75, h - 5)), hg);
    const auto linie = [&p](QColor farbe, int x1, int y1, int x2, int y2) {
        p.setPen(QPen(farbe, 1));
        p.drawLine(x1, y1, x2, y2);
    };
    // White on the left and top, black on the right and bottom makes the cell look raised; the box
    // below swaps the colours and looks sunken.
    linie(Qt::white, 5, 5, 5, h - 5);
    linie(Qt::white, 5, 5, w - 5, 5);
    linie(Qt::black, w - 5, h - 5, 5, h - 5);
    linie(Qt::black, w - 5, h - 5, w - 5, 5);
    // The black edges lie one pixel outside the picture. With `randLinks` 10 and `thumbBreite` 100
    // the picture covers columns 10 to 109, the black edge stands on 9 and the white one on 111.
    const int l = mZellen.randLinks - 1, t = mZellen.randOben - 1;
    // The white edges stand two pixels past the box, a seam of the surface's colour inside them.
    const int r = mZellen.randLinks + mZellen.thumbBreite + 1, b = mZellen.randOben + mZellen.thumbHoehe + 1;
    linie(Qt::black, l, t, l, b);
    linie(Qt::black, l, t, r, t);
    linie(Qt::white, r, b, l, b);
    linie(Qt::white, r, b, r, t);
}

// Paints a newly made thumbnail into the visible cell of that name. A file outside the view finds
// no cell; its size columns are filled later, when a drawing run or `Timer2_Timer` meets its
// stored thumbnail.
void FrmBildviewer::malThumbnail(const std::string& name, const imaging::cDIBSection& bild)
{
    const QImage q = imaging::AlsQImage(bild);
    if (q.isNull())
        return;
    QPainter p(&Picture2->Bild());
    for (const Zelle& z : SichtbareZellen(mRaster, mZellen, mErsteZeile, ItemAnzahl(), false))
        if (ItemText(z.item) == name) {
            // `true` replaces sizes already noted, since the picture may have changed since they
            // were written.
            p.drawImage(z.x + mZellen.randLinks, z.y + mZellen.randOben, q);
            notiereMasse(z.item, true);
        }
    Picture2->update();
    // A thumbnail made anew notes the picture's size as it is now.
    if (name == mInfoName)
        zeigeDateiinfo(name);
}

// Draws the surface from scratch at the present scroll position. Stopping `Timer2` first and
// starting it last gives a full interval between the end of the drawing and the next tick.
void FrmBildviewer::ZeigeBilder()
{
    Timer2->stop();
    // `Timer2_Timer` compares the scroll bar with this row to see whether a new run is due.
    mErsteZeile = VScrollWert();
    // From here on, reads and workshop results of earlier runs carry an outdated number and are
    // dropped when they arrive.
    ++mGeneration;
    Picture2->Leeren();
    const std::vector<Zelle> zellen = SichtbareZellen(mRaster, mZellen, mErsteZeile, ItemAnzahl(), false);
    for (const Zelle& z : zellen)
        malZelle(z);
    if (mThumbs) {
        // The thumbnails kept in the cache are read on a worker, all at once, while the window goes
        // on; they are painted when they are in, unless a drawing run begun meanwhile drew its own.
        const std::vector<Zelle> sichtbar = SichtbareZellen(mRaster, mZellen, mErsteZeile, ItemAnzahl(), true);
        // The names are copied out on this thread because the worker must not touch the list
        // model.
        std::vector<std::string> namen;
        for (const Zelle& z : sichtbar)
            namen.push_back(ItemText(z.item));
        const uint64_t generation = mGeneration;
        // The worker owns copies of the names and of the thumbnail folder, so a change of folder
        // meanwhile does not reach it.
        mThumblesung->Lies(
            [namen, thumbs = *mThumbs] {
                // One slot per visible cell, in the same order; a thumbnail that cannot be loaded
                // leaves its slot null, so the indices stay in step with `sichtbar`.
                std::vector<QImage> bilder(namen.size());
                for (size_t i = 0; i < namen.size(); ++i)
                    if (const auto bild = thumbs.LadeBild(namen[i]))
                        bilder[i] = imaging::AlsQImage(*bild);
                return bilder;
            },
            [this, sichtbar, generation](std::vector<QImage> bilder) {
                if (generation != mGeneration)
                    return;
                // A read that failed reads none: all are made anew.
                bilder.resize(sichtbar.size());
                maleGespeicherte(sichtbar, bilder);
            });
    }
    Picture2->update();
    // `Leeren` wiped the selection marks along with the cells, so they are painted again.
    MarkiereAuswahl();
    showAuswahl();
    Timer2->start();
}

// Paints the thumbnails the worker found and collects the cells left without one. `bilder` must
// have an entry for each cell, as both are read with the same index.
void FrmBildviewer::maleGespeicherte(const std::vector<Zelle>& sichtbar, const std::vector<QImage>& bilder)
{
    std::vector<Zelle> fehlend;
    QPainter p(&Picture2->Bild());
    for (size_t i = 0; i < sichtbar.size(); ++i) {
        const Zelle& z = sichtbar[i];
        const QImage& q = bilder[i];
        // A cell starting below the surface is not painted; if its thumbnail is stored it needs
        // nothing more, if not it is still queued to be made.
        if (!q.isNull() && z.y < Picture2->height()) {
            p.drawImage(z.x + mZellen.randLinks, z.y + mZellen.randOben, q);
            notiereMasse(z.item, false);
        } else if (q.isNull()) {
            fehlend.push_back(z);
        }
    }
    // An image takes one painter at a time, so this one ends before other code gets its turn.
    p.end();
    Picture2->update();
    verteileFehlende(fehlend);
}

// Gives up all thumbnail work in hand. The number goes up first, so that a result already finished
// is skipped by `holeFertige` and by the reading's own callback.
void FrmBildviewer::vergissThumbnails()
{
    ++mGeneration;
    mThumblesung->Vergiss();
    mWerkstatt->Ersetze({});
}

// Every way out of the explorer comes here: `Timer2` stops and no thumbnail goes on after the close.
void FrmBildviewer::beendeThumbnails()
{
    Timer2->stop();
    // With the timer stopped, no tick can queue new jobs behind this.
    vergissThumbnails();
    platform::BeendeWartendeDienste();
}

// Turns cells into workshop jobs stamped with the current generation. `mThumbs` must be set. An
// empty list is handed on as well.
void FrmBildviewer::verteileFehlende(const std::vector<Zelle>& zellen)
{
    std::vector<Thumbwerkstatt::Auftrag> auftraege;
    const Thumbbox box{mZellen.thumbBreite, mZellen.thumbHoehe};
    for (const Zelle& z : zellen)
        auftraege.push_back(thumbAuftrag(mGeneration, *mThumbs, ItemText(z.item), box, Leseumgebung()));
    mWerkstatt->Ersetze(std::move(auftraege));
}

// Reports a failed time stamp once per window, however many thumbnails meet it.
void FrmBildviewer::meldeZeitstempel(bool ohneZeitstempel)
{
    if (!ohneZeitstempel || mZeitfehlerGemeldet)
        return;
    // Set before the message appears, so that a call arriving while it is open stays silent.
    mZeitfehlerGemeldet = true;
    album::ZeigeMeldung(album::Text("Fehler beim schreiben des Zeitstempels der Datei (Filetime) aufgetreten ",
                                    "Error while writing the filetimestamp "),
                        album::Stil::Stopp, album::Text("Fehler", "Error"));
}

// Collects what the workshop has finished and shows it. Results of another generation are left out
// entirely, their hints and messages too.
void FrmBildviewer::holeFertige()
{
    for (Thumbwerkstatt::Fertig& f : mWerkstatt->Abholen()) {
        if (f.generation != mGeneration)
            continue;
        platform::ZeigeLadehinweise(Leseumgebung(), f.hinweise);
        meldeZeitstempel(f.thumbnail.ablage == Thumbnail::Ablage::OhneZeitstempel);
        // A file read at a later look is no longer named as not read now.
        const bool nichtJetzt = f.thumbnail.ausgang == imaging::Leseausgang::NichtJetzt;
        // `Timer2_Timer` passes over the names in this set, so the background filling does not try
        // such a file again and again; a drawing run that shows it still does.
        if (nichtJetzt)
            mNichtJetzt.insert(f.name);
        else
            mNichtJetzt.erase(f.name);
        if (f.thumbnail.bild)
            malThumbnail(f.name, *f.thumbnail.bild);
        if (nichtJetzt)
            nenneNichtJetzt(f.name);
    }
}

// Names the file in the status box if its last reading was put off. Other names return at once, so
// callers need not check first.
void FrmBildviewer::nenneNichtJetzt(const std::string& name)
{
    if (!mNichtJetzt.contains(name))
        return;
    // The file's name gives way, in its middle, where the box cannot hold it beside the words.
    const QString worte = QString::fromStdString(album::JetztNichtGelesen());
    const QFontMetrics mass = lblStatus->fontMetrics();
    // What is left for the name: with a box of 400, a progress bar of 100, words of 120 and a
    // margin of 3, it is 400 - 100 - 120 - 6 - 4 = 170 pixels. A negative rest counts as 0.
    const int platz = picStatus->width() - StatusbalkenMindestbreite() - mass.horizontalAdvance(worte) - 2 * lblStatus->margin() - 4;
    setzeStatus(mass.elidedText(QString::fromStdString(Anzeigename(name)), Qt::ElideMiddle, std::max(0, platz)) + worte);
}

// Meant to be asked repeatedly: paints whatever is finished and tells whether reading and making
// had both come to rest.
bool FrmBildviewer::ThumbnailsGemalt()
{
    // Idle first: then every thumbnail made is among those collected now.
    const bool fertig = !mThumblesung->Liest() && mWerkstatt->Untaetig();
    holeFertige();
    return fertig;
}

// Draws a mark round every visible cell, blue if selected and in the surface's colour if not, so a
// lifted selection is wiped without painting the cell again.
void FrmBildviewer::MarkiereAuswahl()
{
    mErsteZeile = VScrollWert();
    QPainter p(&Picture2->Bild());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const int w = mZellen.zellenBreite, h = mZellen.zellenHoehe;
    for (const Zelle& z : SichtbareZellen(mRaster, mZellen, mErsteZeile, ItemAnzahl(), false)) {
        p.setPen(QPen(ItemSelected(z.item) ? QColor(0, 0, 255) : Thumbflaeche::Hintergrund(), 3, Qt::SolidLine,
                      Qt::SquareCap, Qt::MiterJoin));
        // `drawRect` sets its right and bottom strokes one pixel past the rectangle, which the
        // adjustment takes back: for `w` 120 the stroke falls on column 118 instead of 119. At 3
        // pixels wide the mark stays clear of the frame line at 5.
        p.drawRect(QRect(QPoint(z.x + 2, z.y + 2), QPoint(z.x + w - 2, z.y + h - 2)).adjusted(0, 0, -1, -1));
    }
    Picture2->update();
}

// Redraws after scrolling, so several scroll steps between two ticks cost one drawing run; without
// scrolling it feeds the background filling.
void FrmBildviewer::Timer2_Timer()
{
    if (VScrollWert() != mErsteZeile) {
        ZeigeBilder();
        return;
    }
    // The background filling, handed on only while nothing else waits and the window is shown: the
    // next listed files, as many per tick as the workshop makes at once.
    if (!mThumbs || ItemAnzahl() == 0 || !isVisible() || !mWerkstatt->Untaetig())
        return;
    const Thumbbox box{mZellen.thumbBreite, mZellen.thumbHoehe};
    // Not more than the list holds, so no item is looked at twice in one tick: 5 files with 8
    // threads give 5.
    const int32_t anzahl = std::min(ItemAnzahl(), std::max(1, platform::Faeden()));
    for (int32_t i = 0; i < anzahl; ++i) {
        // Starts at item 1 and wraps there again after the last one or when the list has become
        // shorter.
        if (mThumbZaehler == 0 || mThumbZaehler > ItemAnzahl())
            mThumbZaehler = 1;
        const std::string name = ItemText(mThumbZaehler);
        ++mThumbZaehler;
        if (mNichtJetzt.count(name) > 0)
            continue;
        if (ThumbAktuell(mThumbs->ThumbPfad(name), mThumbs->QuellPfad(name), box)) {
            // The counter has already moved on, so the file just checked is one back.
            notiereMasse(mThumbZaehler - 1, false);
            continue;
        }
        mWerkstatt->HaengeAn(thumbAuftrag(mGeneration, *mThumbs, name, box, Leseumgebung()));
    }
}

// Shows the file under the pointer and applies the click to the selection. Right and left clicks
// work on a copy from `auswahl`, which goes back through `setzeAuswahl`.
void FrmBildviewer::Picture2_MouseDown(int knopf, int shift, int x, int y)
{
    // Kept for `Picture2_DblClick`, which is told no position.
    mMausX = x;
    mMausY = y;
    const int32_t anzahl = ItemAnzahl();
    if (anzahl == 0 && knopf == kRechts && shift == 0) {
        checkPopup();
        zeigePopup();
        return;
    }
    const int32_t n = Treffer(x, y, mRaster, mZellen, VScrollWert(), anzahl);
    if (n == 0)
        return;
    zeigeDateiinfo(ItemText(n));
    std::vector<bool> a = auswahl();
    if (knopf == kRechts) {
        // Items count from 1, the copy from 0.
        const bool warGewaehlt = a[n - 1];
        const bool menue = RechtsKlick(a, n, shift);
        // A plain right click on an unselected file selects it; on a selected one it leaves the
        // selection alone, so the menu can act on several files.
        if (shift == 0 && !warGewaehlt) {
            setzeAuswahl(a);
            MarkiereAuswahl();
            showAuswahl();
        }
        if (menue) {
            checkPopup();
            zeigePopup();
            if (shift == 0 && !warGewaehlt)
                checkPopup();
        }
        return;
    }
    if (knopf == kLinks) {
        LinksKlick(a, n, shift);
        setzeAuswahl(a);
        MarkiereAuswahl();
        showAuswahl();
    }
    checkPopup();
}

// Opens the menu on release of the right button, also where the press hit no cell.
void FrmBildviewer::Picture2_MouseUp(int knopf, int, int, int)
{
    if (knopf != kRechts)
        return;
    checkPopup();
    zeigePopup();
}

std::vector<std::string> FrmBildviewer::Ziehdateien() const
{
    return ausgewaehltePfade();
}

void FrmBildviewer::Picture2_DblClick()
{
    if (ItemAnzahl() == 0)
        return;
    // The place of the last press decides which file opens; beside the cells nothing happens.
    const int32_t n = Treffer(mMausX, mMausY, mRaster, mZellen, VScrollWert(), ItemAnzahl());
    if (n == 0)
        return;
    const std::string pfad = mPfad + PfadTrenner(mPfad) + ItemText(n);
    album::kern().ProgrammOptionen.Startdatei = mPfad;
    vollbild(n, pfad);
    // Must be set before `Form_Activate`, which is called directly in the next step.
    AktivierungUeberspringen = true;
    Form_Activate();  // coming back: the activation is skipped once
}

// Brings menu entries and buttons in line with selection, clipboard and history. It has to run
// before a menu is shown, and the keyboard commands rely on the entries it sets.
void FrmBildviewer::checkPopup()
{
    // Counting stops at 2, as only none, one or several matters; a large selection costs no full
    // pass.
    int32_t gewaehlt = 0;
    for (int32_t i = 1; i <= ItemAnzahl() && gewaehlt < 2; ++i)
        if (ItemSelected(i))
            ++gewaehlt;
    const bool vorlagen = vorlagenmodus();
    const Freigaben f =
        BerechneFreigaben(vorlagen, gewaehlt, mAblage.Leer(), mVerlauf.KannZurueck(), mVerlauf.KannWeiter());
    frmMenue& m = Menue();
    for (const char* name : {"mnuKopieren", "mnuAusschneiden", "mnuLöschen", "mnuEigenschaften", "mnuDrehen90links",
                             "mnuDrehen90rechts", "mnuUmbenennen", "mnuMakeAVI", "mnuGröße"})
        m.Aktion(name)->setEnabled(f.auswahl);
    // These buttons follow the same switch as the menu entries above.
    for (int nr : {5, 6, 8, 10, 11, 12, 13, 14, 16})
        Knopf(nr)->setEnabled(f.auswahl);
    Knopf(kKnopfPanorama)->setEnabled(vorlagen ? false : f.panorama);
    if (vorlagen)
        return;  // paste, back and forward stay as they are
    m.Aktion("mnuEinfügen")->setEnabled(f.einfuegen);
    Knopf(kKnopfEinfuegen)->setEnabled(f.einfuegen);
    Knopf(kKnopfZurueck)->setEnabled(f.zurueck);
    Knopf(kKnopfWeiter)->setEnabled(f.weiter);
}

}  // namespace explorer
