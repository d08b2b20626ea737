#pragma once
// The pictures of the page tools' buttons (`ilsTools`), painted at 16 × 16 by key; an unknown key
// gives a blank one.

#include <QIcon>
#include <QString>

namespace werkzeuge {

[[nodiscard]] QIcon Werkzeugbild(const QString& schluessel);

}  // namespace werkzeuge
