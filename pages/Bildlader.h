#pragma once
// Picture orders of one page surface run on the picture workers (`imaging::Nebenher`) while the
// window goes on answering: its elements' pictures, and the page's own (its buttons and its
// background tile). Each result comes back to the
// loader's thread through its event loop, as soon as it is done, and is handed to the order's
// completion there. An order that is forgotten (its element is loaded anew, the page is rebuilt or
// closed) never reaches its completion; one not yet started is not run at all, one under way stops
// inside its decoder (`platform::Lesehalt`).

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>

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
    // Waits for every open order of an element's picture and runs the completions that came in
    // meanwhile, for a caller that needs those pictures now.
    void WarteAufElemente();
    // Waits until at least one open order's result is in and runs the completions of those in;
    // nothing when no order is open.
    void WarteAufEines();
    // Runs in the event loop's next round after the last open order was done (its completion run)
    // or forgotten, when by then no order is open.
    std::function<void()> Leer;

    struct Postfach;

private:
    void lade(int32_t nr, std::function<Bildergebnis()> arbeit, std::function<void(Bildergebnis)> fertig);
    // Runs the completions of the results that are in; with a time limit it stops once that has
    // passed and runs the rest in the event loop's next round, so that a burst of pictures come in
    // never keeps the window from answering for long.
    void leere();
    void leere(std::chrono::steady_clock::duration zeit);
    // Has `Leer` run in the next round when no order is open then.
    void pruefeLeer();

    struct Offen {
        uint64_t nummer = 0;
        std::function<void(Bildergebnis)> fertig;
        std::stop_source halt;  // a forgotten order stops inside its decoder
    };
    std::shared_ptr<Postfach> mPost;
    std::map<int32_t, Offen> mOffen;
    uint64_t mNaechste = 1;
    int mVorrang = 0;
    QTimer* mNaechsteRunde = nullptr;
};

}  // namespace seiten
