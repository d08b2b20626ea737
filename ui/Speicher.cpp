#include "ui/Speicher.h"

#include <QCoreApplication>

#include "album/Haken.h"

namespace ui {

void SpeicherOptimieren(int)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    album::haken().StatusAktualisieren();
}

}  // namespace ui
