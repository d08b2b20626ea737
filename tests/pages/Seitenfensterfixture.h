#pragma once
// Page windows in an MDI area (900 × 700, offscreen) for a new album's pages, with a scripted
// dialog service. Tear-down closes every page and deletes the windows before the services go, so
// no window outlives its test.

#include <cstdint>
#include <memory>

#include <QMdiArea>

#include "Seitenfixture.h"
#include "pages/Seitenfensterteile.h"
#include "support/SkriptDialoge.h"

namespace seiten {
class frmNotePad;
}

namespace testhilfe {

class SeitenfensterTest : public SeitenTest {
protected:
    // Whether set-up opens a new album (its first page in a window) or leaves that to the test.
    enum class Start { NeuesAlbum, OhneAlbum };
    explicit SeitenfensterTest(Start start = Start::NeuesAlbum) : mStart(start) {}

    void SetUp() override;
    void TearDown() override;

    // Set-up a test needs before the new album opens its first page (hooks, folders).
    virtual void vorDemAlbum() {}

    // The page window of the slot; nullptr when none is open there.
    [[nodiscard]] seiten::frmNotePad* fenster(int16_t slot) const;

    std::unique_ptr<QMdiArea> mBereich;
    std::shared_ptr<SkriptDialoge> mDialoge;
    // What the test's page windows share, as the program's do (its format bar keeps the album's
    // style until a test fills it).
    seiten::Seitenfensterteile mTeile;

private:
    Start mStart;
};

}  // namespace testhilfe
