/*
 * Turns a level's numbers of quiz and clue rounds into two groups of RoundRing entries and keeps
 * the secret-word button in step with the saved progression. Init is the full rebuild: it clamps
 * the counts, drops the old entries, makes and places new ones, then colours the button and sets
 * its state. UpdateRoundsState and ResetTweenScale work on the entries Init left behind. The
 * counts come from Init's argument while the entries and the button read
 * LevelsLoader::CurrentSequence, so both must describe the same level.
 */
#include "levels/LevelRoundsManager.h"

#include "content/LevelsLoader.h"
#include "levels/RoundRing.h"
#include "levels/RulesMenu.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorContrast.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/Sequencer.h"
#include "presentation/Tools.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/LevelGradientAnimationHandler.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {
// A closed secret-word button stays dim but its words must still read on the strip colour.
constexpr float CLOSED_SECRET_LABEL_ALPHA = 0.45f;
// A little above the bar, for the face's own shading under the label.
constexpr double SECRET_LABEL_CONTRAST = 5.2;
// The face for a found word. SetSecretButtonState sets it as the button's disabled colour, because
// the button is disabled in that state.
constexpr Color FOUND_SECRET_COLOR = Color::FromBytes(30, 120, 50);
} // namespace

LevelRoundsManager::LevelRoundsManager(Node& owner) : Component(owner) {
    entryTemplate = [](Widget& strip, const std::string& name, RoundType type) -> RoundRing& {
        return RoundRing::MakeFromTemplate(strip, name, type);
    };
    // Entries arrive one after the other from the left of each line.
    pairDelays = {0.0f, 0.04f, 0.08f, 0.12f, 0.16f, 0.2f, 0.24f, 0.28f, 0.32f, 0.36f};
    // Ten values match MAX_ENTRIES, so every creation position has a delay; raising the maximum
    // without adding values makes the extra entries start with no delay.
    impairDelays = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f};
}

// Shrinks entries on screens shorter than refHeight and never enlarges them: a height of 1440
// gives 0.75, a height of 2400 gives 1.
float LevelRoundsManager::EntryScale(float viewHeight) {
    return std::min(viewHeight / refHeight, 1.0f);
}

// Even i goes to the upper line, odd i to the lower one, and i / 2 is the column, with x centred
// on 0. For a width of 200, n = 4 puts both lines at -100 and 100, while n = 5 puts the upper line
// at -200, 0 and 200 and the lower one in its gaps, at -100 and 100.
Vec2 LevelRoundsManager::EntryPosition(int i, int n, Vec2 ringSize, bool quizzStrip) {
    const float width = ringSize.x;
    const float height = ringSize.y;
    const int q = -(n / 2);
    const float x0 = width / 2 + static_cast<float>(q - n % 2) * width / 2;
    float x = x0 + width * static_cast<float>(i / 2);
    const bool odd = i % 2 == 1;
    if (odd && n % 2 == 1) {
        x += width / 2;
    }
    const float y =
        odd ? (quizzStrip ? -0.25f : -0.75f) * height : (quizzStrip ? 0.75f : 0.25f) * height;
    return {x, y};
}

// For n = 5 the upper line takes 3 entries, so i = 0, 1, 2, 3, 4 gives rounds 0, 3, 1, 4, 2.
// Rounding up here matches EntryPosition, where the even positions, the larger half of an odd
// count, form the upper line.
int LevelRoundsManager::RoundIndexAt(int i, int n) {
    const int upper = (n + 1) / 2;
    return i % 2 == 0 ? i / 2 : upper + i / 2;
}

float LevelRoundsManager::ViewHeight() const {
    const auto* screen = dynamic_cast<const Widget*>(&Owner());
    return screen != nullptr ? screen->Height() : refHeight;
}

void LevelRoundsManager::ClearStrips() {
    if (sequencer != nullptr && !sequencer->animSequence.animationsToRun.empty()) {
        // The slides belong to the entries about to go.
        sequencer->animSequence.animationsToRun.front().subAnimations.clear();
    }
    for (auto* entries : {&quizzRings, &clueRings}) {
        for (RoundRing* entry : *entries) {
            entry->Destroy();
        }
        entries->clear();
    }
}

void LevelRoundsManager::Init(const Sequence& sequence) {
    // A level with 2 quiz rounds still gets 3 entries, and one with 12 gets 10. An entry without a
    // saved state shows as not available.
    numberOfQuiz =
        std::clamp(static_cast<int>(sequence.quizzList.size()), MIN_ENTRIES, MAX_ENTRIES);
    numberOfHint = std::clamp(static_cast<int>(sequence.clueList.size()), MIN_ENTRIES, MAX_ENTRIES);
    if (myParticleSystem != nullptr && quizzsContainer != nullptr && cluesContainer != nullptr) {
        const float between =
            std::fabs(quizzsContainer->LocalPosition().y - cluesContainer->LocalPosition().y);
        myParticleSystem->SetLocalPosition(
            {0, (quizzsContainer->LocalPosition().y + cluesContainer->LocalPosition().y) / 2});
        myParticleSystem->SetEmissionBox({1080, between * 2});
        for (auto* child : myParticleSystem->FindAllInChildren<ParticleEmitter>()) {
            child->SetEmissionBox({1080, between * 2});
        }
    }

    // Must run before the two create calls: CreateRings overwrites the vectors, and entries still
    // in them would stay in the strip with no pointer left to destroy them by.
    ClearStrips();
    if (quizzsContainer != nullptr) {
        CreateQuizzRingsSequence(*quizzsContainer, numberOfQuiz);
    }
    if (cluesContainer != nullptr) {
        CreateClueRingsSequence(*cluesContainer, numberOfHint);
    }

    const float panelHeight = ViewHeight();
    for (ScaleTween* band : backgroundTweens) {
        if (band == nullptr) {
            continue;
        }
        // The order matters. The band's present scale becomes the tween's end, then the band is
        // stretched to slightly over half the panel and that scale becomes the start. A band 96
        // high on a 1920 panel gets 960 / 96 + 0.01 = 10.01.
        band->SetEndToCurrentValue();
        auto* widget = dynamic_cast<Widget*>(&band->Owner());
        const float height = widget != nullptr && widget->Height() > 0 ? widget->Height() : 1;
        band->Owner().SetLocalScale({1, panelHeight * 0.5f / height + 0.01f});
        band->SetStartToCurrentValue();
        band->ResetToBeginning();
    }
    for (AlphaTween* arrow : arrows) {
        if (arrow != nullptr) {
            arrow->ResetToBeginning();
        }
    }

    const Color middle = LevelGradientAnimationHandler::instance != nullptr
                             ? LevelGradientAnimationHandler::instance->GetMiddleColor()
                             : Color::FromBytes(60, 136, 189);
    if (BottomArrowSprite != nullptr) {
        BottomArrowSprite->SetColor(middle.WithAlpha(0));
    }
    if (SecretButton != nullptr) {
        // The level's colour, deep enough for the white label to read on it.
        const Color face = DarkenUnder(middle, Color::White(), SECRET_LABEL_CONTRAST);
        SecretButton->SetNormalColor(face);
        SecretButton->SetHoverColor(face);
        SecretButton->SetDisabledColor(face);
        SecretButton->SetPressedColor(Tools::ChangeColorBrightness(face, 0.2f));
    }
    // Comes after the colours, because for a found word it replaces the disabled colour set just
    // above.
    SetSecretButtonState();
}

void LevelRoundsManager::CreateQuizzRingsSequence(Widget& container, int count) {
    const float viewScale = ViewHeight() / refHeight;
    for (std::size_t a = 0; a < 2; ++a) {
        if (arrows[a] != nullptr) {
            arrows[a]->Owner().SetLocalScale({viewScale, viewScale});
        }
    }
    CreateRings(container, count, RoundType::QUIZZ, quizzRings);
}

void LevelRoundsManager::CreateClueRingsSequence(Widget& container, int count) {
    CreateRings(container, count, RoundType::CLUE, clueRings);
}

void LevelRoundsManager::CreateRings(Widget& container, int count, RoundType type,
                                     std::vector<RoundRing*>& entries) {
    const float k = EntryScale(ViewHeight());
    const bool quizz = type == RoundType::QUIZZ;
    const auto& delays = count % 2 == 1 ? impairDelays : pairDelays;
    AnimationToRun* opening =
        sequencer != nullptr && !sequencer->animSequence.animationsToRun.empty()
            ? &sequencer->animSequence.animationsToRun.front()
            : nullptr;
    std::vector<RoundRing*> created;
    for (int i = 0; i < count; ++i) {
        const Vec2 at = EntryPosition(i, count, realRingSize, quizz) * k;
        // Named after the round they show, so "Quizz0" is the level's first quiz round.
        RoundRing& entry = entryTemplate(
            container, (quizz ? "Quizz" : "Clue") + std::to_string(RoundIndexAt(i, count)), type);
        entry.SetLocalScale({k, k});
        // From is the resting scale that StopPulse returns to, and the pulse swings down to 0.8 of
        // it: 0.75 to 0.6 for k = 0.75. It must be set before the entry's Init below, which can
        // call StopPulse.
        entry.myScale->SetFrom({k, k});
        entry.myScale->SetTo({k * 0.8f, k * 0.8f});
        entry.slideIn->SetFrom(at + Vec2{offsetStartRing, 0});
        entry.slideIn->SetTo(at);
        entry.slideIn->SetDelay(static_cast<std::size_t>(i) < delays.size()
                                    ? delays[static_cast<std::size_t>(i)]
                                    : 0.0f);
        entry.slideIn->SetCurve(animationCurve);
        entry.slideIn->SetDuration(animationTime);
        if (opening != nullptr) {
            entry.SetLocalPosition(at + Vec2{offsetStartRing, 0});
            opening->subAnimations.emplace_back(entry.slideIn, nullptr, animationCurve,
                                                animationTime);
        } else {
            entry.SetLocalPosition(at);
        }
        created.push_back(&entry);
    }
    for (int i = 0; i < count; ++i) {
        created[static_cast<std::size_t>(i)]->Init(RoundIndexAt(i, count),
                                                   LevelsLoader::CurrentSequence, type);
    }
    entries = std::move(created);
}

// Keeps the entries and has each one read the record again. An entry remembers the state it showed
// last, so a round that has just become playable can play its effect here.
void LevelRoundsManager::UpdateRoundsState() {
    for (RoundRing* entry : quizzRings) {
        entry->UpdateStatus();
    }
    for (RoundRing* entry : clueRings) {
        entry->UpdateStatus();
    }
    SetSecretButtonState();
}

void LevelRoundsManager::ResetTweenScale() {
    if (myParticleSystem != nullptr) {
        myParticleSystem->SetActive(true);
    }
    for (auto* entries : {&quizzRings, &clueRings}) {
        for (RoundRing* entry : *entries) {
            if (entry->myScale->IsEnabled()) {
                entry->myScale->ResetToBeginning();
                entry->SetLocalScale(1);
            }
        }
    }
}

// CanDisplaySecret is read as 0 for a word already found, 1 for one that can be proposed and 2 for
// one still closed; a level without a record counts as 2. The button takes taps only for 1, and
// the padlock shows only for 2.
void LevelRoundsManager::SetSecretButtonState() {
    if (SecretButton == nullptr || SecretButtonLabel == nullptr) {
        return;
    }
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    const SequenceDatas* record =
        progression != nullptr
            ? progression->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
            : nullptr;
    const int secret = record != nullptr ? record->CanDisplaySecret() : 2;
    const bool open = secret == 1;
    SecretButton->SetEnabled(open);
    SecretButton->SetTouchZoneEnabled(open);
    // A found word reads as a success, not as a button that cannot be pressed yet.
    SecretButtonLabel->SetAlpha(open || secret == 0 ? 1.0f : CLOSED_SECRET_LABEL_ALPHA);
    if (secret == 0) {
        SecretButton->SetDisabledColor(FOUND_SECRET_COLOR);
    }
    if (SecretButtonLock != nullptr) {
        SecretButtonLock->SetActive(secret == 2);
    }
    if (secret == 0) {
        // The record is not null here, because a missing one gives 2 above. A word that cannot be
        // looked up leaves its place in the text empty.
        const SecretQuestion* word = LevelsLoader::LD != nullptr
                                         ? LevelsLoader::LD->FindSecretWord(record->secretWordId)
                                         : nullptr;
        SecretButtonLabel->SetText(
            GameTexts::Text(terms::CHOSE_LEVEL_MENU_SECRET_BUTTON_FOUND,
                            {{"SECRET WORD", word != nullptr ? word->motSecret : std::string()}}));
    } else {
        SecretButtonLabel->SetText(GameTexts::Text(terms::CHOSE_LEVEL_MENU_SECRET_BUTTON));
    }
}

// Does nothing without a record. Otherwise it makes the last completed clue round the current one
// before opening the end menu, with parameters that describe a win worth 0 points.
void LevelRoundsManager::DisplaySecretWordUI() {
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    const Sequence& level = LevelsLoader::CurrentSequence;
    const SequenceDatas* record =
        progression != nullptr ? progression->FindSequenceSaveDatas(level.numSequence) : nullptr;
    if (record == nullptr) {
        return;
    }
    const ParameterTable table{
        {params::HAS_WIN, true}, {params::POINTS, 0}, {params::FROM_LEVELS, true}};
    AudioManager::PlaySound(SoundID::OS_17_WOOSH_TO_ENDGAME);
    AudioManager::PlaySound(SoundID::MUSIC_04_RESUME_CLUE);
    const int index = record->LastClueRoundCompleted();
    LevelsLoader::CurrentRoundIndex = index;
    // The index may be negative or beyond the clue list, and the pattern may not be found; in
    // those cases CurrentRoundPattern keeps its earlier value.
    if (index >= 0 && static_cast<std::size_t>(index) < level.clueList.size() &&
        LevelsLoader::LD != nullptr) {
        if (const ClueCategory* pattern = LevelsLoader::LD->FindCluePattern(
                level.clueList[static_cast<std::size_t>(index)])) {
            LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(*pattern);
        }
    }
    NavigationManager::GoToNextMenuStatic(menus::MI_END_MENU, Side::TOP, table,
                                          {menus::CADEAU_WIN_MENU_INDICE});
}

} // namespace tavik
