/*
 * Builds in memory the JSON documents that the content tests start from, and puts them on disk
 * where a checker can read them. A test takes its own copy from Valid(), edits the JSON or sets
 * one of the raw text members to replace it, then calls Write() with the path of a TempFolder.
 * That TempFolder has to outlive the check, because its destructor deletes the files. The three
 * constants refer to each other's entries by id and by difficulty, so a change in one list usually
 * needs a matching change in another.
 */
#include "ContentFixture.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

namespace tavik::contenttool {

namespace {

// Each level's lists run in parallel, one entry per round: in level 0, quizzList [1, 1, 2] goes
// with quizzPoints [100, 100, 120] and three penalties, so adding a round means extending every
// list. The numbers in quizzList, clueList, rewardId, roundBonusesType and the penalty lists are
// ids that must exist in the tables further down. Over both levels, quiz categories 1 and 2 are
// used three times each, which is what DATABASE has to supply. Tests also rely on ids that are
// absent here, such as clue category 9 and bonus 99.
const char* const SEQUENCES = R"({
  "sequences": [
    {"numSequence": 0, "quizzList": [1, 1, 2], "clueList": [1, 2, 3], "secretWordCategory": 1,
     "pointsList": {"quizzPoints": [100, 100, 120], "cluePoints": [150, 150, 150], "secretPoints": 300},
     "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1}},
    {"numSequence": 1, "quizzList": [1, 2, 2], "clueList": [3, 1, 2], "secretWordCategory": 1,
     "pointsList": {"quizzPoints": [110, 130, 130], "cluePoints": [160, 160, 160], "secretPoints": 320},
     "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1}}
  ],
  "quizzCategories": [
    {"id": 1, "roundUseTimer": false, "roundDifficulty": 1, "roundBonusesType": [0, 4], "rewardId": 1,
     "quizzAvailableRingBegin": 1, "quizzLetterNumber": true, "quizzRingHelp": 1},
    {"id": 2, "roundUseTimer": true, "roundTimerMaxValue": 60, "roundDifficulty": 2,
     "roundBonusesType": [1], "rewardId": 1, "quizzAvailableRingBegin": 1, "quizzRingHelp": 1}
  ],
  "clueCategories": [
    {"id": 1, "roundDifficulty": 1, "roundBonusesType": [4, 5], "rewardId": 1, "variationName": "NORMAL"},
    {"id": 2, "roundDifficulty": 1, "roundBonusesType": [5], "rewardId": 1,
     "variationName": "MORE_RINGS", "variationParam": 1},
    {"id": 3, "roundUseTimer": true, "roundTimerMaxValue": 60, "roundDifficulty": 1,
     "roundBonusesType": [1], "rewardId": 1, "variationName": "EMPTY_RINGS", "variationParam": 1}
  ],
  "secretCategories": [{"id": 1, "roundDifficulty": 1, "rewardId": 2}],
  "penalties": [{"id": 1, "quizzRingPercent": 10}],
  "rewards": [
    {"id": 1, "rewardStep": [{"name": "2key", "percentStep": 80}, {"name": "1key", "percentStep": 50},
                             {"name": "1life", "percentStep": 0}]},
    {"id": 2, "rewardStep": [{"name": "2key", "percentStep": 2}, {"name": "1key", "percentStep": 3}]}
  ],
  "bonuses": [{"id": 0, "name": "BonusRing"}, {"id": 1, "name": "BonusTime"},
              {"id": 2, "name": "RefillGauge"}, {"id": 3, "name": "BonusLetter"},
              {"id": 4, "name": "BonusClue"}, {"id": 5, "name": "BonusSyllab"}]
})";

// The bank is sized to SEQUENCES with nothing to spare: three quiz questions of difficulty 1 and
// three of difficulty 2 for the six quiz rounds, then two secret words of difficulty 1 with three
// clues each for two levels of three clue rounds. Removing one question leaves too few for a draw
// without repeats. The rings of a question, joined by displayOrder, spell its roundAnswer: CA +
// ROT + TE gives CAROTTE. Keep that true when editing a word. Accented letters are UTF-8 and take
// several bytes, so É + TÉ is three letters but more than three bytes.
const char* const DATABASE = R"({
  "quizzQuestions": [
    {"id": 1001, "difficulty": 1, "roundAnswer": "BATEAU",
     "roundRings": [{"displayOrder": 0, "syllab": "BA"}, {"displayOrder": 1, "syllab": "TEAU"}],
     "roundListIndices": ["Il flotte.", "Il a une coque."]},
    {"id": 1002, "difficulty": 1, "roundAnswer": "CAROTTE",
     "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "ROT"},
                    {"displayOrder": 2, "syllab": "TE"}],
     "roundListIndices": ["Légume orange."]},
    {"id": 1003, "difficulty": 1, "roundAnswer": "ÉTÉ",
     "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "TÉ"}],
     "roundListIndices": ["Saison chaude."]},
    {"id": 1004, "difficulty": 2, "roundAnswer": "VOLCAN",
     "roundRings": [{"displayOrder": 0, "syllab": "VOL"}, {"displayOrder": 1, "syllab": "CAN"}],
     "roundListIndices": ["Montagne qui crache du feu."]},
    {"id": 1005, "difficulty": 2, "roundAnswer": "PLANÈTE",
     "roundRings": [{"displayOrder": 0, "syllab": "PLA"}, {"displayOrder": 1, "syllab": "NÈ"},
                    {"displayOrder": 2, "syllab": "TE"}],
     "roundListIndices": ["Mars en est une."]},
    {"id": 1006, "difficulty": 2, "roundAnswer": "ORAGE",
     "roundRings": [{"displayOrder": 0, "syllab": "O"}, {"displayOrder": 1, "syllab": "RAGE"}],
     "roundListIndices": ["Pluie et tonnerre."]}
  ],
  "clueQuestions": [
    {"id": 5001, "secretWordId": 1, "roundAnswer": "SABLE",
     "roundRings": [{"displayOrder": 0, "syllab": "SA"}, {"displayOrder": 1, "syllab": "BLE"}],
     "roundListIndices": ["Grains du bord de mer."]},
    {"id": 5002, "secretWordId": 1, "roundAnswer": "PARASOL",
     "roundRings": [{"displayOrder": 0, "syllab": "PA"}, {"displayOrder": 1, "syllab": "RA"},
                    {"displayOrder": 2, "syllab": "SOL"}],
     "roundListIndices": ["Il fait de l'ombre."]},
    {"id": 5003, "secretWordId": 1, "roundAnswer": "BAIGNADE",
     "roundRings": [{"displayOrder": 0, "syllab": "BAI"}, {"displayOrder": 1, "syllab": "GNA"},
                    {"displayOrder": 2, "syllab": "DE"}],
     "roundListIndices": ["On y va en maillot."]},
    {"id": 5004, "secretWordId": 2, "roundAnswer": "CARTABLE",
     "roundRings": [{"displayOrder": 0, "syllab": "CAR"}, {"displayOrder": 1, "syllab": "TA"},
                    {"displayOrder": 2, "syllab": "BLE"}],
     "roundListIndices": ["On y range ses cahiers."]},
    {"id": 5005, "secretWordId": 2, "roundAnswer": "CAHIER",
     "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "HI"},
                    {"displayOrder": 2, "syllab": "ER"}],
     "roundListIndices": ["On y écrit."]},
    {"id": 5006, "secretWordId": 2, "roundAnswer": "RÉCRÉATION",
     "roundRings": [{"displayOrder": 0, "syllab": "RÉ"}, {"displayOrder": 1, "syllab": "CRÉ"},
                    {"displayOrder": 2, "syllab": "A"}, {"displayOrder": 3, "syllab": "TION"}],
     "roundListIndices": ["Pause dans la cour."]}
  ],
  "secretQuestions": [
    {"motSecret": "PLAGE", "secretWordId": 1, "difficulty": 1},
    {"motSecret": "ÉCOLE", "secretWordId": 2, "difficulty": 1}
  ]
})";

// Unlike the standard content, this document carries its own question bank under "database". Its
// single level has six quiz rounds and five clue rounds. Quiz categories 1 to 6 have difficulties
// 1 to 6, and the bank holds exactly one question per difficulty, so matching by difficulty leaves
// one choice: the third round uses category 3, difficulty 3, and thus question 9003, CHEVAL. The
// only secret word, 900, owns exactly five clues, one for each clue round. Adding a second
// question at some difficulty would make that round's word ambiguous.
const char* const FTUE = R"({
  "sequences": [
    {"numSequence": 0, "quizzList": [1, 2, 3, 4, 5, 6], "clueList": [1, 2, 3, 4, 5],
     "secretWordCategory": 1,
     "pointsList": {"quizzPoints": [100, 100, 100, 100, 100, 100],
                    "cluePoints": [150, 150, 150, 150, 150], "secretPoints": 300},
     "penaltyList": {"penaltiesQuizz": [1, 1, 1, 1, 1, 1], "penaltiesClue": [1, 1, 1, 1, 1],
                     "penaltySecret": 1}}
  ],
  "quizzCategories": [
    {"id": 1, "roundDifficulty": 1, "rewardId": 1, "quizzAvailableRingBegin": 1, "quizzRingHelp": 1},
    {"id": 2, "roundDifficulty": 2, "rewardId": 1, "quizzAvailableRingBegin": 1},
    {"id": 3, "roundDifficulty": 3, "rewardId": 1, "roundBonusesType": [4], "quizzAvailableRingBegin": 1},
    {"id": 4, "roundDifficulty": 4, "rewardId": 1, "quizzAvailableRingBegin": 1},
    {"id": 5, "roundDifficulty": 5, "rewardId": 1, "roundBonusesType": [3], "quizzAvailableRingBegin": 1},
    {"id": 6, "roundDifficulty": 6, "rewardId": 1, "quizzAvailableRingBegin": 1}
  ],
  "clueCategories": [
    {"id": 1, "rewardId": 1, "variationName": "NORMAL"},
    {"id": 2, "rewardId": 1, "variationName": "NORMAL"},
    {"id": 3, "rewardId": 1, "variationName": "NORMAL"},
    {"id": 4, "rewardId": 1, "variationName": "NORMAL", "roundUseTimer": true,
     "roundTimerMaxValue": 90, "roundBonusesType": [2]},
    {"id": 5, "rewardId": 1, "variationName": "NORMAL"}
  ],
  "secretCategories": [{"id": 1, "roundDifficulty": 1, "rewardId": 2}],
  "penalties": [{"id": 1, "quizzRingPercent": 10}],
  "rewards": [
    {"id": 1, "rewardStep": [{"name": "2key", "percentStep": 70}, {"name": "1key", "percentStep": 0}]},
    {"id": 2, "rewardStep": [{"name": "2key", "percentStep": 2}]}
  ],
  "bonuses": [{"id": 0, "name": "BonusRing"}, {"id": 1, "name": "BonusTime"},
              {"id": 2, "name": "RefillGauge"}, {"id": 3, "name": "BonusLetter"},
              {"id": 4, "name": "BonusClue"}, {"id": 5, "name": "BonusSyllab"}],
  "database": {
    "quizzQuestions": [
      {"id": 9001, "difficulty": 1, "roundAnswer": "LAPIN",
       "roundRings": [{"displayOrder": 0, "syllab": "LA"}, {"displayOrder": 1, "syllab": "PIN"}],
       "roundListIndices": ["Il a de longues oreilles."]},
      {"id": 9002, "difficulty": 2, "roundAnswer": "MOUTON",
       "roundRings": [{"displayOrder": 0, "syllab": "MOU"}, {"displayOrder": 1, "syllab": "TON"}],
       "roundListIndices": ["Il donne de la laine."]},
      {"id": 9003, "difficulty": 3, "roundAnswer": "CHEVAL",
       "roundRings": [{"displayOrder": 0, "syllab": "CHE"}, {"displayOrder": 1, "syllab": "VAL"}],
       "roundListIndices": ["Il galope.", "On le monte avec une selle."]},
      {"id": 9004, "difficulty": 4, "roundAnswer": "CANARD",
       "roundRings": [{"displayOrder": 0, "syllab": "CA"}, {"displayOrder": 1, "syllab": "NARD"}],
       "roundListIndices": ["Il fait coin-coin."]},
      {"id": 9005, "difficulty": 5, "roundAnswer": "POULE",
       "roundRings": [{"displayOrder": 0, "syllab": "POU"}, {"displayOrder": 1, "syllab": "LE"}],
       "roundListIndices": ["Elle pond des œufs."]},
      {"id": 9006, "difficulty": 6, "roundAnswer": "VACHE",
       "roundRings": [{"displayOrder": 0, "syllab": "VA"}, {"displayOrder": 1, "syllab": "CHE"}],
       "roundListIndices": ["Elle donne du lait."]}
    ],
    "clueQuestions": [
      {"id": 9501, "secretWordId": 900, "roundAnswer": "TRACTEUR",
       "roundRings": [{"displayOrder": 0, "syllab": "TRAC"}, {"displayOrder": 1, "syllab": "TEUR"}],
       "roundListIndices": ["Il tire la charrue."]},
      {"id": 9502, "secretWordId": 900, "roundAnswer": "GRANGE",
       "roundRings": [{"displayOrder": 0, "syllab": "GRAN"}, {"displayOrder": 1, "syllab": "GE"}],
       "roundListIndices": ["On y range le foin."]},
      {"id": 9503, "secretWordId": 900, "roundAnswer": "FERMIER",
       "roundRings": [{"displayOrder": 0, "syllab": "FER"}, {"displayOrder": 1, "syllab": "MIER"}],
       "roundListIndices": ["Il soigne les bêtes."]},
      {"id": 9504, "secretWordId": 900, "roundAnswer": "PRAIRIE",
       "roundRings": [{"displayOrder": 0, "syllab": "PRAI"}, {"displayOrder": 1, "syllab": "RIE"}],
       "roundListIndices": ["Les vaches y broutent."]},
      {"id": 9505, "secretWordId": 900, "roundAnswer": "ÉTABLE",
       "roundRings": [{"displayOrder": 0, "syllab": "É"}, {"displayOrder": 1, "syllab": "TA"},
                      {"displayOrder": 2, "syllab": "BLE"}],
       "roundListIndices": ["Les vaches y dorment."]}
    ],
    "secretQuestions": [{"motSecret": "FERME", "secretWordId": 900, "difficulty": 1}]
  }
})";

// Replaces any earlier file at this path. The stream's destructor flushes and closes it, so the
// text can be read back once this returns.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps the bytes as given, with no newline translation, so malformed or accented
    // text reaches the reader unchanged.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
}

} // namespace

// Parses the constants again on each call, so a test can alter its fixture without affecting
// another one. A syntax error in a constant makes parse() throw here, before anything is written.
// The raw text members stay empty, which means that the JSON documents are the ones written.
ContentFixture ContentFixture::Valid() {
    ContentFixture fixture;
    fixture.sequences = nlohmann::json::parse(SEQUENCES);
    fixture.database = nlohmann::json::parse(DATABASE);
    fixture.ftue = nlohmann::json::parse(FTUE);
    return fixture;
}

// Can be called again on the same folder: existing directories are accepted and the three files
// are overwritten.
void ContentFixture::Write(const std::filesystem::path& dir) const {
    const std::filesystem::path folder = dir / "Tavik";
    std::filesystem::create_directories(folder);
    // An empty text counts as not set, so this route cannot produce an empty file. Raw text exists
    // for content that a JSON value cannot hold, such as a truncated document. dump(2) only sets
    // the indentation and leaves the data as it is.
    WriteText(folder / "sequences.js", sequencesText.empty() ? sequences.dump(2) : sequencesText);
    WriteText(folder / "database.js", databaseText.empty() ? database.dump(2) : databaseText);
    WriteText(folder / "ftue.js", ftueText.empty() ? ftue.dump(2) : ftueText);
}

// Gives each instance its own directory, so tests can hold several at once and test processes can
// run side by side.
TempFolder::TempFolder() {
    // Shared by all instances in the process. The atomic increment hands out distinct numbers even
    // if folders are created on several threads.
    static std::atomic<int> counter{0};
    // The process id separates concurrent processes and the counter separates folders within one:
    // process 4242 gets names ending in 4242-0, then 4242-1.
    path = std::filesystem::temp_directory_path() /
           ("tavik-content-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a run that ended without its destructors may have left a folder
    // of this name. Clearing it keeps old files out of the new test.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    // The overload taking an error code reports a failed removal through it instead of throwing.
    // An exception leaving a destructor would end the whole test process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace tavik::contenttool
