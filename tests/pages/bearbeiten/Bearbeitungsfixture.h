#pragma once
// A page in slot 1 for the editing commands: the main toolbar's button states are recorded, and
// the page gets elements of every kind on demand.

#include <map>
#include <string>

#include "Seitenfixture.h"

namespace testhilfe {

class BearbeitungsTest : public SeitenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Two pictures, two texts, a panorama and two search elements with their order list, built on
    // the surface.
    void fuelleSeite();
    [[nodiscard]] std::string snapshotOrdner() const;

    std::map<int, bool> mKnoepfe;  // toolbar index → enabled, as last set
};

[[nodiscard]] album::tPanoramaElement PanoramaElement(int16_t links, int16_t oben, int16_t breite, int16_t hoehe);

}  // namespace testhilfe
