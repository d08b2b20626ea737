#pragma once
// A sound device for tests: it plays nothing and writes down what it was asked.

#include <string>
#include <vector>

#include "pages/Seitenklang.h"

namespace testhilfe {

// Writes "Schliesse", "Spiele <type> <file>"; fails with "kaputt" while `gelingt` is false.
class Klangprotokoll : public seiten::IKlanggeraet {
public:
    std::vector<std::string> protokoll;
    bool gelingt = true;
    void Schliesse() override { protokoll.emplace_back("Schliesse"); }
    bool Spiele(const std::string& typ, const std::string& datei, std::string& fehler) override
    {
        protokoll.push_back("Spiele " + typ + " " + datei);
        if (!gelingt)
            fehler = "kaputt";
        return gelingt;
    }
};

}  // namespace testhilfe
