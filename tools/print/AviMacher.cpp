#include "tools/print/AviMacher.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "album/Dialoge.h"
#include "album/Albumladeumgebung.h"
#include "album/Kern.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"
#include "platform/Bilddateien.h"
#include "platform/Dateien.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Ordnerweg.h"
#include "platform/Text.h"
#include "platform/Textteile.h"
#include "platform/Zahlen.h"
#include "tools/explorer/cFileDlg.h"
#include "tools/print/AviSchreiber.h"
#include "tools/print/Vollbildladen.h"
#include "tools/print/cDib.h"

namespace druck {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kMjpegQualitaet = 90;
constexpr uint32_t kBiRgb = 0;

album::Nachricht avimeldung(const char* deutsch, const char* englisch, album::Stil stil)
{
    return {album::Text(deutsch, englisch), stil, Anwendungstitel()};
}

album::Nachricht nichtUnterstuetzt(const std::string& pfad)
{
    return album::Fehlernachricht(
        album::Text("Diese Datei wird nicht unterstützt.", "This filetype is not supported.") + pfad);
}

// The pictures the conversion refused, with their reasons, in one message.
album::Nachricht abgewiesen(const std::vector<std::string>& zeilen)
{
    std::string text = album::Text("Diese Bilder wurden nicht ins Video aufgenommen, weil sie ein anderes Format als "
                                   "das erste Bild haben:",
                                   "These pictures were not added to the video because their format differs from the "
                                   "first picture's:");
    for (const std::string& zeile : zeilen)
        text += "\n" + zeile;
    return {text, album::Stil::Information, Anwendungstitel()};
}

// The bitmap's pixels as a 24-bit section, whatever its uncompressed depth; false for a
// compressed bitmap.
bool alsSection(const cDib& dib, imaging::cDIBSection& ziel)
{
    if (dib.Compression() != static_cast<int32_t>(kBiRgb))
        return false;
    const int32_t hoehe = std::abs(dib.Height());
    if (!ziel.CreateForOverwrite(dib.Width(), hoehe))
        return false;
    const auto& info = dib.Bitmapinfo();
    const size_t farben = (info.size() - static_cast<size_t>(dib.SizeInfoHeader())) / 4;
    platform::DibAnsicht quelle;
    quelle.daten = const_cast<uint8_t*>(dib.PointerToBits());
    quelle.groesse = static_cast<size_t>(dib.SizeImage());
    quelle.breite = dib.Width();
    quelle.hoehe = hoehe;
    quelle.bits = dib.BitCount();
    quelle.obenZuerst = dib.Height() < 0;
    quelle.farben = reinterpret_cast<const platform::RgbQuad*>(info.data() + dib.SizeInfoHeader());
    quelle.anzahlFarben = farben;
    platform::DibAnsicht zielAnsicht;
    zielAnsicht.daten = ziel.DIBSectionBitsPtr();
    zielAnsicht.groesse = static_cast<size_t>(ziel.BytesPerScanLine()) * static_cast<size_t>(hoehe);
    zielAnsicht.breite = dib.Width();
    zielAnsicht.hoehe = hoehe;
    zielAnsicht.bits = 24;
    if (!quelle.Passt() || !zielAnsicht.Passt())
        return false;
    platform::KopiereRechteck(zielAnsicht, 0, 0, quelle, 0, 0, dib.Width(), hoehe, false);
    return true;
}

// The stream format of Motion JPEG frames of the bitmap's size.
std::vector<uint8_t> mjpegFormat(int32_t breite, int32_t hoehe)
{
    std::vector<uint8_t> f(40, 0);
    const auto setze = [&](size_t o, uint32_t w) {
        for (int i = 0; i < 4; ++i)
            f[o + i] = static_cast<uint8_t>(w >> (8 * i));
    };
    setze(0, 40);
    setze(4, static_cast<uint32_t>(breite));
    setze(8, static_cast<uint32_t>(hoehe));
    f[12] = 1;   // planes
    f[14] = 24;  // bits a pixel once decoded
    setze(16, Fourcc("MJPG"));
    setze(20, static_cast<uint32_t>(breite) * static_cast<uint32_t>(hoehe) * 3);
    return f;
}

// Regular files directly inside the folder, sorted by name as a file list shows them.
std::vector<std::string> dateienIn(const std::string& ordner)
{
    std::vector<std::string> namen;
    std::error_code fehler;
    for (const auto& e : fs::directory_iterator(ordner, fehler))
        if (e.is_regular_file(fehler) && !e.is_symlink(fehler))
            namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ka = platform::KleinAscii(a), kb = platform::KleinAscii(b);
        return ka != kb ? ka < kb : a < b;
    });
    return namen;
}

// Removes a file of the working folder through the program folder's descriptors: an "AVITemp"
// swapped for a link meanwhile leads nowhere, and only a regular file goes.
void entferneArbeitsdatei(const std::string& name)
{
    (void)platform::EntferneImOrdner(album::kern().Programmpfad, "AVITemp/" + name, platform::NurEineDatei);
}

}  // namespace

int32_t BilderJeSekunde(std::string_view text)
{
    const double wert = platform::RundeHalbGerade(platform::Val(text));
    return static_cast<int32_t>(std::clamp(wert, 1.0, 30.0));
}

std::string UmgewandelterName(const std::string& name)
{
    return name.substr(0, name.size() < 3 ? 0 : name.size() - 3) + "bmp";
}

std::string AviMacher::Arbeitsordner()
{
    return album::kern().Programmpfad + "AVITemp/";
}

AviMacher::~AviMacher()
{
    for (const std::string& datei : mUmgewandelt)
        entferneArbeitsdatei(platform::TeilePfad(datei).datei);
}

void AviMacher::RaeumeArbeitsordnerAuf()
{
    for (const std::string& name : dateienIn(Arbeitsordner()))
        if (name.ends_with("bmp"))
            entferneArbeitsdatei(name);
}

void AviMacher::zeige()
{
    if (Anzeigen)
        Anzeigen();
}

void AviMacher::Form_Load()
{
    cmdClearList_Click();
}

album::Nachrichten AviMacher::Timer1_Timer(const std::string& ordner, const std::vector<Explorereintrag>& eintraege)
{
    album::Nachrichten nachrichten;
    const std::string temp = Arbeitsordner();
    std::error_code fehler;
    fs::create_directories(temp, fehler);
    // Only regular files directly inside are removed: no sub-folder, no file a link points to.
    for (const std::string& name : dateienIn(temp))
        entferneArbeitsdatei(name);

    std::map<std::string, std::string> herkunft;  // a converted bitmap's name: the picture it came from
    const auto anzahl = std::count_if(eintraege.begin(), eintraege.end(), [](const auto& e) { return e.ausgewaehlt; });
    int64_t fertig = 0;
    Fortschritt = 0;
    for (const Explorereintrag& e : eintraege) {
        if (!e.ausgewaehlt)
            continue;
        Fortschritt = static_cast<int32_t>(100 * ++fertig / anzahl);
        zeige();
        const std::string quelle = ordner + (ordner.empty() || ordner.back() == '/' ? "" : "/") + e.text;
        const std::string endung = platform::KleinAscii(e.text.size() >= 4 ? e.text.substr(e.text.size() - 4) : e.text);
        const bool bekannt = endung == ".bmp" || endung == ".jpg" || endung == "jpeg" || endung == ".gif";
        // The item's text is a file name; one that names another folder would leave AVITemp.
        const bool name = e.text.find('/') == std::string::npos && e.text != "." && e.text != "..";
        bool gespeichert = false;
        const std::string ziel = temp + UmgewandelterName(e.text);
        // Read and written away from the window's thread; stopped, no later picture is converted.
        if (bekannt && name && !album::LiesNebenher([&](const platform::Ladeumgebung& umgebung, album::Fortgang&) {
                imaging::cDIBSection bild;
                if (!LadeVollbild(bild, quelle, umgebung))
                    return;
                try {
                    platform::SavePicture(*bild.Picture(), ziel);
                    gespeichert = true;
                } catch (const platform::Laufzeitfehler&) {
                }
            }))
            break;
        if (gespeichert) {
            herkunft[UmgewandelterName(e.text)] = e.text;
            mUmgewandelt.push_back(ziel);
        } else {
            nachrichten.push_back(nichtUnterstuetzt(quelle));
        }
    }
    std::vector<std::string> abgewieseneBilder;
    for (const std::string& datei : dateienIn(temp)) {
        std::string grund;
        std::optional<album::Ergebnis<bool>> hinzu = fuegeHinzu(temp + datei, grund);
        // Stopped, no later bitmap is added: the video would lack a frame without a word.
        if (!hinzu)
            break;
        (void)album::Sammle(std::move(*hinzu), nachrichten);
        if (!grund.empty()) {
            const auto quelle = herkunft.find(datei);
            abgewieseneBilder.push_back((quelle == herkunft.end() ? datei : quelle->second) + ": " + grund);
        }
    }
    if (!abgewieseneBilder.empty())
        nachrichten.push_back(abgewiesen(abgewieseneBilder));
    zeige();
    return nachrichten;
}

std::string AviMacher::abweichung(const cDib& dib) const
{
    if (dib.Width() != VideoBreite || dib.Height() != VideoHoehe)
        return album::Text("andere Größe (", "different size (") + std::to_string(dib.Width()) + " x " +
               std::to_string(dib.Height()) + album::Text(" statt ", " instead of ") + std::to_string(VideoBreite) +
               " x " + std::to_string(VideoHoehe) + album::Text(" Pixel)", " pixels)");
    if (dib.BitCount() != VideoBitTiefe)
        return album::Text("andere Farbtiefe (", "different colour depth (") + std::to_string(dib.BitCount()) +
               album::Text(" statt ", " instead of ") + std::to_string(VideoBitTiefe) + " Bit)";
    if (dib.Compression() != VideoKompression)
        return album::Text("andere Kompression", "different compression");
    return {};
}

album::Ergebnis<bool> AviMacher::FuegeHinzu(const std::string& pfad)
{
    std::string grund;
    std::optional<album::Ergebnis<bool>> ergebnis = fuegeHinzu(pfad, grund);
    if (!ergebnis)
        return {};
    if (!grund.empty())
        ergebnis->nachrichten.push_back(
            {album::Text("Das Bild passt nicht ins Video: ", "The picture does not fit the video: ") + pfad + " – " + grund,
             album::Stil::Information, Anwendungstitel()});
    return std::move(*ergebnis);
}

std::optional<album::Ergebnis<bool>> AviMacher::fuegeHinzu(const std::string& pfad, std::string& grund)
{
    album::Ergebnis<bool> ergebnis;
    cDib dib;
    album::Erfolg gelesen;
    // Read away from the window's thread.
    if (!album::LiesNebenher([&](const platform::Ladeumgebung&, album::Fortgang&) { gelesen = dib.CreateFromFile(pfad); }))
        return std::nullopt;
    if (!gelesen) {
        ergebnis.nachrichten.push_back(*gelesen.grund());
        return ergebnis;
    }
    bool& hinzu = ergebnis.wert;
    if (!FormatBekannt) {
        FormatBekannt = true;
        VideoBreite = dib.Width();
        VideoHoehe = dib.Height();
        VideoBitTiefe = dib.BitCount();
        VideoKompression = dib.Compression();
        hinzu = true;
    } else {
        grund = abweichung(dib);
        hinzu = grund.empty();
    }
    if (hinzu) {
        imgPreview = pfad;
        lstDIBList.push_back(pfad);
    }
    cmdClearListEnabled = true;
    cmdWriteAVIEnabled = true;
    zeige();
    return ergebnis;
}

album::Nachrichten AviMacher::cmdFileOpen_Click()
{
    explorer::cFileDlg dlg;
    dlg.DlgTitle = "Choose BMP file to add to video stream";
    dlg.Filter = "BMP Files|*.bmp:DIB Files|*.dib";
    if (!LetzterOrdner.empty())
        dlg.InitDirectory = LetzterOrdner;
    std::string datei, titel;
    const bool gewaehlt = dlg.VBGetOpenFileName(datei, titel);
    LetzterOrdner = dlg.InitDirectory;
    if (!gewaehlt)
        return {};
    return FuegeHinzu(datei).nachrichten;
}

void AviMacher::cmdClearList_Click()
{
    lstDIBList.clear();
    imgPreview.clear();
    FormatBekannt = false;
    VideoBreite = VideoHoehe = VideoBitTiefe = VideoKompression = 0;
    cmdClearListEnabled = false;
    cmdWriteAVIEnabled = false;
    zeige();
}

album::Nachrichten AviMacher::cmdWriteAVI_Click(const std::string& explorerordner)
{
    explorer::cFileDlg dlg;
    dlg.DlgTitle = album::Text("Dateiname zum Speichern des AVI", "File name to save the AVI");
    dlg.Filter = "AVI Files|*.avi";
    dlg.DefaultExt = "avi";
    dlg.InitDirectory = explorerordner;
    std::string datei = "MyAVI.avi", titel;
    if (!dlg.VBGetSaveFileName(datei, titel))
        return {};
    // The compression is chosen before anything is written, so a cancel touches no file.
    const auto wahl = album::dialogdienst().Auswahl(
        album::Text("Videokompression", "Video Compression"), album::Text("Kompression:", "Compression:"),
        {album::Text("Volle Einzelbilder (unkomprimiert)", "Full frames (uncompressed)"), "Motion JPEG"}, 0);
    if (!wahl)
        return {};
    return SchreibeVideo(datei, *wahl == 1 ? Kompression::MotionJpeg : Kompression::Keine).nachrichten;
}

album::Ergebnis<bool> AviMacher::SchreibeVideo(const std::string& ziel, Kompression kompression)
{
    album::Ergebnis<bool> ergebnis;
    if (lstDIBList.empty())
        return ergebnis;
    // The frames are read and written away from the window's thread, from the list as it is now;
    // the program's progress window shows how far it got and stops it.
    const std::vector<std::string> liste = lstDIBList;
    const int32_t bilderJeSekunde = BilderJeSekunde(txtFPS);
    size_t geschrieben = 0;
    (void)album::Nebenher(album::Text("Das Video wird geschrieben ...", "Writing the video ..."),
                          [&](album::Fortgang& fortgang) {
                              ergebnis = schreibeVideo(ziel, kompression, liste, bilderJeSekunde, fortgang, geschrieben);
                          });
    if (geschrieben > 0) {
        imgPreview = liste[geschrieben - 1];
        lblStatus = album::Text("Frame Nummer ", "Frame number ") + std::to_string(geschrieben - 1) +
                    album::Text(" gespeichert", " saved");
    }
    if (ergebnis.wert)
        lblStatus = album::Text("Fertig!", "Finished!");
    zeige();
    return ergebnis;
}

album::Ergebnis<bool> AviMacher::schreibeVideo(const std::string& ziel, Kompression kompression,
                                               const std::vector<std::string>& liste, int32_t bilderJeSekunde,
                                               album::Fortgang& fortgang, size_t& geschrieben) const
{
    album::Ergebnis<bool> ergebnis;
    // The messages of the frames read so far come first, then the reason the video failed.
    const auto gescheitert = [&ergebnis](album::Nachricht grund) {
        ergebnis.nachrichten.push_back(std::move(grund));
        return std::move(ergebnis);
    };
    const auto liesBild = [&ergebnis](cDib& dib, const std::string& datei) {
        const album::Erfolg gelesen = dib.CreateFromFile(datei);
        if (!gelesen)
            ergebnis.nachrichten.push_back(*gelesen.grund());
        return static_cast<bool>(gelesen);
    };
    cDib erstes;
    if (!liesBild(erstes, liste.front()))
        return gescheitert(
            avimeldung("Laden es ersten Bitmaps gescheitert!", "Could not load first bitmap file in list!", album::Stil::Ausrufezeichen));
    const bool mjpeg = kompression == Kompression::MotionJpeg;
    if (mjpeg && erstes.Compression() != static_cast<int32_t>(kBiRgb))
        return gescheitert(avimeldung("Komprimierte Bitmaps lassen sich nicht als Motion JPEG speichern.",
                                      "Compressed bitmaps cannot be saved as Motion JPEG.", album::Stil::Ausrufezeichen));
    AviStrom strom;
    strom.breite = erstes.Width();
    strom.hoehe = std::abs(erstes.Height());
    strom.bilderJeSekunde = bilderJeSekunde;
    strom.puffergroesse = static_cast<uint32_t>(erstes.SizeImage());
    if (mjpeg) {
        strom.handler = Fourcc("MJPG");
        strom.komprimiert = true;
        strom.format = mjpegFormat(strom.breite, strom.hoehe);
        strom.puffergroesse = 0;  // the largest frame, once known
    } else {
        strom.format = erstes.Bitmapinfo();
    }
    const auto zuGrossMeldung = [] {
        return avimeldung("Das Video wäre größer als 1 GB, die Grenze einer AVI-Datei, und wird nicht geschrieben. "
                          "Bitte weniger oder kleinere Bilder wählen.",
                          "The video would be larger than 1 GB, the limit of an AVI file, and is not written. Please "
                          "choose fewer or smaller pictures.",
                          album::Stil::Ausrufezeichen);
    };
    if (!mjpeg && AviSchreiber::Dateigroesse(strom.format.size(), liste.size(),
                                             static_cast<uint64_t>(erstes.SizeImage())) > AviSchreiber::kGroessteDatei)
        return gescheitert(zuGrossMeldung());

    fortgang.gesamt = liste.size();
    bool zuGross = false;
    const auto fehler = platform::SchreibeAtomarDurch(ziel, [&](int fd) {
        AviSchreiber avi(fd, strom);
        if (!avi.Beginne())
            return false;
        for (size_t i = 0; i < liste.size(); ++i) {
            // Stopped: the file is not written at all.
            if (fortgang.Angehalten()) {
                errno = ECANCELED;
                return false;
            }
            cDib bild;
            // A frame that cannot be read any more, or no longer has the list's format, ends the
            // video: a repeated or broken frame would be reported as success.
            if (!liesBild(bild, liste[i]) || !abweichung(bild).empty()) {
                errno = EINVAL;
                return false;
            }
            bool gelungen = false;
            if (mjpeg) {
                imaging::cDIBSection section;
                gelungen = alsSection(bild, section) && avi.SchreibeBildDurch([&](int ausgabe) {
                    return imaging::SchreibeJPG(section, ausgabe, kMjpegQualitaet);
                });
            } else {
                gelungen = avi.SchreibeBild(bild.PointerToBits(), static_cast<size_t>(bild.SizeImage()));
            }
            if (!gelungen) {
                zuGross = avi.ZuGross();
                return false;
            }
            geschrieben = i + 1;
            fortgang.getan = geschrieben;
        }
        return avi.Beende();
    });
    if (fehler && fortgang.Angehalten())
        return ergebnis;  // the user stopped it: no file, nothing to say
    if (fehler)
        return gescheitert(zuGross ? zuGrossMeldung()
                                   : avimeldung("Beim schreiben der Datei ist ein Fehler aufgetreten.",
                                                "There was an error writing the file.", album::Stil::Information));
    ergebnis.wert = true;
    return ergebnis;
}

}  // namespace druck
