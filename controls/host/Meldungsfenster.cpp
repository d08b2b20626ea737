/*
 * Blocks in the box's own event loop until the user closes it, then returns nothing.
 */
#include "controls/host/Meldungsfenster.h"

namespace steuerung {

void ZeigeMeldungsfenster(QWidget* eltern, QMessageBox::Icon art, const QString& text, const QString& titel)
{
    QMessageBox box(art, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace steuerung
