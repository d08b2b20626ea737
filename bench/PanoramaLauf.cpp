// The save run of the panorama maker as one command, to set beside `vips merge` in
// panorama_peers.sh: reads the full-size copies "PanoTemp/BRcopy<i>.jpg" of a program folder,
// joins them in a normal row with the stored seam step (every picture placed `schritt` columns
// after the one before it, no vertical offset), and writes the result as JPEG at quality 95.
//   brisora_panorama_lauf PROGRAMMORDNER ANZAHL SCHRITT AUSGABE.jpg
#include <cstdio>
#include <string>

#include "imaging/JpegDatei.h"
#include "tools/panorama/Panoramamacher.h"
#include "tools/panorama/Zuschnitt.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PROGRAMMORDNER ANZAHL SCHRITT AUSGABE.jpg\n", argv[0]);
        return 2;
    }
    panowerk::Panoramamacher macher(std::string(argv[1]) + "/");
    const int anzahl = std::stoi(argv[2]);
    const int schritt = std::stoi(argv[3]);
    macher.Opt360 = false;
    for (int i = 0; i < anzahl; ++i) {
        const std::string quelle = "/quelle/" + std::to_string(i) + ".jpg";
        int32_t breite = 0;
        int32_t hoehe = 0;
        if (!imaging::LiesJpegGroesse(macher.GetTempFile(quelle, 1), breite, hoehe))
            return 1;
        macher.ListBilder.push_back(quelle);
        panowerk::tPanoQuelle q;
        q.NahtX = schritt + 1;
        q.BreiteOriginal = q.BreiteArbeit = breite;
        q.HoeheOriginal = q.HoeheArbeit = hoehe;
        macher.Quelle.push_back(q);
    }
    const auto bericht = macher.PanoramaZusammensetzen(true);
    if (bericht.ergebnis != panowerk::Laufbericht::Ergebnis::Fertig) {
        std::fprintf(stderr, "%s\n", panowerk::Meldungstext(bericht).c_str());
        return 1;
    }
    const std::string fehler = panowerk::SchreibePanorama(macher.ErgebnisBild, argv[4]);
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        return 1;
    }
    return 0;
}
