#pragma once
// What one web export keeps from page to page, made fresh for every export (the export run, a page
// saved as HTML, the picture index) and handed to the page writer, the media copier, the link
// resolver and the menu files, with the album's page list and options it works from. It also
// holds the service the export uses, the picture converter. Nothing here is shown: the messages of the export are collected in order, and whoever
// started it shows them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "album/Ergebnis.h"
#include "album/Versteckt.h"
#include "export/Exportalbum.h"
#include "export/Webbild.h"
#include "platform/Dateien.h"

namespace webexport {

class Exportbestand;
class Webbildvorlauf;

// The kind of file an element shows: pictures (pictures, backgrounds, buttons, panoramas and the
// picture files that links show) or the page's sound.
enum class Medienart { Bild, Klang };

// A file a page would take into the web album, found and allowed by its name.
struct Mediengesuch {
    std::string pfad;
    Medienart art = Medienart::Bild;
    bool operator==(const Mediengesuch&) const = default;
};

struct Exportzustand {
    // The album's page list and page options, as the export was handed them.
    Exportalbum Album;
    // The folder the export writes into (with its trailing '/').
    std::string Exportordner;
    // The name every media file got in the export folder, in the order they were placed (a medium
    // of several pages once per page).
    std::vector<std::string> Medienliste;
    // Files the media copier left out of the page being written ("path (reason)"): of the wrong
    // kind for their element, or in a hidden folder.
    std::vector<std::string> UebersprungeneMedien;
    // Web pictures made smaller than their element asked ("path (asked → made)"), for the same notice.
    std::vector<std::string> BegrenzteWebbilder;
    // MIDI page sounds that could not be made into a web sound: the file and why, once each.
    std::vector<std::pair<std::string, std::string>> StummeKlaenge;
    // The pictures the pages show that are not in the web album, each once: the file and why
    // (missing, or it cannot be read as a picture). None of them is copied.
    std::vector<std::pair<std::string, std::string>> FehlendeBilder;
    // The pages this export does not write, by name: no link, menu or button leads to them.
    std::vector<std::string> VerweigerteSeiten;
    // The files the media copier placed: the target path, the source copied there and its size,
    // so that two files of one name from different folders each keep their own copy, and one
    // file reached by two paths is placed once; and whether it is the export's own (recorded in
    // `Bestand`), which it is then for every page that shows it. A picture converted for browsers
    // (`PlatziereWebfassung`) is no copy: `machart` says how it was made.
    // A copy knows the file it was made from by its device and file number too (0 for none).
    struct Platziert {
        std::string ziel;
        std::string quelle;
        uint64_t groesse = 0;
        bool eigen = false;
        std::string machart;
        uint64_t geraet = 0;
        uint64_t knoten = 0;
    };
    std::vector<Platziert> PlatzierteMedien;
    // The record of the files an export run places in its folder; none for other exports.
    std::shared_ptr<Exportbestand> Bestand;
    // The hidden-folder rule of an export run, its own folders resolved once at its start; none:
    // `Verstecke` makes it for every file.
    std::shared_ptr<const album::Versteckregel> Versteck;

    // The converter of the web pictures; none: every web picture fails with a message.
    std::shared_ptr<IBildwandler> Bildwandler;
    // The web pictures an export run makes ahead of their pages; none: each page makes its own.
    std::shared_ptr<Webbildvorlauf> Vorlauf;
    // The stop of the export run the state belongs to (none for other exports): once it is set the
    // page writer makes no further picture or sound and writes no page.
    const std::atomic<bool>* Halt = nullptr;
    [[nodiscard]] bool Angehalten() const { return Halt && Halt->load(std::memory_order_relaxed); }
    // Set while an export run plans a page ahead of writing it: the page writer then writes nothing
    // and places nothing; its media copier records here the files the page takes, and its web
    // pictures are started on `Vorlauf`.
    std::vector<Mediengesuch>* Planung = nullptr;
    // What the user is to be told, in the order it arose.
    album::Nachrichten Nachrichten;
    // The files this export could not write, "path (reason)", in the order they failed.
    std::vector<std::string> NichtGeschriebeneDateien;
    // Set once a file failed for want of space: every later write there fails too.
    bool KeinPlatz = false;
    // Set by a run that names the files it could not write once, at its end: their messages are
    // then not added to `Nachrichten` (no box for every picture of a full disk).
    bool DateifehlerAmEnde = false;

    // A file of the export that could not be written, why where that is known, and the message
    // that says so: the file is recorded, and the message goes to `Nachrichten` unless the run
    // names such files at its end.
    void DateiNichtGeschrieben(const std::string& pfad, const std::optional<platform::DateiFehler>& grund,
                               album::Nachricht nachricht);

    // A file at `pfad` this export placed (a copy of `quelle`, or made as `machart` says), for the
    // record of its folder.
    void Platziere(const std::string& pfad, const std::string& quelle = {}, const std::string& machart = {});

    [[nodiscard]] bool SeiteVerweigert(std::string_view seitenname) const;
    // The folders of the export's own files, in which the hidden-folder rule looks only below them
    // (`album::Versteckregel`): the album's folder, the program folder and the shipped resources.
    [[nodiscard]] std::vector<std::string> EigeneOrdner() const;
    // The hidden-folder rule with those folders: `Versteck`, or one made now.
    [[nodiscard]] std::shared_ptr<const album::Versteckregel> Verstecke() const;
    // Records a file the media copier left out of the page, with the reason (once).
    void Uebersprungen(const std::string& pfad, const std::string& grund);
    // Records a picture missing from the web album, unless it is recorded already.
    void BildFehlt(const std::string& pfad, bool unlesbar);
    [[nodiscard]] bool BildFehltSchon(const std::string& pfad) const;
    // The messages collected so far, handed over and forgotten.
    [[nodiscard]] album::Nachrichten NimmNachrichten();
};

}  // namespace webexport
