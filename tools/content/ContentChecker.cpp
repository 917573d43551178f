/*
 * Checks the standard and tutorial content and gathers the problems found and a readable summary
 * in one report. The three entry points chain: a folder is read into texts, the texts are loaded,
 * and the loaded content is checked. A single ProblemLog passes through loading and checking, so
 * the report holds the problems of both. Each set present goes through the same checks, with an
 * optional simulation of the draws, and the wheel is checked last against the standard set.
 */
#include "tools/content/ContentChecker.h"

#include "tools/content/ContentChecks.h"
#include "tools/content/ContentLoader.h"
#include "tools/content/DrawSimulation.h"
#include "tools/content/RecordNames.h"
#include "tools/content/WheelChecks.h"

#include <cstdio>
#include <map>

namespace tavik::contenttool {

namespace {

// Rounds are summed over the levels' lists, so an id listed in two levels counts twice; questions
// are counted once, from the database.
std::string Describe(const ContentSet& set) {
    std::size_t quizzRounds = 0;
    std::size_t clueRounds = 0;
    for (const Sequence& level : set.design.sequences) {
        quizzRounds += level.quizzList.size();
        clueRounds += level.clueList.size();
    }
    const Database& database = set.design.database;
    return std::string(set.isTutorial ? "tutorial" : "standard") +
           " content: " + Counted(set.design.sequences.size(), "level", "levels") + ", " +
           Counted(quizzRounds, "quiz round", "quiz rounds") + ", " +
           Counted(clueRounds, "clue round", "clue rounds") + "; " +
           Counted(database.quizzQuestions.size(), "quiz question", "quiz questions") + ", " +
           Counted(database.clueQuestions.size(), "clue question", "clue questions") + ", " +
           Counted(database.secretQuestions.size(), "secret word", "secret words");
}

// "difficulty 3: 250 for 118 draws (2.1 times over)" for each difficulty the levels drew.
std::string Cover(const std::map<int, std::size_t>& draws,
                  const std::map<int, std::size_t>& supply) {
    // Walks the draws and not the supply, so a difficulty that has questions but was never drawn
    // is left out.
    std::string text;
    for (const auto& [difficulty, count] : draws) {
        const auto held = supply.find(difficulty);
        // A difficulty that was drawn but has no question shows as 0 instead of disappearing.
        const std::size_t have = held == supply.end() ? 0 : held->second;
        char times[32];
        // Two decimals, after a division in floating point: 250 held for 118 draws prints 2.12.
        std::snprintf(times, sizeof times, "%.2f", static_cast<double>(have) / count);
        text += (text.empty() ? "" : "; ") + std::string("difficulty ") +
                std::to_string(difficulty) + ": " + std::to_string(have) + " for " +
                Counted(count, "draw", "draws") + " (" + times + " times over)";
    }
    return text;
}

void CheckSet(const ContentSet& set, const CheckOptions& options, ProblemLog& log,
              std::vector<std::string>& summary) {
    // Built once per set and shared by all the checks and the simulation through the context.
    const ContentIndex index(set.design);
    const CheckContext context{set, index, log};
    CheckIdentities(context);
    CheckLevels(context);
    CheckPatterns(context);
    CheckQuestions(context);
    CheckRingsAtStart(context);
    CheckWording(context);
    CheckPlaythrough(context);
    if (set.isTutorial) {
        CheckTutorial(context);
    }
    summary.push_back(Describe(set));
    if (options.simulate) {
        const SimulationResult result = SimulateDraws(context);
        const std::string kind = set.isTutorial ? "tutorial" : "standard";
        if (result.complete) {
            summary.push_back("simulation of the " + kind +
                              " content: " + Counted(result.levels, "level", "levels") +
                              " played, " + Counted(result.quizzDraws, "quiz draw", "quiz draws") +
                              ", " + Counted(result.secretDraws, "secret word", "secret words") +
                              ", " + Counted(result.clueRounds, "clue round", "clue rounds") +
                              ", every draw found a question");
            summary.push_back(
                "quiz questions of the " + kind + " content per difficulty: " +
                Cover(result.quizzDrawsByDifficulty, result.quizzQuestionsByDifficulty));
            summary.push_back(
                "secret words of the " + kind + " content per difficulty: " +
                Cover(result.secretDrawsByDifficulty, result.secretWordsByDifficulty));
        } else {
            // The result counts the levels finished, so the one that stopped is the next: with 4
            // finished, the line says level 5.
            summary.push_back("simulation of the " + kind + " content: stopped in level " +
                              std::to_string(result.levels + 1) + " of " +
                              std::to_string(set.design.sequences.size()));
        }
    }
}

} // namespace

CheckReport CheckContentTexts(const ContentTexts& texts, const CheckOptions& options) {
    ProblemLog log;
    // Loading runs before the call, as one of its arguments, so the log already holds the loading
    // problems when the checks begin. A null pointer stands for texts without a wheel file.
    return CheckLoadedContent(LoadContent(texts, log), options, log,
                              texts.roue ? &*texts.roue : nullptr);
}

CheckReport CheckLoadedContent(const LoadedContent& content, const CheckOptions& options,
                               ProblemLog& log, const std::string* roue) {
    CheckReport report;
    // Pointers avoid copying the sets, and the order puts the standard summary before the
    // tutorial's. A set that did not load is skipped.
    for (const std::optional<ContentSet>* set : {&content.standard, &content.tutorial}) {
        if (*set) {
            CheckSet(**set, options, log, report.summary);
        }
    }
    // The wheel is checked against the standard set, so without that set it is skipped even when
    // its text is there.
    if (roue != nullptr && content.standard) {
        CheckWheel(*roue, *content.standard, log);
        report.summary.push_back(std::string("wheel odds (") + ROUE_FILE + ") checked");
    }
    // Read after the last check, since the status depends only on whether the log is empty.
    report.problems = log.Problems();
    report.status = report.problems.empty() ? CheckStatus::Clean : CheckStatus::Problems;
    return report;
}

CheckReport CheckContentFolder(const std::filesystem::path& dir, const CheckOptions& options) {
    std::string error;
    const std::optional<ContentTexts> texts = ReadContentFiles(dir, error);
    if (!texts) {
        CheckReport report;
        // Nothing was checked, so the problem list is empty here too; callers must tell this case
        // by the status and find the reason in readError.
        report.status = CheckStatus::Unreadable;
        report.readError = error;
        return report;
    }
    return CheckContentTexts(*texts, options);
}

} // namespace tavik::contenttool
