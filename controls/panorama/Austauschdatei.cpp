/*
 * Turns the picture list into lines of text and back. ExportText and ImportText have to agree on
 * the line order, because a line carries no label and is known only by its position. Exportiere
 * and Importiere add the file access around them and report failures as a message in German and
 * English. An import either yields every picture of the file or an error and an empty list.
 */
#include "controls/panorama/Austauschdatei.h"

#include <algorithm>
#include <charconv>

#include "platform/Dateien.h"
#include "platform/Text.h"

namespace panorama {

namespace {

// Larger files cannot hold 201 pictures of sensible names; they are refused before reading.
constexpr uint64_t kGroessteDatei = uint64_t{16} << 20;

// The blank before a number that is not negative stands where the minus sign would: 5 becomes " 5
// " and -5 becomes "-5 ". LiesZahl trims both.
void Zahl(std::string& aus, int32_t wert)
{
    if (wert >= 0)
        aus += ' ';
    aus += std::to_string(wert);
    aus += " \r\n";
}

void Text(std::string& aus, const std::string& wert)
{
    aus += wert;
    aus += "\r\n";
}

Austauschfehler ZeilenFehler(size_t zeile, const char* deutsch, const char* englisch)
{
    const std::string n = std::to_string(zeile);
    return {"Die Austauschdatei ist beschädigt: Zeile " + n + " " + deutsch + ". Die Bilderliste bleibt unverändert.",
            "The exchange file is damaged: line " + n + " " + englisch + ". The picture list is left unchanged."};
}

std::optional<int32_t> LiesZahl(std::string_view zeile)
{
    zeile = platform::Trimme(zeile);
    // std::from_chars accepts a minus sign but no plus sign, so a plus is taken off first.
    if (!zeile.empty() && zeile.front() == '+')
        zeile.remove_prefix(1);
    int32_t wert = 0;
    const auto [ende, ec] = std::from_chars(zeile.data(), zeile.data() + zeile.size(), wert);
    // The whole line has to be used up, so "12a" and "3.5" are refused, as is 2147483648, which
    // does not fit into 32 bits.
    if (zeile.empty() || ec != std::errc{} || ende != zeile.data() + zeile.size())
        return std::nullopt;
    return wert;
}

// Letter case does not matter, but nothing else stands for a flag: "1" gives no value.
std::optional<bool> LiesFlag(std::string_view zeile)
{
    const std::string wort = platform::KleinAscii(platform::Trimme(zeile));
    if (wort == "true")
        return true;
    if (wort == "false")
        return false;
    return std::nullopt;
}

// The file's lines without their ends; a last line end closes the last line and opens none.
std::vector<std::string_view> Zeilen(std::string_view text)
{
    // The views point into the caller's text, which has to outlive them.
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const size_t lf = text.find('\n');
        // Without a further line feed, find gives npos and substr takes the rest, so a last line
        // without an end still counts. Both CR LF and a bare LF are accepted as line ends.
        std::string_view zeile = text.substr(0, lf);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        if (lf == std::string_view::npos)
            break;
        text.remove_prefix(lf + 1);
    }
    return zeilen;
}

}  // namespace

std::string ExportText(const URLTabelle& urls, int32_t urlCount)
{
    std::string aus;
    // urlCount is used as the last index, not as a number of entries: 0 writes one picture and -1
    // gives an empty text.
    const int32_t letzter = std::min(urlCount, kLetzterEintrag);
    for (int32_t i = 0; i <= letzter; ++i) {
        const tURL& r = urls[static_cast<size_t>(i)];
        // Each picture takes seven lines and five more per hotspot. A change here needs the same
        // change in ImportText and in kZeilenJeBild.
        Text(aus, r.Name);
        Text(aus, r.Zoom);
        Zahl(aus, r.XS);
        Zahl(aus, r.YS);
        Text(aus, r.X360 ? "True" : "False");
        Zahl(aus, r.NextTime);
        Zahl(aus, r.NextURL);
        for (size_t j = 0; j < kHotspots; ++j) {
            Zahl(aus, r.HotName[j]);
            Zahl(aus, r.X1[j]);
            Zahl(aus, r.X2[j]);
            Zahl(aus, r.Y1[j]);
            Zahl(aus, r.Y2[j]);
        }
    }
    return aus;
}

std::optional<Austauschfehler> Exportiere(const std::string& pfad, const URLTabelle& urls, int32_t urlCount)
{
    const std::string text = ExportText(urls, urlCount);
    // The write call hands back an error or nothing, so a value here means failure and an empty
    // result of this function means success.
    if (const auto f = platform::SchreibeAtomar(pfad, platform::Bytes(text.begin(), text.end())))
        return Austauschfehler{"Die Austauschdatei \"" + pfad + "\" kann nicht geschrieben werden: " + f->beschreibung,
                               "The exchange file \"" + pfad + "\" cannot be written: " + f->beschreibung};
    return std::nullopt;
}

Importergebnis ImportText(const std::string& bytes)
{
    Importergebnis ergebnis;
    // Kept in a local of its own because the lines are views into it; names and zoom texts are
    // copied into the result before it goes.
    const std::string text = platform::AlsUtf8(bytes);
    const std::vector<std::string_view> zeilen = Zeilen(text);
    if (zeilen.empty()) {
        ergebnis.fehler = Austauschfehler{"Die Austauschdatei enthält kein Bild. Die Bilderliste bleibt unverändert.",
                                          "The exchange file holds no picture. The picture list is left unchanged."};
        return ergebnis;
    }
    // This check also keeps the reading below within bounds: each picture finds all its lines, so
    // zeilen[z] needs no test of its own. An extra blank line at the end counts as a line and is
    // refused here.
    if (zeilen.size() % kZeilenJeBild != 0) {
        ergebnis.fehler = ZeilenFehler(zeilen.size(), "ist die letzte, mitten in einem Bild",
                                       "is the last one, in the middle of a picture");
        return ergebnis;
    }
    if (zeilen.size() / kZeilenJeBild > kLetzterEintrag + 1) {
        ergebnis.fehler = Austauschfehler{
            "Die Austauschdatei enthält mehr als 201 Bilder. Die Bilderliste bleibt unverändert.",
            "The exchange file holds more than 201 pictures. The picture list is left unchanged."};
        return ergebnis;
    }
    size_t z = 0;
    // Reads the line at z into the field and moves on, even on failure. The message uses z + 1
    // because people count lines from 1.
    auto zahl = [&](int32_t& feld) {
        const auto wert = LiesZahl(zeilen[z]);
        if (!wert)
            ergebnis.fehler = ZeilenFehler(z + 1, "ist keine ganze Zahl", "is not a whole number");
        else
            feld = *wert;
        ++z;
        return wert.has_value();
    };
    while (z < zeilen.size()) {
        tURL r;
        r.Name = std::string(zeilen[z++]);
        r.Zoom = std::string(zeilen[z++]);
        // The || stops at the first failed number, so the error names the first bad line and no
        // later one replaces it.
        if (!zahl(r.XS) || !zahl(r.YS))
            break;
        const auto flag = LiesFlag(zeilen[z]);
        if (!flag) {
            ergebnis.fehler = ZeilenFehler(z + 1, "ist weder True noch False", "is neither True nor False");
            break;
        }
        r.X360 = *flag;
        ++z;
        if (!zahl(r.NextTime) || !zahl(r.NextURL))
            break;
        // A break inside the hotspot loop would leave only that loop, so gut carries the failure
        // out to the loop over the pictures.
        bool gut = true;
        for (size_t j = 0; j < kHotspots && gut; ++j)
            gut = zahl(r.HotName[j]) && zahl(r.X1[j]) && zahl(r.X2[j]) && zahl(r.Y1[j]) && zahl(r.Y2[j]);
        if (!gut)
            break;
        ergebnis.bilder.push_back(std::move(r));
    }
    // A bad line in the fifth picture discards the four already read, so a caller never receives
    // part of a list.
    if (ergebnis.fehler)
        ergebnis.bilder.clear();
    return ergebnis;
}

Importergebnis Importiere(const std::string& pfad)
{
    platform::DateiFehler f;
    // The size limit goes into the read call itself, so a file above it comes back as a read error
    // and never reaches ImportText.
    const auto bytes = platform::LeseDatei(pfad, &f, kGroessteDatei);
    if (!bytes) {
        Importergebnis ergebnis;
        ergebnis.fehler = Austauschfehler{
            "Die Austauschdatei \"" + pfad + "\" kann nicht gelesen werden: " + f.beschreibung
                + ". Die Bilderliste bleibt unverändert.",
            "The exchange file \"" + pfad + "\" cannot be read: " + f.beschreibung
                + ". The picture list is left unchanged."};
        return ergebnis;
    }
    return ImportText(std::string(bytes->begin(), bytes->end()));
}

}  // namespace panorama
