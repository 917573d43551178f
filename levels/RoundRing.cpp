/*
 * Shows one round of a level and carries out what a tap on it does. MakeFromTemplate builds the
 * widget tree and Init ties it to a round; UpdateStatus then reads the saved state and picks the
 * look, the pulse and the tap action, so it has to be called after the record changes. OpenRound
 * leads to the rules screen, while OpenWithKey spends a key, writes PLAY into the record and lets
 * UpdateStatus show it after a delay. When a life or a key is lacking, ShowShortage, WatchVideo
 * and OnVideoWatched offer a video and credit its reward.
 */
#include "levels/RoundRing.h"

#include "content/LevelsLoader.h"
#include "levels/ChoseLevelMenu.h"
#include "platform/Log.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/EffectLibrary.h"
#include "presentation/FXManager.h"
#include "progression/PlayerManager.h"
#include "services/AdsManager.h"
#include "services/GameTexts.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"

namespace tavik {

namespace {

constexpr float SIZE = 176;
constexpr float FACE = 138;
constexpr double LOOK_SECONDS = 0.25;
constexpr double PULSE_SECONDS = 0.7;

constexpr Color QUIZZ_COLOR = Color::FromBytes(40, 104, 160);
constexpr Color CLUE_COLOR = Color::FromBytes(132, 86, 190);
constexpr Color DONE_COLOR = Color::FromBytes(84, 180, 96);
constexpr Color MISS_COLOR = Color::FromBytes(222, 96, 110);
constexpr Color GREY_COLOR = Color::FromBytes(104, 116, 130);

Sprite& AddPicture(Node& parent, const std::string& name, const std::string& sprite, float size,
                   Color tint, int depth, Vec2 at = {}) {
    auto& picture = parent.AddChild<Sprite>(name);
    picture.SetSpriteName(sprite);
    picture.SetSize(size, size);
    picture.SetLocalPosition(at);
    picture.SetColor(tint);
    picture.SetDepth(depth);
    return picture;
}

// The text gets a box of about 108 by 69 inside the 138 wide face and may shrink to half its font
// size: the play word at 46 can go down to 23.
Label& AddText(Node& parent, const std::string& name, float fontSize, Color color, int depth) {
    auto& label = parent.AddChild<Label>(name);
    // Inside a round face a word needs a margin, or its ends touch the rim.
    label.SetSize(FACE * 0.78f, FACE * 0.5f);
    label.SetFontSize(fontSize);
    label.SetMinFontSize(fontSize * 0.5f);
    label.SetColor(color);
    label.SetDepth(depth);
    return label;
}

// A look: a face of one colour with what it shows on top, faded in and out by its tween.
AlphaTween& AddLook(RoundRing& entry, const std::string& name, Color face, int depth) {
    auto& look = entry.AddChild<Widget>(name);
    look.SetSize(FACE, FACE);
    // Looks start invisible, so the entry shows just its ring until UpdateStatus fades one in.
    look.SetAlpha(0);
    AddPicture(look, "Face", "round_face", FACE, face, depth);
    return look.AddComponent<AlphaTween>(0.0f, 1.0f, LOOK_SECONDS);
}

} // namespace

RoundRing::RoundRing(std::string name) : Widget(std::move(name)) {}

// The event is static and its handler captures this, so a handler left behind would call into a
// destroyed entry when a video ends.
RoundRing::~RoundRing() {
    AdsManager::OnAdWatched.Remove(this);
}

// Depths stack the parts: ring at 1, faces at 2, their content at 3 and the tap area at 4. The
// entry becomes a child of the strip, and Init must still be called to give it a round, a look and
// a tap action.
RoundRing& RoundRing::MakeFromTemplate(Widget& strip, const std::string& name, RoundType type) {
    auto& entry = strip.AddChild<RoundRing>(name);
    entry.SetSize(SIZE, SIZE);
    const Color own = type == RoundType::QUIZZ ? QUIZZ_COLOR : CLUE_COLOR;
    AddPicture(entry, "Ring", "round_entry", SIZE, Color::White(), 1);

    entry.notAvailableSprite = &AddLook(entry, "NotAvailable", GREY_COLOR, 2);
    AddText(entry.notAvailableSprite->Owner(), "Number", 64, Color::White(), 3);
    entry.doneSprite = &AddLook(entry, "Done", DONE_COLOR, 2);
    AddPicture(entry.doneSprite->Owner(), "Check", "glyph_check", 100, Color::White(), 3);
    entry.missSprite = &AddLook(entry, "Miss", MISS_COLOR, 2);
    AddPicture(entry.missSprite->Owner(), "Cross", "glyph_cross", 92, Color::White(), 3);
    entry.lockSprite = &AddLook(entry, "Lock", own, 2);
    AddPicture(entry.lockSprite->Owner(), "Padlock", "lock", 96, Color::White(), 3, {0, 4});
    entry.unlockSprite = &AddLook(entry, "Unlock", own, 2);
    AddPicture(entry.unlockSprite->Owner(), "Padlock", "padlock_open", 96, Color::White(), 3,
               {0, 4});
    entry.playLabel = &AddLook(entry, "Play", own, 2);
    auto& play = AddText(entry.playLabel->Owner(), "Label", 46, Color::White(), 3);
    play.AddComponent<LocalizedLabel>(std::string(terms::CHOSE_LEVEL_MENU_ROUND_PLAY));

    // Clear in all its colours, so that it only takes taps and what the player sees comes from the
    // looks below it.
    auto& zone = entry.AddChild<Button>("ClickZone");
    zone.SetSize(SIZE, SIZE);
    zone.SetNormalColor(Color::Clear());
    zone.SetHoverColor(Color::Clear());
    zone.SetPressedColor(Color::Clear());
    zone.SetDisabledColor(Color::Clear());
    zone.SetColor(Color::Clear());
    zone.SetDepth(4);
    entry.clickZone = &zone;

    auto& pulse = entry.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{0.8f, 0.8f}, PULSE_SECONDS);
    pulse.SetStyle(TweenStyle::PingPong);
    pulse.SetCurve(AnimationCurve::EaseInOut());
    entry.myScale = &pulse;
    entry.slideIn = &entry.AddComponent<PositionTween>();
    return entry;
}

// ShowOnly hides looks by walking this list, so a look left out of it would stay visible once
// shown.
std::array<AlphaTween*, 6> RoundRing::Looks() const {
    return {notAvailableSprite, doneSprite, missSprite, lockSprite, unlockSprite, playLabel};
}

// The index counts from 0 and the displayed number from 1. The level is copied into the entry, so
// later changes to the caller's sequence do not reach it. UpdateStatus goes last because it reads
// the index, sequence and type set here.
void RoundRing::Init(int roundIndex, const Sequence& level, RoundType roundType) {
    index = roundIndex;
    sequence = level;
    type = roundType;
    hash = ParameterTable{{params::INDEX, roundIndex}, {params::ROUND_TYPE, roundType}};
    if (auto* number = FindAs<Label>("NotAvailable/Number")) {
        number->SetText(std::to_string(roundIndex + 1));
    }
    UpdateStatus();
}

// Answers NOT_AVAILABLE when there is no progression, no record for this level or no state at this
// index, so UpdateStatus needs no error case.
RoundState RoundRing::ReadState() const {
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    const SequenceDatas* record =
        progression != nullptr ? progression->FindSequenceSaveDatas(sequence.numSequence) : nullptr;
    if (record == nullptr) {
        return RoundState::NOT_AVAILABLE;
    }
    const auto& states =
        type == RoundType::QUIZZ ? record->quizzListUnlocked : record->clueListUnlocked;
    // A round the level does not have (fewer than three) shows as not available.
    if (index < 0 || static_cast<std::size_t>(index) >= states.size()) {
        return RoundState::NOT_AVAILABLE;
    }
    return states[static_cast<std::size_t>(index)];
}

// The other looks all play backward, including the unlock look, which UpdateStatus never asks for;
// that is how the open padlock goes away after an unlock.
void RoundRing::ShowOnly(AlphaTween* shown) {
    for (AlphaTween* look : Looks()) {
        if (look == shown) {
            look->PlayForward();
        } else {
            look->PlayReverse();
        }
    }
}

void RoundRing::PlayPulse() {
    myScale->SetEnabled(true);
    myScale->PlayForward();
}

// A pulse can stop midway, so the scale is put back to the tween's From value, the resting scale
// CreateRings chose for the screen.
void RoundRing::StopPulse() {
    myScale->SetEnabled(false);
    SetLocalScale(myScale->From());
}

bool RoundRing::Pulsing() const {
    return myScale->IsEnabled();
}

void RoundRing::UpdateStatus() {
    // UpdateStatus can run many times on one entry. Without this, handlers would pile up and one
    // tap would run its action more than once.
    clickZone->OnPress().Clear();
    const RoundState shown = ReadState();
    switch (shown) {
    case RoundState::PLAY:
        // The member still holds the state shown before this call. The effect is for a round that
        // opens while its entry exists; on a new entry the member is UNINITIALIZED, so building
        // the screen plays none.
        if (state == RoundState::NOT_AVAILABLE) {
            LaunchEffect(EffectName::LUCIOLES_CIRCLE_IN);
        }
        PlayPulse();
        ShowOnly(playLabel);
        clickZone->SetTouchZoneEnabled(true);
        clickZone->OnPress().Add(this, [this] { OpenRound(); });
        break;
    case RoundState::NOT_AVAILABLE:
        StopPulse();
        ShowOnly(notAvailableSprite);
        clickZone->SetTouchZoneEnabled(false);
        break;
    case RoundState::DONE:
        StopPulse();
        ShowOnly(doneSprite);
        clickZone->SetTouchZoneEnabled(false);
        break;
    case RoundState::MISS:
        StopPulse();
        ShowOnly(missSprite);
        clickZone->SetTouchZoneEnabled(false);
        break;
    case RoundState::LOCK: {
        ProgressionDatas* progression = LevelsLoader::ProgressionSave();
        const SequenceDatas* record = progression != nullptr
                                          ? progression->FindSequenceSaveDatas(sequence.numSequence)
                                          : nullptr;
        // Among locked rounds only the first clue can pulse, and only once the record says clue
        // rounds can be played.
        if (index == 0 && type == RoundType::CLUE && record != nullptr &&
            record->CanPlayClueRounds(false)) {
            PlayPulse();
        } else {
            StopPulse();
        }
        ShowOnly(lockSprite);
        // A locked entry takes taps even when it cannot be opened yet, because OpenWithKey tells
        // the player what is lacking.
        clickZone->SetTouchZoneEnabled(true);
        clickZone->OnPress().Add(this, [this] { OpenWithKey(); });
        break;
    }
    default:
        return;
    }
    state = shown;
}

void RoundRing::OpenRound() {
    AudioManager::PlaySound(SoundID::OS_10_ROUND_SELECT);
    Log::Info("DIRECT LAUNCH");
    PlayerManager* player = PlayerManager::instance;
    if (player != nullptr && player->RemainingLife() >= 1) {
        StopPulse();
        NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, hash);
        return;
    }
    ShowShortage(GameTexts::Text(type == RoundType::QUIZZ
                                     ? terms::CHOSE_LEVEL_MENU_ALERT_NO_LIFE_QUIZZ
                                     : terms::CHOSE_LEVEL_MENU_ALERT_NO_LIFE_NEW_CLUE),
                 AdsManager::LIFE);
}

// The checks run in a fixed order and each can end the attempt: a record and a player exist and
// the secret word is not found yet, then lives, then the right to play clue rounds, then keys.
// Lives are checked although just a key is spent, since OpenRound would refuse the opened round
// without one.
void RoundRing::OpenWithKey() {
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    SequenceDatas* record =
        progression != nullptr ? progression->FindSequenceSaveDatas(sequence.numSequence) : nullptr;
    PlayerManager* player = PlayerManager::instance;
    if (record == nullptr || player == nullptr || record->CanDisplaySecret() == 0) {
        return;
    }
    if (player->RemainingLife() < 1) {
        ShowShortage(GameTexts::Text(terms::CHOSE_LEVEL_MENU_ALERT_NO_LIFE_CLUE), AdsManager::LIFE);
        Log::Info("You don't have enough life to unlock this level");
        return;
    }
    if (!record->CanPlayClueRounds(true)) {
        if (AlertManager::instance != nullptr) {
            AlertManager::instance->SingleAnswerAlertShiny(
                GameTexts::Text(terms::CHOSE_LEVEL_MENU_ALERT_QUIZZ_FIRST),
                VideoClipHandler::Theme::NEUTRE,
                ButtonAction([] { AlertManager::instance->CloseAlertShiny(); },
                             GameTexts::Text(terms::ALERT_BUTTON_OK)));
        }
        Log::Info("Can't play this round because you didn't unlocked all the quizz or the "
                  "previous clue round");
        return;
    }
    if (player->RemainingKey() <= 0) {
        ShowShortage(GameTexts::Text(terms::CHOSE_LEVEL_MENU_ALERT_NO_KEY_CLUE), AdsManager::KEY);
        Log::Info("You don't have enough key to unlock this level");
        return;
    }
    StopPulse();
    if (ChoseLevelMenu::instance != nullptr) {
        ChoseLevelMenu::instance->AlertPlayerWithKeyFeedback();
    }
    if (!player->TryConsumeKey(1, "game")) {
        return;
    }
    if (static_cast<std::size_t>(index) < record->clueListUnlocked.size()) {
        record->clueListUnlocked[static_cast<std::size_t>(index)] = RoundState::PLAY;
    }
    if (LevelsLoader::instance != nullptr) {
        LevelsLoader::instance->SaveProgression();
    }
    // A second tap during the delay would otherwise run OpenWithKey again and could spend another
    // key. UpdateStatus installs the new action once the delay is over.
    clickZone->OnPress().Clear();
    lockSprite->PlayReverse();
    unlockSprite->PlayForward();
    LaunchEffect(EffectName::LEVEL_UNLOCK);
    // The fades take 0.25 seconds and UNLOCK_SECONDS is 0.8, so the open padlock stands fully
    // visible for about half a second before UpdateStatus reads PLAY from the record and changes
    // to the play look.
    StartRoutine(UpdateStatusLater());
}

void RoundRing::LaunchEffect(std::string_view effect) {
    FXManager::LaunchFXStatic(std::string(effect), *this, FXManager::Side::CENTER, true,
                              FXManager::RenderQueueMode::InFront, clickZone);
}

Routine RoundRing::UpdateStatusLater() {
    co_await wait(UNLOCK_SECONDS);
    UpdateStatus();
}

void RoundRing::ShowShortage(const std::string& text, int videoType) {
    AlertManager* alerts = AlertManager::instance;
    if (alerts == nullptr) {
        return;
    }
    const bool life = videoType == AdsManager::LIFE;
    alerts->ShortageAlert(
        text, life ? ShortageType::Life : ShortageType::Key, VideoClipHandler::Theme::TRISTE,
        // The alert may outlive this entry (the level screen rebuilds its entries).
        ButtonAction(
            [entry = NodeRef<RoundRing>(this), videoType] {
                if (RoundRing* alive = entry.Get()) {
                    alive->WatchVideo(videoType);
                }
            },
            GameTexts::Text(life ? terms::ALERT_BUTTON_VIDEO_LIFE : terms::ALERT_BUTTON_VIDEO_KEY)),
        ButtonAction([] { AlertManager::instance->CloseShortageAlert(true); },
                     GameTexts::Text(terms::ALERT_BUTTON_CLOSE)));
}

void RoundRing::WatchVideo(int videoType) {
    // Keeps one subscription per entry: asking again before a video has finished would otherwise
    // credit the reward twice.
    AdsManager::OnAdWatched.Remove(this);
    AdsManager::OnAdWatched.Add(
        this, [this](int watchedType, const OptionalParameters&) { OnVideoWatched(watchedType); });
    AdsManager::RequestVideo(videoType, std::nullopt);
}

// Credits by the type the event reports, not the type requested; a type that is neither LIFE nor
// KEY credits nothing.
void RoundRing::OnVideoWatched(int videoType) {
    PlayerManager* player = PlayerManager::instance;
    if (player != nullptr) {
        if (videoType == AdsManager::LIFE) {
            player->AddLife(1, "ads");
        } else if (videoType == AdsManager::KEY) {
            player->AddKey(1, "ads");
        }
    }
    AlertManager* alerts = AlertManager::instance;
    if (alerts != nullptr) {
        alerts->CloseShortageAlert(false);
    }
    // One subscription serves one video. The event is shared by all entries, so a handler kept
    // here would also credit videos asked for by another entry.
    AdsManager::OnAdWatched.Remove(this);
    if (alerts != nullptr) {
        alerts->SingleAnswerAlertShiny(
            GameTexts::Text(videoType == AdsManager::LIFE ? terms::END_MENU_ALERT_VIDEO_LIFE_WON
                                                          : terms::END_MENU_ALERT_VIDEO_KEY_WON),
            VideoClipHandler::Theme::JOYEUX,
            ButtonAction([] { AlertManager::instance->CloseAlertShiny(); },
                         GameTexts::Text(terms::ALERT_BUTTON_OK)));
    }
    // Announced after the credit, so that texts using these counts can pick up the new values.
    for (std::string_view param : {TranslationManager::NB_BONUS, TranslationManager::NB_KEYS,
                                   TranslationManager::NB_LIFES}) {
        TranslationManager::TranslationParamUpdated(std::string(param));
    }
}

} // namespace tavik
