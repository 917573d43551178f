/*
 * Builds the rings of the current question. LoadRings picks and sorts the ring set, makes the
 * random draws for empty rings, decoys and masses, then creates the rings one by one in sorted
 * order. The list in the context ties the steps together: its last entry becomes the parent of the
 * next ring, so real rings and decoys form one chain in creation order. A node added at the end
 * receives the same list, and RecentreRings shifts the container by the rings' positions.
 */
#include "round/RingSetup.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/engine/BorderCollider.h"
#include "platform/engine/Widget.h"
#include "round/GamePlayRingManager.h"
#include "round/RingCloudCentre.h"
#include "round/RingSetDraws.h"
#include "round/RingTemplate.h"

#include <algorithm>

namespace tavik {

namespace {

constexpr float DECOY_MASS = 0.5f;
constexpr const char* CENTRE_NODE_NAME = "RingCloudCentre";

// The ring set of the round: a clue question played too often without being found gets its
// easier set when it has one.
std::vector<Ring> ChooseRingSet(const Question& question, bool clueRound) {
    if (!clueRound) {
        return question.roundRings;
    }
    // The easier set needs a clue question that has one and a save that asks for it for this
    // question id. Without a save the normal set is kept.
    const auto* clue = LevelsLoader::CurrentClueQuestion();
    Log::Info("Current Clue question id:" + std::to_string(question.id));
    ProgressionDatas* save = LevelsLoader::ProgressionSave();
    if (clue != nullptr && !clue->roundRingEasy.empty() && save != nullptr &&
        save->NeedsEasierClue(question.id)) {
        return clue->roundRingEasy;
    }
    return question.roundRings;
}

void EnsureRingBounds(Widget& area) {
    for (BorderCollider* border : area.GetComponents<BorderCollider>()) {
        if (border->Tag() == GamePlayRingManager::RING_BOUNDS_TAG) {
            return;
        }
    }
    area.AddComponent<BorderCollider>().SetTag(GamePlayRingManager::RING_BOUNDS_TAG);
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

void RingSetup::LoadRings(RingSetupContext& context) {
    const Question* question = LevelsLoader::CurrentQuestion();
    if (question == nullptr) {
        Log::Warning("No current question: no ring to load");
        return;
    }
    const bool clueRound = LevelsLoader::CurrentRoundPattern.IsClue();
    const ClueCategory* cluePattern = LevelsLoader::CurrentRoundPattern.Clue();
    const QuizzCategory* quizzPattern = LevelsLoader::CurrentRoundPattern.Quizz();
    Random& random = Services::Get().Rng();

    // From here on a ring's index is its place in this sorted list, not its displayOrder; the
    // draws and the masses use that index.
    const std::vector<Ring> rings =
        RingSetDraws::SortedByDisplayOrder(ChooseRingSet(*question, clueRound));
    const int n = static_cast<int>(rings.size());
    // Outside a quiz no ring starts hidden. With n = 5 and 3 shown at start, indices 3 and 4 are
    // created hidden.
    const int shownAtStart = quizzPattern != nullptr ? quizzPattern->RingsShownAtStart(n) : n;

    std::vector<int> emptyOrders;
    std::vector<int> decoyPositions;
    if (cluePattern != nullptr &&
        cluePattern->variationName == GamePlayRingManager::VARIANT_EMPTY_RINGS) {
        for (int position :
             RingSetDraws::DrawEmptyPositions(n, cluePattern->variationParam, random)) {
            // Positions become display orders because the creation loop looks up empty rings by
            // displayOrder, while it looks up decoys by position.
            emptyOrders.push_back(rings[static_cast<std::size_t>(position)].displayOrder);
        }
    }
    if (cluePattern != nullptr &&
        cluePattern->variationName == GamePlayRingManager::VARIANT_MORE_RINGS) {
        decoyPositions = RingSetDraws::DrawDecoyPositions(n, cluePattern->variationParam, random);
    }
    const std::vector<float> masses = RingSetDraws::DrawMasses(n, context.masseMaxAnneaux, random);

    EnsureRingBounds(context.ringBackground);
    const RoundType kind = clueRound ? RoundType::CLUE : RoundType::QUIZZ;
    for (int i = 0; i < n; ++i) {
        const Ring& ring = rings[static_cast<std::size_t>(i)];
        GamePlayRingManager& manager =
            context.ringTemplate.Instantiate(context.parentRings, std::to_string(i));
        manager.SetLocalScale(context.ringTemplate.scale * masses[static_cast<std::size_t>(i)]);
        manager.SetRoundRings(&context.rings);
        // Read before the push, or the ring would be its own parent. The list is not cleared here,
        // so the first ring has no parent when the caller passes an empty list.
        GamePlayRingManager* parent = context.rings.empty() ? nullptr : context.rings.back();
        context.rings.push_back(&manager);
        const std::string variant = Contains(emptyOrders, ring.displayOrder)
                                        ? GamePlayRingManager::VARIANT_EMPTY_RINGS
                                        : GamePlayRingManager::VARIANT_NORMAL;
        const bool hidden = i >= shownAtStart;
        manager.SetRing(ring, parent, hidden, context.ringBackground, kind, variant);
        // Ring i is already in the list here. With 3 rings and a decoy at 1 the chain is 0, 1,
        // Fake, 2, and ring 2 has the decoy as its parent.
        if (Contains(decoyPositions, i)) {
            Log::Info("Will create fake ring at index :" + std::to_string(i));
            CreateFakeRing(context, i);
        }
    }
    context.parentRings.AddChild<RingCloudCentre>(CENTRE_NODE_NAME, context.rings);
}

// When no letter can be drawn, nothing is created or appended and the result is null. LoadRings
// ignores the result, so the next real ring follows the last one in the list.
GamePlayRingManager* RingSetup::CreateFakeRing(RingSetupContext& context, int index) {
    const Question* question = LevelsLoader::CurrentQuestion();
    const std::string answer = question != nullptr ? question->roundAnswer : std::string();
    const auto letter = RingSetDraws::DrawDecoyLetter(answer, Services::Get().Rng());
    if (!letter) {
        Log::Error("No decoy letter left for the answer " + answer + ": no decoy ring");
        return nullptr;
    }
    GamePlayRingManager& decoy = context.ringTemplate.Instantiate(context.parentRings, "Fake");
    decoy.SetLocalScale(context.ringTemplate.scale * DECOY_MASS);
    decoy.SetRoundRings(&context.rings);
    GamePlayRingManager* parent = context.rings.empty() ? nullptr : context.rings.back();
    decoy.SetRing(Ring{index, *letter}, parent, false, context.ringBackground, RoundType::CLUE,
                  GamePlayRingManager::VARIANT_MORE_RINGS);
    context.rings.push_back(&decoy);
    return &decoy;
}

void RingSetup::RecentreRings(const std::vector<GamePlayRingManager*>& rings, Node& parentRings) {
    if (rings.empty()) {
        return;
    }
    Vec2 sum;
    for (const GamePlayRingManager* ring : rings) {
        sum += ring->LocalPosition();
    }
    // Rings at (10, 0) and (30, 20) have the mean (20, 10), so the container goes to (-20, -10).
    // The rings' local positions do not change with it, so repeated calls do not add up. The empty
    // list is refused above because it would divide by zero.
    parentRings.SetLocalPosition(-(sum / static_cast<float>(rings.size())));
}

} // namespace tavik
