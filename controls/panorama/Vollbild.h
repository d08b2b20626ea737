#pragma once
// `Frm_Vollbild`: the panorama control's full-screen window. It shows a whole picture stretched
// to its inner size (the proportions are not kept), opens maximized and lives on its own once
// shown; the user closes it through its title bar.

#include <QImage>
#include <QWidget>

namespace panorama {

class Vollbild : public QWidget {
    Q_OBJECT
public:
    Vollbild();
    // Shows the picture; a window already open takes the new picture.
    void Zeige(const QImage& bild);
    [[nodiscard]] const QImage& Bild() const { return mBild; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QImage mBild;
};

}  // namespace panorama
