#include "platform/Bildschirm.h"

namespace platform {

Bildschirmmasse& Screen()
{
    static Bildschirmmasse masse;
    return masse;
}

}  // namespace platform
