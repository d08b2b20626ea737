// The four effect control libraries as the program loads them: each ProgID from the build tree's
// control folder, driven late-bound by dispatch id as the page building drives it, with the
// change notices under the bag keys.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/host/Bildwerte.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "tests/controls/Effekthilfe.h"
#include "tests/ui/QtAnwendung.h"
#include "support/Testordner.h"

namespace {

TEST(EffektBibliotheken, LadenUndSpaetGebunden)
{
    testhilfe::Anwendung();
    steuerung::Steuerregister reg;
    const auto bericht = reg.LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
    EXPECT_TRUE(bericht.fehler.isEmpty()) << bericht.fehler.join("; ").toStdString();
    struct Fall {
        const char* progId;
        int32_t bild, rahmen, info;  // dispatch ids of Picture, the frame width, InfoMerker
    };
    const Fall faelle[] = {{"PanoFx.uscPanoFx", 0x68030015, 0x68030014, 0x68030012},
                           {"WaterFx.uscWaterFx", 0x68030006, 0x68030005, 0x68030000},
                           {"RainFx.uscRainFx", 0x68030025, 0x68030024, 0x6803001E},
                           {"LakeFx.uscLakeFx", 0x68030005, 0x68030004, 0x68030015}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.progId);
        ASSERT_TRUE(reg.Kennt(QString(f.progId).toLower()));
        EXPECT_TRUE(reg.Herkunft(f.progId).startsWith(QString(testhilfe::kSteuerelementeOrdner))) << "the build tree's library";
        QWidget seite;
        steuerung::Steuerelement* neu = nullptr;
        ASSERT_FALSE(reg.Erzeuge(f.progId, &seite, true, neu));
        neu->resize(60, 40);
        QSignalSpy notiz(neu, &steuerung::Steuerelement::propertyChanged);
        EXPECT_FALSE(steuerung::Setze(neu, f.rahmen, 2));
        EXPECT_FALSE(steuerung::SetzeRef(neu, f.bild, QVariant::fromValue(testhilfe::Musterpicture(90, 40))));
        EXPECT_FALSE(steuerung::Setze(neu, f.info, QString("5")));
        QVariant w;
        EXPECT_FALSE(steuerung::Hole(neu, f.info, w));
        EXPECT_EQ(w.toString(), "5");
        EXPECT_FALSE(steuerung::Hole(neu, QString("REFRESH"), w));
        ASSERT_EQ(notiz.count(), 3);
        EXPECT_EQ(notiz.at(0).at(0).toString(), "Rahmenbreite");
        EXPECT_EQ(notiz.at(1).at(0).toString(), "Picture");
        EXPECT_EQ(notiz.at(2).at(0).toString(), "InfoMerker");
    }
}

}  // namespace
