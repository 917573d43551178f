#pragma once

namespace tavik {

class GamePlayBonusManager;

// What a bonus button's tap does on the screen that shows it: the round applies the bonus of
// the button's kind, the clue end reveals a letter of the secret word. The button keeps the
// stock, the empty stock's alert and its video; the screen says what the bonus does and whether
// a clock stops meanwhile.
class BonusSpender {
public:
    BonusSpender() = default;
    virtual ~BonusSpender() = default;
    BonusSpender(const BonusSpender&) = delete;
    BonusSpender& operator=(const BonusSpender&) = delete;

    // The stock holds a bonus: applies the bonus `id` for `button`, which is spent
    // (`button.Spend()`) only when it had an effect.
    virtual void UseBonus(int id, GamePlayBonusManager& button) = 0;
    // The empty stock's alerts are up (held) or closed: a running clock waits for the player.
    virtual void HoldClock(bool /*held*/) {}
};

} // namespace tavik
