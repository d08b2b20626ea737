#pragma once
// The system panel `frmSysinfo` of the explorer panel: five rows (RAM, page file, GDI, user,
// system), each with its caption in the user's language, a grey bar with a coloured bar for the
// free share and the figure in white (red for a low resource). It shows what
// `shell::BerechneSystemanzeige` computed; a click on the RAM figure calls `ramGeklickt`.

#include <array>
#include <functional>

#include <QGroupBox>

#include "app/shell/Systemstatus.h"

class QLabel;

namespace hauptfenster {

class Systempanel : public QGroupBox {
    Q_OBJECT
public:
    explicit Systempanel(QWidget* eltern = nullptr);

    // The full bar width in pixels (the reference bar `shpReferenz`).
    [[nodiscard]] static constexpr int Referenzbreite() { return 91; }
    void Zeige(const shell::Systemanzeige& anzeige);
    // The captions in the language the options name.
    void Sprachumschaltung();
    [[nodiscard]] const shell::Systemanzeige& Anzeige() const { return mAnzeige; }
    std::function<void()> ramGeklickt;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    shell::Systemanzeige mAnzeige;
    bool mGefuellt = false;
    std::array<QLabel*, 5> mBeschriftung{};
};

}  // namespace hauptfenster
