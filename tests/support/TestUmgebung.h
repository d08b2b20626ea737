#pragma once
// Shared ground for tests: a private temporary folder as program folder, a clean process state,
// and a scripted message box that records what it was asked to show.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "album/Meldung.h"

namespace testhilfe {

class SkriptMeldungen : public album::IMeldungsdienst {
public:
    struct Meldung {
        std::string text;
        album::Stil stil = album::Stil::Ok;
        std::string titel;
    };
    std::vector<Meldung> gezeigt;
    std::deque<std::string> antworten;  // answered in turn; "" once they run out (a closed box)

    std::string Zeige(const std::string& text, album::Stil stil, const std::string& titel) override;
};

class AlbumTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the test's own folder.
    [[nodiscard]] std::string pfad(const std::string& name) const { return mOrdner + name; }

    std::string mOrdner;  // ends with '/'; also the desktop's pictures folder (`platform::Bilderordner`)
    std::shared_ptr<SkriptMeldungen> mMeldungen;

private:
    album::Haken mHakenVorher;  // a hook the test sets, or a window it opens sets, ends with it
};

// The desktop's opener (xdg-open) the help hands its pages to, for as long as this object lives.
// A test never starts the real one: every test process finds a stand-in first on PATH that takes
// the page and does nothing, as a browser would. This one exits with `status`; without a status
// no opener is on PATH at all.
class Oeffnerattrappe {
public:
    explicit Oeffnerattrappe(std::optional<int> status);
    ~Oeffnerattrappe();
    Oeffnerattrappe(const Oeffnerattrappe&) = delete;
    Oeffnerattrappe& operator=(const Oeffnerattrappe&) = delete;

private:
    std::string mPfadVorher;
    std::string mOrdner;
};

std::vector<uint8_t> LiesBytes(const std::string& pfad);
void SchreibeBytes(const std::string& pfad, const std::vector<uint8_t>& bytes);
// A URL's percent escapes undone: "%C3%9Cbersicht" gives "Übersicht".
std::string UrlDekodiert(const std::string& url);

}  // namespace testhilfe
