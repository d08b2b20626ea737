#include "ui/Sanduhr.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

namespace {

int gSanduhren = 0;

}  // namespace

Sanduhr::Sanduhr() { SetzeSanduhr(true); }

Sanduhr::~Sanduhr() { SetzeSanduhr(false); }

void SetzeSanduhr(bool an)
{
    if (an) {
        ++gSanduhren;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (gSanduhren > 0) {
        // An off without its on would take away a pointer someone else set.
        --gSanduhren;
        QGuiApplication::restoreOverrideCursor();
    }
}

bool Beschaeftigt() { return gSanduhren > 0; }

}  // namespace ui
