#include "tools/editor/Stapellauf.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "album/Dateischreiber.h"
#include "album/Existenz.h"
#include "album/Kern.h"
#include "album/Speicherjournal.h"
#include "album/Protokoll.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildmetadaten.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"
#include "tools/editor/Anpassung.h"

namespace editor {

std::string EndungDesTyps(const std::string& dateityp)
{
    const std::string t = platform::KleinAscii(dateityp.substr(0, 5));
    if (t == "*.bmp")
        return ".bmp";
    if (t == "*.png")
        return ".png";
    if (t == "*.tif")
        return ".tif";
    return ".jpg";
}

std::string NeuerDateiname(const std::string& name, const std::string& anhang, const std::string& endung)
{
    std::string sicher = anhang;
    for (char& c : sicher)
        if (c == '/' || c == '\0')
            c = '-';
    return platform::OhneEndung(name) + sicher + endung;
}

std::string FreierName(const std::string& ordner, const std::string& name, const std::set<std::string>& vergeben)
{
    const size_t punkt = name.rfind('.');
    const std::string stamm = punkt == std::string::npos ? name : name.substr(0, punkt);
    const std::string endung = punkt == std::string::npos ? std::string() : name.substr(punkt);
    std::string kandidat = name;
    for (uint64_t zaehler = 1; vergeben.count(ordner + kandidat) != 0 || album::Existiert(ordner + kandidat, false);
         ++zaehler)
        kandidat = stamm + std::to_string(zaehler) + endung;
    return kandidat;
}

namespace {

album::Nachricht stapelfehler(const char* deutsch, const char* englisch, const std::string& pfad)
{
    return album::Fehlernachricht(album::Text(deutsch, englisch) + pfad);
}

// A picture and its metadata, both from one open file.
struct Gelesen {
    std::unique_ptr<imaging::cDIBSection> bild;
    imaging::Bildmetadaten metadaten;
};

// The JPEG codec's picture of the open file and its metadata; none where the codec gives none.
Gelesen alsJpeg(const platform::OffeneDatei& datei)
{
    Gelesen g{std::make_unique<imaging::cDIBSection>(), {}};
    if (!imaging::LoadJPGAus(*g.bild, datei.Fd()))
        return {};
    g.metadaten = imaging::Bildmetadaten::Aus(datei.Fd());
    return g;
}

// The JPEG codec on other threads: the next pictures are decoded, and the last ones encoded, while
// the present one is adjusted, as many at a time as band work has threads. Only our JPEG codec reads
// ahead; a picture it does not give is read when its turn comes (`lies`).
using Vorausgelesen = platform::Nebenergebnis<Gelesen>;

std::unique_ptr<Vorausgelesen> ladeImHintergrund(std::shared_ptr<const platform::OffeneDatei> datei)
{
    // The read ahead stops with the run: the pool carries the run's stop to it.
    return std::make_unique<Vorausgelesen>([datei = std::move(datei)] { return alsJpeg(*datei); });
}

// A picture the read ahead did not give: by the JPEG codec unless it tried already, else by the
// general loader.
Gelesen lies(const std::string& pfad, bool jpeg, const platform::Ladeumgebung& umgebung)
{
    if (jpeg)
        if (Gelesen g = alsJpeg(platform::OffeneDatei(pfad)); g.bild)
            return g;
    imaging::Leseergebnis gelesen = imaging::LadeFoto(pfad, umgebung);
    Gelesen g{std::make_unique<imaging::cDIBSection>(), std::move(gelesen.metadaten)};
    g.bild->CreateFromPicture(gelesen.bild);
    return g;
}

// The pixel bytes of a picture of that size as a section holds them.
uint64_t pixelbytes(int64_t breite, int64_t hoehe)
{
    return breite > 0 && hoehe > 0 ? static_cast<uint64_t>((breite * 3 + 3) & ~int64_t{3}) * static_cast<uint64_t>(hoehe)
                                   : 0;
}

// The time the batch's brightness entry took, for the trace log: "." as the decimal point.
std::string zeitzeile(double ms)
{
    char text[48];
    std::snprintf(text, sizeof text, "Batch brightness %.7g ms", ms);
    return text;
}

}  // namespace

Stapelergebnis Stapellauf::Starte(const std::vector<std::string>& bilder, const std::vector<std::string>& liste,
                                  const Stapeloptionen& o, album::Fortgang* fortgang, size_t ab)
{
    // It waits for the pictures read and written on other threads: never on the window's thread.
    Stapelergebnis ergebnis;
    if (!platform::NieImFensterfaden("editor::Stapellauf::Starte")) {
        ergebnis.abgebrochen = true;
        ergebnis.weiterAb = ab;
        return ergebnis;
    }
    const auto gestoppt = [&] { return abbrechen || (fortgang && fortgang->Angehalten()); };
    if (fortgang)
        fortgang->gesamt = bilder.size();
    const auto zeige = [&](const std::string& text) {
        if (status)
            status(text);
    };
    const auto berichte = [&](const album::Nachricht& nachricht) {
        if (meldung)
            meldung(nachricht);
    };
    Anpassung anpassung(Lauf::Stapel, mFortschritt, umgebung);
    // The timing is for whoever traces the program, not a box to click away for every picture.
    anpassung.helligkeitGemessen = [](double ms) {
        if (album::kern().Testmodus)
            album::SchreibeLog(zeitzeile(ms));
    };
    std::set<size_t>& gemeldet = mGemeldet;  // adjustment lines already reported in this run
    // The window keeps the field within 1 to 100; a value from elsewhere is held there too.
    const int32_t qualitaet = std::clamp(platform::Runde32(platform::Val(o.jpgKompression)), 1, 100);
    const double grenzeB = platform::Val(o.filterBreite), grenzeH = platform::Val(o.filterHoehe);
    std::string zielordner = o.verzeichnis;
    if (zielordner.empty() && !bilder.empty())
        zielordner = platform::TeilePfad(bilder.front()).ordner;
    if (!zielordner.empty() && zielordner.back() != '/')
        zielordner += '/';
    const auto journal = album::BeginneZwischendateienjournale({zielordner});

    // A list that asks a fixed size beyond the batch's bound is refused before any picture.
    if (const auto zeile = ZuGrosseStapelgroesse(liste)) {
        berichte(album::Fehlernachricht(
            album::Text("Die Bildanpassung verlangt ein zu großes Bild (höchstens 100 Millionen Bildpunkte), der "
                        "Stapellauf beginnt nicht: ",
                        "The image adjustment asks for a picture too large (at most 100 million pixels), the batch "
                        "run does not start: ") +
            liste[*zeile]));
        ergebnis.abgebrochen = true;
        return ergebnis;
    }

    const size_t tiefe = static_cast<size_t>(std::max(1, platform::Faeden()));
    // The pictures in flight are bounded by memory too: those decoding ahead, those being written,
    // and the present one with its scratch copy.
    const uint64_t speicher = platform::Bildspeicher();
    uint64_t vorausBytes = 0, schreibBytes = 0, aktuellBytes = 0;
    const auto imFlug = [&] { return vorausBytes + schreibBytes + aktuellBytes; };

    // The JPEGs being written on other threads, oldest first, with their targets. Their results
    // are reported in this order, and all of them before anything about a later picture, so the
    // messages and the list of files come in the order of the pictures however many threads run.
    struct Speichern {
        std::string ziel;
        uint64_t bytes;
        std::unique_ptr<platform::Nebenergebnis<Schreibausgang>> ausgang;
    };
    std::deque<Speichern> speichernd;
    std::set<std::string> vergeben;  // their targets: no later picture takes one of these names
    const auto gespeichert = [&](const std::string& ziel, const Schreibausgang& aus) {
        if (aus.ok) {
            ergebnis.geschrieben.push_back(ziel);
            return;
        }
        ++ergebnis.fehlgeschlagen;
        album::Nachricht fehler = album::Laufschreibfehler(ziel, aus.fehler);
        // With the disk full every later picture fails the same way: the user may stop here, once
        // the run has ended its part. The pictures being written fail for that same reason: their
        // questions follow, for a user who goes on.
        if (fragtBeiPlatzmangel && !gestoppt() && aus.fehler && platform::IstPlatzmangel(*aus.fehler))
            ergebnis.abbruchfragen.push_back(album::Abbruchfrage(std::move(fehler)));
        else
            berichte(fehler);
    };
    const auto angefragt = [&] { return !ergebnis.abbruchfragen.empty(); };
    const auto schliesseAeltestesAb = [&] {
        Speichern s = std::move(speichernd.front());
        speichernd.pop_front();
        vergeben.erase(s.ziel);
        schreibBytes -= s.bytes;
        gespeichert(s.ziel, s.ausgang->Hole());
    };
    const auto schliesseAlleAb = [&] {
        while (!speichernd.empty())
            schliesseAeltestesAb();
    };

    // Pictures decoding ahead: the futures of bilder[i + 1 …]. When files are written over, a file
    // that comes again in the list is read only after its earlier turn is written, so nothing from
    // it on is read ahead before then.
    std::deque<std::unique_ptr<Vorausgelesen>> naechste;
    std::deque<uint64_t> naechsteBytes;  // their sizes as their headers declare them
    size_t vorausBis = 0;  // the first picture not yet read ahead
    const auto leseVoraus = [&](size_t i) {
        vorausBis = std::max(vorausBis, i);
        for (; vorausBis < bilder.size() && vorausBis < i + tiefe; ++vorausBis) {
            const auto ende = bilder.begin() + static_cast<std::ptrdiff_t>(vorausBis);
            if (o.ueberschreiben && std::find(bilder.begin(), ende, *ende) != ende)
                break;
            auto datei = std::make_shared<const platform::OffeneDatei>(*ende);
            int32_t breite = 0, hoehe = 0;
            const uint64_t bytes = imaging::LiesJpegGroesseAus(datei->Fd(), breite, hoehe) ? pixelbytes(breite, hoehe) : 0;
            if (imFlug() + bytes > speicher)
                break;  // read when its turn comes
            vorausBytes += bytes;
            naechsteBytes.push_back(bytes);
            naechste.push_back(ladeImHintergrund(std::move(datei)));
        }
    };
    // The user's photos as chosen, for writing over them (see below).
    std::vector<std::string> eigene;
    if (o.ueberschreiben)
        for (const auto& b : bilder)
            eigene.push_back(platform::GewaehlteDatei(b));
    leseVoraus(ab);
    size_t i = ab;  // the picture dealt with now; where the run stops, the first one not dealt with
    for (; i < bilder.size() && !angefragt(); ++i) {
        const std::string& f = bilder[i];
        if (gestoppt()) {
            ergebnis.abgebrochen = true;
            break;
        }
        if (fortgang)
            fortgang->getan = i;
        zeige(f);
        Gelesen gelesen;
        aktuellBytes = 0;
        const bool vorausGelesen = !naechste.empty();
        if (vorausGelesen) {
            gelesen = naechste.front()->Hole();
            naechste.pop_front();
            vorausBytes -= naechsteBytes.front();
            naechsteBytes.pop_front();
        } else {
            schliesseAlleAb();  // an earlier picture of the same file is written first
            if (angefragt())
                break;
        }
        if (!gelesen.bild)
            gelesen = lies(f, !vorausGelesen, umgebung);
        std::unique_ptr<imaging::cDIBSection> geladen = std::move(gelesen.bild);
        // Stopped while it was read: it is not worked on.
        if (gestoppt()) {
            ergebnis.abgebrochen = true;
            break;
        }
        leseVoraus(i + 1);
        imaging::cDIBSection& bild = *geladen;
        aktuellBytes = 2 * pixelbytes(bild.Width(), bild.Height());
        if (!bild.hdc()) {
            schliesseAlleAb();
            if (angefragt())
                break;
            berichte(stapelfehler("Das Bild konnte nicht gelesen werden: ", "The picture could not be read: ", f));
            ++ergebnis.fehlgeschlagen;
            continue;
        }
        if (o.groessenfilter && bild.Width() < grenzeB && bild.Height() < grenzeH) {
            ++ergebnis.uebersprungen;
            continue;
        }
        for (size_t j = 0; j < liste.size() && !gestoppt(); ++j) {
            const Eintrag e = TeileEintrag(liste[j]);
            if (e.name.empty())
                continue;
            zeige(e.name + ": " + f);
            const Ausgang a = anpassung.WendeAn(bild, e);
            if ((a == Ausgang::Unbekannt || a == Ausgang::Ungueltig) && gemeldet.count(j) == 0) {
                schliesseAlleAb();
                if (angefragt())
                    break;
                gemeldet.insert(j);
                berichte({ProblemText({j, a}, liste[j]), album::Stil::Ausrufezeichen, album::Text("Hinweis", "Notice")});
            }
        }
        if (gestoppt()) {
            ergebnis.abgebrochen = true;
            break;
        }
        if (angefragt())
            break;

        // The picture itself goes on to be written; it is in flight until then.
        aktuellBytes = pixelbytes(bild.Width(), bild.Height());
        while (!speichernd.empty() && (speichernd.size() >= tiefe || imFlug() > speicher))
            schliesseAeltestesAb();
        if (angefragt())
            break;
        std::string ziel;
        std::string endung;  // ".jpg", ".bmp", ".png" or ".tif"
        if (o.ueberschreiben) {
            const std::string e = platform::KleinAscii(f.size() >= 4 ? f.substr(f.size() - 4) : f);
            if (e == ".bmp" || e == ".jpg" || e == "jpeg" || e == ".png" || e == ".tif" || e == "tiff") {
                ziel = f;
                endung = e == "jpeg" ? ".jpg" : e == "tiff" ? ".tif" : e;
            } else {
                // A format the program does not write: a JPEG beside the source, which stays.
                const platform::PfadTeile teile = platform::TeilePfad(f);
                ziel = teile.ordner + FreierName(teile.ordner, platform::OhneEndung(teile.datei) + ".jpg", vergeben);
                endung = ".jpg";
            }
        } else {
            endung = EndungDesTyps(o.dateityp);
            const std::string name = NeuerDateiname(platform::TeilePfad(f).datei, o.nameAnhaengen, endung);
            ziel = zielordner + FreierName(zielordner, name, vergeben);
        }
        // A source that is a link is the user's own photo: written over, the file it names changes
        // and the link stays. A new file replaces a link of its name, never writes through it.
        const std::string schreibziel = ziel == f && i < eigene.size() ? eigene[i] : ziel;
        if (endung == ".jpg") {
            vergeben.insert(ziel);
            // Read before the picture is written, which may be over its source.
            auto metadaten = std::move(gelesen.metadaten);
            schreibBytes += aktuellBytes;
            speichernd.push_back({ziel, aktuellBytes,
                                  std::make_unique<platform::Nebenergebnis<Schreibausgang>>(
                                      [b = std::shared_ptr<imaging::cDIBSection>(std::move(geladen)), schreibziel,
                                       qualitaet, m = std::move(metadaten)] {
                                      const platform::Schreibfehlerfang fang;
                                      const bool ok = imaging::SaveJPG(*b, schreibziel, qualitaet);
                                      if (ok)
                                          m.SchreibeIn(schreibziel);
                                      return Schreibausgang{ok, fang.Fehler()};
                                  })});
            aktuellBytes = 0;
        } else {
            const platform::Schreibfehlerfang fang;
            const bool ok = imaging::SpeichereDIB(bild, schreibziel, 90);  // the quality PNG and TIFF are given
            const Schreibausgang aus{ok, fang.Fehler()};
            schliesseAlleAb();
            gespeichert(ziel, aus);
        }
    }
    ergebnis.weiterAb = i;
    schliesseAlleAb();
    return ergebnis;
}

}  // namespace editor
