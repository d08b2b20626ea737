#pragma once
// Watches, while it lives, the work a test's program hands to `album::Nebenher` (a tool reading a
// picture away from the window's thread): the hook in place runs it as before, and the watch notes
// whether every such work ran away from the window's thread while that thread answered (a call
// posted to it from the work ran before the work began), and which files of a folder were opened
// inside such work and which outside it (the kernel's file events). So a test through a window
// shows that a picture file is opened only beside the window.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "album/Haken.h"
#include "support/Oeffnungen.h"

namespace testhilfe {

class Nebenherwache {
public:
    struct Stand {
        int laeufe = 0;           // works run
        bool abseits = true;      // every one away from the window's thread
        bool fensterFrei = true;  // with the window's thread answering
        std::map<std::string, int> drinnen;   // opens inside such work, by file name
        std::map<std::string, int> draussen;  // and all others
    };

    // Watches the opens of the files in `ordner`.
    explicit Nebenherwache(const std::string& ordner);
    // The hook as it was, once the works watched have ended.
    ~Nebenherwache();
    Nebenherwache(const Nebenherwache&) = delete;
    Nebenherwache& operator=(const Nebenherwache&) = delete;

    [[nodiscard]] Stand Jetzt();

private:
    decltype(album::Haken::Nebenher) mVorher;
    std::mutex mMutex;
    Oeffnungen mOeffnungen;
    Stand mStand;
};

}  // namespace testhilfe
