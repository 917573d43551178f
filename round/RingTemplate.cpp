/*
 * Assembles one ring from the template's values: shadow, picture, syllable, mask, order mark, tap
 * area, collider and reveal tweens. Each part is stored in a pointer of the ring manager, which is
 * how the manager reaches it later. Depths fix the stacking, from the shadow at 0 to the tap area
 * at 7. The result still carries the template's plain scale; callers apply the mass and then call
 * SetRing.
 */
#include "round/RingTemplate.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/CircleCollider.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "round/GamePlayRingManager.h"

namespace tavik {

namespace {

constexpr Color SYLLAB_COLOR = Color::FromBytes(24, 52, 82);
constexpr Color MASK_COLOR = Color::FromBytes(60, 136, 189);
constexpr Color ORDER_TEXT_COLOR = Color::White();

// The plate at depth 2 lies between the ring picture at 1 and the text at 3, and stays off until
// something turns it on.
Label& AddRingLabel(Node& parent, const char* name, float fontSize, Color color) {
    auto& label = parent.AddChild<Label>(name);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetOverflow(LabelOverflow::ShrinkContent);
    label.SetDepth(3);
    // Shown behind a syllable too long for its ring, where the text runs over the rim.
    auto& plate = label.AddChild<Sprite>("Plate");
    plate.SetSpriteName("card");
    plate.SetType(SpriteType::Sliced);
    plate.SetDepth(2);
    plate.SetActive(false);
    return label;
}

} // namespace

GamePlayRingManager& RingTemplate::Instantiate(Node& parent, std::string name) const {
    auto& ring = parent.AddChild<GamePlayRingManager>(std::move(name));
    ring.SetSize(width, height);
    ring.SetLocalScale(scale);
    ring.QuizzSprite = quizzSprite;
    ring.ClueSprite = clueSprite;
    ring.hiddenScaleFactor = hiddenScaleFactor;
    ring.fontSize = syllabFontSize;
    ring.minScreenFontSize = minScreenFontSize;
    ring.mainWidget = &ring;

    auto& shadow = ring.AddChild<Sprite>("Shadow");
    shadow.SetSpriteName(shadowSprite);
    // Slightly larger than the picture and shifted down, so that a rim shows: 421 × 423 gives
    // about 455 × 457, moved by about 21.
    shadow.SetSize(width * 1.08f, height * 1.08f);
    shadow.SetLocalPosition({0, -height * 0.05f});
    shadow.SetDepth(0);
    shadow.SetActive(false);
    ring.ShadowObject = &shadow;

    auto& picture = ring.AddChild<Sprite>("RingSprite");
    picture.SetSpriteName(quizzSprite);
    picture.SetSize(width, height);
    picture.SetDepth(1);
    ring.RingSpriteObject = &picture;

    Label& syllab = AddRingLabel(ring, "Syllab", syllabFontSize, SYLLAB_COLOR);
    ring.mainLabel = &syllab;
    auto& syllabFade = syllab.AddComponent<AlphaTween>(0.0f, 1.0f, revealDuration);
    ring.tweenAlpha = &syllabFade;

    Label& mask = AddRingLabel(ring, "Asterisk", syllabFontSize, MASK_COLOR);
    mask.SetActive(false);
    ring.AsteriskObject = &mask;

    auto& orderMark = ring.AddChild<Sprite>("BonusSyllab");
    orderMark.SetSpriteName(orderMarkSprite);
    orderMark.SetSize(150, 150);
    orderMark.SetLocalPosition({width * 0.36f, height * 0.36f});
    orderMark.SetDepth(4);
    orderMark.SetActive(false);
    ring.BonusSyllabObject = &orderMark;
    Label& orderNumber = AddRingLabel(orderMark, "Number", 84, ORDER_TEXT_COLOR);
    orderNumber.SetSize(110, 100);
    orderNumber.SetDepth(5);
    ring.BonusSyllabLabel = &orderNumber;

    auto& trigger = ring.AddChild<Button>("Trigger");
    trigger.SetSize(width, height);
    // The button covers the whole ring above the other parts, so it has to be transparent for the
    // ring to be seen.
    trigger.SetColor(Color::Clear());
    trigger.SetNormalColor(Color::Clear());
    trigger.SetColorTarget(nullptr);
    trigger.SetDepth(7);
    ring.mainTrigger = &trigger;

    auto& collider = ring.AddComponent<CircleCollider>(colliderRadius);
    ring.MainCollider = &collider;
    ring.BindContacts();
    ring.tweenAlphaRing = &ring.AddComponent<AlphaTween>(hiddenRingAlpha, 1.0f, revealDuration);
    // Runs from 0.85 × 0.82 = 0.697 to 0.85 with the default values, over the same time as the
    // ring's fade. Both ends use the template's scale, since the ring's mass is not known here.
    ring.tweenScaleRing =
        &ring.AddComponent<ScaleTween>(scale * hiddenScaleFactor, scale, revealDuration);
    return ring;
}

} // namespace tavik
