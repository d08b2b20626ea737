/*
 * Finds audio discs, represents their tracks as small `.cda` text files and turns such a file into
 * a WAV file on request. `SchreibeSpurdateien` stores the source and track number in each file;
 * `SpurAlsWav` later reads them back, reopens the source and copies the sectors. A source is
 * either a drive or a `.cue` image, and both are opened through `Scheibe`, which checks the files
 * first and closes the disc at the end of its scope. Nothing stays open between calls, so the
 * track file alone links listing and reading.
 */
#include "tools/explorer/Audiocd.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <unistd.h>

#include "album/Kern.h"
#include "platform/Dateien.h"
#include "platform/Text.h"
#include "platform/Wavdatei.h"

namespace explorer {

namespace fs = std::filesystem;

namespace audiocd {

// First line of every track file. `liesSpurdatei` compares the whole line, so changing this text
// makes track files already written unreadable.
constexpr const char* kKennung = "BRISORA-CDA 1";

// The library reports every drive it cannot open on the terminal; the explorer says nothing.
void stilleMeldungen()
{
    // The handler belongs to the library, not to one disc. `AudioCdLaufwerke` therefore sets it
    // before asking for the devices, when no `Scheibe` exists yet.
    cdio_log_set_handler([](cdio_log_level_t, const char*) {});
}

bool istAbbild(const std::string& quelle)
{
    // The comparison is case-sensitive and wants something before the ending: "a.cue" is an image,
    // ".cue" alone is not.
    return quelle.size() > 4 && quelle.compare(quelle.size() - 4, 4, ".cue") == 0;
}

// Whether the reader may open the file: through the program's opener, which waits for nothing.
bool lesbar(const std::string& pfad, platform::Lesbar art = platform::Lesbar::Datei)
{
    const int fd = platform::OeffneZumLesen(pfad, nullptr, art);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The library opens what the CUE sheet names, and the BIN file beside it of the sheet's name;
// each must be a regular file. A drive must be a block device.
bool darfOeffnen(const std::string& quelle)
{
    if (!istAbbild(quelle))
        return lesbar(quelle, platform::Lesbar::DateiOderBlockgeraet);
    const auto text = platform::LeseDatei(quelle, nullptr, uint64_t{1} << 20);
    if (!text)
        return false;
    const fs::path ordner = fs::path(quelle).parent_path();
    // Relative names count from the sheet's folder: "a.bin" in "/m/x.cue" is tested as "/m/a.bin".
    // One unreadable file refuses the whole sheet.
    for (const std::string& name : CueDateien(std::string_view(reinterpret_cast<const char*>(text->data()), text->size())))
        if (!lesbar(fs::path(name).is_absolute() ? name : (ordner / name).string()))
            return false;
    const std::string bin = quelle.substr(0, quelle.size() - 4) + ".bin";
    std::error_code fehler;
    // `symlink_status` does not follow links, so a dangling link counts as present and has to pass
    // `lesbar`. A BIN file that is simply absent is no objection.
    return !fs::exists(fs::symlink_status(bin, fehler)) || lesbar(bin);
}

// Owns the library's handle for one scope. `cd` stays null when the source is refused or cannot be
// opened, and users must allow for that. Copying is barred because two owners would destroy the
// same handle twice.
struct Scheibe {
    CdIo_t* cd = nullptr;
    explicit Scheibe(const std::string& quelle)
    {
        stilleMeldungen();
        if (!darfOeffnen(quelle))
            return;
        cd = istAbbild(quelle) ? cdio_open_cue(quelle.c_str()) : cdio_open(quelle.c_str(), DRIVER_DEVICE);
    }
    ~Scheibe()
    {
        if (cd)
            cdio_destroy(cd);
    }
    Scheibe(const Scheibe&) = delete;
    Scheibe& operator=(const Scheibe&) = delete;
};

// Returns the numbers of the audio tracks, or nothing for a null handle. Data tracks are left out,
// so the list may have gaps or start late: tracks 1 to 3 with data on track 1 give 2 and 3.
std::vector<int> spuren(CdIo_t* cd)
{
    std::vector<int> nummern;
    if (!cd)
        return nummern;
    const track_t erste = cdio_get_first_track_num(cd);
    const track_t anzahl = cdio_get_num_tracks(cd);
    if (erste == CDIO_INVALID_TRACK || anzahl == CDIO_INVALID_TRACK)
        return nummern;
    for (int t = erste; t < erste + anzahl && t <= 99; ++t)
        if (cdio_get_track_format(cd, static_cast<track_t>(t)) == TRACK_FORMAT_AUDIO)
            nummern.push_back(t);
    return nummern;
}

// When `liesSpurdatei` returns one, `quelle` is not empty and `spur` lies between 1 and 99.
struct Spurangabe {
    std::string quelle;
    int spur = 0;
};

// The disc and track a track file names; nothing for any other file.
std::optional<Spurangabe> liesSpurdatei(const std::string& pfad)
{
    const auto bytes = platform::LeseDatei(pfad, nullptr, 8192);
    if (!bytes)
        return std::nullopt;
    const std::string text(bytes->begin(), bytes->end());
    const size_t z1 = text.find('\n');
    const size_t z2 = z1 == std::string::npos ? z1 : text.find('\n', z1 + 1);
    // Both line ends must exist. For "BRISORA-CDA 1", "/dev/sr0" and "3" on three lines, z1 is 13
    // and z2 is 22, so the source is the 8 characters from 14 and the number starts at 23.
    if (z2 == std::string::npos || text.compare(0, z1, kKennung) != 0)
        return std::nullopt;
    Spurangabe a;
    a.quelle = text.substr(z1 + 1, z2 - z1 - 1);
    try {
        // `stoi` stops at the newline after the digits. It throws when there is no number or it
        // does not fit an int, and either case means this is no track file.
        a.spur = std::stoi(text.substr(z2 + 1));
    } catch (...) {
        return std::nullopt;
    }
    if (a.quelle.empty() || a.spur < 1 || a.spur > 99)
        return std::nullopt;
    return a;
}

}  // namespace audiocd

// Collects the names from the FILE lines of a CUE sheet, in order and as written; `darfOeffnen`
// resolves them against the folder. A last line without a newline is read too.
std::vector<std::string> CueDateien(std::string_view text)
{
    std::vector<std::string> namen;
    while (!text.empty()) {
        const size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
        // The carriage return counts as blank, so sheets with Windows line ends split the same
        // way.
        const auto leer = [](char z) { return z == ' ' || z == '\t' || z == '\r'; };
        while (!zeile.empty() && leer(zeile.front()))
            zeile.remove_prefix(1);
        if (zeile.size() < 5 || !leer(zeile[4]) || platform::KleinAscii(zeile.substr(0, 4)) != "file")
            continue;
        zeile.remove_prefix(5);
        while (!zeile.empty() && leer(zeile.front()))
            zeile.remove_prefix(1);
        if (!zeile.empty() && zeile.front() == '"') {
            const size_t zu = zeile.find('"', 1);
            // `zu` is the index of the closing quote, so the length is one less: for "a.bin" in
            // quotes it is 6 and the name has 5 characters. Without a closing quote the rest of
            // the line is taken.
            namen.emplace_back(zeile.substr(1, zu == std::string_view::npos ? zu : zu - 1));
        } else {
            size_t n = 0;
            while (n < zeile.size() && !leer(zeile[n]))
                ++n;
            namen.emplace_back(zeile.substr(0, n));
        }
        // An empty name joined to the folder would make `darfOeffnen` test the folder itself and
        // refuse the sheet.
        if (namen.back().empty())
            namen.pop_back();
    }
    return namen;
}

std::vector<std::string> AudioCdLaufwerke()
{
    audiocd::stilleMeldungen();
    std::vector<std::string> laufwerke;
    char** liste = cdio_get_devices(DRIVER_DEVICE);
    if (!liste)
        return laufwerke;
    for (char** geraet = liste; *geraet; ++geraet) {
        // Each drive is closed again before the next is opened. Only those with at least one audio
        // track enter the result.
        audiocd::Scheibe scheibe(*geraet);
        if (!audiocd::spuren(scheibe.cd).empty())
            laufwerke.emplace_back(*geraet);
    }
    cdio_free_device_list(liste);
    return laufwerke;
}

std::vector<int> AudioSpuren(const std::string& quelle)
{
    audiocd::Scheibe scheibe(quelle);
    return audiocd::spuren(scheibe.cd);
}

// `ordner` must end in a slash, as `SpurOrdner` returns it, because the file names are appended
// directly. False means no audio track was found or a file could not be written; in the second
// case the files before it remain.
bool SchreibeSpurdateien(const std::string& quelle, const std::string& ordner)
{
    // Reading the disc comes before clearing the folder, so a source without audio tracks leaves
    // the old track files in place.
    const std::vector<int> spuren = AudioSpuren(quelle);
    if (spuren.empty())
        return false;
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    // The tracks of the disc before go; only track files live in this folder.
    for (auto it = fs::directory_iterator(ordner, fehler); !fehler && it != fs::directory_iterator(); it.increment(fehler))
        if (it->path().extension() == ".cda")
            fs::remove(it->path(), fehler);
    for (int spur : spuren) {
        char name[16];
        std::snprintf(name, sizeof name, "Track%02d.cda", spur);
        const std::string inhalt = std::string(audiocd::kKennung) + '\n' + quelle + '\n' + std::to_string(spur) + '\n';
        if (platform::SchreibeAtomar(ordner + name, platform::Bytes(inhalt.begin(), inhalt.end())))
            return false;
    }
    return true;
}

std::string SpurOrdner(const std::string& programmpfad, const std::string& laufwerk)
{
    std::string name = laufwerk;
    for (char& z : name)
        if (z == '/')
            z = '_';
    // "/dev/sr0" becomes "_dev_sr0" and then "dev_sr0". A name with nothing but slashes or
    // underscores, or an empty one, falls back to "cd".
    const size_t anfang = name.find_first_not_of('_');
    return programmpfad + "Audio-CD/" + (anfang == std::string::npos ? std::string("cd") : name.substr(anfang)) + "/";
}

// On success only `wav` is set; otherwise `fehler` holds the message, and `abgebrochen` marks a
// stop by the user.
Spurwandlung SpurAlsWav(const std::string& spurdatei, const std::string& ordner,
                        const platform::Klangfortschritt& fortschritt)
{
    Spurwandlung ergebnis;
    const auto angabe = audiocd::liesSpurdatei(spurdatei);
    if (!angabe) {
        ergebnis.fehler = album::Text("Die Datei ist keine CD-Audiospur.", "The file is no CD audio track.");
        return ergebnis;
    }
    const std::string ziel = platform::Zwischenwav(spurdatei, ordner, "cd");
    std::error_code fehler;
    // A WAV file from an earlier call is returned before the disc is opened, so it works without
    // the disc in the drive.
    if (fs::is_regular_file(ziel, fehler)) {
        ergebnis.wav = ziel;
        return ergebnis;
    }
    audiocd::Scheibe scheibe(angabe->quelle);
    const auto spur = static_cast<track_t>(angabe->spur);
    if (!scheibe.cd || cdio_get_track_format(scheibe.cd, spur) != TRACK_FORMAT_AUDIO) {
        ergebnis.fehler = album::Text("Die CD mit dieser Spur ist nicht eingelegt.", "The CD with this track is not in the drive.");
        return ergebnis;
    }
    const lsn_t anfang = cdio_get_track_lsn(scheibe.cd, spur);
    const lsn_t ende = cdio_get_track_last_lsn(scheibe.cd, spur);
    if (anfang == CDIO_INVALID_LSN || ende == CDIO_INVALID_LSN || ende < anfang) {
        ergebnis.fehler = album::Text("Die CD-Spur kann nicht gelesen werden.", "The CD track cannot be read.");
        return ergebnis;
    }
    constexpr int kSektoren = CDIO_CD_FRAMES_PER_SEC;  // a second of sound at a time
    // Both sector numbers are inclusive, hence the + 1. This limit also protects the 32-bit byte
    // count below: at 2352 bytes a sector it holds 1826091 sectors, so `kLaengsteSpurSekunden`
    // must not exceed 24347.
    if (int64_t{ende} - anfang + 1 > int64_t{kLaengsteSpurSekunden} * kSektoren) {
        ergebnis.fehler = album::Text("Die CD-Spur ist länger als jede CD und wird nicht gelesen.",
                                      "The CD track is longer than any disc and is not read.");
        return ergebnis;
    }
    fs::create_directories(ordner, fehler);
    const auto schreibfehler = platform::SchreibeAtomarDurch(ziel, [&](int fd) {
        // The length is known beforehand, so the header goes out first and needs no correction
        // afterwards.
        const uint32_t bytes = static_cast<uint32_t>(ende - anfang + 1) * CDIO_CD_FRAMESIZE_RAW;
        if (!platform::SchreibeAlles(fd, platform::WavKopf(bytes, 44100, 2).data(), 44))
            return false;
        std::vector<uint8_t> puffer(static_cast<size_t>(kSektoren) * CDIO_CD_FRAMESIZE_RAW);
        // For 200 sectors the blocks start at offsets 0, 75 and 150, reporting 0, 37 and 75
        // percent, and the last block has 50 sectors. Progress is asked before each read, so 100
        // is not reported here.
        for (lsn_t s = anfang; s <= ende; s += kSektoren) {
            if (fortschritt && !fortschritt(static_cast<int>(int64_t{s - anfang} * 100 / (ende - anfang + 1)))) {
                ergebnis.abgebrochen = true;
                errno = ECANCELED;
                return false;
            }
            const auto n = static_cast<uint32_t>(std::min<lsn_t>(kSektoren, ende - s + 1));
            if (cdio_read_audio_sectors(scheibe.cd, puffer.data(), s, n) != DRIVER_OP_SUCCESS) {
                // The library reports through its return value, so `errno` is set by hand;
                // otherwise it could hold a leftover from some earlier call.
                errno = EIO;
                return false;
            }
            if (!platform::SchreibeAlles(fd, puffer.data(), size_t{n} * CDIO_CD_FRAMESIZE_RAW))
                return false;
        }
        return true;
    });
    // A stop also ends the writer with false, so it has to be told apart before `schreibfehler` is
    // looked at, or it would be shown as a read error.
    if (ergebnis.abgebrochen) {
        ergebnis.fehler = album::Text("Das Lesen der CD-Spur wurde abgebrochen.", "Reading the CD track was stopped.");
        return ergebnis;
    }
    if (schreibfehler) {
        ergebnis.fehler = album::Text("Die CD-Spur kann nicht gelesen werden: ", "The CD track cannot be read: ") +
                          schreibfehler->beschreibung;
        return ergebnis;
    }
    ergebnis.wav = ziel;
    return ergebnis;
}

}  // namespace explorer
