/*
 * Answers the program's dialogs from a script, with no window opened: an override first records
 * what it was asked, where a record is kept, then takes the front entry of its own queue through
 * `naechste`. Colour and font requests leave no record. Each call uses up one entry, so a test
 * queues its answers in the order of the questions.
 */
#include "support/SkriptDialoge.h"

#include "album/Hinweis.h"

namespace testhilfe {

namespace {

template <class T> T naechste(std::deque<T>& schlange, T leer)
{
    if (schlange.empty())
        return leer;
    // Moved out before the pop, which destroys the front element.
    T wert = std::move(schlange.front());
    schlange.pop_front();
    return wert;
}

}  // namespace

std::optional<int32_t> SkriptDialoge::Farbe(int32_t)
{
    // The type is spelled out because `std::nullopt` and the queue would deduce different ones.
    return naechste<std::optional<int32_t>>(farben, std::nullopt);
}

std::string SkriptDialoge::Datei(const album::DateiAnfrage& anfrage)
{
    dateiAnfragen.push_back(anfrage);
    return naechste<std::string>(dateien, {});
}

std::optional<album::tSchrift> SkriptDialoge::Schrift(const album::tSchrift&)
{
    return naechste<std::optional<album::tSchrift>>(schriften, std::nullopt);
}

album::Bildwahl SkriptDialoge::Bildauswahl(const std::string& startordner, album::Explorermodus modus)
{
    bildauswahlStarts.push_back(startordner);
    bildauswahlModi.push_back(modus);
    return naechste<album::Bildwahl>(bildauswahlen, {});
}

std::optional<album::Antwort> SkriptDialoge::Ungespeichert(const std::string& liste)
{
    ungespeichertListen.push_back(liste);
    return naechste<std::optional<album::Antwort>>(ungespeichert, std::nullopt);
}

std::string SkriptDialoge::Eingabe(const std::string&, const std::string&, const std::string& vorgabe)
{
    eingabeVorgaben.push_back(vorgabe);
    return naechste<std::string>(eingaben, {});
}

std::optional<int32_t> SkriptDialoge::Auswahl(const std::string&, const std::string&,
                                              const std::vector<std::string>& zeilen, int32_t)
{
    auswahlZeilen.push_back(zeilen);
    return naechste<std::optional<int32_t>>(auswahlen, std::nullopt);
}

std::optional<int32_t> SkriptDialoge::Knopffrage(const std::string&, const std::string& frage,
                                                 const std::vector<std::string>& knoepfe, size_t vorgabe)
{
    knopffrageTexte.push_back(frage);
    // An index past the last button is recorded as an empty caption: with two buttons, 1 gives the
    // second caption, 2 gives "".
    knopffrageVorgaben.push_back(vorgabe < knoepfe.size() ? knoepfe[vorgabe] : std::string());
    return naechste<std::optional<int32_t>>(knopffragen, std::nullopt);
}

void SkriptDialoge::Hinweis(int nummer, const std::string& text)
{
    hinweise.emplace_back(nummer, text);
    // Called for every notice: with an empty queue it passes false, not nothing.
    album::SetzeHinweisAus(nummer, naechste<bool>(hinweisAus, false));
}

}  // namespace testhilfe
