// The explorer's watch on the shown folder: what a tool of the program or any other program
// writes, replaces or removes there shows without a manual refresh, and a folder deleted while
// shown gives way to the nearest folder still there.

#include <QFileSystemWatcher>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <set>

#include "album/Existenz.h"
#include "tools/explorer/Fensterregeln.h"
#include "tools/explorer/Thumbwerkstatt.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/Thumbflaeche.h"

namespace explorer {

namespace {

// A batch run writes many files in a row: the folder is listed once the burst has paused this long.
constexpr int kSammelMs = 250;
// Files watched one by one (a file rewritten in place changes no folder entry); past this many
// only the folder is watched, so a huge folder does not use up the system's watches.
constexpr int kEinzelnBeobachtet = 2000;

}  // namespace

void FrmBildviewer::richteOrdnerwachtEin()
{
    mWaechter = new QFileSystemWatcher(this);
    mWaechterTakt = new QTimer(this);
    mWaechterTakt->setSingleShot(true);
    mWaechterTakt->setInterval(kSammelMs);
    connect(mWaechterTakt, &QTimer::timeout, this, [this] { OrdnerAufPlatteGeaendert(); });
    // The folders above the shown one are watched only for the shown folder's going away with one
    // of them: their other changes list nothing anew.
    connect(mWaechter, &QFileSystemWatcher::directoryChanged, this, [this](const QString& ordner) {
        if (ordner == QString::fromStdString(mPfad) || !album::Existfolder(mPfad))
            SammleAenderung();
    });
    connect(mWaechter, &QFileSystemWatcher::fileChanged, this, [this] { SammleAenderung(); });
}

void FrmBildviewer::SammleAenderung()
{
    // Not restarted by every change: a long run still shows its files as it goes.
    if (!mWaechterTakt->isActive())
        mWaechterTakt->start();
}

void FrmBildviewer::beobachteOrdner()
{
    if (const QStringList alt = mWaechter->files() + mWaechter->directories(); !alt.isEmpty())
        mWaechter->removePaths(alt);
    if (mPfad.empty())
        return;
    QStringList pfade{QString::fromStdString(mPfad)};
    for (std::string oben = Elternordner(mPfad); oben != pfade.back().toStdString(); oben = Elternordner(oben))
        pfade.push_back(QString::fromStdString(oben));
    const std::string trenner = PfadTrenner(mPfad);
    for (int32_t i = 1; i <= std::min(ItemAnzahl(), kEinzelnBeobachtet); ++i)
        pfade.push_back(QString::fromStdString(mPfad + trenner + ItemText(i)));
    (void)mWaechter->addPaths(pfade);  // a path that cannot be watched is simply not watched
}

void FrmBildviewer::OrdnerAufPlatteGeaendert()
{
    mWaechterTakt->stop();
    // A hidden window lists its folder anew when it is shown again.
    if (mPfadWirdGesetzt || mPfad.empty() || !isVisible())
        return;
    // The folder (or one above it) was deleted or moved away: the nearest one still there is shown,
    // as any change of folder shows it, so no name of the old folder stays in the file name box.
    if (const std::string bleibt = NaechsterVorhandenerOrdner(mPfad); bleibt != mPfad) {
        SetzeDir1Path(bleibt);
        return;
    }
    const std::vector<std::string> namen = AusgewaehlteNamen();
    const std::set<std::string> gewaehlt(namen.begin(), namen.end());
    const int32_t zeile = VScrollWert();
    (void)listeOrdner(mPfad, mDateimuster);
    for (int32_t i = 1; i <= ItemAnzahl(); ++i)
        if (gewaehlt.count(ItemText(i)) != 0)
            SetzeItemSelected(i, true);
    fuelleOrdnerliste();
    beobachteOrdner();
    erneuereDateiinfo();
    vergissThumbnails();
    Picture2->Leeren();
    Picture2->update();
    if (ItemAnzahl() == 0)
        return;
    BerechneRaster();
    SetzeVScrollWert(std::min(zeile, VScroll1->maximum()));
    ZeigeBilder();
}

}  // namespace explorer
