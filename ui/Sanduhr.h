#pragma once
// The hourglass pointer and the program's busy state, kept together: every step that makes the
// user wait shows the hourglass through here, and code that must not cut into such a step asks
// `Beschaeftigt` rather than guessing from the pointer's shape (another window may have set a
// pointer of its own, such as a drag's).

namespace ui {

// Shows the hourglass and counts the program busy for as long as it lives.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The same for a step that begins and ends in different calls: every `true` needs its `false`.
void SetzeSanduhr(bool an);

// True while any hourglass is up.
[[nodiscard]] bool Beschaeftigt();

}  // namespace ui
