#pragma once
// The page tools' toolbar `tbrToolBar`: twenty buttons of one size, laid out in rows as wide as
// the toolbar is (one row docked at the top or bottom, one column at a side, two columns in the
// tool window). Buttons are addressed by position 1 … 20 and carry their key.

#include <array>
#include <functional>
#include <string>

#include <QString>
#include <QWidget>

#include "pages/werkzeuge/Werkzeugbefehle.h"

class QToolButton;

namespace werkzeuge {

class Knopfleiste : public QWidget {
public:
    explicit Knopfleiste(QWidget* eltern = nullptr);

    [[nodiscard]] QToolButton* Knopf(int index) const;  // 1 … 20, nullptr outside
    [[nodiscard]] static QString Schluessel(int index);
    [[nodiscard]] int KnopfBreite() const { return kKnopfGroesse; }
    [[nodiscard]] int KnopfHoehe() const { return kKnopfGroesse; }
    // The height the buttons need at the toolbar's width.
    [[nodiscard]] int HoeheFuerBreite(int breite) const;

    // A click on button `index`, after a two-state button changed its state.
    std::function<void(int index)> ButtonClick;
    // Shows the button of the armed tool pressed (buttons 1 … 6 are one group): "Zeiger" for ""
    // and any word that is no tool.
    void ZeigeWerkzeug(const std::string& werkzeug);

    static constexpr int kKnopfGroesse = 24;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    std::array<QToolButton*, kKnopfAnzahl> mKnoepfe{};
};

}  // namespace werkzeuge
