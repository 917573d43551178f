#pragma once

#include "platform/engine/Component.h"
#include "progression/BonusOwned.h"
#include "services/BonusName.h"

#include <vector>

namespace tavik {

class BonusSpender;
class Button;
class ConsumeFeedback;
class Sprite;

// One bonus button (the round screen's bonus bar, the clue end's letter bonus): the kind of bonus
// it spends, its picture, whether it can be used, and the empty stock's alert with its video.
// What the bonus does is the spender's, the screen that shows the button.
class GamePlayBonusManager : public Component {
public:
    static constexpr float ICON_HEIGHT = 145;

    // spender must outlive the button.
    GamePlayBonusManager(Node& owner, Button& button, Sprite& bonusSprite, BonusSpender& spender);
    ~GamePlayBonusManager() override;

    // How the six kinds of bonus are shown: content name, picture (the button adds "_light")
    // and display name.
    static std::vector<BonusName> BonusPictures();

    static constexpr const char* NO_BONUS_LEFT = "Vous n'avez plus de bonus restant.";
    static constexpr const char* BONUS_WON = "Bravo ! Vous avez gagné un bonus.";
    // The kind of rewarded video that gives a bonus.
    static constexpr int BONUS_VIDEO = 2;

    Sprite* BonusSprite = nullptr;
    // The -1 shown when the bonus is spent.
    tavik::ConsumeFeedback* ConsumeFeedback = nullptr;
    BonusOwned myBonus;

    // Binds the button to a kind of bonus and dresses it with that kind's picture.
    void Set(const BonusOwned& bonusOwned);
    // Binds without dressing.
    void SetBonus(const BonusOwned& bonusOwned) { myBonus = bonusOwned; }
    void EnableBonus();
    void DisableBonus();
    bool IsBonusEnabled() const;
    // The button's tap: the bonus's effect when the stock has one, else the shortage alert.
    void UseBonus();
    void DisplayFeedback();
    // The bonus had its effect: shows -1, plays the bonus sound, takes one bonus from the stock
    // and reports the use.
    void Spend();

    // The empty stock's alert buttons.
    void WatchAdAndCloseAlert(int type);
    void StopListeningToVideos();
    void CloseShortageAndUnpauseTimer();
    void ClosePopupAndUnpauseTimer();

    Button& GetButton() const { return *button; }

private:
    void OnVideoWatched();

    Button* button;
    BonusSpender* spender;
};

} // namespace tavik
