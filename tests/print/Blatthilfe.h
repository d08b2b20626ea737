#pragma once
// Shared ground of the print sheet tests: a recording printer, picture files of known colours,
// and a fixture with a private program folder and scripted dialogs.

#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "imaging/cDIBSection.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/print/Druckblatt.h"
#include "tools/print/Drucker.h"

namespace drucktest {

// The sheet's load and turn, which read beside the window, run to their end as a test waits.
template <class T, class Starte>
T NachDerArbeit(Starte starte)
{
    auto ende = std::make_shared<std::optional<T>>();
    starte([ende](T t) { *ende = std::move(t); });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ende->has_value(); }));
    return ende->value_or(T{});
}
template <class Blatt>
auto Lade(Blatt& blatt, const std::vector<std::string>& liste)
{
    using Ergebnis = std::conditional_t<std::is_same_v<Blatt, druck::Druckblatt>, album::Ergebnis<bool>, bool>;
    return NachDerArbeit<Ergebnis>([&](auto danach) { blatt.Form_Load(liste, danach); });
}
inline album::Erfolg Drehe(druck::Druckblatt& blatt)
{
    return NachDerArbeit<album::Erfolg>([&](auto danach) { blatt.cmdDrehen_Click(danach); });
}
inline album::Ergebnis<bool> Drucke(druck::Druckblatt& blatt)
{
    return NachDerArbeit<album::Ergebnis<bool>>([&](auto danach) { blatt.cmdDrucken_Click(danach); });
}
// The preview once its pictures are read and it has drawn.
inline void Vorschau(druck::Druckblatt& blatt, album::Fehlerbericht fehler)
{
    blatt.cmdVorschau_Click(std::move(fehler));
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
}

// A printer that records what it is asked to do.
class Aufzeichner : public druck::IDrucker {
public:
    struct Zug {
        int32_t bildBreite = 0;
        int32_t bildHoehe = 0;
        explorertest::Farbe obenLinks{};  // the picture's top-left pixel
        double links = 0, oben = 0, breite = 0, hoehe = 0;
    };
    std::string name = "Testdrucker";
    druck::Flaeche flaeche{19, 27.7};
    double aufloesung = 300;
    bool beginneGelingt = true;
    int zeichneScheitertBei = -1;  // the call (from 0) that fails
    std::optional<druck::Flaeche> dialogFlaeche;  // nullopt: the dialog is cancelled
    int begonnen = 0, beendet = 0, abgebrochen = 0, eigenschaften = 0;
    std::vector<Zug> zuege;

    std::string Geraetename() override { return name; }
    druck::Flaeche Druckbereich() override { return flaeche; }
    double Aufloesung() override { return aufloesung; }
    bool Beginne() override;
    bool Zeichne(const imaging::cDIBSection& bild, double links, double oben, double breite, double hoehe) override;
    bool Beende() override;
    void Abbrechen() override { ++abgebrochen; }
    bool Eigenschaften() override;
    void Vorschau(const std::function<void()>& druckLauf) override
    {
        ++vorschauen;
        druckLauf();
    }
    int vorschauen = 0;
};

class BlattTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A bitmap file of one colour; its path.
    std::string bild(const std::string& name, int32_t breite, int32_t hoehe, explorertest::Farbe farbe);
    // A bitmap file whose left half is `links` and right half `rechts`.
    std::string zweifarbig(const std::string& name, int32_t breite, int32_t hoehe, explorertest::Farbe links,
                           explorertest::Farbe rechts);
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

inline constexpr explorertest::Farbe kRot{0, 0, 255};
inline constexpr explorertest::Farbe kGruen{0, 255, 0};
inline constexpr explorertest::Farbe kBlau{255, 0, 0};

}  // namespace drucktest
