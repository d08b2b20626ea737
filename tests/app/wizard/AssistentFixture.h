#pragma once
// The wizard over a fresh album whose pages open as page windows in an MDI area, offscreen, with
// scripted dialogs and messages.

#include <filesystem>
#include <memory>

#include <QCoreApplication>
#include <QMdiArea>

#include "Seitenfixture.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "app/wizard/Assistent.h"
#include "pages/frmNotePad.h"
#include "support/SkriptDialoge.h"

namespace testhilfe {

class AssistentTestbasis : public SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        mFlaeche.reset();
        album::kern().Zuruecksetzen();
        album::kern().Programmpfad = mOrdner + "programm/";
        album::kern().ProgrammOptionen.Sprache = "deutsch";
        mBereich = std::make_unique<QMdiArea>();
        mBereich->resize(900, 700);
        mBereich->show();
        album::haken().Zuruecksetzen();
        album::haken().SeitenFensterFabrik = [this](int16_t slot) { return seiten::frmNotePad::Erzeuge(slot, mBereich.get()); };
        mDialoge = std::make_shared<SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
        ASSERT_TRUE(album::AlbumNeu());
        mAssistent.StarteAlbumbau = [this] { ++mGestartet; };
    }
    void TearDown() override
    {
        album::SchliesseAlleSeiten();
        mBereich.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        album::SetzeDialogdienst(nullptr);
        album::haken().Zuruecksetzen();
        SeitenTest::TearDown();
    }

    // A design of the catalogue: its preview and, optionally, its template made from `album`.
    void legeDesignAn(const std::string& name)
    {
        std::filesystem::create_directories(album::kern().Programmpfad + "Vorlagen");
        (void)bilddatei("programm/Vorlagen/" + name + ".jpg", 40, 30, Qt::blue);
    }

    std::unique_ptr<QMdiArea> mBereich;
    std::shared_ptr<SkriptDialoge> mDialoge;
    assistent::Assistent mAssistent;
    int mGestartet = 0;
};

}  // namespace testhilfe
