#pragma once

#include "platform/engine/Component.h"
#include "progression/BonusOwned.h"
#include "services/BonusName.h"

#include <functional>
#include <vector>

namespace tavik {

class Button;
class Sprite;

// One bonus button of the round screen's bonus bar: the kind of bonus it spends, its picture,
// and whether it can be used for the rest of the round.
class GamePlayBonusManager : public Component {
public:
    static constexpr float ICON_HEIGHT = 145;

    GamePlayBonusManager(Node& owner, Button& button, Sprite& bonusSprite);

    // How the six kinds of bonus are shown: content name, picture (the button adds "_light")
    // and display name.
    static std::vector<BonusName> BonusPictures();

    Sprite* BonusSprite = nullptr;
    BonusOwned myBonus;

    // What a tap on the button does with it; set by the bonus effects. Unset: the tap does
    // nothing.
    static inline std::function<void(GamePlayBonusManager&)> OnBonusTapped;

    // Binds the button to a kind of bonus and dresses it with that kind's picture.
    void Set(const BonusOwned& bonusOwned);
    // Binds without dressing.
    void SetBonus(const BonusOwned& bonusOwned) { myBonus = bonusOwned; }
    void EnableBonus();
    void DisableBonus();
    bool IsBonusEnabled() const;
    // The button's tap.
    void UseBonus();

    Button& GetButton() const { return *button; }

private:
    Button* button;
};

} // namespace tavik
