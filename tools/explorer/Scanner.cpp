#include "tools/explorer/Scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "album/Dateifilter.h"
#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "album/Dateischreiber.h"
#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/cDIBSection.h"
#include "platform/Beendensignale.h"
#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/Ordnerweg.h"
#include "platform/Pfade.h"
#include "platform/Prozessdateien.h"
#include "tools/explorer/cFileDlg.h"

namespace explorer {

namespace {

std::string gGewaehlt;

// One SANE session: initialised on construction, ended on every path. SANE sets TERM to its
// default for the whole process: the program's own handling comes back after.
struct SaneSitzung {
    bool ok;
    SaneSitzung() : ok(sane_init(nullptr, nullptr) == SANE_STATUS_GOOD) {}
    ~SaneSitzung()
    {
        if (ok)
            sane_exit();
        platform::NimmBeendensignaleZurueck();
    }
    SaneSitzung(const SaneSitzung&) = delete;
    SaneSitzung& operator=(const SaneSitzung&) = delete;
};

// One open device, cancelled and closed on every path.
struct SaneGeraet {
    SANE_Handle h = nullptr;
    ~SaneGeraet()
    {
        if (h) {
            sane_cancel(h);
            sane_close(h);
        }
    }
};

std::vector<Scangeraet> liste()
{
    std::vector<Scangeraet> geraete;
    const SANE_Device** devs = nullptr;
    if (sane_get_devices(&devs, SANE_TRUE) != SANE_STATUS_GOOD || !devs)
        return geraete;
    for (size_t i = 0; devs[i]; ++i) {
        auto text = [](const char* s) { return std::string(s ? s : ""); };
        geraete.push_back({text(devs[i]->name), text(devs[i]->vendor), text(devs[i]->model), text(devs[i]->type)});
    }
    return geraete;
}

// Sets the scan mode to colour when the device offers it; a device without that keeps its own.
void waehleFarbe(SANE_Handle h)
{
    SANE_Int anzahl = 0;
    if (sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &anzahl, nullptr) != SANE_STATUS_GOOD)
        return;
    for (SANE_Int i = 1; i < anzahl; ++i) {
        const SANE_Option_Descriptor* o = sane_get_option_descriptor(h, i);
        if (!o || !o->name || std::strcmp(o->name, SANE_NAME_SCAN_MODE) != 0 || o->type != SANE_TYPE_STRING ||
            o->constraint_type != SANE_CONSTRAINT_STRING_LIST || !SANE_OPTION_IS_SETTABLE(o->cap))
            continue;
        for (const SANE_String_Const* m = o->constraint.string_list; m && *m; ++m) {
            if (std::strcmp(*m, SANE_VALUE_SCAN_MODE_COLOR) == 0) {
                std::vector<char> wert(static_cast<size_t>(std::max<SANE_Int>(o->size, 16)), '\0');
                std::strncpy(wert.data(), *m, wert.size() - 1);
                (void)sane_control_option(h, i, SANE_ACTION_SET_VALUE, wert.data(), nullptr);
                return;
            }
        }
    }
}

// One sample of a line as 8 bits.
uint8_t probe(const std::vector<uint8_t>& zeile, int tiefe, int32_t i)
{
    switch (tiefe) {
    case 1:  // a set bit is black
        return (zeile[static_cast<size_t>(i / 8)] & (0x80 >> (i % 8))) ? 0 : 255;
    case 16:  // the high byte, in the machine's byte order
        return static_cast<uint8_t>(reinterpret_cast<const uint16_t*>(zeile.data())[i] >> 8);
    default:
        return zeile[static_cast<size_t>(i)];
    }
}

// The frames of one scan into rows of BGR, top row first. False when the scan fails or breaks off,
// or once `fortgang` says stop (asked at every line; the device's cancel then ends the scan), which
// hears the lines of each frame as they come where the device tells how many there are.
bool lies(SANE_Handle h, int32_t& breite, std::vector<std::vector<uint8_t>>& zeilen, album::Fortgang* fortgang)
{
    for (int frame = 0;; ++frame) {
        if (sane_start(h) != SANE_STATUS_GOOD)
            return false;
        SANE_Parameters p{};
        if (sane_get_parameters(h, &p) != SANE_STATUS_GOOD || p.pixels_per_line < 1 || p.bytes_per_line < 1 ||
            (p.depth != 1 && p.depth != 8 && p.depth != 16))
            return false;
        if (frame == 0)
            breite = p.pixels_per_line;
        else if (p.pixels_per_line != breite)
            return false;
        const int kanaele = p.format == SANE_FRAME_RGB ? 3 : 1;
        if (static_cast<int64_t>(p.bytes_per_line) * 8 < int64_t{p.pixels_per_line} * kanaele * p.depth)
            return false;
        std::vector<uint8_t> zeile(static_cast<size_t>(p.bytes_per_line));
        size_t gefuellt = 0;
        size_t y = 0;
        if (fortgang) {
            fortgang->gesamt = static_cast<uint64_t>(std::max<SANE_Int>(p.lines, 0));
            fortgang->getan = 0;
        }
        for (;;) {
            SANE_Int n = 0;
            const SANE_Status s =
                sane_read(h, zeile.data() + gefuellt, static_cast<SANE_Int>(zeile.size() - gefuellt), &n);
            if (s == SANE_STATUS_EOF)
                break;
            if (s != SANE_STATUS_GOOD)
                return false;
            gefuellt += static_cast<size_t>(n);
            if (gefuellt < zeile.size())
                continue;
            gefuellt = 0;
            if (fortgang && fortgang->Angehalten())
                return false;
            if (frame == 0 && y >= zeilen.size())
                zeilen.emplace_back(static_cast<size_t>(breite) * 3, 0);
            if (y >= zeilen.size())
                return false;  // a later frame with more lines than the first
            uint8_t* bgr = zeilen[y].data();
            for (int32_t x = 0; x < breite; ++x) {
                switch (p.format) {
                case SANE_FRAME_RGB:
                    bgr[3 * x + 2] = probe(zeile, p.depth, 3 * x);
                    bgr[3 * x + 1] = probe(zeile, p.depth, 3 * x + 1);
                    bgr[3 * x] = probe(zeile, p.depth, 3 * x + 2);
                    break;
                case SANE_FRAME_RED:
                    bgr[3 * x + 2] = probe(zeile, p.depth, x);
                    break;
                case SANE_FRAME_GREEN:
                    bgr[3 * x + 1] = probe(zeile, p.depth, x);
                    break;
                case SANE_FRAME_BLUE:
                    bgr[3 * x] = probe(zeile, p.depth, x);
                    break;
                default:
                    bgr[3 * x] = bgr[3 * x + 1] = bgr[3 * x + 2] = probe(zeile, p.depth, x);
                }
            }
            ++y;
            if (fortgang)
                fortgang->getan = y;
        }
        if (y == 0 || (p.lines > 0 && y != static_cast<size_t>(p.lines)))
            return false;  // broken off
        if (p.last_frame)
            return true;
        if (frame >= 2)
            return false;
    }
}

}  // namespace

std::vector<Scangeraet> ScannerListe()
{
    const SaneSitzung sitzung;
    return sitzung.ok ? liste() : std::vector<Scangeraet>{};
}

void WaehleScanner(const std::string& name)
{
    gGewaehlt = name;
}

const std::string& GewaehlterScanner()
{
    return gGewaehlt;
}

Scanergebnis ScanneInDatei(const std::string& pfad, album::Fortgang* fortgang)
{
    // A scanner takes seconds to minutes for one picture.
    if (!platform::NieImFensterfaden("explorer::ScanneInDatei"))
        return Scanergebnis::Unvollstaendig;
    const SaneSitzung sitzung;
    if (!sitzung.ok)
        return Scanergebnis::KeinSane;
    std::string name = gGewaehlt;
    if (name.empty()) {
        const auto geraete = liste();
        if (geraete.empty())
            return Scanergebnis::KeinScanner;
        name = geraete.front().name;
    }
    SaneGeraet geraet;
    if (sane_open(name.c_str(), &geraet.h) != SANE_STATUS_GOOD) {
        geraet.h = nullptr;
        return Scanergebnis::NichtGeoeffnet;
    }
    waehleFarbe(geraet.h);
    int32_t breite = 0;
    std::vector<std::vector<uint8_t>> zeilen;
    if (!lies(geraet.h, breite, zeilen, fortgang))
        return Scanergebnis::Unvollstaendig;
    imaging::cDIBSection dib;
    if (!dib.Create(breite, static_cast<int32_t>(zeilen.size())))
        return Scanergebnis::ZuGross;
    for (size_t y = 0; y < zeilen.size(); ++y)
        std::memcpy(dib.DIBSectionBitsPtr() + (zeilen.size() - 1 - y) * static_cast<size_t>(dib.BytesPerScanLine()),
                    zeilen[y].data(), zeilen[y].size());
    return imaging::SpeichereDIB(dib, pfad, 100) ? Scanergebnis::Gescannt : Scanergebnis::NichtGeschrieben;
}

std::string Scanfehlertext(Scanergebnis ergebnis)
{
    switch (ergebnis) {
    case Scanergebnis::Gescannt:
        break;
    case Scanergebnis::KeinSane:
        return album::Text("Die Scannerschnittstelle (SANE) kann nicht gestartet werden.",
                           "The scanner interface (SANE) cannot be started.");
    case Scanergebnis::KeinScanner:
        return album::Text("Es wurde kein Scanner gefunden.", "No scanner was found.");
    case Scanergebnis::NichtGeoeffnet:
        return gGewaehlt.empty()
                   ? album::Text("Der Scanner kann nicht geöffnet werden.", "The scanner cannot be opened.")
                   : album::Text("Der Scanner kann nicht geöffnet werden: ", "The scanner cannot be opened: ") + gGewaehlt;
    case Scanergebnis::Unvollstaendig:
        return album::Text("Der Scanner hat kein vollständiges Bild geliefert.",
                           "The scanner did not deliver a complete picture.");
    case Scanergebnis::ZuGross:
        return album::Text("Das gescannte Bild ist zu groß.", "The scanned picture is too large.");
    case Scanergebnis::NichtGeschrieben:
        return album::Text("Das gescannte Bild kann nicht in den temporären Ordner geschrieben werden.",
                           "The scanned picture cannot be written to the temporary folder.");
    }
    return {};
}

namespace {

album::Ergebnis<bool> scanfehler(std::string text)
{
    return {false, {album::Nachricht{std::move(text), album::Stil::Ausrufezeichen, "Scanner"}}};
}

}  // namespace

void WaehleScannerAus(const std::vector<Scangeraet>& geraete)
{
    if (geraete.empty())
        return;
    std::vector<std::string> zeilen;
    int32_t start = 0;
    for (const Scangeraet& g : geraete) {
        if (g.name == gGewaehlt)
            start = static_cast<int32_t>(zeilen.size());
        std::string zeile = g.hersteller;
        if (!g.modell.empty())
            zeile += (zeile.empty() ? "" : " ") + g.modell;
        zeilen.push_back(zeile.empty() ? g.name : zeile + " (" + g.name + ")");
    }
    const auto wahl = album::dialogdienst().Auswahl(album::Text("Scanner wählen", "Choose a scanner"),
                                                    album::Text("Scanner:", "Scanner:"), zeilen, start);
    if (wahl && *wahl >= 0 && static_cast<size_t>(*wahl) < geraete.size())
        WaehleScanner(geraete[static_cast<size_t>(*wahl)].name);
}

namespace {

void scanneUndSpeichere(const std::string& ordner, std::function<void(album::Ergebnis<bool> gespeichert)> danach,
                        std::function<bool()> gewollt);

}  // namespace

void ImportiereScan(const std::string& ordner, std::function<void(album::Ergebnis<bool> gespeichert)> danach,
                    std::function<bool()> gewollt)
{
    // The scanners are looked for away from the window's thread (a network backend takes seconds);
    // the user then chooses one, and a cancelled choice scans with the one chosen before.
    auto geraete = std::make_shared<std::vector<Scangeraet>>();
    album::Nebenher(
        album::Text("Scanner werden gesucht ...", "Looking for scanners ..."),
        [geraete](album::Fortgang&) { *geraete = ScannerListe(); },
        [geraete, ordner, danach = std::move(danach), gewollt = std::move(gewollt)](const album::Ausgang& ausgang) mutable {
            // The user stopped the search, or closed the window the command came from.
            if ((!ausgang.vollendet && !ausgang.fehler) || (gewollt && !gewollt())) {
                danach({});
                return;
            }
            WaehleScannerAus(*geraete);
            if (gewollt && !gewollt()) {
                danach({});
                return;
            }
            scanneUndSpeichere(ordner, std::move(danach), std::move(gewollt));
        });
}

namespace {

// The scan's private folder, so no other user's file can stand in for it: in the program folder's
// working folder "Temp", named by the process (`platform::Prozessdateiname`), so that the start
// after a program killed during a scan removes it with the other working files. It goes with the
// last step of the command that holds it, however the command ended: also when the program's end
// drops a continuation that never runs.
struct Scanordner {
    std::string pfad;
    Scanordner() = default;
    Scanordner(const Scanordner&) = delete;
    Scanordner& operator=(const Scanordner&) = delete;
    ~Scanordner()
    {
        if (!pfad.empty())
            (void)platform::EntferneOrdnerbaum(pfad);
    }
};

std::string scanordnerVorlage()
{
    const std::string& programm = album::kern().Programmpfad;
    if (programm.empty())
        return (std::filesystem::temp_directory_path() / "brisora-scan-XXXXXX").string();
    std::error_code egal;
    std::filesystem::create_directories(programm + "Temp", egal);
    return programm + "Temp/" + platform::Prozessdateiname("scan", "XXXXXX");
}

void scanneUndSpeichere(const std::string& ordner, std::function<void(album::Ergebnis<bool> gespeichert)> danach,
                        std::function<bool()> gewollt)
{
    std::string vorlage = scanordnerVorlage();
    if (!::mkdtemp(vorlage.data())) {
        const platform::DateiFehler grund = platform::Eintragsfehler(errno, vorlage);
        danach(scanfehler(album::Text("Der Ordner für den Scan kann nicht angelegt werden: ",
                                      "The folder for the scan cannot be made: ") +
                          vorlage + "\r\n" + album::Fehlertext(grund)));
        return;
    }
    auto scanordner = std::make_shared<Scanordner>();
    scanordner->pfad = vorlage;
    const std::string temp = vorlage + "/Brisoratest.bmp";
    // The device is read away from the window's thread; the program's progress window stops it.
    auto gescannt = std::make_shared<Scanergebnis>(Scanergebnis::Unvollstaendig);
    album::Nebenher(
        album::Text("Es wird gescannt ...", "Scanning ..."),
        [gescannt, temp, vorlage](album::Fortgang& fortgang) {
            *gescannt = ScanneInDatei(temp, &fortgang);
            if (*gescannt != Scanergebnis::Gescannt)
                (void)platform::EntferneOrdnerbaum(vorlage);
        },
        [gescannt, scanordner, temp, vorlage, ordner, danach = std::move(danach), gewollt](const album::Ausgang& ausgang) {
            if (gewollt && !gewollt()) {
                (void)platform::EntferneOrdnerbaum(vorlage);
                danach({});  // the window the command came from was closed meanwhile
                return;
            }
            if (*gescannt != Scanergebnis::Gescannt) {
                // A scan the user stopped is no failure.
                danach(ausgang.vollendet || ausgang.fehler ? scanfehler(Scanfehlertext(*gescannt))
                                                           : album::Ergebnis<bool>{});
                return;
            }
            cFileDlg dlg;
            dlg.DlgTitle = album::Text("Wähle Datei zum Speichern des importierten Bildes",
                                       "Choose a file to save the imported picture");
            dlg.Filter = album::FilterBilder();
            dlg.FilterIndex = 2;
            dlg.InitDirectory = ordner;
            dlg.MultiSelect = false;
            std::string ziel = platform::MitTrenner(ordner) + "scanimage.jpg", titel;
            if (!dlg.VBGetSaveFileName(ziel, titel))
                ziel.clear();
            // Read and written again away from the window's thread; the scan's folder goes there too.
            const platform::Ladeumgebung umgebung = album::Ladeumgebung();
            struct Speichern {
                bool gespeichert = false;
                std::vector<platform::Ladehinweis> hinweise;
            };
            auto speichern = std::make_shared<Speichern>();
            album::Nebenher(
                album::BildWirdGelesen(),
                [speichern, scanordner, umgebung, temp, vorlage, ziel](album::Fortgang&) {
                    if (!ziel.empty())
                        if (const auto bild = imaging::LadeBildDatei(
                                temp, platform::MitAbgelegtenHinweisen(umgebung, speichern->hinweise)).bild)
                            speichern->gespeichert = imaging::SpeichereBild(bild, ziel, 90);
                    (void)platform::EntferneOrdnerbaum(vorlage);
                },
                [speichern, umgebung, ziel, danach](const album::Ausgang& gesichert) {
                    platform::ZeigeLadehinweise(umgebung, speichern->hinweise);
                    // A save the user stopped is no failure.
                    if (!ziel.empty() && !speichern->gespeichert && (gesichert.vollendet || gesichert.fehler)) {
                        danach(scanfehler(album::Text("Das gescannte Bild konnte nicht gespeichert werden: ",
                                                      "The scanned picture could not be saved: ") +
                                          ziel));
                        return;
                    }
                    danach({speichern->gespeichert, {}});
                });
        });
}

}  // namespace

}  // namespace explorer
