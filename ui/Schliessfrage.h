#pragma once
// The close of a window that asks first (unsaved work). The answer may come inside the question's
// call, or later: once the save it asked for has copied its files beside the window. Until then
// the close waits, and so does every close that comes meanwhile.

#include <functional>
#include <memory>

class QWidget;

namespace ui {

class Schliessfrage {
public:
    // The answer: true when the window stays.
    using Antwort = std::function<void(bool bleibt)>;

    // Whether the close asked for now goes through: `frage` answered at once that the window may
    // close. Otherwise the close is to be refused; a later answer to close runs `nochmals`, while
    // `fenster` lives, which closes the window once more.
    [[nodiscard]] bool DarfSchliessen(QWidget& fenster, const std::function<void(Antwort)>& frage,
                                      std::function<void()> nochmals);
    // Whether the question of a close is still to be answered.
    [[nodiscard]] bool Fragt() const { return *mFragt; }

private:
    std::shared_ptr<bool> mFragt = std::make_shared<bool>(false);
};

}  // namespace ui
