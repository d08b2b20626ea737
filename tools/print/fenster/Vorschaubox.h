#pragma once
// The print sheet's preview box `Picture1`: grey, with the printable area as a white page, every
// picture stretched into its frame, and the nine handles around the current picture. A click on
// a picture selects it; pressing a handle and dragging resizes or moves the frame. Everything it
// shows comes from the sheet; every event goes to the sheet's handlers.

#include <QWidget>

namespace druck {

class Druckblatt;

class Vorschaubox : public QWidget {
    Q_OBJECT
public:
    Vorschaubox(Druckblatt& blatt, QWidget* eltern);

    // The handle under a point of the box, -1 for none.
    [[nodiscard]] int Griff(QPointF punkt) const;
    // The picture whose frame holds the point (the topmost), 0 for none.
    [[nodiscard]] int Bild(QPointF punkt) const;

signals:
    void Geaendert();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Druckblatt& mBlatt;
    int mGriff = -1;  // the handle being dragged
};

}  // namespace druck
