#include "tools/explorer/Dateityp.h"

#include <QString>

namespace explorer {

const std::vector<std::string>& DateitypEintraege()
{
    static const std::vector<std::string> eintraege = {
        "Alle unterstützten Bilddateien",
        "Alle unterstützten Mediadateien",
        "Alle unterstützten Dateien",
        kMusterBilder,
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
        "*.koala   Commodore 64 Grafikformat",
        "*.cut   Dr.Halo bitmap",
        kMusterMedien,
        kMusterAlle,
        "*.*",
    };
    return eintraege;
}

Dateitypwahl WaehleDateityp(std::string_view text)
{
    // The entry texts hold "ü", so they are compared lower-cased beyond ASCII.
    const std::string klein = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
    if (klein == "albumvorlagen")
        return {"*.jpg", false};
    if (klein == "alle unterstützten bilddateien")
        return {kMusterBilder, true};
    if (klein == "alle unterstützten mediadateien")
        return {kMusterMedien, true};
    if (klein == "alle unterstützten dateien")
        return {kMusterAlle, true};
    const size_t luecke = text.find("   ");
    return {std::string(luecke == std::string_view::npos ? text : text.substr(0, luecke)), true};
}

int GueltigerMusterIndex(int index)
{
    return index >= 0 && index < static_cast<int>(DateitypEintraege().size()) ? index : 0;
}

}  // namespace explorer
