#pragma once
// The navigation bar dialog on a new album's first page: its navigation record, pictures made for
// its buttons, the album saved into the "alben" folder.

#include <filesystem>
#include <string>

#include <QColor>
#include <QImage>

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "dialogs/navigation/FrageNavigat.h"
#include "support/Dialogfixture.h"

namespace testhilfe {

class Navigationsdialog : public DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        ASSERT_TRUE(album::AlbumNeu());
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
        ASSERT_EQ(album::AlbumSpeichern(false), album::Speicherergebnis::Gespeichert);
    }
    navigation::FrageNavigat geoeffnet()
    {
        navigation::FrageNavigat d(mSlot);
        d.Form_Load();
        return d;
    }

    int16_t mSlot = 0;
};

}  // namespace testhilfe
