#include "content/ContentReader.h"

#include <fstream>
#include <sstream>

namespace tavik {
namespace {

template <typename Document>
std::optional<Document> ReadDocument(const std::string& path, std::string& error) {
    const auto text = ContentReader::ReadText(path, error);
    if (!text) {
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text).get<Document>();
    } catch (const nlohmann::json::exception& failure) {
        error = path + ": " + failure.what();
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> ContentReader::ReadText(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return text.str();
}

std::optional<LevelDesign> ContentReader::ReadLevelDesign(const std::string& path,
                                                          std::string& error) {
    return ReadDocument<LevelDesign>(path, error);
}

std::optional<Database> ContentReader::ReadDatabase(const std::string& path, std::string& error) {
    return ReadDocument<Database>(path, error);
}

} // namespace tavik
