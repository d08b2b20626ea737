#include "tools/explorer/Drehen90.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <utility>

#include "album/Dateischreiber.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Speicherjournal.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegSchreiber.h"
#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textteile.h"
#include "tools/explorer/Dateiablage.h"

namespace explorer {

namespace {

album::Nachricht drehSchreibfehler(const std::string& pfad, const platform::Schreibfehlerfang& fang)
{
    return album::Laufschreibfehler(pfad, fang.Fehler());
}

album::Nachricht drehJpegfehler()
{
    return {album::Text("Das rotieren der JPG ist fehlgeschlagen.", "The rotation of the JPG is fault."), album::Stil::Ok, "Error"};
}

album::Nachricht drehUnlesbar(const std::string& pfad)
{
    return {album::Text("Die Datei kann nicht als Bild gelesen werden: ", "The file cannot be read as a picture: ") + pfad,
            album::Stil::Stopp, album::Text("Fehler", "Error")};
}

album::Nachricht drehFormatfehler(const std::string& pfad)
{
    return {album::Text("Das Programm kann dieses Bild nicht ohne Verlust in seinem Format speichern; die Datei "
                        "bleibt unverändert: ",
                        "The program cannot save this picture in its format without loss; the file stays "
                        "unchanged: ") +
                pfad,
            album::Stil::Stopp, album::Text("Fehler", "Error")};
}

// A replaced file keeps the old file's times where its writer carries them over; a turned picture
// is new, so it gets the present time.
void setzeJetzt(const std::string& pfad)
{
    const timespec jetzt[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    (void)::utimensat(AT_FDCWD, pfad.c_str(), jetzt, 0);
}

// The decoded picture turned; nullptr when nothing could read the file.
std::unique_ptr<imaging::cDIBSection> gedreht(const imaging::cDIBSection& quelle, bool rechts)
{
    auto ziel = std::make_unique<imaging::cDIBSection>();
    int32_t fortschritt = 0;
    quelle.effectBildDrehen90power(rechts ? 0 : 1, *ziel, fortschritt);
    return ziel->hdc() ? std::move(ziel) : nullptr;
}

}  // namespace

imaging::Randbloecke FrageRandbloecke(const std::string& pfad)
{
    const auto wahl = album::dialogdienst().Auswahl(
        album::Text("Verlustfrei drehen", "Lossless turn"),
        album::Text("Die Größe des Bildes ist kein Vielfaches der JPEG-Blöcke, es kann nicht verlustfrei gedreht "
                    "werden: ",
                    "The size of the picture is no multiple of the JPEG blocks, it cannot be turned losslessly: ") +
            pfad,
        {album::Text("Neu kodieren (Qualität 95, alle Bildpunkte bleiben)", "Encode again (quality 95, every pixel stays)"),
         album::Text("Die angeschnittenen Randblöcke abschneiden (verlustfrei, der Rand geht verloren)",
                     "Cut off the partial edge blocks (lossless, the edge is lost)")},
        0);
    if (wahl == 0)
        return imaging::Randbloecke::NeuKodieren;
    if (wahl == 1)
        return imaging::Randbloecke::Abschneiden;
    return imaging::Randbloecke::Abbrechen;
}

namespace {

// Through the editor's JPEG object, which replaces the file itself.
std::optional<album::Nachricht> dreheJpeg(const std::string& ordner, const std::string& name, bool rechts,
                                          const imaging::Randblockwahl& randbloecke)
{
    const platform::Schreibfehlerfang fang;
    imaging::frmGDIPlusRotateJPGLoosless gdi;
    gdi.Form_Load();
    switch (gdi.SaveAsRotatedJpgLossless(rechts ? "JpgTransformRotate90" : "JpgTransformRotate270", name, ordner,
                                         randbloecke)) {
    case imaging::Drehergebnis::Gedreht:
        setzeJetzt(ordner + name);
        return std::nullopt;
    case imaging::Drehergebnis::NichtGestartet:
    case imaging::Drehergebnis::Drehfehler:
        return drehJpegfehler();
    case imaging::Drehergebnis::Schreibfehler:
        return drehSchreibfehler(ordner + name, fang);
    }
    return std::nullopt;
}

// Decoded once: the picture read keeps its transparency (`Picture::alpha`), which the 24-bit turn
// would lose; a bitmap's alpha channel is no reason to refuse it, it is turned as its pixels.
std::optional<album::Nachricht> dreheAndere(const std::string& pfad, bool rechts, const platform::Ladeumgebung& umgebung)
{
    const std::string e4 = platform::Endung(pfad, 4);
    if (e4 != ".bmp" && e4 != ".png" && e4 != ".tif" && e4 != "tiff")
        return drehFormatfehler(pfad);
    const auto bild = imaging::LadeBildDatei(pfad, umgebung).bild;
    if (bild && bild->alpha && e4 != ".bmp")
        return drehFormatfehler(pfad);
    imaging::cDIBSection quelle;
    if (bild)
        quelle.CreateFromPicture(bild);
    if (!quelle.hdc() || quelle.Width() < 1 || quelle.Height() < 1)
        return drehUnlesbar(pfad);
    const auto ziel = gedreht(quelle, rechts);
    const platform::Schreibfehlerfang fang;
    if (!ziel || !imaging::SpeichereDIB(*ziel, pfad, 100))
        return drehSchreibfehler(pfad, fang);
    setzeJetzt(pfad);
    return std::nullopt;
}

}  // namespace

bool FrageDrehen(bool rechts, const album::Rueckfrage& frage)
{
    return frage({}, {rechts ? album::Text("Wollen Sie alle ausgewählten Bilder um 90 Grad nach rechts drehen?",
                                          "Do you want turn all selected pictures about 90 degrees to the right?")
                            : album::Text("Wollen Sie alle ausgewählten Bilder um 90 Grad nach links drehen?",
                                          "Do you want turn all selected pictures about 90 degrees to the left?"),
                      album::Stil::JaNein, album::Text("Frage", "Question")}) == album::Antwort::Ja;
}

Drehhalt DreheTeil90(const std::string& ordner, const std::vector<std::string>& namen, bool rechts,
                     const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang, const Drehwege& wege, size_t ab,
                     std::optional<imaging::Randbloecke> randwahl)
{
    fortgang.gesamt = namen.size();
    const std::string o = platform::MitTrenner(ordner);
    // A turn cut off by the program's end leaves its temporary file beside the picture: the next
    // start finds it by the journal.
    const auto journal = album::BeginneZwischendateienjournale({o});
    fortgang.getan = ab;
    for (size_t i = ab; i < namen.size() && !fortgang.Angehalten(); ++i) {
        const std::string& name = namen[i];
        if (wege.beginnt)
            wege.beginnt(name, i + 1);
        if (!platform::IstNameImOrdner(name)) {
            fortgang.getan = i + 1;
            return {Drehhalt::Art::Fehler, i + 1, FremderName(o, name), {}};
        }
        // A picture that is a link is the user's own: the file it names turns, the link stays.
        const std::string pfad = platform::GewaehlteDatei(o + name);
        const platform::PfadTeile teile = platform::TeilePfad(pfad);
        const std::string e4 = platform::Endung(name, 4);
        const platform::Schreibfehlerfang fang;
        // The loss for a JPEG's edge blocks is the window's to choose: without an answer the
        // picture stays as it was, and the part ends with the question.
        std::optional<std::string> randfrage;
        const imaging::Randblockwahl randbloecke = [&](const std::string& jpeg) {
            if (i == ab && randwahl)
                return *randwahl;
            randfrage = jpeg;
            return imaging::Randbloecke::Abbrechen;
        };
        const auto f = e4 == ".jpg" || e4 == "jpeg" ? dreheJpeg(teile.ordner, teile.datei, rechts, randbloecke)
                                                    : dreheAndere(pfad, rechts, umgebung);
        if (randfrage)
            return {Drehhalt::Art::Randbloecke, i, {}, *randfrage};
        if (!f) {
            fortgang.getan = i + 1;
            if (wege.gedreht)
                wege.gedreht(name);
            continue;
        }
        // Stopped inside the picture's read: it is left as it was, which is no failure.
        if (fortgang.Angehalten())
            break;
        fortgang.getan = i + 1;
        // With the disk full every later picture fails the same way: the user may stop here.
        if (fang.Fehler() && platform::IstPlatzmangel(*fang.Fehler()))
            return {Drehhalt::Art::Abbruchfrage, i + 1, album::Abbruchfrage(*f), {}};
        return {Drehhalt::Art::Fehler, i + 1, *f, {}};
    }
    return {Drehhalt::Art::Fertig, namen.size(), {}, {}};
}

void DreheDateien90(const std::string& ordner, const std::vector<std::string>& namen, bool rechts,
                    const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang, const Drehwege& wege)
{
    size_t ab = 0;
    std::optional<imaging::Randbloecke> randwahl;
    for (;;) {
        const Drehhalt halt = DreheTeil90(ordner, namen, rechts, umgebung, fortgang, wege, ab, std::exchange(randwahl, std::nullopt));
        switch (halt.art) {
        case Drehhalt::Art::Fertig:
            return;
        case Drehhalt::Art::Fehler:
            wege.fehler(halt.nachricht);
            break;
        case Drehhalt::Art::Abbruchfrage:
            if (wege.frage({}, halt.nachricht) == album::Antwort::Ja) {
                fortgang.halt = true;
                return;
            }
            break;
        case Drehhalt::Art::Randbloecke:
            randwahl = wege.randbloecke ? wege.randbloecke(halt.pfad) : imaging::Randbloecke::Abbrechen;
            break;
        }
        ab = halt.weiterAb;
    }
}

}  // namespace explorer
