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
    try {
        return json->get<Record>();
    } catch (const nlohmann::json::exception& error) {
        log.Add(file, "", std::string("cannot be read: ") + error.what());
        return std::nullopt;
    }
}

} // namespace

LoadedContent LoadContent(const ContentTexts& texts, ProblemLog& log) {
    const ContentSchemas& schemas = ContentSchemas::Get();
    LoadedContent content;

    std::optional<LevelDesign> levels =
        ReadDocument<LevelDesign>(SEQUENCES_FILE, texts.sequences, schemas.levelDesign, log);
    std::optional<Database> database =
        ReadDocument<Database>(DATABASE_FILE, texts.database, schemas.database, log);
    if (levels && database) {
        // The game replaces the levels document's own bank by the bank document.
        levels->database = std::move(*database);
        content.standard = ContentSet{std::move(*levels), SEQUENCES_FILE, DATABASE_FILE, "", false};
    }

    std::optional<LevelDesign> tutorial =
        ReadDocument<LevelDesign>(FTUE_FILE, texts.ftue, schemas.levelDesign, log);
    if (tutorial) {
        content.tutorial =
            ContentSet{std::move(*tutorial), FTUE_FILE, FTUE_FILE, "database.", true};
    }
    return content;
}

} // namespace tavik::contenttool
