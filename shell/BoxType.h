#pragma once

namespace tavik {

// Which screen a letter-box row serves: the round screen, or the secret-word entry of the clue
// end screen (whose revealed letters are kept in the level's save).
enum class BoxType { GamePlay = 0, End = 1 };

} // namespace tavik
