#pragma once
// A top-level window whose window on the X server is destroyed from outside the program (a tool
// that closes windows by destroying them): the toolkit is not told and keeps it visible, so a modal
// one goes on keeping every other window from input, and the work it runs goes on for nobody.
// While a `Zerstoerwache` lives, it hears that from the X server and hands it on, on the window's
// thread and after the notice itself was handled. Off X it hears nothing.

#include <functional>
#include <memory>

class QWidget;

namespace ui {

class Zerstoerwache {
public:
    // `zerstoert` runs once the X window `fenster` has now is destroyed from outside, unless
    // `fenster` is gone by then.
    Zerstoerwache(QWidget& fenster, std::function<void()> zerstoert);
    ~Zerstoerwache();
    Zerstoerwache(const Zerstoerwache&) = delete;
    Zerstoerwache& operator=(const Zerstoerwache&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> mFilter;
};

}  // namespace ui
