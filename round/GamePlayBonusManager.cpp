/*
 * Drives one bonus button: Set ties it to a kind of bonus and its picture, and a tap is passed to
 * the shared OnBonusTapped hook, which decides the effect. Enabling and disabling move the button,
 * its touch zone and its tint together.
 */
#include "round/GamePlayBonusManager.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"
#include "services/GameInfo.h"

namespace tavik {

GamePlayBonusManager::GamePlayBonusManager(Node& owner, Button& button, Sprite& bonusSprite)
    : Component(owner), BonusSprite(&bonusSprite), button(&button) {
    // The handler captures this component, so the button must not fire after the component is
    // gone.
    button.OnPress().Add(this, [this] { UseBonus(); });
}

std::vector<BonusName> GamePlayBonusManager::BonusPictures() {
    return {{"BonusRing", "BonusRing", "Anneau"},    {"BonusTime", "BonusTime", "Temps"},
            {"RefillGauge", "RefillGauge", "Jauge"}, {"BonusLetter", "BonusLetter", "Lettre"},
            {"BonusClue", "BonusClue", "Indice"},    {"BonusSyllab", "BonusSyllab", "Syllabe"}};
}

void GamePlayBonusManager::Set(const BonusOwned& bonusOwned) {
    myBonus = bonusOwned;
    const Bonus* bonus =
        LevelsLoader::LD != nullptr ? LevelsLoader::LD->FindBonus(myBonus.id) : nullptr;
    // An id unknown to the content gives an empty name, and the button is still dressed and
    // enabled.
    const std::string name = bonus != nullptr ? bonus->name : "";
    Log::Info("Icon Bonus:" + name + "_light");
    BonusSprite->SetSpriteName(GameInfo::GetBonusSpriteName(name) + "_light");
    // The source proportions are set while the aspect is free; height-based sizing then keeps them
    // when ICON_HEIGHT is applied last.
    BonusSprite->SetKeepAspect(KeepAspect::Free);
    BonusSprite->SetAspectRatio(BonusSprite->SourceAspect());
    BonusSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    BonusSprite->MakePixelPerfect();
    BonusSprite->SetHeight(ICON_HEIGHT);
    // Setting a button again also revives one disabled earlier; SetBonus leaves that state alone.
    EnableBonus();
}

void GamePlayBonusManager::EnableBonus() {
    button->SetEnabled(true);
    button->SetState(ButtonState::Normal, true);
    button->SetTouchZoneEnabled(true);
    BonusSprite->SetColor(Color{1, 1, 1, 1});
}

void GamePlayBonusManager::DisableBonus() {
    button->SetEnabled(false);
    button->SetState(ButtonState::Disabled, true);
    button->SetTouchZoneEnabled(false);
    BonusSprite->SetColor(Color{1, 1, 1, 0.2f});
}

// Both switches must be on, so a button with just its touch zone closed counts as disabled.
bool GamePlayBonusManager::IsBonusEnabled() const {
    return button->IsEnabled() && button->TouchZoneEnabled();
}

void GamePlayBonusManager::UseBonus() {
    if (OnBonusTapped) {
        OnBonusTapped(*this);
    }
}

} // namespace tavik
