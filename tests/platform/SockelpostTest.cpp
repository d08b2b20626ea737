// Lines over a local socket with an open file along: the receiver gets its own descriptor of the
// same file, keeps the first one sent and closes any other, and closes each where it wants none.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/Sockelpost.h"

namespace {

// The file a descriptor names, as device and inode.
std::pair<dev_t, ino_t> datei(int fd)
{
    struct stat s {};
    EXPECT_EQ(::fstat(fd, &s), 0);
    return {s.st_dev, s.st_ino};
}

// A socket whose one end is sent along; its other end tells whether a descriptor of the end sent
// is still open anywhere, once the test has closed its own.
class Gegenstelle {
public:
    Gegenstelle() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, mEnden), 0); }
    ~Gegenstelle()
    {
        for (const int fd : mEnden)
            if (fd >= 0)
                ::close(fd);
    }
    Gegenstelle(const Gegenstelle&) = delete;
    Gegenstelle& operator=(const Gegenstelle&) = delete;

    [[nodiscard]] int Ende() const { return mEnden[0]; }
    void SchliesseEigenes()
    {
        ::close(mEnden[0]);
        mEnden[0] = -1;
    }
    [[nodiscard]] bool IrgendwoOffen() const
    {
        pollfd p{mEnden[1], POLLRDHUP, 0};
        return ::poll(&p, 1, 0) == 0;
    }

private:
    int mEnden[2] = {-1, -1};
};

class Sockelpost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, mPaar), 0); }
    void TearDown() override
    {
        ::close(mPaar[0]);
        ::close(mPaar[1]);
    }

    // Reads the line just sent, byte by byte like a helper does.
    std::string liesZeile(int* empfangen)
    {
        std::string zeile;
        char zeichen = 0;
        while (platform::Empfange(mPaar[1], &zeichen, 1, empfangen) == 1 && zeichen != '\n')
            zeile += zeichen;
        return zeile;
    }

    int mPaar[2] = {-1, -1};
};

TEST_F(Sockelpost, EineZeileKommtMitIhrerDateiAn)
{
    ASSERT_TRUE(platform::SendeZeile(mPaar[0], "kopf", STDERR_FILENO));
    int empfangen = -1;
    EXPECT_EQ(liesZeile(&empfangen), "kopf");
    ASSERT_GE(empfangen, 0);
    EXPECT_NE(empfangen, STDERR_FILENO);
    EXPECT_EQ(datei(empfangen), datei(STDERR_FILENO));
    EXPECT_GE(::fcntl(STDERR_FILENO, F_GETFD), 0) << "the sender's descriptor stays its own";
    EXPECT_NE(::fcntl(empfangen, F_GETFD) & FD_CLOEXEC, 0) << "a program the receiver starts gets none";
    ::close(empfangen);
}

TEST_F(Sockelpost, EineZeileOhneDateiGibtKeine)
{
    ASSERT_TRUE(platform::SendeZeile(mPaar[0], ""));
    ASSERT_TRUE(platform::SendeZeile(mPaar[0], "los"));
    int empfangen = -1;
    EXPECT_EQ(liesZeile(&empfangen), "");
    EXPECT_EQ(liesZeile(&empfangen), "los");
    EXPECT_EQ(empfangen, -1);
}

TEST_F(Sockelpost, WasNichtGewolltIstWirdGeschlossen)
{
    // A second file while the first is held, and one where the receiver wants none.
    Gegenstelle zweite, ungewollt;
    ASSERT_TRUE(platform::SendeZeile(mPaar[0], "a", STDERR_FILENO));
    ASSERT_TRUE(platform::SendeZeile(mPaar[0], "b", zweite.Ende()));
    ASSERT_TRUE(platform::SendeZeile(mPaar[0], "c", ungewollt.Ende()));
    zweite.SchliesseEigenes();
    ungewollt.SchliesseEigenes();
    int empfangen = -1;
    EXPECT_EQ(liesZeile(&empfangen), "a");
    EXPECT_EQ(liesZeile(&empfangen), "b");
    ASSERT_GE(empfangen, 0);
    EXPECT_EQ(datei(empfangen), datei(STDERR_FILENO));
    EXPECT_EQ(liesZeile(nullptr), "c");
    EXPECT_FALSE(zweite.IrgendwoOffen());
    EXPECT_FALSE(ungewollt.IrgendwoOffen());
    ::close(empfangen);
}

TEST_F(Sockelpost, NachDemEndeDerAnderenSeiteKommtNichts)
{
    ::shutdown(mPaar[0], SHUT_WR);
    char zeichen = 0;
    int empfangen = -1;
    EXPECT_EQ(platform::Empfange(mPaar[1], &zeichen, 1, &empfangen), 0);
    EXPECT_EQ(empfangen, -1);
}

// A helper killed while the program tells it something: the line does not go, and the program
// is not ended by the signal a write to a socket whose other end is gone raises (the program does
// not ignore it).
TEST_F(Sockelpost, EineZeileAnEinenGegangenenHelferGehtNichtUndBeendetNichts)
{
    ::close(mPaar[1]);
    mPaar[1] = -1;
    const auto vorher = std::signal(SIGPIPE, SIG_DFL);
    EXPECT_FALSE(platform::SendeZeile(mPaar[0], "los"));
    EXPECT_FALSE(platform::SendeZeile(mPaar[0], "lies", mPaar[0]));
    std::signal(SIGPIPE, vorher);
}

}  // namespace
