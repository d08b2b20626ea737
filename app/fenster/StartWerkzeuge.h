#pragma once
// The tools the start modes hand their picture words to: the picture explorer (modeless, the
// program's window); the red-eye window of
// "/r", shown once for every picture word (a picture that cannot be read is reported and passed
// over); the batch resize of "/g", which asks for its
// settings once before the first picture and then writes every picture at its new size beside the
// window (none after "Abbrechen" or the close box, none after a stop of the run); and the photo design assistant of "/b", which collects every
// picture word and, after the last one, shows the assistant once with all of them, its "..."
// choosing the target folder through the folder chooser. The program ends after the last word of
// a tool mode, once its tool is done; a read or run the user stopped starts nothing more.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Befehlszeile.h"

class QDialog;

namespace editor {
class frmRezise;
}

namespace hauptfenster {

class StartWerkzeuge : public start::IStartWerkzeuge {
public:
    // `verstecken` hides the start-up window before a tool window shows; `zeigeModal` shows a tool
    // window modally and returns when it has closed (tests close it from there).
    StartWerkzeuge(std::function<void()> verstecken, std::function<void(QDialog&)> zeigeModal);
    ~StartWerkzeuge() override;

    Lauf Explorer(const std::string& wort) override;
    void RoteAugen(const std::string& wort, bool letztesWort, Weiter weiter) override;
    void Bildbearbeitung(const std::string& wort, bool letztesWort, Weiter weiter) override;
    void Groessenaenderung(const std::vector<std::string>& worte, bool letztesWort, Weiter weiter) override;

private:
    std::function<void()> mVerstecken;
    std::function<void(QDialog&)> mZeigeModal;
    std::vector<std::string> mBilder;  // the "/b" words so far
    std::unique_ptr<editor::frmRezise> mGroessenwahl;  // the "/g" settings, kept for the whole run
};

}  // namespace hauptfenster
