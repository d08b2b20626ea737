/*
 * Supplies picture loads with callbacks into the program and runs such loads as a background job.
 * The worker only collects its notices in a shared list, which the window's thread shows after the
 * job has ended and before the caller's continuation.
 */
#include "album/Albumladeumgebung.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "album/Existenz.h"
#include "album/Hinweis.h"
#include "album/Kern.h"
#include "album/Protokoll.h"

namespace album {

platform::Ladeumgebung Ladeumgebung()
{
    platform::Ladeumgebung umgebung;
    umgebung.sucheDatei = [albumordner = kern().AlbumDaten.Albumpfad](std::string& pfad) {
        return SucheDatei(pfad, albumordner);
    };
    umgebung.spur = [](const std::string& zeile) {
        if (kern().Testmodus)
            SchreibeLog(zeile);
    };
    umgebung.hinweis = [](int nummer, const std::string& text) {
        if (!HinweisAus(nummer))
            ZeigeHinweis(nummer, text);
    };
    return umgebung;
}

std::string BildWirdGelesen()
{
    return Text("Das Bild wird gelesen ...", "Reading the picture ...");
}

void LiesNebenher(std::function<void(const platform::Ladeumgebung& umgebung, Fortgang& fortgang)> lesen,
                  std::function<void(bool gelesen)> danach, std::string text)
{
    // Made before the job starts because it reads `kern().AlbumDaten`, which may change while the
    // worker runs; both lambdas below capture copies of it.
    const platform::Ladeumgebung umgebung = Ladeumgebung();
    // Filled on the worker, read on the window's thread once the job has ended.
    auto hinweise = std::make_shared<std::vector<platform::Ladehinweis>>();
    Nebenher(
        std::move(text),
        [umgebung, hinweise, lesen = std::move(lesen)](Fortgang& fortgang) {
            lesen(platform::MitAbgelegtenHinweisen(umgebung, *hinweise), fortgang);
        },
        [umgebung, hinweise, danach = std::move(danach)](Ausgang ausgang) {
            // Shown before the error check, so notices gathered ahead of a stop or an exception
            // still appear. The rethrow then skips `danach`, which therefore sees false only for a
            // stopped read.
            platform::ZeigeLadehinweise(umgebung, *hinweise);
            if (ausgang.fehler)
                std::rethrow_exception(ausgang.fehler);
            danach(ausgang.vollendet);
        });
}

}  // namespace album
