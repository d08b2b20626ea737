/*
 * Sends and receives over a socket with sendmsg and recvmsg, whose control data can carry a
 * descriptor beside the text. SendeZeile adds the line end; Empfange hands over raw bytes, so
 * splitting them into lines is left to its caller.
 */
#include "platform/Sockelpost.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

bool SendeZeile(int sockel, const std::string& zeile, int datei)
{
    const std::string text = zeile + "\n";
    iovec teil{const_cast<char*>(text.data()), text.size()};
    msghdr nachricht{};
    nachricht.msg_iov = &teil;
    nachricht.msg_iovlen = 1;
    alignas(cmsghdr) char beilage[CMSG_SPACE(sizeof(int))] = {};
    if (datei >= 0) {
        nachricht.msg_control = beilage;
        nachricht.msg_controllen = sizeof beilage;
        cmsghdr* c = CMSG_FIRSTHDR(&nachricht);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &datei, sizeof datei);
    }
    ssize_t n = 0;
    // With MSG_NOSIGNAL a closed other side gives an error here instead of a SIGPIPE, which by
    // default ends the program.
    while ((n = ::sendmsg(sockel, &nachricht, MSG_NOSIGNAL)) < 0 && errno == EINTR) {
    }
    return n == static_cast<ssize_t>(text.size());
}

ssize_t Empfange(int sockel, char* puffer, size_t n, int* datei)
{
    iovec teil{puffer, n};
    alignas(cmsghdr) char beilage[CMSG_SPACE(sizeof(int))];
    msghdr nachricht{};
    nachricht.msg_iov = &teil;
    nachricht.msg_iovlen = 1;
    nachricht.msg_control = beilage;
    nachricht.msg_controllen = sizeof beilage;
    ssize_t gelesen = 0;
    // Close-on-exec is set on receipt, so a program started meanwhile by another thread does not
    // inherit the descriptor.
    while ((gelesen = ::recvmsg(sockel, &nachricht, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
    }
    for (cmsghdr* c = gelesen >= 0 ? CMSG_FIRSTHDR(&nachricht) : nullptr; c; c = CMSG_NXTHDR(&nachricht, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        int fd = -1;
        std::memcpy(&fd, CMSG_DATA(c), sizeof fd);
        // The descriptor is already open in this process, so one that is not handed on would stay
        // open.
        if (datei && *datei < 0)
            *datei = fd;
        else
            ::close(fd);
    }
    return gelesen;
}

}  // namespace platform
