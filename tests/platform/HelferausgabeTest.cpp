// A helper's output taken apart as it comes, whatever sizes its reads have: its lines whole, the
// data a line announces where the line says, and nothing more once a line says stop.

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Helferausgabe.h"

namespace {

struct Gehoert {
    std::vector<std::string> zeilen;
    std::string daten;  // every announced byte, in order
};

// Feeds `ausgabe` in reads of at most `stueck` bytes. A line "daten N" announces N bytes; "halt"
// stops the taking, and nothing is read after it.
Gehoert Zerlege(const std::string& geschrieben, size_t stueck)
{
    Gehoert gehoert;
    std::deque<std::string> ablagen;  // where each announcement's bytes go; they stay in place
    bool halt = false;
    platform::Helferausgabe ausgabe([&](std::string zeile) -> std::optional<std::span<uint8_t>> {
        gehoert.zeilen.push_back(zeile);
        if ((halt = zeile == "halt"))
            return std::nullopt;
        if (zeile.rfind("daten ", 0) != 0)
            return std::span<uint8_t>();
        std::string& ablage = ablagen.emplace_back(std::stoul(zeile.substr(6)), '?');
        return std::span(reinterpret_cast<uint8_t*>(ablage.data()), ablage.size());
    });
    for (size_t gelesen = 0; gelesen < geschrieben.size() && !halt;) {
        const std::span<uint8_t> ziel = ausgabe.Lesepuffer();
        const size_t n = std::min({stueck, ziel.size(), geschrieben.size() - gelesen});
        std::memcpy(ziel.data(), geschrieben.data() + gelesen, n);
        gelesen += n;
        ausgabe.Gelesen(n);
    }
    for (const std::string& ablage : ablagen)
        gehoert.daten += ablage;
    return gehoert;
}

TEST(Helferausgabe, ZeilenUndAngekuendigteDatenInLesenJederGroesse)
{
    struct Fall {
        const char* name;
        std::string geschrieben;
        std::vector<std::string> zeilen;
        std::string daten;
    } faelle[] = {
        {"lines alone", "eins\nzwei\n\ndrei\n", {"eins", "zwei", "", "drei"}, ""},
        {"a line not ended yet is not heard", "eins\nzwe", {"eins"}, ""},
        {"data after a line, then lines", "daten 5\nABCDEdrei\nvier\n", {"daten 5", "drei", "vier"}, "ABCDE"},
        {"data holding line ends", "daten 4\n\n\n\n\nnach\n", {"daten 4", "nach"}, "\n\n\n\n"},
        {"two announcements in a row", "daten 2\nxydaten 3\nuvwende\n", {"daten 2", "daten 3", "ende"}, "xyuvw"},
        {"nothing announced", "daten 0\nweiter\n", {"daten 0", "weiter"}, ""},
        {"stop leaves the rest untaken", "eins\nhalt\nzwei\n", {"eins", "halt"}, ""},
    };
    for (const Fall& fall : faelle)
        for (size_t stueck = 1; stueck <= fall.geschrieben.size(); ++stueck) {
            const Gehoert gehoert = Zerlege(fall.geschrieben, stueck);
            EXPECT_EQ(gehoert.zeilen, fall.zeilen) << fall.name << ", reads of " << stueck;
            EXPECT_EQ(gehoert.daten, fall.daten) << fall.name << ", reads of " << stueck;
        }
}

TEST(Helferausgabe, EineZeileOhneEndeWirdZuLang)
{
    platform::Helferausgabe ausgabe([](std::string) { return std::span<uint8_t>(); });
    size_t geschrieben = 0;
    while (!ausgabe.ZeileZuLang() && geschrieben <= 70000) {
        const std::span<uint8_t> ziel = ausgabe.Lesepuffer();
        std::fill(ziel.begin(), ziel.end(), 'x');
        ausgabe.Gelesen(ziel.size());
        geschrieben += ziel.size();
    }
    EXPECT_TRUE(ausgabe.ZeileZuLang());
    EXPECT_GT(geschrieben, 65536u);
    EXPECT_LE(geschrieben, 65536u + 4096u);
}

}  // namespace
