#include "ui/Audioausgang.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "album/Kern.h"

namespace ui {

std::string KeinAudioausgangText()
{
    return album::Text("Es gibt kein Audio-Ausgabegerät: Klänge bleiben stumm.",
                       "There is no audio output device: sounds stay silent.");
}

Audioausgang::Audioausgang(QObject* eltern) : QObject(eltern), mGeraete(new QMediaDevices(this))
{
    QObject::connect(mGeraete, &QMediaDevices::audioOutputsChanged, this, [this] {
        if (Vorhanden())
            mGemeldet = false;
        if (Geaendert)
            Geaendert();
    });
}

bool Audioausgang::Vorhanden() const { return !QMediaDevices::defaultAudioOutput().isNull(); }

bool Audioausgang::SollMelden()
{
    if (Vorhanden() || mGemeldet)
        return false;
    mGemeldet = true;
    return true;
}

}  // namespace ui
