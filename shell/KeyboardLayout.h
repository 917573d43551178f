#pragma once

#include <string>
#include <vector>

namespace tavik {

class Panel;
class VirtualKeyBoardManager;

// The French on-screen keyboard: the typed text on top, a row of accented letters, the AZERTY
// letters, and the keys that remove a letter and submit the answer. Keys are named after their
// value ("A", "É", "REMOVE", "SUBMIT") under rows named "Row0" to "Row3".
class KeyboardLayout {
public:
    // The letters of each row, top to bottom.
    static const std::vector<std::vector<std::string>>& LetterRows();

    // Builds the keyboard inside the panel (sized by it) and returns its manager.
    static VirtualKeyBoardManager& Build(Panel& panel);
};

} // namespace tavik
