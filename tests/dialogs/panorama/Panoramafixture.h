#pragma once
// A live panorama control in a temporary program folder, with the scripted message box and
// dialogs, column-coded picture files and a record of the members written to the control.

#include <memory>

#include <QDir>
#include <QImage>
#include <QStringList>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "controls/host/Dispatch.h"
#include "controls/panorama/Panorbit.h"
#include "pages/Seitenbau.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "tests/ui/QtAnwendung.h"

namespace testhilfe {

class PanoramaTest : public AlbumTest {
protected:
    void SetUp() override
    {
        Anwendung();
        AlbumTest::SetUp();
        album::kern().ProgrammOptionen.Sprache = "deutsch";
        mDialoge = std::make_shared<SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
        seiten::seitenbau().Zuruecksetzen();
        mPanorama = std::make_unique<panorama::Panorbit>();
        QObject::connect(mPanorama.get(), &steuerung::Steuerelement::propertyChanged,
                         [this](const QString& name) { geschrieben.append(name); });
    }
    void TearDown() override
    {
        mPanorama.reset();
        seiten::seitenbau().Zuruecksetzen();
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }

    // A picture file whose red channel codes the column and green the row (BMP, PNG by ending).
    QString bild(const std::string& name, int breite, int hoehe)
    {
        QImage b(breite, hoehe, QImage::Format_RGB32);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                b.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 9));
        const QString ziel = QString::fromStdString(pfad(name));
        EXPECT_TRUE(b.save(ziel));
        return ziel;
    }
    // The control's table, one picture per name, then picture `aktuell` current.
    void tabelle(const QStringList& namen, int aktuell = 0)
    {
        setze("URL_Count", static_cast<int>(namen.size()) - 1);
        for (int i = 0; i < namen.size(); ++i) {
            setze("URL_Index", i);
            setze("PictureFromURL", namen[i]);
        }
        setze("URL_Index", aktuell);
        geschrieben.clear();
    }
    void setze(const char* name, const QVariant& wert)
    {
        ASSERT_FALSE(steuerung::Setze(mPanorama.get(), QString::fromLatin1(name), wert)) << name;
    }
    QVariant wert(const char* name)
    {
        QVariant w;
        EXPECT_FALSE(steuerung::Hole(mPanorama.get(), QString::fromLatin1(name), w)) << name;
        return w;
    }

    std::shared_ptr<SkriptDialoge> mDialoge;
    std::unique_ptr<panorama::Panorbit> mPanorama;
    QStringList geschrieben;  // members the control reported written, in order
};

}  // namespace testhilfe
