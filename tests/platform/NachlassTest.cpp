// What a test leaves behind: a call it left posted fails it and runs at its end; the folders of a
// process that is gone are removed by the next test program, with what was made read-only in them,
// and those of a process that runs stay.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/Fensterpost.h"
#include "support/Nachlass.h"
#include "support/Zeitordner.h"

namespace {

namespace fs = std::filesystem;

bool gelaufen = false;

TEST(Nachlass, EinLiegengelassenerAufrufLaesstDenTestFehlschlagenUndLaeuft)
{
    gelaufen = false;
    platform::PosteAnFenster([] { gelaufen = true; });
    EXPECT_NONFATAL_FAILURE(testhilfe::RaeumeNachlassAuf(), "the test ended with 1 calls posted");
    EXPECT_TRUE(gelaufen);
}

TEST(Zeitordner, DieOrdnerVergangenerProzesseGehenDieLaufenderBleiben)
{
    // A process that has ended: a child, reaped.
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(0);
    ASSERT_GT(kind, 0);
    ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
    const fs::path ort = fs::temp_directory_path();
    const fs::path weg = ort / ("brisora-probe-p" + std::to_string(kind) + "s1-AbC123");
    // This process's number with another start: one that ran before under the same number.
    const fs::path frueher = ort / ("brisora-probe-p" + std::to_string(::getpid()) + "s1-AbC123");
    for (const fs::path& ordner : {weg, frueher}) {
        fs::create_directories(ordner / "zu");
        std::ofstream(ordner / "zu/datei") << "x";
        fs::permissions(ordner / "zu", fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string bleibt = testhilfe::NeuerOrdner("probe");
    ASSERT_FALSE(bleibt.empty());

    testhilfe::EntferneOrdnerVergangenerProzesse();
    EXPECT_FALSE(fs::exists(weg));
    EXPECT_FALSE(fs::exists(frueher));
    EXPECT_TRUE(fs::is_directory(bleibt));
}

}  // namespace
