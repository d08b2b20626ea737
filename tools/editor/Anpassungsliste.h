#pragma once
// The photo designer's adjustment list: an ordered recipe of entries such as "Kontrast(5)",
// "SW-Photo" or "Rahmen(50,50,15,0,)", applied from the first line to the last. The list always
// ends with an empty line, the terminator: new entries go in before the selected line, so while
// the terminator is selected they are appended. The entry texts the panels' add buttons write,
// the splitting of an entry into name and parameters, and the list file (one entry a line, CR LF,
// the terminator written as a last empty line, Windows-1252) are here; what an entry does to a
// picture is in Anpassung.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "album/Ergebnis.h"

namespace editor {

// An entry split into its name and parameters, p[0] being the first parameter. The line gets one
// blank appended and is split at ",", "(" and ")" with the search starting at each part's second
// character, so an entry that ends with ")" gives one more, empty, parameter, and an empty last
// parameter ("…,0,)") comes out as ")". The terminator gives the empty name.
struct Eintrag {
    std::string name;
    std::vector<std::string> p;
};
[[nodiscard]] Eintrag TeileEintrag(std::string_view zeile);

// The two number forms of entry texts: plain ("-5", "5") and with a sign position (" 5", "-5").
[[nodiscard]] std::string Zahltext(int64_t wert);
[[nodiscard]] std::string MitVorzeichenstelle(int64_t wert);

// The entries whose text is more than a name and the panel's texts in a row. Texts of text boxes
// and labels are taken unchanged; an empty one gives an empty parameter.
namespace eintrag {
// "name(t1,t2,…)", or the bare name for no texts (the one-parameter entries, the bare words).
[[nodiscard]] std::string Mit(std::string_view name, const std::vector<std::string>& texte);
// Color(strength, signed 4 × red + 2 × green + blue) from the three channel boxes.
[[nodiscard]] std::string Color(const std::string& staerke, bool rot, bool gruen, bool blau);
// RedNoise(radius,lower,upper, signed method 1..4 or 0 when none is chosen).
[[nodiscard]] std::string RedNoise(const std::string& radius, const std::string& unten, const std::string& oben,
                                   int32_t methode);
[[nodiscard]] std::string Helligkeit(const std::string& wert, bool methode);
// Größe(width px,height px,width %,height %,True|False): True for "Prozentual".
[[nodiscard]] std::string Groesse(const std::string& breitePixel, const std::string& hoehePixel,
                                  const std::string& breiteProzent, const std::string& hoeheProzent, bool prozentual);
[[nodiscard]] std::string Spiegeln(bool horizontal);
[[nodiscard]] std::string Drehen(bool links);
[[nodiscard]] std::string Wave(int32_t welle, bool bildAnpassen);
// Kachel(method 0, 1 or -1 for none,keep size 0/1), both plain.
[[nodiscard]] std::string Kachel(int32_t methode, bool groesseBehalten);
// Rahmen(light,shadow,thickness,colour,picture path or nothing). A path holding ",", "(" or ")"
// would be cut apart when the entry is split: nullopt, the entry is not made.
[[nodiscard]] std::optional<std::string> Rahmen(const std::string& licht, const std::string& schatten,
                                                const std::string& dicke, int32_t farbe, const std::string& textur);
// A design of the general panel: key(t1,t2, signed colour).
[[nodiscard]] std::string Allgemein(const std::string& schluessel, const std::string& t1, const std::string& t2,
                                    int32_t farbe);
}  // namespace eintrag

// The list box `List1` with its selection, and the enabled state of the batch button `cmdFertig`
// that the list drives.
class Anpassungsliste {
public:
    // One empty terminator, selected; the batch button disabled.
    Anpassungsliste();

    [[nodiscard]] const std::vector<std::string>& Zeilen() const { return mZeilen; }
    [[nodiscard]] int32_t ListIndex() const { return mAuswahl; }
    // Selects a line; an index outside the list is ignored.
    void Waehle(int32_t index);
    [[nodiscard]] bool FertigAn() const { return mFertigAn; }
    // Whether an entry besides the terminator is there (the step off the design page adds one
    // when not).
    [[nodiscard]] bool HatEintraege() const { return mZeilen.size() >= 2; }

    // What every add button does: enables the batch button and inserts the entry before the
    // selected line; the selection stays on that line. Nothing is validated.
    void FuegeEin(const std::string& eintrag);
    // Removes the selected entry and selects the line that took its place; the empty terminator
    // is never removed. `cmdLöschen` (`perKnopf`) also disables the batch button when only one
    // line is left; the Delete key does not.
    void Entferne(bool perKnopf);
    void cmdLoeschen_Click() { Entferne(true); }
    void List1_KeyDown(int32_t keyCode)
    {
        if (keyCode == 46)
            Entferne(false);
    }

    // Writes the lines as a list file through the atomic writer, in Windows-1252 (in UTF-8 when a
    // line holds a character that code page has not, so nothing is lost). A target the user may
    // not write is refused. A failure comes back with its message.
    [[nodiscard]] album::Erfolg Speichere(const std::string& pfad) const;
    // Replaces the lines with those of the file (CR LF, LF or CR ends a line; UTF-8 or
    // Windows-1252) and selects the last line; every line read enables the batch button. A file
    // without any line leaves the terminator alone. A file that cannot be read, or that is no
    // text (NUL or other control bytes, above 1 MiB) comes back with its message and leaves the
    // list as it was.
    [[nodiscard]] album::Erfolg Lade(const std::string& pfad);

private:
    std::vector<std::string> mZeilen;
    int32_t mAuswahl = 0;
    bool mFertigAn = false;
};

}  // namespace editor
