#pragma once
// The print sheet's preview box `Picture1`: grey, with the printable area as a white page, every
// picture stretched into its frame, and the nine selection handles around the current picture. A
// click on a picture selects it; pressing a handle and dragging resizes or moves the frame.
// Everything it shows comes from the sheet; every event goes to the sheet's handlers.

#include <QWidget>

namespace anwahl {
class Anwahlgruppe;
}

namespace druck {

class Druckblatt;

class Vorschaubox : public QWidget {
    Q_OBJECT
public:
    Vorschaubox(Druckblatt& blatt, QWidget* eltern);

    // The picture whose frame holds the point (the topmost), 0 for none.
    [[nodiscard]] int Bild(QPointF punkt) const;
    // Puts the handles where the sheet has them and shows or hides them with it; repaints.
    void Aktualisiere();
    [[nodiscard]] anwahl::Anwahlgruppe& Fokus() const { return *mFokus; }

signals:
    void Geaendert();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // A press on a handle starts the drag; the sheet hides the handles then, so the box holds
    // the mouse until the release and measures the drag in screen positions.
    void griffGedrueckt(int index, float x, float y);

    Druckblatt& mBlatt;
    anwahl::Anwahlgruppe* mFokus;
    int mGriff = -1;  // the handle being dragged
};

}  // namespace druck
