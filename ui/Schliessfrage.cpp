/*
 * Settles a close whose answer may arrive during the question's call or after it, using state
 * shared with the callback.
 */
#include "ui/Schliessfrage.h"

#include <optional>
#include <utility>

#include <QPointer>
#include <QWidget>

namespace ui {

bool Schliessfrage::DarfSchliessen(QWidget& fenster, const std::function<void(Antwort)>& frage,
                                   std::function<void()> nochmals)
{
    if (*mFragt)
        return false;
    struct Stand {
        bool imAufruf = true;
        std::optional<bool> bleibt;
    };
    const auto stand = std::make_shared<Stand>();
    const QPointer<QWidget> selbst(&fenster);
    *mFragt = true;
    // The callback holds the flag by shared pointer, so a late answer may outlive this object.
    frage([stand, selbst, fragt = mFragt, nochmals = std::move(nochmals)](bool bleibt) {
        if (stand->imAufruf) {
            stand->bleibt = bleibt;
            return;
        }
        if (!selbst)
            return;
        *fragt = false;
        if (!bleibt)
            nochmals();
    });
    stand->imAufruf = false;
    // Still unanswered: mFragt stays true and refuses further closes until the callback clears it.
    if (!stand->bleibt)
        return false;
    *mFragt = false;
    return !*stand->bleibt;
}

}  // namespace ui
