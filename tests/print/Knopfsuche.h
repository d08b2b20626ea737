#pragma once
// Finds a window's button as the user does: by the text it shows.

#include <QString>

class QPushButton;
class QWidget;

namespace drucktest {

// The button of `w` or its children that shows `text`, or nullptr.
[[nodiscard]] QPushButton* Knopf(const QWidget& w, const QString& text);

}  // namespace drucktest
