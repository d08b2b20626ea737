// brisora-pruefer: the sound judgement (`Klangurteil.h`) of the open file on its standard input,
// answered as one line (`Klangbefund::Zeile`).

#include <unistd.h>

#include "platform/Hilfsprozess.h"
#include "platform/Klangurteil.h"

int main()
{
    // A sound decodes its first frames in milliseconds of processor time.
    platform::hilfsprozess::Beginne(uint64_t{1} << 30, std::chrono::milliseconds(300));
    platform::hilfsprozess::Antworte(platform::UrteileImProzess(STDIN_FILENO).Zeile());
    return 0;
}
