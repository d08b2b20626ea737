/*
 * Compares the full text of each nested button, so a shortcut's ampersand counts, and returns the
 * first match.
 */
#include "Knopfsuche.h"

#include <QPushButton>
#include <QWidget>

namespace drucktest {

QPushButton* Knopf(const QWidget& w, const QString& text)
{
    for (QPushButton* k : w.findChildren<QPushButton*>())
        if (k->text() == text)
            return k;
    return nullptr;
}

}  // namespace drucktest
