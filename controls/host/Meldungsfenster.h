#pragma once
// The message box of a control: a control library has no share in the program's own message box,
// so a control that reports shows Qt's. Its text often names a file or an address, and is shown
// as it is, never as markup.

#include <QMessageBox>
#include <QString>

namespace steuerung {

// Shows `text` under `titel` modally over `eltern` with the symbol `art` and an OK button.
void ZeigeMeldungsfenster(QWidget* eltern, QMessageBox::Icon art, const QString& text, const QString& titel);

}  // namespace steuerung
