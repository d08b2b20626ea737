#pragma once
// The page window: one MDI child per open album page, wrapping the page surface of its slot. It is
// the album core's `ISeitenFenster` for that slot and is made through the album hooks' window
// factory (`Erzeuge`). Every handler is a plain public method named after the window's procedure,
// so tests call it without a screen; the logic lives in pages/seitenfenster.
//
// Ownership: the window belongs to Qt (its MDI area, or whoever made it); the slot table holds a
// handle that closes nothing and releases the window when the slot lets it go.

#include <cstdint>
#include <memory>
#include <string>

#include <QMdiSubWindow>

#include "album/Seitenfenster.h"
#include "pages/seitenfenster/Seitenspeichern.h"

class QMdiArea;

namespace seiten {

class Seitenflaeche;

class frmNotePad : public QMdiSubWindow, public album::ISeitenFenster {
    Q_OBJECT
public:
    explicit frmNotePad(int16_t slot, QWidget* eltern = nullptr);
    ~frmNotePad() override;

    // Makes the window of a slot, in `bereich` when one is given, and the handle the slot table
    // keeps (it releases the window with `deleteLater` once the table lets it go).
    [[nodiscard]] static std::shared_ptr<album::ISeitenFenster> Erzeuge(int16_t slot, QMdiArea* bereich);

    [[nodiscard]] Seitenflaeche& Flaeche() const { return *mFlaeche; }
    // The slot as the window's `Tag` shows it.
    [[nodiscard]] std::string Tag() const { return std::to_string(mSlot); }

    // While set, the close question offers no save.
    bool verhinderSpeichernBeimUnload = false;

    // Life cycle.
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // Lays the window out; only while it is visible, the active child of its area (when it is in
    // one), not minimised and has a slot.
    void Form_Resize();
    // The close question; `cancel` true keeps the window.
    void Form_QueryUnload(bool& cancel);
    // Gives the slot back (the page list entry keeps its name and file).
    void Form_Unload();

    // `SpeicherDieseForm` with its whole outcome: with the question when `fragen`, under a chosen
    // name when `unter`. A page that left the album closes its window.
    seitenfenster::Speicherausgang Speichere(bool fragen, bool unter);

    // album::ISeitenFenster
    [[nodiscard]] int Slot() const override { return mSlot; }
    void SetzeTitel(const std::string& titel) override;
    [[nodiscard]] std::string Titel() const override { return mTitel; }
    void Aktiviere() override;
    void Schliesse(bool ohneFrage) override;
    album::Speicherergebnis SpeicherDieseForm(bool speichernUnter, bool ohneFrage) override;
    void NeuZeichnen() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    [[nodiscard]] std::string haupttitel() const;
    void fensterZustand(Qt::WindowStates alt, Qt::WindowStates neu);

    int16_t mSlot;
    std::string mTitel;
    Seitenflaeche* mFlaeche;
    bool mEntladen = false;
};

}  // namespace seiten
