#pragma once
// The panorama dialog without its window: it edits one live panorama control of a page window
// by member name and keeps no copy, so every change is in the control the moment it is made;
// the page window copies the control back into its page record when the dialog has closed.
//
// The fields, lists, preview, zoom, hotspot table and mouse tools are those of the control's own
// first property page (`panorama::Seitenlogik`), which this dialog drives with what it adds:
// opening on the control with the picture that was current, the page record's limit of 21
// pictures, the file choice with the offer to convert pictures into JPEG, and closing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>

#include "controls/panorama/Seitenlogik.h"

namespace panoramadialog {

// The question before pictures the control cannot show are converted (German in both languages).
inline constexpr const char* kFrageJpeg =
    "Der Dateityp wird im Panorama Steuerelement nicht unterstützt! Soll die Datei ins JPEG Format umgewandelt "
    "werden?";

class FragePanorbit {
public:
    // The page logic the dialog drives; its window shows it. `spielmodusAus` ends play mode (the
    // window passes the page building's).
    FragePanorbit(panorama::Seitenlogik& seite, std::function<void()> spielmodusAus);
    FragePanorbit(const FragePanorbit&) = delete;
    FragePanorbit& operator=(const FragePanorbit&) = delete;

    // `AktuellesPanorama`: the control the dialog edits, set before `Form_Load`.
    QPointer<QObject> AktuellesPanorama;

    [[nodiscard]] panorama::Seitenlogik& Seite() { return mSeite; }

    // Opening: language, play mode off, the lists filled without loading each picture and without
    // writing anything back but what is missing, then the picture current at opening is shown.
    void Form_Load();
    // Closing, by the close button or the window's close box: the control passes its mouse to
    // its page again.
    void Form_Unload();
    // Picture files from the picture chooser, added in their order; pictures the control cannot
    // show are offered as JPEG first, each on its own (yes or no), and converted beside the window
    // (`album::Nebenher`), the files after one going in once it is. Only the last one is loaded.
    // Refused while files of an earlier choice are still going in.
    void CmdSucheDatei_Click();
    // Files of a choice are still going in.
    [[nodiscard]] bool NimmtAuf() const { return mNimmtAuf; }

private:
    // Adds `pfade` from the `i`-th on, then loads the last one.
    void nimmAuf(std::vector<std::string> pfade, size_t i);
    // Adds one file to the control's list; false once the list is full.
    bool nimm(const std::string& datei);

    panorama::Seitenlogik& mSeite;
    std::function<void()> mSpielmodusAus;
    bool mNimmtAuf = false;
    // Held while the dialog lives: a conversion that ends after it finds it gone.
    std::shared_ptr<int> mLeben = std::make_shared<int>(0);
};

}  // namespace panoramadialog
