#include "round/BonusesManager.h"

#include "content/LevelsLoader.h"
#include "presentation/AudioManager.h"
#include "round/GamePlayBonusManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GameplayMenu.h"
#include "services/APIManager.h"
#include "services/TranslationManager.h"
#include "shell/LetterBoxesManager.h"

namespace tavik {

BonusesManager::BonusesManager() {
    if (instance == nullptr) {
        instance = this;
        LetterBoxesManager::OnDisableBonus.Remove(this);
        LetterBoxesManager::OnDisableBonus.Add(this, [](const std::string& name) {
            if (instance != nullptr) {
                instance->DisableBonus(name);
            }
        });
    }
}

BonusesManager::~BonusesManager() {
    if (instance == this) {
        instance = nullptr;
        LetterBoxesManager::OnDisableBonus.Remove(this);
    }
}

void BonusesManager::ConsumeBonus(int id) {
    if (ProgressionDatas* record = LevelsLoader::ProgressionSave()) {
        record->RemoveBonusAmount(id, 1);
    }
}

void BonusesManager::Spend(int id, const std::string& name, GamePlayBonusManager& context) {
    context.DisplayFeedback();
    AudioManager::PlaySound(SoundID::OS_01_BONUS_USE);
    ConsumeBonus(id);
    BonusUsedDuringGameplay += 1;
    APIManager::UseBonusEvent(name);
}

void BonusesManager::UseBonus(int id, GamePlayBonusManager& context) {
    const Bonus* bonus = LevelsLoader::LD != nullptr ? LevelsLoader::LD->FindBonus(id) : nullptr;
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    GameplayMenu* round = GameplayMenu::instance;
    GamePlayRewardsManager* gauge = round != nullptr ? round->RewardsManager : nullptr;
    if (bonus == nullptr || bonus->name.empty() || record == nullptr ||
        record->bonusesTotalCount <= 0) {
        return;
    }
    const std::string& name = bonus->name;
    if (name == "BonusRing") {
        if (round != nullptr && round->AskForARingBonus()) {
            Spend(id, name, context);
        }
    } else if (name == "BonusTime") {
        if (gauge != nullptr && !gauge->isBonusInCooldown && gauge->PauseTimer()) {
            Spend(id, name, context);
        }
    } else if (name == "RefillGauge") {
        if (gauge != nullptr && !gauge->isBonusInCooldown && gauge->RefillGauge()) {
            Spend(id, name, context);
        }
    } else if (name == "BonusLetter") {
        if (LetterBoxesManager::instance != nullptr && LetterBoxesManager::instance->Reveal()) {
            Spend(id, name, context);
        }
    } else if (name == "BonusClue") {
        if (round != nullptr && round->DisplayClue()) {
            DisableBonus("BonusClue");
            Spend(id, name, context);
        }
    } else if (name == "BonusSyllab") {
        if (round != nullptr && round->DisplayOrder()) {
            Spend(id, name, context);
            if (const ClueQuestion* question = LevelsLoader::CurrentClueQuestion()) {
                LevelsLoader::ProgressionSave()->UsedSyllabBonus(question->id);
            }
        }
    }
    TranslationManager::TranslationParamUpdated(name);
    TranslationManager::TranslationParamUpdated("NB BONUS");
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
