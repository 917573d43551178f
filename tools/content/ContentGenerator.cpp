/*
 * Builds synthetic level designs and writes them out as JSON. GenerateContent makes a standard
 * design and a tutorial design, both starting from Frame. The standard levels are laid out first,
 * then FillDatabase counts their rounds to size the bank, which ends up in a document of its own;
 * the tutorial keeps its bank inside. Nothing is random, so the same level count gives the same
 * content.
 */
#include "tools/content/ContentGenerator.h"

#include "content/LevelDesign.h"
#include "tools/content/ContentFiles.h"
#include "tools/content/ContentLimits.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <system_error>

namespace tavik::contenttool {

namespace {

constexpr int QUIZ_DIFFICULTIES = 4;
constexpr int SECRET_DIFFICULTIES = 3;
constexpr int CLUE_PATTERNS = 3;

// Sixteen syllables, one per hexadecimal digit of a word's number: distinct numbers spell distinct
// words, and no word uses every decoy letter.
constexpr std::array<const char*, 16> SYLLABLES = {"BA", "CO", "DI",  "FU", "GA", "LE",
                                                   "MI", "NO", "PA",  "RU", "SO", "TI",
                                                   "VE", "ZA", "BRO", "CHI"};

// Writes number + 16 in base 16, one syllable per digit. The offset gives every number from 0 up
// at least two digits, hence at least two rings: 0 becomes 0x10, "COBA", and 5 becomes 0x15,
// "COLE".
std::vector<Ring> Spell(int number) {
    std::vector<int> digits;
    for (int rest = number + 16; rest > 0; rest /= 16) {
        digits.push_back(rest % 16);
    }
    // The division yields the lowest digit first, while rings run from the start of the word.
    std::reverse(digits.begin(), digits.end());
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        rings.push_back(Ring{static_cast<int>(i), SYLLABLES[static_cast<std::size_t>(digits[i])]});
    }
    return rings;
}

std::string Join(const std::vector<Ring>& rings) {
    std::string word;
    for (const Ring& ring : rings) {
        word += ring.syllab;
    }
    return word;
}

// Serves quiz and clue questions alike; what only one kind has, such as difficulty or
// secretWordId, is left to the caller. The answer is joined from the rings, so the two agree, and
// the id in each text keeps questions with different ids from sharing a wording.
template <class Q>
Q MakeQuestion(int id, int word) {
    Q question;
    question.id = id;
    question.roundRings = Spell(word);
    question.roundAnswer = Join(question.roundRings);
    question.roundTips = "Réponse synthétique " + std::to_string(id) + ".";
    question.roundListIndices = {"Question synthétique " + std::to_string(id) + " ?",
                                 "Indice supplémentaire " + std::to_string(id) + "."};
    return question;
}

std::vector<Bonus> Bonuses() {
    std::vector<Bonus> bonuses;
    for (std::size_t i = 0; i < BONUS_NAMES.size(); ++i) {
        bonuses.push_back(Bonus{static_cast<int>(i), std::string(BONUS_NAMES[i])});
    }
    return bonuses;
}

// The values must follow the order of BONUS_NAMES, because Bonuses() uses each name's position as
// its id. Reordering one alone would make the patterns name the wrong bonus.
enum BonusId { RING = 0, TIME = 1, REFILL = 2, LETTER = 3, CLUE = 4, SYLLAB = 5 };

// A timed pattern gets less time as difficulty grows: 90 at difficulty 1, 60 at difficulty 4.
// Untimed patterns carry zero. Reward pattern 1 comes from Frame.
QuizzCategory QuizzPattern(int id, int difficulty, bool timed, std::vector<int> bonuses) {
    QuizzCategory pattern;
    pattern.id = id;
    pattern.roundUseTimer = timed;
    pattern.roundTimerMaxValue = timed ? 100 - 10 * difficulty : 0;
    pattern.roundDifficulty = difficulty;
    pattern.roundBonusesType = std::move(bonuses);
    pattern.rewardId = 1;
    pattern.quizzAvailableRingBegin = 1;
    pattern.quizzLetterNumber = !timed;
    pattern.quizzRingHelp = 2;
    pattern.quizzBonusRingAddNumber = 1;
    pattern.quizzBonusTimerAddNumber = timed ? 1 : 0;
    return pattern;
}

ClueCategory CluePattern(int id, const char* variant, int param, bool timed,
                         std::vector<int> bonuses) {
    ClueCategory pattern;
    pattern.id = id;
    pattern.roundUseTimer = timed;
    pattern.roundTimerMaxValue = timed ? 90 : 0;
    pattern.roundDifficulty = 1;
    pattern.roundBonusesType = std::move(bonuses);
    pattern.rewardId = 2;
    pattern.variationName = variant;
    pattern.variationParam = param;
    return pattern;
}

// Each step is numbered by the list's size before it is added, so steps count from 0 in the order
// given.
RewardPattern Steps(int id, std::vector<std::pair<const char*, int>> steps) {
    RewardPattern pattern{id, {}};
    for (const auto& [name, threshold] : steps) {
        pattern.rewardStep.push_back(
            Reward{static_cast<int>(pattern.rewardStep.size()), name, 0, 0, threshold, 0});
    }
    return pattern;
}

// The parts every generated level design shares.
LevelDesign Frame() {
    LevelDesign design;
    design.bonuses = Bonuses();
    // Ids 1 to 4 are the ones Level reaches with 1 + number % 4.
    design.penalties = {{1, 10, 10, 10}, {2, 15, 15, 15}, {3, 20, 20, 20}, {4, 25, 25, 25}};
    design.rewards = {Steps(1, {{"2key", 75}, {"1key", 45}, {"1life", 15}}),
                      Steps(2, {{"bonus", 70}, {"1key", 40}}),
                      Steps(3, {{"2key", 2}, {"1key", 4}, {"bonus", 10}})};
    for (int d = 1; d <= SECRET_DIFFICULTIES; ++d) {
        // Category d lands at position d - 1, which FillDatabase relies on when it indexes this
        // list by secretWordCategory - 1.
        design.secretCategories.push_back(SecretCategory{d, true, d + 1, d, 3});
    }
    return design;
}

// Points and penalties vary with the level number but stay in a fixed range. Level 250 gives 150
// per quiz round, 250 per clue round and penalty 3.
Sequence Level(int number, std::vector<int> quizzes, std::vector<int> clues, int category) {
    Sequence level;
    level.numSequence = number;
    level.quizzList = std::move(quizzes);
    level.clueList = std::move(clues);
    level.secretWordCategory = category;
    // One entry per round. The sizes come from the level's own lists, since the parameters have
    // been moved from by now.
    level.pointsList.quizzPoints.assign(level.quizzList.size(), 100 + number % 200);
    level.pointsList.cluePoints.assign(level.clueList.size(), 150 + number % 150);
    level.pointsList.secretPoints = 300;
    level.penaltyList.penaltiesQuizz.assign(level.quizzList.size(), 1 + number % 4);
    level.penaltyList.penaltiesClue.assign(level.clueList.size(), 1 + number % 4);
    level.penaltyList.penaltySecret = 1;
    level.nbSequenceRewards = 3;
    return level;
}

// Per difficulty, a question bank that covers every draw of the levels.
void FillDatabase(LevelDesign& design, int firstWord) {
    // Rounds are totalled over all levels, so each round can have a question of its own. With two
    // standard levels, difficulty 1 needs 3 questions and difficulty 4 needs 10, taking ids 1001
    // to 1003 and 1004 to 1013.
    std::map<int, int> quizzRounds;
    for (const Sequence& level : design.sequences) {
        for (int id : level.quizzList) {
            const auto pattern =
                std::find_if(design.quizzCategories.begin(), design.quizzCategories.end(),
                             [&](const QuizzCategory& p) { return p.id == id; });
            // Every id in a level's quizzList must have its pattern in the design. StandardDesign
            // ensures this by adding both patterns of each difficulty before any level.
            ++quizzRounds[pattern->roundDifficulty];
        }
    }
    // This counter runs on through quiz answers, secret words and clues without a reset, so no two
    // of them spell the same word.
    int word = firstWord;
    int id = 1001;
    for (const auto& [difficulty, rounds] : quizzRounds) {
        for (int i = 0; i < rounds; ++i) {
            auto question = MakeQuestion<QuizzQuestion>(id++, word++);
            question.difficulty = difficulty;
            design.database.quizzQuestions.push_back(std::move(question));
        }
    }
    std::map<int, std::size_t> levelsByDifficulty;
    std::map<int, std::size_t> clueDemand;
    for (const Sequence& level : design.sequences) {
        const int difficulty =
            design.secretCategories[level.secretWordCategory - 1].roundDifficulty;
        ++levelsByDifficulty[difficulty];
        // Keeps the longest clue list among the levels of this difficulty. Every secret word of
        // that difficulty then gets that many clues, so any of them can serve any of those levels.
        clueDemand[difficulty] = std::max(clueDemand[difficulty], level.clueList.size());
    }
    int secretId = 1;
    int clueId = 500001;
    for (const auto& [difficulty, levels] : levelsByDifficulty) {
        for (std::size_t w = 0; w < levels; ++w) {
            const int secretWordId = secretId++;
            design.database.secretQuestions.push_back(
                SecretQuestion{Join(Spell(word++)), secretWordId, difficulty});
            for (std::size_t c = 0; c < clueDemand[difficulty]; ++c) {
                auto clue = MakeQuestion<ClueQuestion>(clueId++, word++);
                // Clues are numbered from 1 afresh for each secret word.
                clue.clueQuestionNumber = static_cast<int>(c) + 1;
                clue.secretWordId = secretWordId;
                design.database.clueQuestions.push_back(std::move(clue));
            }
        }
    }
}

// Maps levels 0 to levels - 1 evenly onto 0 to span, rounding down, so the last level reaches span
// exactly: level 50 of 100 with span 7 gives 350 / 99 = 3. A single level gives 0 rather than
// dividing by zero, and the wider type keeps the product from overflowing.
int Spread(int level, int levels, int span) {
    return levels <= 1 ? 0 : static_cast<int>(static_cast<long long>(level) * span / (levels - 1));
}

// Difficulty, round counts and secret category all climb with the level. With five levels, quiz
// difficulties are 1, 1, 2, 3, 4, round counts 3, 4, 6, 8, 10 and secret categories 1, 1, 2, 2, 3.
LevelDesign StandardDesign(int levels) {
    LevelDesign design = Frame();
    for (int d = 1; d <= QUIZ_DIFFICULTIES; ++d) {
        design.quizzCategories.push_back(QuizzPattern(10 * d + 1, d, false, {RING, CLUE, LETTER}));
        design.quizzCategories.push_back(QuizzPattern(10 * d + 2, d, true, {TIME, REFILL}));
    }
    design.clueCategories = {CluePattern(101, "NORMAL", 0, false, {CLUE, SYLLAB}),
                             CluePattern(102, "EMPTY_RINGS", 1, false, {SYLLAB, REFILL}),
                             CluePattern(103, "MORE_RINGS", 1, true, {TIME, SYLLAB})};
    const int extraRounds = MAX_ROUNDS_PER_LEVEL - MIN_ROUNDS_PER_LEVEL;
    for (int l = 0; l < levels; ++l) {
        const int difficulty = 1 + Spread(l, levels, QUIZ_DIFFICULTIES - 1);
        std::vector<int> quizzes;
        for (int r = 0; r < MIN_ROUNDS_PER_LEVEL + Spread(l, levels, extraRounds); ++r) {
            // Alternates the untimed and timed patterns of the difficulty, whose ids end in 1 and
            // 2: difficulty 2 gives 21, 22, 21 and so on.
            quizzes.push_back(10 * difficulty + 1 + r % 2);
        }
        std::vector<int> clues;
        for (int r = 0; r < MIN_ROUNDS_PER_LEVEL + Spread(l, levels, extraRounds); ++r) {
            // Each level starts the rotation one pattern later, so level 1 plays 102, 103, 101.
            clues.push_back(101 + (l + r) % CLUE_PATTERNS);
        }
        design.sequences.push_back(Level(l, std::move(quizzes), std::move(clues),
                                         1 + Spread(l, levels, SECRET_DIFFICULTIES - 1)));
    }
    // Must follow the loop, as the bank is sized from the finished levels.
    FillDatabase(design, 0);
    return design;
}

// A tutorial level shaped as its scripts expect: hidden rings first, then the clue bonus, the
// letter bonus, and a timed fourth clue round. Each quiz round has its own difficulty, so the
// tutorial's fixed draw always finds that round's question.
LevelDesign TutorialDesign() {
    LevelDesign design = Frame();
    // Indexed by round, so it needs one entry for each of the TUTORIAL_QUIZ_ROUNDS.
    const std::vector<std::vector<int>> quizBonuses = {{}, {}, {CLUE}, {RING}, {LETTER}, {CLUE}};
    std::vector<int> quizzes;
    for (int r = 0; r < static_cast<int>(TUTORIAL_QUIZ_ROUNDS); ++r) {
        QuizzCategory pattern =
            QuizzPattern(r + 1, r + 1, false, quizBonuses[static_cast<std::size_t>(r)]);
        design.quizzCategories.push_back(pattern);
        quizzes.push_back(pattern.id);
    }
    design.clueCategories = {
        CluePattern(1, "NORMAL", 0, false, {}), CluePattern(2, "NORMAL", 0, false, {}),
        CluePattern(3, "EMPTY_RINGS", 1, false, {CLUE}), CluePattern(4, "NORMAL", 0, true, {TIME}),
        CluePattern(5, "MORE_RINGS", 1, false, {SYLLAB})};
    // The clue ids must match the patterns above and number TUTORIAL_CLUE_ROUNDS. Category 1 has
    // difficulty 1, the same as the secret word below.
    design.sequences.push_back(Level(0, quizzes, {1, 2, 3, 4, 5}, 1));
    for (int r = 0; r < static_cast<int>(TUTORIAL_QUIZ_ROUNDS); ++r) {
        // 0x123 + r spells three distinct syllables: the first round has two rings to reveal.
        auto question = MakeQuestion<QuizzQuestion>(9001 + r, 0x123 - 16 + r);
        question.difficulty = r + 1;
        design.database.quizzQuestions.push_back(std::move(question));
    }
    // No word from Spell here can equal this one: it would need a leading zero digit, which Spell
    // does not write.
    design.database.secretQuestions.push_back(SecretQuestion{"BACODI", 900, 1});
    for (int c = 0; c < static_cast<int>(TUTORIAL_CLUE_ROUNDS); ++c) {
        auto clue = MakeQuestion<ClueQuestion>(9501 + c, 0x45 - 16 + c);
        clue.clueQuestionNumber = c + 1;
        clue.secretWordId = 900;
        design.database.clueQuestions.push_back(std::move(clue));
    }
    return design;
}

} // namespace

GeneratedContent GenerateContent(int levels) {
    LevelDesign standard = StandardDesign(levels);
    GeneratedContent content;
    content.database = standard.database;
    // The bank is emptied only after its conversion above, so it is not converted a second time
    // with the levels. The erase below then drops the member from the levels document.
    standard.database = Database{};
    content.sequences = standard;
    content.sequences.erase("database");
    content.ftue = TutorialDesign();
    return content;
}

bool WriteContent(const GeneratedContent& content, const std::filesystem::path& out,
                  std::string& error) {
    const std::filesystem::path folder = out / "Tavik";
    std::error_code status;
    // A folder that already exists is no error, and documents already in it are overwritten.
    std::filesystem::create_directories(folder, status);
    if (status) {
        error = folder.string() + ": " + status.message();
        return false;
    }
    for (const auto& [name, json] :
         {std::pair{SEQUENCES_FILE, &content.sequences},
          std::pair{DATABASE_FILE, &content.database}, std::pair{FTUE_FILE, &content.ftue}}) {
        std::ofstream stream(folder / name, std::ios::binary | std::ios::trunc);
        stream << json->dump(1) << '\n';
        stream.close();
        // Tested after closing, so a failure to flush the last bytes is caught as well as a
        // failure to open. Documents written before the failing one stay on disk.
        if (!stream) {
            error = (folder / name).string() + ": cannot be written";
            return false;
        }
    }
    return true;
}

} // namespace tavik::contenttool
