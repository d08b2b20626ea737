// The explorer's watch on the shown folder: what a tool of the program or any other program
// writes, replaces or removes there shows without a manual refresh.

#include <QFileSystemWatcher>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <set>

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
    // Not restarted by every change: a long run still shows its files as it goes.
    const auto sammle = [this] {
        if (!mWaechterTakt->isActive())
            mWaechterTakt->start();
    };
    connect(mWaechter, &QFileSystemWatcher::directoryChanged, this, sammle);
    connect(mWaechter, &QFileSystemWatcher::fileChanged, this, sammle);
}

void FrmBildviewer::beobachteOrdner()
{
    if (const QStringList alt = mWaechter->files() + mWaechter->directories(); !alt.isEmpty())
        mWaechter->removePaths(alt);
    if (mPfad.empty())
        return;
    QStringList pfade{QString::fromStdString(mPfad)};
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
    ++mGeneration;
    mFensterfaden.clear();
    mWerkstatt->Ersetze({});
    Picture2->Leeren();
    Picture2->update();
    if (ItemAnzahl() == 0)
        return;
    BerechneRaster();
    SetzeVScrollWert(std::min(zeile, VScroll1->maximum()));
    ZeigeBilder();
}

}  // namespace explorer
