#pragma once
// Whether the picture helper's look at a file's header (`imaging::FrageBildwerk`, which a read in
// the helper and the size check before an insertion ask first) takes the file as a picture of its
// own: a header it reads, declaring no more than the pixel limit and what the file's bytes can give.

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "imaging/FreeImageBildwerk.h"

namespace testhilfe {

inline bool BildwerkNimmtKopf(const std::string& datei)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto kopf = imaging::FrageBildwerk(fd);
    ::close(fd);
    return kopf && !kopf->zuGross && !kopf->eigenerTyp;
}

}  // namespace testhilfe
