// The picture dialog's logic over pages without windows: what it asks of them (play mode, the busy
// state, the picture read ahead, the picture control taking its record afresh).

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "album/Albumoperationen.h"
#include "album/Elementslots.h"
#include "album/Kern.h"
#include "dialogs/bild/FrageBild.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"
#include "support/WarteBis.h"

using bilddialog::FrageBild;

namespace {

class Probebildseiten : public bilddialog::IBildseiten {
public:
    bool spielt = true;
    bool beschaeftigt = false;
    std::map<std::string, bilddialog::Vorgelesen> vorgelesen;
    mutable std::vector<std::pair<int16_t, std::string>> gefragt;  // pages and files asked for their read-ahead picture
    std::vector<std::tuple<int16_t, int16_t, bool>> erneuert;

    void SpielmodusAus() override { spielt = false; }
    [[nodiscard]] bool Beschaeftigt() const override { return beschaeftigt; }
    [[nodiscard]] std::optional<bilddialog::Vorgelesen> VorgelesenesBild(int16_t slot,
                                                                         const std::string& datei) const override
    {
        gefragt.emplace_back(slot, datei);
        const auto it = vorgelesen.find(datei);
        return it == vorgelesen.end() ? std::nullopt : std::optional(it->second);
    }
    void ErneuereBild(int16_t slot, int16_t nr, bool mitLink, std::shared_ptr<seiten::VorgelesenesBild>) override
    {
        erneuert.emplace_back(slot, nr, mitLink);
    }
};

class Bildmodell : public testhilfe::DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        mSlot = album::kern().AlbumDaten.Seitenliste[1].Slot;
        ASSERT_GT(mSlot, 0);
        // A file that is no picture: only a picture read ahead gives it a size.
        mDatei = pfad("foto.jpg");
        testhilfe::SchreibeBytes(mDatei, {1, 2, 3});
        album::tSeite& seite = album::kern().SeitenDaten[static_cast<size_t>(mSlot)];
        mNr = album::NeuesBildElement(seite);
        ASSERT_GT(mNr, 0);
        seite.Bilder[static_cast<size_t>(mNr)].Bilddatei = mDatei;
    }

    [[nodiscard]] album::tBildElement& bild() const
    {
        return album::kern().SeitenDaten[static_cast<size_t>(mSlot)].Bilder[static_cast<size_t>(mNr)];
    }

    Probebildseiten mSeiten;
    int16_t mSlot = 0;
    int16_t mNr = 0;
    std::string mDatei;
};

// Without a preview (the OK of pictures inserted at once) the dialog takes the size of the picture
// read ahead instead of reading the file; with a preview it always reads the file.
TEST_F(Bildmodell, VorgelesenesBildNurOhneVorschau)
{
    mSeiten.vorgelesen[mDatei] = {true, 40, 30};
    FrageBild ohne(mSeiten, mSlot, mNr, false);
    ohne.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !ohne.Liest(); }));
    EXPECT_FALSE(mSeiten.spielt);
    EXPECT_EQ(mSeiten.gefragt, (std::vector<std::pair<int16_t, std::string>>{{mSlot, mDatei}}));
    EXPECT_EQ(ohne.Bild().breite, 40);
    EXPECT_EQ(ohne.Bild().hoehe, 30);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // A preview reads the file, which is no picture: reported, and no size.
    mSeiten.gefragt.clear();
    FrageBild mit(mSeiten, mSlot, mNr, true);
    mit.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mit.Liest(); }));
    EXPECT_TRUE(mSeiten.gefragt.empty());
    EXPECT_EQ(mit.Bild().breite, 0);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find(mDatei), std::string::npos);
}

// While the program is busy OK and Cancel do nothing; otherwise OK writes the record and has the
// picture control take it, with the hand pointer when the picture links.
TEST_F(Bildmodell, OKErneuertDasBildAusserWennBeschaeftigt)
{
    struct Fall {
        bool beschaeftigt;
        const char* link;
        bool ok;
    };
    const Fall faelle[] = {{false, "", true}, {false, "<vor>", true}, {true, "<vor>", false}};
    mSeiten.vorgelesen[mDatei] = {true, 40, 30};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.link) + (f.beschaeftigt ? " beschäftigt" : ""));
        bild().Link.clear();
        mSeiten.erneuert.clear();
        FrageBild d(mSeiten, mSlot, mNr, false);
        d.Form_Load();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !d.Liest(); }));
        d.Werte().txtHyperlink = f.link;
        mSeiten.beschaeftigt = f.beschaeftigt;
        EXPECT_EQ(d.Abbrechen_Click(), f.ok);
        EXPECT_EQ(d.OK_Click(), f.ok);
        mSeiten.beschaeftigt = false;
        EXPECT_EQ(bild().Link, f.ok ? f.link : "");
        if (f.ok)
            EXPECT_EQ(mSeiten.erneuert, (std::vector<std::tuple<int16_t, int16_t, bool>>{{mSlot, mNr, *f.link != 0}}));
        else
            EXPECT_TRUE(mSeiten.erneuert.empty());
    }
}

}  // namespace
