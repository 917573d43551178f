/*
 * Runs the end screen of a secret word round, from the result handed to it to the screen the
 * player goes to next. Init reads the result, marks a won level as done, works out the points and
 * picks the panel, then Initialize sets up the prize or the replay button. StartAfterAnimation
 * fills the gauge on a win, and the gauge's callback then reveals the next button, whose label and
 * action depend on whether a level was crossed. hasWin, stillInTuto and nbPoints are set in Init
 * and read by the later steps, so Init must come first on each visit. CloseAfterAnimation rewinds
 * what the visit changed.
 */
#include "outcomes/MSEndMenu.h"

#include "content/LevelsLoader.h"
#include "outcomes/GaugeXPManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/GameInfo.h"
#include "services/LocalizedLabel.h"
#include "services/RewardManager.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialGuide.h"

#include <cmath>

namespace tavik {
namespace {

using Theme = VideoClipHandler::Theme;

void Announce(std::string_view parameter) {
    TranslationManager::TranslationParamUpdated(std::string(parameter));
}

// Gives null when there is no progression save or when it has no entry for the current level, so
// callers must check before use.
SequenceDatas* LevelSave() {
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    return progression != nullptr
               ? progression->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
               : nullptr;
}

} // namespace

MSEndMenu::MSEndMenu(std::string name, const Localization& localization)
    : Menu(std::move(name)), kit(localization) {
    endscreen::BuildBackground(*this);
    BuildWinPanel();
    BuildLoosePanel();
    const endscreen::GaugeCard gauge = endscreen::BuildGauge(*this, kit, gameStateLabels, GAUGE_Y);
    GaugeManager = gauge.driver;
    cadeauProgressBar = gauge.bar;
    giftIcon = gauge.gift;
    // Both names point to the same sprite, so hiding one also hides the target of the gauge's
    // flash.
    cadeauSprite = giftIcon;
    BuildButtons();
    endscreen::BuildResourceBar(*this, kit, gameStateLabels).OnPress().Add(this, [this] {
        GoBackToLevelList();
    });
    // Gives currentMenu a valid panel before the first Init, which then chooses by result.
    currentMenu = WinObject;
}

MSEndMenu::~MSEndMenu() = default;

const std::string& MSEndMenu::NextButtonLabel() const {
    return nextLabel->Text();
}

// Takes quizzRingPercent off the secret's points for each clue done. With 200 points, 10 percent
// and 3 clues, the product is 6000, divided by -100 it is -60, and the score is 140. Nothing stops
// it at zero: 100 points, 40 percent and 3 clues give -20. Halves go to the even number in the
// default rounding mode, so 22.5 becomes 22. The product is formed in int and must fit there.
int MSEndMenu::SecretScore(int secretPoints, int quizzRingPercent, int cluesDone) {
    const int product = secretPoints * quizzRingPercent * cluesDone;
    const float score = static_cast<float>(secretPoints) + static_cast<float>(product) / -100.0f;
    return static_cast<int>(std::nearbyint(score));
}

// A missing penalty counts as 0 percent and a missing save as 0 clues. Either one makes the
// product zero, so the level then pays its full secret points.
int MSEndMenu::LevelScore() const {
    const Sequence& level = LevelsLoader::CurrentSequence;
    const Penalty* penalty = LevelsLoader::LD != nullptr
                                 ? LevelsLoader::LD->FindPenalty(level.penaltyList.penaltySecret)
                                 : nullptr;
    const SequenceDatas* save = LevelSave();
    return SecretScore(level.pointsList.secretPoints,
                       penalty != nullptr ? penalty->quizzRingPercent : 0,
                       save != nullptr ? save->NbClueSucceeded() : 0);
}

void MSEndMenu::Init(const OptionalParameters& hash) {
    // The way to the gift screen uses this fade, so it is rewound before anything is shown again.
    screenFade->ResetToBeginning();
    VideoClipHandler::ResetVideo();
    SetParameters();
    // A missing result counts as a loss, and a missing tutorial flag as being out of the tutorial.
    hasWin = GetParameter<bool>(hash, params::HAS_WIN).value_or(false);
    stillInTuto = GetParameter<bool>(hash, params::STILL_IN_TUTO).value_or(false);
    // InitializeNextButton reads hasLevelUp after the fill; a value left from an earlier visit
    // would offer a gift that this round didn't earn.
    GaugeManager->hasLevelUp = false;
    GaugeManager->willLevelUp = false;
    // Handlers are added anew on each visit. Without this, they would pile up and one tap would
    // start several moves.
    buttonNext->OnPress().Clear();
    buttonReplay->OnPress().Clear();
    for (const auto& [label, term] : gameStateLabels) {
        label->SetTerm(term);
    }
    AudioManager::PlaySound(SoundID::OS_17_WOOSH_TO_ENDGAME);

    if (hasWin) {
        AudioManager::PlaySound(SoundID::SM_07_WIN_SCREEN);
        WinObject->SetActive(true);
        cadeauSprite->SetActive(true);
        LooseObject->SetActive(false);
        currentMenu = WinObject;
        winTitle->SetTerm(terms::MS_END_MENU_WIN_TITLE);
        SequenceDatas* save = LevelSave();
        if (save != nullptr) {
            save->isDone = true;
        }
        // Outside the tutorial the level is written to the progression and pays its points. In the
        // tutorial nothing is written here, and the points are paid only while the tutorial has
        // never been completed, so replaying it adds 0.
        if (!stillInTuto) {
            if (save != nullptr) {
                // Needs no null check of its own: save can only be non-null if the progression
                // save was found.
                LevelsLoader::ProgressionSave()->OverwriteSequenceDatas(*save);
            }
            nbPoints = LevelScore();
        } else if (Services::Get().Store().GetInt(prefs::HAS_ENDED_TUTO_ONCE) == 1) {
            nbPoints = 0;
        } else {
            nbPoints = LevelScore();
        }
        const SecretQuestion* secret = save != nullptr && LevelsLoader::LD != nullptr
                                           ? LevelsLoader::LD->FindSecretWord(save->secretWordId)
                                           : nullptr;
        wordLabel->SetText(secret != nullptr ? text::ToUpper(secret->motSecret) : "");
        // Appended, not `"+" + std::to_string(...)`: GCC 12 at -O3 sees a false overlap there.
        std::string score = "+";
        // A negative score is shown as "+0 points".
        score += std::to_string(std::max(nbPoints, 0));
        score += " points";
        scoreLabel->SetText(score);
        // Only a win passes the callback, so GaugeFinishedAction, and with it the next button,
        // never runs after a loss.
        GaugeManager->InitGauge(
            cadeauProgressBar, [this] { GaugeFinishedAction(); }, GiftFlashTarget());
    } else {
        AudioManager::PlaySound(SoundID::SM_03_LOOSE_SCREEN);
        nbPoints = 0;
        GaugeManager->InitGauge(cadeauProgressBar, nullptr, nullptr);
        WinObject->SetActive(false);
        LooseObject->SetActive(true);
        cadeauSprite->SetActive(true);
        currentMenu = LooseObject;
    }
    // The close button may be absent. Hiding it in the tutorial leaves the player the exits that
    // end the tutorial properly.
    if (closeMenuButton != nullptr) {
        closeMenuButton->SetActive(!stillInTuto);
    }
    // Comes last because it reads hasWin and stillInTuto.
    Initialize();
}

void MSEndMenu::Initialize() {
    Announce(TranslationManager::LOOSE_TITLE);
    Announce(TranslationManager::WIN_TITLE);
    // Stopped and rewound, so the button waits at the start of its fade until the gauge has
    // finished.
    buttonFade->SetEnabled(false);
    buttonFade->ResetToBeginning();
    if (hasWin) {
        InitializePrize(RewardManager::CurrentReward().name);
    } else {
        // The replay button leads to the other end screen, told that the round was won with 0
        // points. The handler keeps its own copy of the table, as this one is gone by the time of
        // the tap.
        const ParameterTable table{{params::HAS_WIN, true},
                                   {params::POINTS, 0},
                                   {params::FROM_LEVELS, true},
                                   {params::STILL_IN_TUTO, stillInTuto}};
        buttonReplay->OnPress().Add(this, [this, table] { GoToEndMenu(table); });
        looseTitle->SetTerm(stillInTuto ? terms::MI_ENDMENU_LOSE_TITLE_TUTO
                                        : terms::MI_ENDMENU_LOSE_TITLE);
    }
    endscreen::RefreshResources();
}

void MSEndMenu::InitializePrize(std::string bonusName) {
    // The generic bonus is only a request to draw, so it is drawn again until a concrete prize
    // comes out. The loop ends only if the "game" draw can give something else.
    while (bonusName == RewardManager::BONUS) {
        bonusName = RewardManager::GetRewardBonus("game");
    }
    Log::Info("Bonus final gagné : " + bonusName);
    prizeSprite->SetSpriteName(GameInfo::GetBonusSpriteName(bonusName));
    // Read after the sprite name is set, since the ratio must be that of the new picture. The
    // height is then written back unchanged, so that the size is applied again with that ratio.
    prizeSprite->SetAspectRatio(prizeSprite->SourceAspect());
    prizeSprite->SetHeight(prizeSprite->Height());
    // Looks for a part of the name, not the whole, so the order of the tests counts: a name
    // holding both the one-key and the two-key part would show "+1".
    const auto has = [&bonusName](const char* part) {
        return bonusName.find(part) != std::string::npos;
    };
    if (has(RewardManager::ONE_KEY) || has(RewardManager::DRAWN_LIFE)) {
        prizeCount->SetText("+1");
        // Alpha is restored here because an earlier visit without a prize may have left the sprite
        // at 0.
        prizeSprite->SetAlpha(1);
        prizeSentence->SetTerm(terms::MS_END_MENU_WIN_SOMETHING);
    } else if (has(RewardManager::TWO_KEYS)) {
        prizeCount->SetText("+2");
        prizeSprite->SetAlpha(1);
        prizeSentence->SetTerm(terms::MS_END_MENU_WIN_SOMETHING);
    } else {
        // Reached by any name that matches none of the known prizes, so the picture set above is
        // taken away again.
        prizeSprite->SetSpriteName("");
        prizeSprite->SetAlpha(0);
        prizeCount->SetText("");
        prizeSentence->SetTerm(terms::MS_END_MENU_WIN_NOTHING);
    }
}

// Waits for the opening animation to end, so the fill and the effects are seen from their start.
// FXGo keeps the effect launched, for CloseAfterAnimation to stop.
void MSEndMenu::StartAfterAnimation() {
    if (hasWin) {
        Log::Info("Fill Gauge and win");
        GaugeManager->FillGauge(nbPoints);
        FXGo = FXManager::LaunchFXStatic(WIN_EFFECT, *winTopContainer, FXManager::Side::CENTER,
                                         true, FXManager::RenderQueueMode::InFront, nullptr);
        return;
    }
    Random& random = Services::Get().Rng();
    // The result indexes the array directly, so this relies on Range leaving out its upper bound:
    // with two names, only 0 or 1 may come back.
    const int index = random.Range(0, static_cast<int>(loseFXName.size()));
    FXGo = FXManager::LaunchFXStatic(loseFXName[static_cast<std::size_t>(index)],
                                     *looseTopContainer, FXManager::Side::TOP, true,
                                     FXManager::RenderQueueMode::InFront, oups);
}

void MSEndMenu::GaugeFinishedAction() {
    // Label and handler are set before the fade starts, so the button never appears with old words
    // or without an action.
    InitializeNextButton();
    AudioManager::PlaySound(SoundID::OS_02_BUTTON_FADE);
    buttonFade->PlayForward();
    buttonColorTween->SetEnabled(false);
}

void MSEndMenu::InitializeNextButton() {
    // A crossed level comes before the tutorial: the gift opens first, and its table carries
    // stillInTuto so that the gift screen knows where the player stands.
    if (GaugeManager->hasLevelUp) {
        nextLabel->SetText(OPEN_GIFT);
        // The gift is drawn once, here, and not at the tap, so the table kept in lastGiftTable
        // names the same gift as the one sent to the gift screen.
        lastGiftTable = {{params::END, true},
                         {params::CADEAU_NAME, RewardManager::GetRewardBonus("gift")},
                         {params::STILL_IN_TUTO, stillInTuto}};
        const ParameterTable table = lastGiftTable;
        buttonNext->OnPress().Add(this, [this, table] { GoToShowCadeauMenu(table); });
    } else if (stillInTuto) {
        nextLabel->SetText(END_TUTORIAL);
        // The tutorial doesn't end on this tap but on the alert's OK. With no AlertManager, the
        // tap does nothing.
        buttonNext->OnPress().Add(this, [this] {
            if (AlertManager::instance != nullptr) {
                AlertManager::instance->SingleAnswerAlertShiny(
                    TutorialGuide::FINISHED_TEXT, Theme::JOYEUX,
                    ButtonAction([this] { EndTuto(); }, "OK"));
            }
        });
    } else {
        nextLabel->SetText(BACK_TO_MENU);
        buttonNext->OnPress().Add(this, [] {
            NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::RIGHT,
                                                  ParameterTable{{params::UPDATE, true}});
        });
    }
}

// Takes the action by value so that it lives in the coroutine's own frame; a reference could
// dangle once the wait suspends.
Routine MSEndMenu::WaitBeforeGoTo(double timeToWait, std::function<void()> action) {
    co_await wait(timeToWait);
    action();
}

void MSEndMenu::GoAfterWait(std::function<void()> action) {
    StartRoutine(WaitBeforeGoTo(0, std::move(action)));
}

void MSEndMenu::GoToShowCadeauMenu(const ParameterTable& hash) {
    // The table is captured by copy because the action may run after the caller has returned;
    // GoBackToLevelList, for one, passes a temporary.
    GoAfterWait([this, hash] {
        AudioManager::PlaySound(SoundID::SM_09_GIFT_ENDGAME);
        // Passes the screen's fade where the other exits pass a side, so the gift screen replaces
        // this one in place instead of sliding in.
        NavigationManager::GoToNextMenuStatic(menus::CADEAU_WIN_MENU, *screenFade, hash);
    });
}

void MSEndMenu::GoToEndMenu(const ParameterTable& hash) {
    GoAfterWait([hash] {
        NavigationManager::GoToNextMenuStatic(menus::MI_END_MENU, Side::TOP, hash,
                                              {menus::CADEAU_WIN_MENU_INDICE});
    });
}

void MSEndMenu::GoToChoseLevel(const ParameterTable& hash) {
    GoAfterWait([hash] {
        NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::RIGHT, hash,
                                              {menus::CADEAU_WIN_MENU});
    });
}

void MSEndMenu::GoBackToLevelList() {
    // In the tutorial the back control can't reach the level list: it shows the same closing alert
    // as the next button, and its OK ends the tutorial.
    if (stillInTuto) {
        if (AlertManager::instance != nullptr) {
            AlertManager::instance->SingleAnswerAlertShiny(
                TutorialGuide::FINISHED_TEXT, Theme::JOYEUX,
                ButtonAction([this] { EndTuto(); }, "OK"));
        }
        return;
    }
    GoToChoseLevel({{params::NEED_TO_REBUILD_RING, false}});
}

void MSEndMenu::EndTuto() {
    // The alert is closed first, so it doesn't stay over whatever the end of the tutorial opens.
    endscreen::CloseShiny();
    TutorialGuide::Current().EndTutorial();
}

void MSEndMenu::CloseAfterAnimation() {
    Menu::CloseAfterAnimation();
    // Drawn titles stay as shown, so other screens' announcements draw no new ones here.
    endscreen::Freeze(*winTitle);
    endscreen::Freeze(*looseTitle);
    // From here on the gauge, the gift, the effect and the button's fade go back to their resting
    // state, so the next visit doesn't open on the remains of this one.
    GaugeManager->ResetCadeauTween();
    cadeauSprite->SetActive(true);
    FXManager::StopFXStatic(FXGo, true);
    buttonFade->SetEnabled(false);
    buttonFade->ResetToBeginning();
}

Widget* MSEndMenu::GiftFlashTarget() const {
    // The gift screen carried as an overlay stays out of sight until it opens: the gauge's own
    // gift flashes.
    return giftIcon;
}

} // namespace tavik
