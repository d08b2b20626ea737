/*
 * Turns the dialog properties into one request to the registered dialog service and writes the
 * answer back into the same properties. The filter text is first converted to a list separated by
 * NULs, which is then split into pairs for the request and used again to look up the chosen pair.
 * Because results overwrite Filter, FilterIndex, Flags and InitDirectory, one call shapes the next
 * on the same object.
 */
#include "tools/explorer/cFileDlg.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QStandardPaths>

#include "album/Dialoge.h"
#include "platform/Pfade.h"

namespace explorer {

namespace {

constexpr size_t kMaxDateiname = 1024;
constexpr size_t kMaxFilter = 32767;

// A part counts only once its NUL is reached, so text behind the last NUL is dropped. An empty
// part ends the list, even in the middle.
std::vector<std::string> teileAnNul(std::string_view liste)
{
    std::vector<std::string> teile;
    size_t anfang = 0;
    for (size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] != '\0')
            continue;
        if (i == anfang)
            break;  // two NULs end the list
        teile.emplace_back(liste.substr(anfang, i - anfang));
        anfang = i + 1;
    }
    return teile;
}

std::vector<std::string> teileMuster(const std::string& muster)
{
    std::vector<std::string> teile;
    size_t anfang = 0;
    while (anfang <= muster.size()) {
        // Without a further semicolon the end is the text's length, so "*.jpg;*.png" gives parts
        // ending at 5 and 11; the start then becomes 12 and the loop ends. Empty parts are
        // skipped.
        const size_t ende = std::min(muster.find(';', anfang), muster.size());
        if (ende > anfang)
            teile.push_back(muster.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return teile;
}

std::string ordnerDes(const std::string& pfad)
{
    struct stat st {};
    // An existing folder is taken whole. Anything else is treated as a file's path and cut behind
    // its last slash, so "/a/b.jpg" gives "/a/".
    if (pfad.empty() || (::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        return platform::MitTrenner(pfad);
    const size_t schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt + 1);
}

}  // namespace

std::string UmgewandelterFilter(std::string_view filter)
{
    std::string aus(filter.substr(0, kMaxFilter));
    for (char& c : aus)
        if (c == '|' || c == ':')
            c = '\0';
    // The two NULs close the last pattern and then the list; without them teileAnNul would lose
    // that pattern.
    aus.append(2, '\0');
    return aus;
}

std::string LookupChosenFilter(std::string_view umgewandelt, int32_t position)
{
    const auto teile = teileAnNul(umgewandelt);
    // Each pair takes two parts: in "A|*.a|B|*.b", once converted, position 2 gives index 2 and so
    // "B" and "*.b".
    const size_t i = static_cast<size_t>(position - 1) * 2;
    if (position < 1 || i + 1 >= teile.size())
        return {};
    return teile[i] + std::string(1, '\0') + teile[i + 1];
}

cFileDlg::cFileDlg()
    : InitDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString())
{
    const QString name = QCoreApplication::applicationName();
    DlgTitle = name.isEmpty() ? std::string("Brisora") : name.toStdString();
}

bool cFileDlg::VBGetOpenFileName(std::string& dateiname, std::string& dateititel)
{
    return zeige(false, dateiname, dateititel);
}

bool cFileDlg::VBGetSaveFileName(std::string& dateiname, std::string& dateititel)
{
    return zeige(true, dateiname, dateititel);
}

bool cFileDlg::zeige(bool speichern, std::string& dateiname, std::string& dateititel)
{
    const std::string umgewandelt = UmgewandelterFilter(Filter);
    album::DateiAnfrage anfrage;
    anfrage.art = speichern ? album::DateiAnfrage::Art::Speichern : album::DateiAnfrage::Art::Oeffnen;
    anfrage.ordner = ordnerDes(InitDirectory);
    // Cutting at the first NUL turns the name left by a cancelled dialog back into an empty one.
    anfrage.name = dateiname.substr(0, std::min(dateiname.find('\0'), kMaxDateiname));
    const auto teile = teileAnNul(umgewandelt);
    // A description without a pattern at the end of the list is left out.
    for (size_t i = 0; i + 1 < teile.size(); i += 2)
        anfrage.filter.push_back({teile[i], teileMuster(teile[i + 1])});
    anfrage.filterIndex = FilterIndex;
    anfrage.titel = DlgTitle;

    // The flags the dialog was asked with come back; hook and template bits are never passed.
    int32_t flags = Flags & ~(0x20 | 0x40);
    if (speichern) {
        flags |= (OverwritePrompt ? 0x2 : 0) | 0x4;
    } else {
        flags |= (FileMustExist ? 0x1000 : 0) | (MultiSelect ? 0x200 : 0) | (mReadOnly ? 0x1 : 0) |
                 (HideReadOnly ? 0x4 : 0);
    }

    album::DateiAntwort antwort = album::dialogdienst().DateiMitFilter(anfrage);
    if (antwort.pfad.empty()) {
        dateiname = std::string(1, '\0');
        dateititel = dateiname;
        // Filter is overwritten too, so a caller must set it again before the next dialog, which
        // would otherwise offer no filters.
        Filter = dateiname;
        Flags = 0;
        FilterIndex = speichern ? 0 : -1;
        return false;
    }
    // Only the name part is searched for a dot, so with "jpg" the path "/a.b/bild" still becomes
    // "/a.b/bild.jpg". This runs before the path and title are handed out, so both carry the
    // ending.
    if (!DefaultExt.empty() && VBGetFileTitle(antwort.pfad).find('.') == std::string::npos)
        antwort.pfad += "." + DefaultExt;
    dateiname = antwort.pfad;
    dateititel = VBGetFileTitle(antwort.pfad);
    Flags = flags;
    FilterIndex = antwort.filterIndex;
    Filter = LookupChosenFilter(umgewandelt, antwort.filterIndex);
    // This is the file's whole path; ordnerDes reduces it to the folder when the next dialog
    // opens.
    InitDirectory = antwort.pfad;
    return true;
}

std::string cFileDlg::VBGetFileTitle(const std::string& pfad)
{
    const size_t schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
}

}  // namespace explorer
