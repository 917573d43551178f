/*
 * Turns the documents' text into content sets. ReadDocument takes each text through parsing,
 * validation against a schema and conversion to records, and gives none as soon as one stage
 * fails. AssembleContent then joins the documents that were read into the standard and tutorial
 * sets.
 */
#include "tools/content/ContentLoader.h"

#include "tools/content/JsonDocument.h"
#include "tools/content/RecordSchema.h"
#include "tools/content/SchemaValidator.h"

namespace tavik::contenttool {

namespace {

template <class Record>
std::optional<Record> ReadDocument(const std::string& file, const std::string& text,
                                   const RecordSchema& schema, ProblemLog& log) {
    const std::optional<nlohmann::json> json = ParseDocument(file, text, log);
    if (!json) {
        return std::nullopt;
    }
    SchemaValidator validator(file, log);
    if (!validator.Validate(*json, schema)) {
        return std::nullopt;
    }
    // Catches what passes the schema but is still refused by the conversion, so it ends up in the
    // log instead of reaching the caller as an exception.
    try {
        return json->get<Record>();
    } catch (const nlohmann::json::exception& error) {
        log.Add(file, "", std::string("cannot be read: ") + error.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<LevelDesign> ReadLevelsDocument(const std::string& text, ProblemLog& log) {
    return ReadDocument<LevelDesign>(SEQUENCES_FILE, text, ContentSchemas::Get().levelDesign, log);
}

std::optional<Database> ReadDatabaseDocument(const std::string& text, ProblemLog& log) {
    return ReadDocument<Database>(DATABASE_FILE, text, ContentSchemas::Get().database, log);
}

std::optional<LevelDesign> ReadTutorialDocument(const std::string& text, ProblemLog& log) {
    return ReadDocument<LevelDesign>(FTUE_FILE, text, ContentSchemas::Get().levelDesign, log);
}

LoadedContent AssembleContent(std::optional<LevelDesign> levels, std::optional<Database> database,
                              std::optional<LevelDesign> tutorial) {
    LoadedContent content;
    // The standard set needs both documents; if either is none, the other is dropped. The tutorial
    // does not depend on them.
    if (levels && database) {
        // The game replaces the levels document's own bank by the bank document.
        levels->database = std::move(*database);
        content.standard = ContentSet{std::move(*levels), SEQUENCES_FILE, DATABASE_FILE, "", false};
    }
    if (tutorial) {
        // The tutorial's bank lies inside its own document, so one file name serves for both
        // levels and bank.
        content.tutorial =
            ContentSet{std::move(*tutorial), FTUE_FILE, FTUE_FILE, "database.", true};
    }
    return content;
}

LoadedContent LoadContent(const ContentTexts& texts, ProblemLog& log) {
    // Each document is read even when an earlier one failed, so one run logs the faults of all
    // three, in this order.
    auto levels = ReadLevelsDocument(texts.sequences, log);
    auto database = ReadDatabaseDocument(texts.database, log);
    auto tutorial = ReadTutorialDocument(texts.ftue, log);
    return AssembleContent(std::move(levels), std::move(database), std::move(tutorial));
}

} // namespace tavik::contenttool
