#pragma once
// The navigation bar dialog on a new album's first page: its navigation record, pictures made for
// its buttons, the album saved into the "alben" folder.

#include <filesystem>
#include <memory>
#include <string>

#include <QColor>
#include <QImage>

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "dialogs/navigation/FrageNavigat.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"
#include "support/WarteBis.h"

namespace testhilfe {

class Navigationsdialog : public DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        ASSERT_TRUE(NeuesAlbum());
        mSlot = album::kern().AlbumDaten.Seitenliste[1].Slot;
        ASSERT_GT(mSlot, 0);
    }

    album::tNavigation& nav() { return album::kern().SeitenDaten[static_cast<size_t>(mSlot)].Navigation; }
    std::string bild(const std::string& name, int breite = 60, int hoehe = 30, QColor farbe = Qt::red)
    {
        const std::string p = pfad(name);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        QImage b(breite, hoehe, QImage::Format_RGB32);
        b.fill(farbe);
        EXPECT_TRUE(b.save(QString::fromStdString(p), "PNG"));
        return p;
    }
    void standardbilder()
    {
        for (const char* name : {"ButtonZurück.jpg", "ButtonInhalt.jpg", "ButtonVor.jpg"})
            (void)bild("programm/" + std::string(name));
    }
    void speichereAlbum()
    {
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        ASSERT_EQ(SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    }
    // The dialog loaded, its previews in.
    std::unique_ptr<navigation::FrageNavigat> geoeffnet()
    {
        auto d = std::make_unique<navigation::FrageNavigat>(mSlot);
        d->Form_Load();
        EXPECT_TRUE(gelesen(*d));
        return d;
    }
    // Waits until the previews asked for are in.
    static bool gelesen(const navigation::FrageNavigat& d)
    {
        return WarteBis([&] { return !d.Liest(); });
    }

    int16_t mSlot = 0;
};

}  // namespace testhilfe
