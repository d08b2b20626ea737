#pragma once
// The one rule for a window of the program closed or destroyed from outside it: either acts as the
// window's close box, which is its Cancel. That holds for every top-level window, modal or not: the
// main window, a tool's window, the explorer, the wizard, a file or folder chooser, a question.
//
// - Destroyed: a tool that closes windows by destroying them (`xdotool windowclose`) leaves the
//   toolkit unaware; the window would stay visible to it, and a modal one would keep every other
//   window from input while the program waits in it for good. The window closes as by its close
//   box. Where that close does not take it (it asked, and was told to stay; its work has to end
//   first; a question that has no Cancel), it is made anew where it stood, modal as before, so the
//   program never waits for a window nobody sees; a window that went gets a new one at its next
//   show.
// - Its close box while a modal window in front keeps it from input (the toolkit drops such a
//   close): the main window's own close takes every window over it first; any other window's close
//   takes the questions that are its own (`SchliesseUeberModalen`), and a window under another
//   window's modal one stays, as for any input then.
//
// A window over its own questions closes over them the same way when it is destroyed. The watch
// hears the X server and the window manager; off X it hears what is handed to the program's native
// event filters.

#include <functional>
#include <memory>

class QWidget;

namespace ui {

class Schliesswache {
public:
    // `hauptfenster` gives the program's main window now (nullptr in a start mode without one);
    // `ohneHauptfenster` runs where a main window destroyed from outside cannot be made anew.
    Schliesswache(std::function<QWidget*()> hauptfenster, std::function<void()> ohneHauptfenster);
    ~Schliesswache();
    Schliesswache(const Schliesswache&) = delete;
    Schliesswache& operator=(const Schliesswache&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> mFilter;
};

// Whether the window of `fenster` is being made anew right now: the toolkit hides it meanwhile,
// which is no hide of the user's or the program's.
[[nodiscard]] bool WirdNeuGemacht(const QWidget& fenster);

}  // namespace ui
