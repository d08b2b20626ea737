#pragma once
// Picture orders of one page surface run on the picture workers (`imaging::Nebenher`) while the
// window goes on answering. Each result comes back to the
// loader's thread through its event loop, as soon as it is done, and is handed to the order's
// completion there. An order that is forgotten (its element is loaded anew, the page is rebuilt or
// closed) never reaches its completion; one not yet started is not run at all.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <QObject>

class QTimer;

#include "pages/Bildauftrag.h"

namespace seiten {

class Bildlader : public QObject {
    Q_OBJECT
public:
    explicit Bildlader(QObject* eltern = nullptr);
    ~Bildlader() override;

    // Starts the order for element `nr`; an order still open for it is forgotten. The orders a
    // loader starts while none is open run before those of loaders that started earlier, so the
    // page opened last (the one in front) fills first; among themselves they run in order.
    void Lade(int32_t nr, Bildauftrag auftrag, std::function<void(Bildergebnis)> fertig);
    void Vergiss(int32_t nr);
    void VergissAlle();
    // Whether an order is still open.
    [[nodiscard]] bool Laedt() const { return !mOffen.empty(); }
    // Waits for every open order and runs its completion, for a caller that needs the pictures now.
    void WarteAufAlle();
    // Waits until at least one open order's result is in and runs the completions of those in;
    // nothing when no order is open.
    void WarteAufEines();
    // Runs in the event loop's next round after the last open order was done (its completion run)
    // or forgotten, when by then no order is open.
    std::function<void()> Leer;

    struct Postfach;

private:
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
    };
    std::shared_ptr<Postfach> mPost;
    std::map<int32_t, Offen> mOffen;
    uint64_t mNaechste = 1;
    int mVorrang = 0;
    QTimer* mNaechsteRunde = nullptr;
};

}  // namespace seiten
