#pragma once
// A question the work of a job asks where the windows are: the work waits on its own thread for
// the answer while the window's thread shows the question, so the window never waits for the work.

#include <exception>
#include <future>
#include <memory>

#include "album/Ergebnis.h"
#include "platform/Fadenregel.h"
#include "platform/Fensterpost.h"

namespace editor {

// `frage` asked on the window's thread from the work that calls the result; empty stays empty.
[[nodiscard]] inline album::Rueckfrage FrageImFenster(album::Rueckfrage frage)
{
    if (!frage)
        return {};
    return [frage = std::move(frage)](const album::Nachrichten& vorher, const album::Nachricht& f) {
        // Asked on the window's thread itself, the wait below would never end.
        platform::NieImFensterfaden("editor::FrageImFenster");
        auto antwort = std::make_shared<std::promise<album::Antwort>>();
        std::future<album::Antwort> kommt = antwort->get_future();
        platform::PosteAnFenster([frage, vorher, f, antwort] {
            try {
                antwort->set_value(frage(vorher, f));
            } catch (...) {
                antwort->set_exception(std::current_exception());
            }
        });
        return kommt.get();
    };
}

}  // namespace editor
