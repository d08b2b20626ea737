/*
 * Sorts a picture name into file, web address or refusal, and decodes the picture once its place
 * is known. WaehleQuelle makes the decision, Dateikandidaten lists the paths for a file, and the
 * two loaders return a picture only when it has a handle, so callers need to test for nullptr
 * alone.
 */
#include "controls/panorama/Ladequelle.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QUrl>

#include "imaging/Bildladen.h"
#include "platform/Dateien.h"
#include "platform/Ladeumgebung.h"
#include "platform/Text.h"

namespace panorama {

namespace {

bool BeginntMit(const std::string& text, std::string_view anfang)
{
    // `anfang` has to be in lower case, as only the text is lowered.
    return platform::KleinAscii(text.substr(0, anfang.size())) == anfang;
}

}  // namespace

Ladequelle WaehleQuelle(const std::string& name, const std::string& alternativerPfad)
{
    std::string n(platform::Trimme(name));
    if (n.empty())
        return {};
    if (BeginntMit(n, "http://") || BeginntMit(n, "https://"))
        return {Ladequelle::Art::Netz, n};
    if (BeginntMit(n, "file:")) {
        const QUrl url(QString::fromStdString(n));
        if (!url.isValid() || !url.isLocalFile())
            return {Ladequelle::Art::Abgelehnt, n};
        return {Ladequelle::Art::Datei, url.toLocalFile().toStdString()};
    }
    // Any other scheme ("ftp:", "javascript:" …): two letters or more before the colon.
    const size_t doppelpunkt = n.find(':');
    if (doppelpunkt != std::string::npos && doppelpunkt > 1 && n.find('/') > doppelpunkt)
        return {Ladequelle::Art::Abgelehnt, n};
    // Names made elsewhere may use backslashes; a drive letter names no folder here.
    for (char& c : n)
        if (c == '\\')
            c = '/';
    // "C:\Bilder\a.jpg" is now "C:/Bilder/a.jpg" and becomes "/Bilder/a.jpg"; "C:a.jpg" becomes
    // "a.jpg" and goes under the fallback folder.
    if (n.size() >= 2 && n[1] == ':')
        n.erase(0, 2);
    if (n.front() != '/')
        n = alternativerPfad + n;
    return {Ladequelle::Art::Datei, n};
}

std::vector<std::string> Dateikandidaten(const std::string& pfad, const std::string& alternativerPfad)
{
    std::vector<std::string> kandidaten{pfad};
    if (alternativerPfad.empty())
        return kandidaten;
    const size_t letzter = pfad.rfind('/');
    if (letzter == std::string::npos)
        return kandidaten;
    kandidaten.push_back(alternativerPfad + "bilder/" + pfad.substr(letzter + 1));
    // For "/alben/rom/a.jpg" and the fallback "/prog/" the extra paths are "/prog/bilder/a.jpg"
    // and "/prog/rom/a.jpg". A file directly under "/" has no folder name to add.
    const size_t vorletzter = letzter == 0 ? std::string::npos : pfad.rfind('/', letzter - 1);
    if (vorletzter != std::string::npos)
        kandidaten.push_back(alternativerPfad + pfad.substr(vorletzter + 1));
    return kandidaten;
}

platform::PicturePtr LadeBild(const std::string& pfad)
{
    platform::PicturePtr bild = imaging::LadeBildDatei(pfad, platform::Ladeumgebung{}).bild;
    return bild && bild->Handle() != 0 ? bild : nullptr;
}

platform::PicturePtr LadeBildAus(std::span<const uint8_t> bytes, const std::string& name)
{
    // The readers read files: the bytes become one in memory.
    const int fd = ::memfd_create("brisora-abruf", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    platform::PicturePtr bild;
    if (platform::SchreibeAlles(fd, bytes.data(), bytes.size()))
        bild = imaging::LadeBildAus(fd, name, platform::Ladeumgebung{}).bild;
    ::close(fd);
    return bild && bild->Handle() != 0 ? bild : nullptr;
}

bool IstGif(const std::string& name)
{
    return name.size() >= 3 && platform::KleinAscii(name.substr(name.size() - 3)) == "gif";
}

}  // namespace panorama
