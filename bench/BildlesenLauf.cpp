// A picture file read as the program reads it, by its own clock, for bildlesen_peers.sh:
//   rotaugen FILE     the red-eye tool's open (`editor::RedEYe::Lade`, as the photo editor opens a
//                     picture): the file decoded whole into the section the tool draws in, its
//                     metadata read; from the call to its continuation, the job's thread taking it.
//   seite FILE W H    the insertion of many pictures for a box of W × H (its pictures at the album's
//                     standards, no frame): the read ahead on a worker (`seiten::LiesVoraus`), then
//                     the page's draw of what was read (`seiten::ZeichneBild`).
//   freeimage FILE    FreeImage's own load of the file, nothing more (the floor of a TIFF's or a
//                     Photoshop file's open).
// Prints "read in S s" and the picture's size; fails when nothing was read.
//   brisora_bildlesen rotaugen FILE | seite FILE W H | freeimage FILE
#include <FreeImage.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "album/Haken.h"
#include "album/Kern.h"
#include "pages/Bildauftrag.h"
#include "pages/Vorgelesen.h"
#include "platform/Fensterpost.h"
#include "tools/editor/RedEYe.h"

using Uhr = std::chrono::steady_clock;

int main(int argc, char** argv)
{
    const std::string modus = argc > 2 ? argv[1] : "";
    if (((modus != "rotaugen" && modus != "freeimage") || argc != 3) && (modus != "seite" || argc != 5)) {
        std::fprintf(stderr, "brisora_bildlesen rotaugen FILE | seite FILE W H | freeimage FILE\n");
        return 2;
    }
    const std::string datei = argv[2];
    int32_t breite = 0, hoehe = 0;
    const auto start = Uhr::now();
    if (modus == "freeimage") {
        FreeImage_Initialise(FALSE);
        FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(datei.c_str(), 0), datei.c_str(), 0);
        if (!dib)
            return 1;
        breite = static_cast<int32_t>(FreeImage_GetWidth(dib));
        hoehe = static_cast<int32_t>(FreeImage_GetHeight(dib));
        FreeImage_Unload(dib);
    } else if (modus == "rotaugen") {
        editor::RedEYe rotaugen;
        bool fertig = false, gelesen = false;
        rotaugen.Lade(datei, [&](album::Ergebnis<bool> e) {
            fertig = true;
            gelesen = e.wert;
        });
        // The job's continuation comes through the queue a program without windows runs itself.
        while (!fertig)
            (void)platform::ArbeiteFensterpostAb(std::chrono::milliseconds(100));
        if (!gelesen)
            return 1;
        breite = rotaugen.Zeichnung().Width();
        hoehe = rotaugen.Zeichnung().Height();
    } else {
        const imaging::Verkleinerung fuer{{std::stoi(argv[3]), std::stoi(argv[4])}, 0xFFFFFF, true};
        auto vorgelesen = seiten::LiesVoraus(datei, [&](int32_t, int32_t) { return fuer; });
        if (!vorgelesen || !vorgelesen->lesbar)
            return 1;
        seiten::Bildauftrag auftrag;
        auftrag.datei = datei;
        auftrag.skaliert = true;
        auftrag.breite = fuer.groesse.breite;
        auftrag.hoehe = fuer.groesse.hoehe;
        auftrag.minBreite = fuer.groesse.breite;
        auftrag.minHoehe = fuer.groesse.hoehe;
        auftrag.ganzWennDurchsichtig = fuer.durchsichtigGanz;
        auftrag.geladen = vorgelesen->bild;
        if (vorgelesen->jpeg)
            auftrag.vorgelesen = std::shared_ptr<imaging::cDIBSection>(vorgelesen->jpeg.release());
        const seiten::Bildergebnis ergebnis = seiten::ZeichneBild(auftrag);
        if (!ergebnis.bild)
            return 1;
        breite = ergebnis.bild->Breite();
        hoehe = ergebnis.bild->Hoehe();
    }
    const double s = std::chrono::duration<double>(Uhr::now() - start).count();
    std::printf("%s: %d x %d, read in %.3f s\n", modus.c_str(), breite, hoehe, s);
    return 0;
}
