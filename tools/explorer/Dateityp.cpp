/*
 * Builds the texts of the file type filter and turns a chosen text back into a pattern list. The
 * texts carry the data themselves: a plain entry holds its pattern before a gap of three blanks,
 * while the collective entries hold only words and are looked up in a small table. Both directions
 * read that table, so the text shown and the text recognised stay the same.
 */
#include "tools/explorer/Dateityp.h"

#include <QString>

#include "album/Kern.h"
#include "platform/Bildnamen.h"
#include "tools/explorer/Medienvorschau.h"

namespace explorer {

namespace {

// The entries that stand for a list of their own, German and English.
struct Sammeleintrag {
    const char* deutsch;
    const char* englisch;
    // Called only when the entry is chosen, so the table itself holds no pattern list.
    std::string (*muster)();
    bool layout;
};

const Sammeleintrag kAlleBilder{"Alle unterstützten Bilddateien", "All supported picture files",
                                platform::Bildmuster, true};
const Sammeleintrag kAlleMedien{"Alle unterstützten Mediadateien", "All supported media files", Medienmuster, true};
const Sammeleintrag kAlleDateien{"Alle unterstützten Dateien", "All supported files", MusterAlle, true};
// Not among the entries of the combo list, yet recognised when chosen; the one entry that asks for
// no new layout.
const Sammeleintrag kVorlagen{"Albumvorlagen", "Album templates", [] { return std::string("*.jpg"); }, false};

std::string text(const Sammeleintrag& e)
{
    return album::Text(e.deutsch, e.englisch);
}

QString kleinUnicode(std::string_view text)
{
    // The size is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower();
}

}  // namespace

std::string MusterAlle()
{
    return platform::Bildmuster() + ";" + Medienmuster();
}

std::string EintragVorlagen()
{
    return text(kVorlagen);
}

// The position of an entry is its index, so one inserted before the end shifts what a stored index
// selects.
std::vector<std::string> DateitypEintraege()
{
    return {
        text(kAlleBilder),
        text(kAlleMedien),
        text(kAlleDateien),
        platform::Bildmuster(),
        "*.bmp   Windows Bitmap",
        "*.ico   Windows Icon",
        "*.gif   Compuserve Bitmap",
        "*.jpg;*.jpeg   Joint Photographic Experts Group",
        "*.png   Portable Network Graphics",
        "*.pcx   Zsoft Paintbrush",
        "*.tga   Tagged Image File Format",
        "*.wmf   Windows Metafile",
        "*.emf   Windows Enhanced Metafile",
        "*.wbmp   Wireless Bitmap",
        "*.pbm   Portable Bitmap",
        "*.pgm   Portable Greymap",
        "*.ppm   Portable Pixmap",
        "*.pbmraw   Binary version of .PBM",
        "*.pgmraw   Binary version of .PGM",
        "*.ppmraw   Binary version of .PPM",
        "*.psd   Adobe Photoshop Document",
        "*.jbig;*.jbg   Joint Bi-level Image experts Group",
        "*.ras   Sun Raster File",
        "*.iff   Interchanged File Format",
        "*.pcd   Kodak Photo CD",
        "*.lbm   Deluxe Paint package",
        album::Text("*.koala   Commodore 64 Grafikformat", "*.koala   Commodore 64 graphics format"),
        "*.cut   Dr.Halo bitmap",
        Medienmuster(),
        MusterAlle(),
        "*.*",
    };
}

Dateitypwahl WaehleDateityp(std::string_view text)
{
    // The entry texts hold "ü", so they are compared lower-cased beyond ASCII. A window built
    // before a switch of the language still shows the other language's texts.
    const QString gewaehlt = kleinUnicode(text);
    for (const Sammeleintrag* e : {&kVorlagen, &kAlleBilder, &kAlleMedien, &kAlleDateien})
        if (gewaehlt == kleinUnicode(e->deutsch) || gewaehlt == kleinUnicode(e->englisch))
            return {e->muster(), e->layout};
    // "*.jpg;*.jpeg   Joint Photographic Experts Group" gives "*.jpg;*.jpeg"; "*.*" has no gap and
    // is taken whole.
    const size_t luecke = text.find("   ");
    return {std::string(luecke == std::string_view::npos ? text : text.substr(0, luecke)), true};
}

int GueltigerMusterIndex(int index)
{
    // With 31 entries, 30 is kept, while -1 and 31 become 0; the cast keeps the comparison signed.
    return index >= 0 && index < static_cast<int>(DateitypEintraege().size()) ? index : 0;
}

}  // namespace explorer
