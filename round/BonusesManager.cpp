/*
 * Turns a tap on a bonus button into its effect on the round. UseBonus finds the bonus's content
 * name, asks the round, the gauge or the letter boxes to act, and spends only if they report
 * success. The first manager built becomes the shared instance and listens for requests to disable
 * a kind of button.
 */
#include "round/BonusesManager.h"

#include "content/LevelsLoader.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GameplayMenu.h"
#include "services/TranslationManager.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/LetterBoxesManager.h"

namespace tavik {

BonusesManager::BonusesManager() {
    if (instance == nullptr) {
        instance = this;
        // Removing first keeps a single handler under this key. The handler goes through instance,
        // so it does nothing once that is null.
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
        // Without this the event would keep a handler registered for a destroyed object.
        LetterBoxesManager::OnDisableBonus.Remove(this);
    }
}

void BonusesManager::Spend(GamePlayBonusManager& context) {
    context.Spend();
    BonusUsedDuringGameplay += 1;
}

// Releasing clears the pause unconditionally, while holding needs a running timer; a stopped clock
// is therefore not left with a pause that would hold up its next start.
void BonusesManager::HoldClock(bool held) {
    GamePlayRewardsManager* gauge =
        GameplayMenu::instance != nullptr ? GameplayMenu::instance->RewardsManager : nullptr;
    if (gauge == nullptr) {
        return;
    }
    if (!held) {
        gauge->pauseTimer = false;
    } else if (gauge->runningTime) {
        gauge->pauseTimer = true;
    }
}

void BonusesManager::UseBonus(int id, GamePlayBonusManager& context) {
    const Bonus* bonus = LevelsLoader::LD != nullptr ? LevelsLoader::LD->FindBonus(id) : nullptr;
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    GameplayMenu* round = GameplayMenu::instance;
    GamePlayRewardsManager* gauge = round != nullptr ? round->RewardsManager : nullptr;
    // An unknown bonus, a missing record or an empty stock ends here, before any effect.
    if (bonus == nullptr || bonus->name.empty() || record == nullptr ||
        record->bonusesTotalCount <= 0) {
        return;
    }
    const std::string& name = bonus->name;
    if (name == "BonusRing") {
        if (round != nullptr && round->AskForARingBonus()) {
            Spend(context);
        }
    } else if (name == "BonusTime") {
        // The cooldown is tested before the call because PauseTimer and RefillGauge start a new
        // cooldown even when they refuse.
        if (gauge != nullptr && !gauge->isBonusInCooldown && gauge->PauseTimer()) {
            Spend(context);
        }
    } else if (name == "RefillGauge") {
        if (gauge != nullptr && !gauge->isBonusInCooldown && gauge->RefillGauge()) {
            Spend(context);
        }
    } else if (name == "BonusLetter") {
        if (LetterBoxesManager::instance != nullptr && LetterBoxesManager::instance->Reveal()) {
            Spend(context);
        }
    } else if (name == "BonusClue") {
        if (round != nullptr && round->DisplayClue()) {
            // One clue per round: the whole kind is switched off as soon as the clue is shown.
            DisableBonus("BonusClue");
            Spend(context);
        }
    } else if (name == "BonusSyllab") {
        if (round != nullptr && round->DisplayOrder()) {
            Spend(context);
            if (const ClueQuestion* question = LevelsLoader::CurrentClueQuestion()) {
                LevelsLoader::ProgressionSave()->UsedSyllabBonus(question->id);
            }
        }
    }
    // Reached even when the effect was refused, but not after the early return above.
    TranslationManager::TranslationParamUpdated(name);
    TranslationManager::TranslationParamUpdated("NB BONUS");
}

void BonusesManager::DisableBonus(const std::string& bonusName) {
    if (LevelsLoader::LD == nullptr) {
        return;
    }
    // The list holds plain pointers that are used unchecked, so each must point to a living
    // button.
    for (GamePlayBonusManager* button : GPBonusManager) {
        const Bonus* bonus = LevelsLoader::LD->FindBonus(button->myBonus.id);
        if (bonus != nullptr && bonus->name == bonusName) {
            button->DisableBonus();
        }
    }
}

} // namespace tavik
