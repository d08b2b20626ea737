#pragma once
// The wizard over a fresh album whose pages open as page windows in an MDI area, offscreen, with
// scripted dialogs and messages.

#include <filesystem>
#include <memory>
#include <optional>

#include "Seitenfensterfixture.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "app/wizard/Assistent.h"
#include "pages/frmNotePad.h"
#include "support/SkriptDialoge.h"
#include "support/WarteBis.h"

namespace testhilfe {

class AssistentTestbasis : public SeitenfensterTest {
protected:
    void SetUp() override
    {
        SeitenfensterTest::SetUp();
        mAssistent.StarteAlbumbau = [this](const assistent::Uebergabe&) { ++mGestartet; };
    }

    // A design of the catalogue: its preview and, optionally, its template made from `album`.
    void legeDesignAn(const std::string& name)
    {
        std::filesystem::create_directories(album::kern().Programmpfad + "Vorlagen");
        (void)bilddatei("programm/Vorlagen/" + name + ".jpg", 40, 30, Qt::blue);
    }

    // Waits until what the wizard reads beside the window (pictures judged, the texture) is in.
    void gelesen()
    {
        ASSERT_TRUE(WarteBis([&] { return !mAssistent.Liest(); }));
    }

    // "Fertig", waited for to its answer: whether the building was started.
    bool fertig()
    {
        const auto gestartet = std::make_shared<std::optional<bool>>();
        mAssistent.cmdFertig_Click([gestartet](bool g) { *gestartet = g; });
        EXPECT_TRUE(WarteBis([&] { return gestartet->has_value(); })) << "the finish never answered";
        return gestartet->value_or(false);
    }

    assistent::Assistent mAssistent;
    int mGestartet = 0;
};

}  // namespace testhilfe
