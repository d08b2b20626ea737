#pragma once
// The rubber band a drag on the page draws: an outline one pixel wide that inverts every pixel
// under it, pictures and texts included, so it shows on any page and leaves the inside as it is.
// It lies over the page's elements and lets the mouse through to the page.

#include <QWidget>

namespace seiten {

class Umkehrband : public QWidget {
public:
    explicit Umkehrband(QWidget* flaeche);
    // Shows the outline of the rectangle (at least one pixel each way), on top of the elements.
    void Zeige(const QRect& rechteck);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

}  // namespace seiten
