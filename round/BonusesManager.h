#pragma once

#include <string>
#include <vector>

namespace tavik {

class GamePlayBonusManager;

// The round's bonus buttons as one: how many bonuses the round has spent, and switching off
// every button of a kind once that kind is exhausted for the round.
class BonusesManager {
public:
    static inline BonusesManager* instance = nullptr;

    BonusesManager();
    ~BonusesManager();
    BonusesManager(const BonusesManager&) = delete;
    BonusesManager& operator=(const BonusesManager&) = delete;

    // Bonuses spent since the round started.
    int BonusUsedDuringGameplay = 0;
    // The bonus buttons, in bar order.
    std::vector<GamePlayBonusManager*> GPBonusManager;

    // Disables every button whose kind has that content name.
    void DisableBonus(const std::string& bonusName);
    // Applies the bonus `id` for the button `context`; when it has an effect, one bonus is taken
    // from the stock, the button shows -1 and the use is counted and reported. A bonus without
    // effect costs nothing.
    void UseBonus(int id, GamePlayBonusManager& context);
    static void ConsumeBonus(int id);

private:
    void Spend(int id, const std::string& name, GamePlayBonusManager& context);
};

} // namespace tavik
