#pragma once
// A window's object as the owner of a job (`platform/Arbeitsauftrag.h`): the job's calls on the
// window's thread run only while the object lives there. Asked on the window's thread, where the
// object is destroyed, so the answer holds while the call runs.

#include <QObject>
#include <QPointer>

#include "platform/Arbeitsauftrag.h"

namespace platform {

[[nodiscard]] inline Eigner EignerVon(const QObject* objekt)
{
    return [objekt = QPointer<const QObject>(objekt)] { return !objekt.isNull(); };
}

}  // namespace platform
