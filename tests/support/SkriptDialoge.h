#pragma once
// A scripted dialog service for tests: every dialog records what it was asked and answers from its
// queue; an empty queue answers as a cancelled dialog.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "album/Dialoge.h"

namespace testhilfe {

class SkriptDialoge : public album::IDialogdienst {
public:
    std::deque<std::optional<int32_t>> farben;
    std::deque<std::string> dateien;
    std::deque<std::optional<album::tSchrift>> schriften;
    std::deque<album::Bildwahl> bildauswahlen;
    std::deque<std::optional<album::Antwort>> ungespeichert;
    std::deque<std::string> eingaben;
    std::deque<std::optional<int32_t>> auswahlen;
    std::deque<std::optional<int32_t>> knopffragen;
    std::deque<bool> hinweisAus;  // the notice window's check box, confirmed with OK

    std::vector<album::DateiAnfrage> dateiAnfragen;
    std::vector<std::string> bildauswahlStarts;
    std::vector<album::Explorermodus> bildauswahlModi;
    std::vector<std::string> ungespeichertListen;
    std::vector<std::string> eingabeVorgaben;
    std::vector<std::vector<std::string>> auswahlZeilen;
    std::vector<std::string> knopffrageTexte;
    std::vector<std::string> knopffrageVorgaben;  // the default button of each, by its caption
    std::vector<std::pair<int, std::string>> hinweise;

    std::optional<int32_t> Farbe(int32_t start) override;
    std::string Datei(const album::DateiAnfrage& anfrage) override;
    std::optional<album::tSchrift> Schrift(const album::tSchrift& start) override;
    album::Bildwahl Bildauswahl(const std::string& startordner, album::Explorermodus modus) override;
    std::optional<album::Antwort> Ungespeichert(const std::string& liste) override;
    std::string Eingabe(const std::string& aufforderung, const std::string& titel, const std::string& vorgabe) override;
    std::optional<int32_t> Auswahl(const std::string& titel, const std::string& frage,
                                   const std::vector<std::string>& zeilen, int32_t start) override;
    std::optional<int32_t> Knopffrage(const std::string& titel, const std::string& frage,
                                      const std::vector<std::string>& knoepfe, size_t vorgabe) override;
    void Hinweis(int nummer, const std::string& text) override;
};

}  // namespace testhilfe
