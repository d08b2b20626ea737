#pragma once
// The AVI maker `frmAVImaker` without its widgets: the conversion of the explorer's selection into
// 24-bit bitmaps in the working folder `AVITemp`, the frame list with its format check, and the
// writing of the list as an AVI video, uncompressed or as Motion JPEG, through our own writer
// (there is no Video for Windows here, so no compressor dialog: the choice is made before any
// file). The handlers carry the window's names; the window shows the state below, and `Anzeigen`
// lets it redraw. Files are read and written in jobs beside the window (`album::Nebenher`): a
// handler that starts one returns at once, and its continuation changes the state on the window's
// thread. Dialogs go through the dialog service; the messages come back, in order, for the window
// to show.
//
// A video is written to a temporary file beside the target and takes the target's name only when
// it is complete: a cancel, an unreadable frame, a full disk or the 1 GB limit of AVI files leave
// an old file of that name as it was and no partial one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "album/Eingabe.h"
#include "album/Ergebnis.h"
#include "album/Nebenlauf.h"

namespace druck {

class cDib;

// One item of the explorer's thumbnail list: its text (the file name) and its selection mark.
struct Explorereintrag {
    std::string text;
    bool ausgewaehlt = false;
};

enum class Kompression { Keine, MotionJpeg };

// What the frame rate box takes: whole frames per second from 1 to 30 (the window's field refuses
// any other text, a fraction too: a film runs at whole frames a second, and "12,5" must not become
// a film of 12 while the box still shows 12,5).
inline constexpr album::Zahlregel kBildrate = album::GanzeZahlen(1, 30);

// The name of a converted file: the last three characters replaced by "bmp" (Urlaub.jpeg gives
// Urlaub.jbmp).
[[nodiscard]] std::string UmgewandelterName(const std::string& name);

class AviMacher {
public:
    AviMacher() = default;
    // The run ends with the maker: the bitmaps its conversion wrote (36 MB for a 12-megapixel
    // photo) are removed.
    ~AviMacher();
    AviMacher(const AviMacher&) = delete;
    AviMacher& operator=(const AviMacher&) = delete;

    // Empties the frame list.
    void Form_Load();
    // The conversion: every selected item of the explorer's list in `ordner` that ends in ".bmp",
    // ".jpg", "jpeg" or ".gif" is saved as a 24-bit bitmap in `AVITemp` (emptied first); every
    // other one, and one that cannot be read or saved, gets a message with its path. Then every
    // file of `AVITemp`, sorted by name, is added to the list. The messages of both; the pictures
    // that do not fit the first one's format are named together in one message at the end, each
    // with the reason. The user may stop it: no later picture is converted or added. `danach` gets
    // the messages.
    void Timer1_Timer(const std::string& ordner, const std::vector<Explorereintrag>& eintraege,
                      std::function<void(album::Nachrichten)> danach);
    // Adds a bitmap chosen in the open dialog; `danach` gets the messages.
    void cmdFileOpen_Click(std::function<void(album::Nachrichten)> danach);
    void cmdClearList_Click();
    // Asks for the file name (starting in `explorerordner`) and the compression and writes the
    // video of the list; `danach` gets the messages.
    void cmdWriteAVI_Click(const std::string& explorerordner, std::function<void(album::Nachrichten)> danach);

    // Adds the bitmap file to the list when it reads and has the list's format: the first one
    // accepted sets the format (width, height, depth, compression). True when it was added; a
    // bitmap of another format comes back with a message naming it and the difference. The file
    // is read in a job beside the window (`album::LiesNebenher`); a read the user stopped adds
    // nothing. `danach` gets the result on the window's thread.
    void FuegeHinzu(const std::string& pfad, std::function<void(album::Ergebnis<bool>)> danach);
    // Writes the video of the list to `ziel` in a job beside the window; `danach` gets false, with
    // the message why unless the list is empty or the user stopped it. The window's write command
    // without its dialogs, and the benchmarks' entry.
    void SchreibeVideo(const std::string& ziel, Kompression kompression, std::function<void(album::Ergebnis<bool>)> danach);

    [[nodiscard]] static std::string Arbeitsordner();
    // What a run that was cut off left in `AVITemp`, removed at the next start: the regular files
    // directly inside whose names end in "bmp", as the conversion names them.
    static void RaeumeArbeitsordnerAuf();

    // The window's state.
    bool FormatBekannt = false;
    int32_t VideoBreite = 0;
    int32_t VideoHoehe = 0;
    int32_t VideoBitTiefe = 0;
    int32_t VideoKompression = 0;
    std::string LetzterOrdner;
    std::vector<std::string> lstDIBList;
    int32_t txtFPS = 1;  // the frame rate box's number, 1 to 30
    std::string lblStatus;
    std::string imgPreview;  // path of the picture shown; "" for none
    int32_t Fortschritt = 0;  // the conversion's progress bar, 0..100
    bool cmdClearListEnabled = false;
    bool cmdWriteAVIEnabled = false;
    // Called after the state shown has changed, so that the window can redraw it.
    std::function<void()> Anzeigen;

private:
    void zeige();
    // `SchreibeVideo` on a worker: writes `liste`, counting the frames written into `geschrieben`;
    // what `fortgang` stops leaves no file and no message.
    [[nodiscard]] album::Ergebnis<bool> schreibeVideo(const std::string& ziel, Kompression kompression,
                                                      const std::vector<std::string>& liste, int32_t bilderJeSekunde,
                                                      album::Fortgang& fortgang, size_t& geschrieben) const;
    // What the list compares of a bitmap.
    struct Bitmapkopf {
        int32_t breite = 0, hoehe = 0, bitTiefe = 0, kompression = 0;
    };
    static Bitmapkopf kopfVon(const cDib& dib);
    // A bitmap file as a worker read it.
    struct GelesenesBitmap {
        std::string pfad;
        album::Erfolg gelesen;
        Bitmapkopf kopf;
    };
    [[nodiscard]] static GelesenesBitmap liesBitmap(const std::string& pfad);
    // Takes a bitmap read into the list when it fits its format: `grund` gets a refused one's
    // reason (worded) in place of a message.
    [[nodiscard]] album::Ergebnis<bool> nimmAuf(const GelesenesBitmap& gelesen, std::string& grund);
    // How the bitmap differs from the list's format; "" when it fits.
    [[nodiscard]] std::string abweichung(const Bitmapkopf& kopf) const;

    std::vector<std::string> mUmgewandelt;  // the bitmaps this maker's conversions wrote
    // Gone with the maker: a job that ends later changes nothing.
    std::shared_ptr<int> mLeben = std::make_shared<int>();
};

}  // namespace druck
