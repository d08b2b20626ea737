#pragma once
// A page surface over plain records for the editing commands: the page in slot 1 of a fresh
// album state, its selection and undo ring, and controls that are only their place and size, in a
// stacking order. An activation places the control from its record, as a page's controls follow
// their records.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/bearbeiten/Bearbeitungsflaeche.h"
#include "pages/bearbeiten/Undoring.h"
#include "platform/Rechteck.h"
#include "support/TestUmgebung.h"

namespace testhilfe {

class Testflaeche : public bearbeiten::IBearbeitungsflaeche {
public:
    Testflaeche();

    [[nodiscard]] int16_t Slot() const override { return 1; }
    [[nodiscard]] album::tSeite* Seite() const override;
    [[nodiscard]] std::vector<bearbeiten::Auswahl> AuswahlListe() const override;
    [[nodiscard]] geometrie::Seitenauswahl& Auswahlzustand() override { return mAuswahl; }
    [[nodiscard]] const geometrie::Seitenauswahl& Auswahlzustand() const override { return mAuswahl; }
    void PicWorkspace_Click() override;
    void SetzAnker(album::Elementart typ, int32_t nr, int16_t modus) override;
    void VersteckeGriffe() override { GriffeSichtbar = false; }
    [[nodiscard]] bearbeiten::Undoring& Undo() const override { return *mUndo; }
    [[nodiscard]] std::optional<platform::Pixelrechteck> Steuerlage(album::Elementart typ, int32_t nr) const override;
    void Verschiebe(album::Elementart typ, int32_t nr, int32_t links, int32_t oben) override;
    void NachVorne(album::Elementart typ, int32_t nr) override;
    bool LadeSteuerelement(album::Elementart typ, int32_t nr) override;
    bool EntladeElement(album::Elementart typ, int32_t nr) override;
    void Aktiviere(album::Elementart typ, int32_t nr) override;
    void VergissBild(int32_t nr) override { VergesseneBilder.push_back(nr); }
    void MeldeFehler(const album::Nachricht& nachricht) override { Fehler.push_back(nachricht); }

    // A control for every element of the page in use, placed from its record (a page rebuild).
    void BaueAuf();

    bool GriffeSichtbar = true;
    std::vector<bearbeiten::Auswahl> Stapel;  // the loaded controls, back to front
    std::vector<int32_t> VergesseneBilder;
    std::vector<album::Nachricht> Fehler;  // the failures the commands reported, in order

private:
    geometrie::Seitenauswahl mAuswahl;
    std::unique_ptr<bearbeiten::Undoring> mUndo;
    std::map<std::pair<album::Elementart, int32_t>, platform::Pixelrechteck> mSteuerelemente;
};

// A fresh album state with an empty page in slot 1 and the surface over it; the toolbar's button
// states are recorded.
class FlaechenTest : public AlbumTest {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] album::tSeite& seite() const { return *mFlaeche->Seite(); }

    std::unique_ptr<Testflaeche> mFlaeche;
    std::map<int, bool> mKnoepfe;  // toolbar index → enabled, as last set
};

}  // namespace testhilfe
