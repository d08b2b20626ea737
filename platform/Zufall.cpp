/*
 * Holds the one shared generator, built on the first call.
 */
#include "platform/Zufall.h"

namespace platform {

Zufall& zufall()
{
    static Zufall generator;
    return generator;
}

}  // namespace platform
