/*
 * Collects bitmaps of one common format and writes them as the frames of an AVI file. Selected
 * pictures are first converted to BMP files in the AVITemp folder, single bitmaps are added
 * directly, and both ways end in nimmAuf(), where the first bitmap fixes the format that later
 * ones must match. The list holds only paths, so writing reads each file again and checks it
 * against that format once more. Slow work runs beside the window and leaves its results in a
 * shared structure; a closing step on the window's thread applies them, provided the object still
 * exists.
 */
#include "tools/print/AviMacher.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "album/Dialoge.h"
#include "album/Albumladeumgebung.h"
#include "album/Eingabe.h"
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
// The compression value a Windows bitmap header carries for uncompressed pixels.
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
    // A negative height marks a bitmap stored top row first. The size needs the absolute value,
    // while the sign lives on in obenZuerst below so that the copy does not turn the picture
    // upside down.
    const int32_t hoehe = std::abs(dib.Height());
    if (!ziel.CreateForOverwrite(dib.Width(), hoehe))
        return false;
    const uint8_t* info = dib.PointerToBitmapInfo();
    // The colour table fills the space between the header and the end of the bitmap info, four
    // bytes a colour: 1064 bytes of info with a 40-byte header leave 1024 / 4 = 256 colours.
    const size_t farben = (static_cast<size_t>(dib.SizeBitmapInfo()) - static_cast<size_t>(dib.SizeInfoHeader())) / 4;
    platform::DibAnsicht quelle;
    // The view type takes a writable pointer, hence the cast; this view serves only as the source
    // of the copy.
    quelle.daten = const_cast<uint8_t*>(dib.PointerToBits());
    quelle.groesse = static_cast<size_t>(dib.SizeImage());
    quelle.breite = dib.Width();
    quelle.hoehe = hoehe;
    quelle.bits = dib.BitCount();
    quelle.obenZuerst = dib.Height() < 0;
    quelle.farben = reinterpret_cast<const platform::RgbQuad*>(info + dib.SizeInfoHeader());
    quelle.anzahlFarben = farben;
    platform::DibAnsicht zielAnsicht;
    zielAnsicht.daten = ziel.DIBSectionBitsPtr();
    zielAnsicht.groesse = static_cast<size_t>(ziel.BytesPerScanLine()) * static_cast<size_t>(hoehe);
    zielAnsicht.breite = dib.Width();
    zielAnsicht.hoehe = hoehe;
    zielAnsicht.bits = 24;
    // Both views have to agree with their buffer sizes before any pixel is copied; otherwise the
    // bitmap is refused.
    if (!quelle.Passt() || !zielAnsicht.Passt())
        return false;
    platform::KopiereRechteck(zielAnsicht, 0, 0, quelle, 0, 0, dib.Width(), hoehe, false);
    return true;
}

// The stream format of Motion JPEG frames of the bitmap's size.
std::vector<uint8_t> mjpegFormat(int32_t breite, int32_t hoehe)
{
    // Builds a 40-byte BITMAPINFOHEADER by hand; fields not set below stay 0.
    std::vector<uint8_t> f(40, 0);
    // Writes a 32-bit value lowest byte first, whatever the machine's own order: a width of 640
    // (0x280) becomes the bytes 80 02 00 00.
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
    // Size of one decoded frame in bytes, for example 640 * 480 * 3 = 921600.
    setze(20, static_cast<uint32_t>(breite) * static_cast<uint32_t>(hoehe) * 3);
    return f;
}

// Regular files directly inside the folder, sorted by name as a file list shows them.
std::vector<std::string> dateienIn(const std::string& ordner)
{
    std::vector<std::string> namen;
    // With an error code the iterator does not throw on opening, so a missing or unreadable folder
    // gives an empty list.
    std::error_code fehler;
    for (const auto& e : fs::directory_iterator(ordner, fehler))
        if (e.is_regular_file(fehler) && !e.is_symlink(fehler))
            namen.push_back(e.path().filename().string());
    // Compares without regard to ASCII case and falls back to the exact spelling on a tie, so
    // "A.bmp" and "a.bmp" have a fixed order. This order becomes the order of the frames.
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

std::string UmgewandelterName(const std::string& name)
{
    // Swaps the last three characters, not the extension: "Foto.jpg" gives "Foto.bmp", "Foto.jpeg"
    // gives "Foto.jbmp", and a name of fewer than three characters gives just "bmp".
    return name.substr(0, name.size() < 3 ? 0 : name.size() - 3) + "bmp";
}

std::string AviMacher::Arbeitsordner()
{
    return album::kern().Programmpfad + "AVITemp/";
}

// Removes the bitmaps this object converted. mUmgewandelt holds full paths, but
// entferneArbeitsdatei() puts the folder in front itself, so only the file name is passed.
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
    // The callback is optional; without one the state changes silently.
    if (Anzeigen)
        Anzeigen();
}

void AviMacher::Form_Load()
{
    cmdClearList_Click();
}

// Converts the selected entries in a first pass and reads the resulting bitmaps' headers in a
// second. The closing step then runs nimmAuf() for each, gathers the messages and calls danach
// last; after a stop it still takes over whatever was read by then.
void AviMacher::Timer1_Timer(const std::string& ordner, const std::vector<Explorereintrag>& eintraege,
                             std::function<void(album::Nachrichten)> danach)
{
    // The conversion and the reading of the bitmaps work beside the window; the list takes what
    // they read, in order, on the window's thread.
    struct Umwandlung {
        album::Nachrichten nachrichten;
        std::vector<std::string> umgewandelt;
        std::map<std::string, std::string> herkunft;  // a converted bitmap's name: the picture it came from
        std::vector<GelesenesBitmap> bitmaps;
        // Percent of the selected entries begun; it reaches Fortschritt only in the closing step,
        // as the worker does not touch the object.
        int32_t fortschritt = 0;
    };
    // Shared by the worker and the closing step, so the data lives until both are done with it.
    // The worker captures no `this` and can outlast the object.
    auto u = std::make_shared<Umwandlung>();
    Fortschritt = 0;
    zeige();
    album::LiesNebenher(
        [u, ordner, eintraege](const platform::Ladeumgebung& umgebung, album::Fortgang& fortgang) {
            const std::string temp = Arbeitsordner();
            std::error_code fehler;
            fs::create_directories(temp, fehler);
            // Only regular files directly inside are removed: no sub-folder, no file a link points to.
            for (const std::string& name : dateienIn(temp))
                entferneArbeitsdatei(name);
            const auto anzahl =
                std::count_if(eintraege.begin(), eintraege.end(), [](const auto& e) { return e.ausgewaehlt; });
            // Each picture counts twice, once for converting and once for reading. A refused
            // picture is not read: with three selected and one refused, the count ends at 5 of 6.
            fortgang.gesamt = static_cast<uint64_t>(anzahl) * 2;
            int64_t fertig = 0;
            for (const Explorereintrag& e : eintraege) {
                // Stopped, no later picture is converted or added.
                if (fortgang.Angehalten())
                    return;
                if (!e.ausgewaehlt)
                    continue;
                // Whole percent, rounded down: three pictures give 33, 66 and 100. The divisor is
                // at least 1 here, because this entry is itself selected.
                u->fortschritt = static_cast<int32_t>(100 * ++fertig / anzahl);
                ++fortgang.getan;
                const std::string quelle = ordner + (ordner.empty() || ordner.back() == '/' ? "" : "/") + e.text;
                // Takes the last four characters in lower case, so "Foto.JPG" yields ".jpg" and
                // "Foto.JPEG" yields "jpeg"; that is why "jpeg" stands without a dot in the
                // comparison below.
                const std::string endung =
                    platform::KleinAscii(e.text.size() >= 4 ? e.text.substr(e.text.size() - 4) : e.text);
                const bool bekannt = endung == ".bmp" || endung == ".jpg" || endung == "jpeg" || endung == ".gif";
                // The item's text is a file name; one that names another folder would leave AVITemp.
                const bool name = e.text.find('/') == std::string::npos && e.text != "." && e.text != "..";
                bool gespeichert = false;
                const std::string ziel = temp + UmgewandelterName(e.text);
                if (bekannt && name) {
                    imaging::cDIBSection bild;
                    if (LadeVollbild(bild, quelle, umgebung) && !fortgang.Angehalten()) {
                        // A failed save leaves gespeichert false, so the picture is reported like
                        // an unsupported file and the next one follows.
                        try {
                            platform::SavePicture(*bild.Picture(), ziel);
                            gespeichert = true;
                        } catch (const platform::Laufzeitfehler&) {
                        }
                    }
                    if (fortgang.Angehalten()) {
                        // The stop came after the bitmap was saved. Its path is still recorded, so
                        // that the destructor can remove the file.
                        if (gespeichert)
                            u->umgewandelt.push_back(ziel);
                        return;
                    }
                }
                if (gespeichert) {
                    // Lets a later refusal name the picture the user selected instead of the
                    // bitmap made from it.
                    u->herkunft[UmgewandelterName(e.text)] = e.text;
                    u->umgewandelt.push_back(ziel);
                } else {
                    u->nachrichten.push_back(nichtUnterstuetzt(quelle));
                }
            }
            // Goes through the folder rather than the selection, so the bitmaps are added in name
            // order, not in the order of the entries. The clearing at the start keeps leftovers of
            // an earlier run out.
            for (const std::string& datei : dateienIn(temp)) {
                if (fortgang.Angehalten())
                    return;
                u->bitmaps.push_back(liesBitmap(temp + datei));
                ++fortgang.getan;
            }
        },
        [this, u, lebt = std::weak_ptr<int>(mLeben), danach = std::move(danach)](bool) {
            // The object is gone, so neither its members nor danach may be used.
            if (lebt.expired())
                return;
            // Appended rather than replaced: bitmaps of earlier runs still have to be removed by
            // the destructor.
            mUmgewandelt.insert(mUmgewandelt.end(), u->umgewandelt.begin(), u->umgewandelt.end());
            Fortschritt = u->fortschritt;
            album::Nachrichten nachrichten = std::move(u->nachrichten);
            std::vector<std::string> abgewieseneBilder;
            for (const GelesenesBitmap& g : u->bitmaps) {
                std::string grund;
                (void)album::Sammle(nimmAuf(g, grund), nachrichten);
                // grund is set only for a format mismatch. A bitmap that could not be read has
                // already put its own message into nachrichten.
                if (!grund.empty()) {
                    const std::string datei = platform::TeilePfad(g.pfad).datei;
                    const auto quelle = u->herkunft.find(datei);
                    // Shows "Foto.jpg" for a refused "Foto.bmp"; a bitmap without a recorded
                    // origin appears under its own name.
                    abgewieseneBilder.push_back((quelle == u->herkunft.end() ? datei : quelle->second) + ": " + grund);
                }
            }
            if (!abgewieseneBilder.empty())
                nachrichten.push_back(abgewiesen(abgewieseneBilder));
            zeige();
            danach(std::move(nachrichten));
        },
        album::Text("Die Bilder werden umgewandelt ...", "Converting the pictures ..."));
}

// Returns the first difference from the list's format as text, checking size, colour depth and
// compression in that order; an empty text means the bitmap fits. It is meaningful only once a
// first bitmap has set the format.
std::string AviMacher::abweichung(const Bitmapkopf& kopf) const
{
    if (kopf.breite != VideoBreite || kopf.hoehe != VideoHoehe)
        return album::Text("andere Größe (", "different size (") + std::to_string(kopf.breite) + " x " +
               std::to_string(kopf.hoehe) + album::Text(" statt ", " instead of ") + std::to_string(VideoBreite) +
               " x " + std::to_string(VideoHoehe) + album::Text(" Pixel)", " pixels)");
    if (kopf.bitTiefe != VideoBitTiefe)
        return album::Text("andere Farbtiefe (", "different colour depth (") + std::to_string(kopf.bitTiefe) +
               album::Text(" statt ", " instead of ") + std::to_string(VideoBitTiefe) + " Bit)";
    if (kopf.kompression != VideoKompression)
        return album::Text("andere Kompression", "different compression");
    return {};
}

AviMacher::Bitmapkopf AviMacher::kopfVon(const cDib& dib)
{
    // The height keeps its sign, so 480 and -480 count as different sizes. Uncompressed frames
    // share one header in the video, and a frame with its rows in the other order would appear
    // upside down.
    return {dib.Width(), dib.Height(), dib.BitCount(), dib.Compression()};
}

// Keeps only the read result and the header; the pixels go with the local cDib, so a long list
// does not fill the memory. The header stays empty if the read failed.
AviMacher::GelesenesBitmap AviMacher::liesBitmap(const std::string& pfad)
{
    cDib dib;
    GelesenesBitmap g{pfad, dib.CreateFromFile(pfad), {}};
    if (g.gelesen)
        g.kopf = kopfVon(dib);
    return g;
}

void AviMacher::FuegeHinzu(const std::string& pfad, std::function<void(album::Ergebnis<bool>)> danach)
{
    // Read beside the window; a read the user stopped adds nothing.
    auto gelesen = std::make_shared<GelesenesBitmap>();
    album::LiesNebenher(
        [gelesen, pfad](const platform::Ladeumgebung&, album::Fortgang&) { *gelesen = liesBitmap(pfad); },
        [this, gelesen, lebt = std::weak_ptr<int>(mLeben), danach = std::move(danach)](bool fertig) {
            if (lebt.expired())
                return;
            album::Ergebnis<bool> ergebnis;
            // After a stopped read the result stays empty, but danach is still called, so the
            // caller can always finish its own step.
            if (fertig) {
                std::string grund;
                ergebnis = nimmAuf(*gelesen, grund);
                if (!grund.empty())
                    ergebnis.nachrichten.push_back({album::Text("Das Bild passt nicht ins Video: ",
                                                                "The picture does not fit the video: ") +
                                                        gelesen->pfad + " – " + grund,
                                                    album::Stil::Information, Anwendungstitel()});
            }
            danach(std::move(ergebnis));
        });
}

// Has three outcomes: an unreadable bitmap returns its message and changes nothing, a matching one
// joins the list, and a deviating one fills grund and stays out. The caller words the refusal,
// since Timer1_Timer() combines several into one message and FuegeHinzu() reports just one.
album::Ergebnis<bool> AviMacher::nimmAuf(const GelesenesBitmap& g, std::string& grund)
{
    album::Ergebnis<bool> ergebnis;
    if (!g.gelesen) {
        ergebnis.nachrichten.push_back(*g.gelesen.grund());
        return ergebnis;
    }
    // A reference into the result: setting hinzu sets the value that is returned.
    bool& hinzu = ergebnis.wert;
    // The first readable bitmap always fits, because it defines the format; cmdClearList_Click()
    // opens that choice again.
    if (!FormatBekannt) {
        FormatBekannt = true;
        VideoBreite = g.kopf.breite;
        VideoHoehe = g.kopf.hoehe;
        VideoBitTiefe = g.kopf.bitTiefe;
        VideoKompression = g.kopf.kompression;
        hinzu = true;
    } else {
        grund = abweichung(g.kopf);
        hinzu = grund.empty();
    }
    if (hinzu) {
        imgPreview = g.pfad;
        lstDIBList.push_back(g.pfad);
    }
    // A refused bitmap gets here too; the buttons are right even then, because the bitmap that set
    // the format is already listed.
    cmdClearListEnabled = true;
    cmdWriteAVIEnabled = true;
    zeige();
    return ergebnis;
}

void AviMacher::cmdFileOpen_Click(std::function<void(album::Nachrichten)> danach)
{
    explorer::cFileDlg dlg;
    dlg.DlgTitle = "Choose BMP file to add to video stream";
    dlg.Filter = "BMP Files|*.bmp:DIB Files|*.dib";
    if (!LetzterOrdner.empty())
        dlg.InitDirectory = LetzterOrdner;
    std::string datei, titel;
    const bool gewaehlt = dlg.VBGetOpenFileName(datei, titel);
    // Taken over before the cancel check, so the folder the dialog reports is remembered even when
    // no file was chosen.
    LetzterOrdner = dlg.InitDirectory;
    if (!gewaehlt) {
        danach({});
        return;
    }
    FuegeHinzu(datei, [danach = std::move(danach)](album::Ergebnis<bool> e) { danach(std::move(e.nachrichten)); });
}

// Empties the list and forgets the format, so the next bitmap may have any size. The converted
// files stay on disk, and mUmgewandelt still lists them for the destructor.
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

void AviMacher::cmdWriteAVI_Click(const std::string& explorerordner, std::function<void(album::Nachrichten)> danach)
{
    explorer::cFileDlg dlg;
    dlg.DlgTitle = album::Text("Dateiname zum Speichern des AVI", "File name to save the AVI");
    dlg.Filter = "AVI Files|*.avi";
    dlg.DefaultExt = "avi";
    dlg.InitDirectory = explorerordner;
    std::string datei = "MyAVI.avi", titel;
    if (!dlg.VBGetSaveFileName(datei, titel)) {
        danach({});
        return;
    }
    // The compression is chosen before anything is written, so a cancel touches no file.
    const auto wahl = album::dialogdienst().Auswahl(
        album::Text("Videokompression", "Video Compression"), album::Text("Kompression:", "Compression:"),
        {album::Text("Volle Einzelbilder (unkomprimiert)", "Full frames (uncompressed)"), "Motion JPEG"}, 0);
    if (!wahl) {
        danach({});
        return;
    }
    SchreibeVideo(datei, *wahl == 1 ? Kompression::MotionJpeg : Kompression::Keine,
                  [danach = std::move(danach)](album::Ergebnis<bool> e) { danach(std::move(e.nachrichten)); });
}

void AviMacher::SchreibeVideo(const std::string& ziel, Kompression kompression,
                              std::function<void(album::Ergebnis<bool>)> danach)
{
    // schreibeVideo() takes the first entry unchecked, so an empty list must end here; danach then
    // gets a result without messages.
    if (lstDIBList.empty()) {
        danach({});
        return;
    }
    // The box hands on only what it takes; a rate set otherwise stays within the box's bounds.
    const int32_t bilderJeSekunde = std::clamp(txtFPS, static_cast<int32_t>(kBildrate.min),
                                               static_cast<int32_t>(kBildrate.max));
    // The frames are read and written beside the window, from the list as it is now; the
    // program's progress window shows how far it got and stops it.
    struct Video {
        std::vector<std::string> liste;
        album::Ergebnis<bool> ergebnis;
        size_t geschrieben = 0;
    };
    auto video = std::make_shared<Video>();
    // A copy, so clearing or extending the list during the writing does not disturb the worker.
    video->liste = lstDIBList;
    album::Nebenher(
        album::Text("Das Video wird geschrieben ...", "Writing the video ..."),
        [this, video, ziel, kompression, bilderJeSekunde](album::Fortgang& fortgang) {
            video->ergebnis = schreibeVideo(ziel, kompression, video->liste, bilderJeSekunde, fortgang, video->geschrieben);
        },
        [this, video, lebt = std::weak_ptr<int>(mLeben), danach = std::move(danach)](album::Ausgang ausgang) {
            if (lebt.expired())
                return;
            // An exception from the worker is raised again here, on the window's thread.
            if (ausgang.fehler)
                std::rethrow_exception(ausgang.fehler);
            // Holds after a stop or a failure as well: the preview shows the last frame that was
            // written. The number shown counts from 0, so five written frames give "Frame number 4
            // saved".
            if (video->geschrieben > 0) {
                imgPreview = video->liste[video->geschrieben - 1];
                lblStatus = album::Text("Frame Nummer ", "Frame number ") + std::to_string(video->geschrieben - 1) +
                            album::Text(" gespeichert", " saved");
            }
            // Success replaces the frame number set just above.
            if (video->ergebnis.wert)
                lblStatus = album::Text("Fertig!", "Finished!");
            zeige();
            danach(std::move(video->ergebnis));
        });
}

// Runs on the worker and therefore reports only through its result, fortgang and geschrieben,
// without touching the display fields. The first bitmap supplies the stream's format; the frame
// loop then starts again at the first file.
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
    // The JPEG encoder needs plain pixels, and alsSection() can supply them only from an
    // uncompressed bitmap, so this ends before the target file is begun.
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
        // Copies the whole bitmap info including any colour table, since the raw frames are
        // meaningless without it.
        strom.format.assign(erstes.PointerToBitmapInfo(), erstes.PointerToBitmapInfo() + erstes.SizeBitmapInfo());
    }
    const auto zuGrossMeldung = [] {
        return avimeldung("Das Video wäre größer als 1 GB, die Grenze einer AVI-Datei, und wird nicht geschrieben. "
                          "Bitte weniger oder kleinere Bilder wählen.",
                          "The video would be larger than 1 GB, the limit of an AVI file, and is not written. Please "
                          "choose fewer or smaller pictures.",
                          album::Stil::Ausrufezeichen);
    };
    // Uncompressed frames all have the first one's size, so the total is known before writing.
    // Motion JPEG frames vary, and there only avi.ZuGross() reveals the limit during the writing.
    if (!mjpeg && AviSchreiber::Dateigroesse(strom.format.size(), liste.size(),
                                             static_cast<uint64_t>(erstes.SizeImage())) > AviSchreiber::kGroessteDatei)
        return gescheitert(zuGrossMeldung());

    fortgang.gesamt = liste.size();
    // Lives outside the callback because the writer is gone by the time the error message is
    // chosen.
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
            // Declared inside the loop, so each frame's pixels are released before the next file
            // is read.
            cDib bild;
            // A frame that cannot be read any more, or no longer has the list's format, ends the
            // video: a repeated or broken frame would be reported as success.
            if (!liesBild(bild, liste[i]) || !abweichung(kopfVon(bild)).empty()) {
                errno = EINVAL;
                return false;
            }
            bool gelungen = false;
            if (mjpeg) {
                imaging::cDIBSection section;
                // The writer supplies the descriptor and the encoder writes the JPEG data straight
                // to it, without a buffer for the whole frame here.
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
            // Counts a frame only after it was written completely, so the closing step can use
            // geschrieben - 1 as the index of the last one.
            geschrieben = i + 1;
            fortgang.getan = geschrieben;
        }
        return avi.Beende();
    });
    // Tested together with the error: a stop pressed after the last frame, when the file was still
    // completed, counts as success.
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
