#pragma once
// Captions of the photo designer's window: the English one when the language is "englisch", the
// German one for every other language word.

#include <string>

#include <QString>

#include "album/Kern.h"

namespace editor {

inline QString T(const std::string& deutsch, const std::string& englisch)
{
    return QString::fromStdString(album::Englisch() ? englisch : deutsch);
}

}  // namespace editor
