/*
 * Builds a picture and a count once, then replays a rise and a fade over them at each activation.
 * The constructor leaves the widget at alpha 0, so nothing shows before ActivateFeedback. The
 * owner has to place the widget before Start runs, because Start takes the current position as the
 * base of the rise.
 */
#include "shell/ConsumeFeedback.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Sprite.h"

#include <array>
#include <utility>

namespace tavik {
namespace {

// Each spent or won thing has its own picture in the atlas.
constexpr std::array<std::pair<const char*, const char*>, 7> PICTURES{{
    {"key", "key"},
    {"BonusRing", "BonusRing"},
    {"BonusTime", "BonusTime"},
    {"RefillGauge", "RefillGauge"},
    {"BonusLetter", "BonusLetter"},
    {"BonusClue", "BonusClue"},
    {"BonusSyllab", "BonusSyllab"},
}};

} // namespace

ConsumeFeedback::ConsumeFeedback(std::string name) : Widget(std::move(name)) {
    SetSize(260, 130);
    SetAlpha(0);
    FeedbackSprite = &AddChild<Sprite>("FeedbackSprite");
    FeedbackSprite->SetSize(PICTURE_WIDTH, PICTURE_WIDTH);
    FeedbackSprite->SetLocalPosition({-60, 0});
    FeedbackSprite->SetSpriteName("key");
    FeedbackLabel = &AddChild<Label>("FeedbackLabel");
    FeedbackLabel->SetSize(130, 110);
    FeedbackLabel->SetLocalPosition({70, 0});
    FeedbackLabel->SetFontSize(72);
    FeedbackLabel->SetColor(Color::White());
    FeedbackLabel->SetAlignment(TextAlignment::Left);
    PositionAnimation = &AddComponent<PositionTween>();
    PositionAnimation->SetDuration(RISE_SECONDS);
    PositionAnimation->SetCurve(AnimationCurve::EaseOut());
    // The fade lasts as long as the rise, so the widget is invisible again when it reaches the
    // top. The member of the same name hides the type here, hence the qualified name.
    AlphaTween = &AddComponent<tavik::AlphaTween>(1.0f, 0.0f, RISE_SECONDS);
    AlphaTween->SetCurve(AnimationCurve::EaseIn());
    baseWidth = static_cast<int>(FeedbackSprite->Width());
}

void ConsumeFeedback::Start() {
    PositionAnimation->SetStartToCurrentValue();
    // From is the position captured just above: a widget standing at y 100 rises to y 300.
    PositionAnimation->SetTo(PositionAnimation->From() + Vec2{0, RISE});
    baseWidth = static_cast<int>(FeedbackSprite->Width());
}

std::string ConsumeFeedback::SpriteFor(const std::string& name) {
    for (const auto& [bonus, sprite] : PICTURES) {
        if (name == bonus) {
            return sprite;
        }
    }
    return {};
}

void ConsumeFeedback::ActivateFeedback(const std::string& name, int amount) {
    PositionAnimation->ResetToBeginning();
    PositionAnimation->PlayForward();
    // The count is printed as it is: -1 shows its sign, while 1 shows no plus.
    FeedbackLabel->SetText(std::to_string(amount));
    if (const std::string picture = SpriteFor(name); !picture.empty()) {
        FeedbackSprite->SetSpriteName(picture);
    }
    // Read after the sprite name is set, so the ratio belongs to the picture now shown.
    FeedbackSprite->SetAspectRatio(FeedbackSprite->SourceAspect());
    FeedbackSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    FeedbackSprite->SetWidth(PICTURE_WIDTH);
    AlphaTween->ResetToBeginning();
    AlphaTween->PlayForward();
}

} // namespace tavik
