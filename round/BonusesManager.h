#pragma once

#include "shell/BonusSpender.h"

#include <string>
#include <vector>

namespace tavik {

// The round's bonus buttons as one: what each kind of bonus does in the round, how many bonuses
// the round has spent, and switching off every button of a kind once that kind is exhausted for
// the round.
class BonusesManager final : public BonusSpender {
public:
    static inline BonusesManager* instance = nullptr;

    BonusesManager();
    ~BonusesManager() override;

    // Bonuses spent since the round started.
    int BonusUsedDuringGameplay = 0;
    // The bonus buttons, in bar order.
    std::vector<GamePlayBonusManager*> GPBonusManager;

    // Disables every button whose kind has that content name.
    void DisableBonus(const std::string& bonusName);
    // Applies the bonus `id` for the button `context`; when it has an effect, one bonus is taken
    // from the stock, the button shows -1 and the use is counted and reported. A bonus without
    // effect costs nothing.
    void UseBonus(int id, GamePlayBonusManager& context) override;
    // The round's timer waits while the empty stock's alerts are up.
    void HoldClock(bool held) override;

private:
    void Spend(GamePlayBonusManager& context);
};

} // namespace tavik
