#include "round/BonusesManager.h"

#include "content/LevelsLoader.h"
#include "round/GamePlayBonusManager.h"

namespace tavik {

BonusesManager::BonusesManager() {
    if (instance == nullptr) {
        instance = this;
    }
}

BonusesManager::~BonusesManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void BonusesManager::DisableBonus(const std::string& bonusName) {
    if (LevelsLoader::LD == nullptr) {
        return;
    }
    for (GamePlayBonusManager* button : GPBonusManager) {
        const Bonus* bonus = LevelsLoader::LD->FindBonus(button->myBonus.id);
        if (bonus != nullptr && bonus->name == bonusName) {
            button->DisableBonus();
        }
    }
}

} // namespace tavik
