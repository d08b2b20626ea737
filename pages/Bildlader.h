#pragma once
// Picture orders of one page surface run as jobs on the program's pool
// (`platform/Arbeitsauftrag.h`) while the window goes on answering: its elements' pictures, and the
// page's own (its buttons and its background tile). Each result comes back to the window's thread
// in the job's continuation, as soon as it is done, and is handed to the order's completion there;
// the loader shares no lock with the workers. An order that is forgotten (its element is loaded
// anew, the page is rebuilt or closed) never reaches its completion; one not yet started is not
// run at all, one under way stops inside its decoder (`platform::Lesehalt`).

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include <QObject>

class QTimer;

#include "pages/Bildauftrag.h"

namespace seiten {

// The page's own pictures beside its elements'.
enum class Seitenbild : int32_t { Zurueck = -1, Inhalt = -2, Vor = -3, Hintergrund = -4 };

class Bildlader : public QObject {
    Q_OBJECT
public:
    explicit Bildlader(QObject* eltern = nullptr);
    ~Bildlader() override;

    // Starts the order for element `nr`; an order still open for it is forgotten. The orders a
    // loader starts while none is open run before those of loaders that started earlier, so the
    // page opened last (the one in front) fills first; among themselves they run in order.
    void Lade(int32_t nr, Bildauftrag auftrag, std::function<void(Bildergebnis)> fertig);
    // The same for one of the page's own pictures, which `arbeit` makes on the worker; it takes
    // what it needs by value.
    void Lade(Seitenbild bild, std::function<Bildergebnis()> arbeit, std::function<void(Bildergebnis)> fertig);
    void Vergiss(int32_t nr);
    void Vergiss(Seitenbild bild) { Vergiss(static_cast<int32_t>(bild)); }
    void VergissAlle();
    // Whether an order is still open: any, or one for an element's picture (play mode waits for
    // those, whose effects cover them with copies), or the one for a picture of the page.
    [[nodiscard]] bool Laedt() const { return !mOffen.empty(); }
    [[nodiscard]] bool LaedtElemente() const { return mOffen.upper_bound(0) != mOffen.end(); }
    [[nodiscard]] bool Laedt(Seitenbild bild) const { return mOffen.count(static_cast<int32_t>(bild)) > 0; }
    // What needs a picture goes on in a continuation, never by waiting for it: `weiter` runs in
    // the event loop once no order for element `nr` is open (its completion ran, or it was
    // forgotten and not started anew), in the next round when none is open now, and also when the
    // loader goes with its page (then from the application's loop: it checks what it touches).
    void WennGeladen(int32_t nr, std::function<void()> weiter);
    // The same once no order for any element's picture is open.
    void WennElementeGeladen(std::function<void()> weiter);
    // Runs in the event loop's next round after the last open order was done (its completion run)
    // or forgotten, when by then no order is open.
    std::function<void()> Leer;

    struct Postfach;

private:
    void lade(int32_t nr, std::function<Bildergebnis()> arbeit, std::function<void(Bildergebnis)> fertig);
    // Runs the completions of the results that are in until `zeit` has passed, and the rest in the
    // event loop's next round, so that a burst of pictures come in never keeps the window from
    // answering for long.
    void leere(std::chrono::steady_clock::duration zeit);
    // Has `Leer` run in the next round when no order is open then.
    void pruefeLeer();
    // Has the continuations whose orders are done run in the next round.
    void pruefeWartende();
    void laufeWartende();

    struct Offen {
        uint64_t nummer = 0;
        std::function<void(Bildergebnis)> fertig;
        std::stop_source halt;  // a forgotten order stops inside its decoder
    };
    std::shared_ptr<Postfach> mPost;
    std::map<int32_t, Offen> mOffen;
    // `WennGeladen` (an element's number) and `WennElementeGeladen` (none).
    struct Wartend {
        std::optional<int32_t> nr;
        std::function<void()> weiter;
    };
    std::vector<Wartend> mWartend;
    bool mWartendeGeplant = false;
    uint64_t mNaechste = 1;
    int mVorrang = 0;
    QTimer* mNaechsteRunde = nullptr;
};

}  // namespace seiten
