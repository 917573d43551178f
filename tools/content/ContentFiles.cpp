#include "tools/content/ContentFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace tavik::contenttool {

namespace {

bool HoldsDocuments(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_regular_file(dir / SEQUENCES_FILE, error);
}

std::optional<std::string> ReadText(const std::filesystem::path& path, std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) {
        error = path.string() + ": no such file";
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    if (stream.is_open()) {
        text << stream.rdbuf();
    }
    if (!stream.is_open() || stream.bad()) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    return text.str();
}

} // namespace

std::optional<std::filesystem::path> FindTavikFolder(const std::filesystem::path& dir) {
    if (HoldsDocuments(dir / "Tavik")) {
        return dir / "Tavik";
    }
    if (HoldsDocuments(dir)) {
        return dir;
    }
    return std::nullopt;
}

std::optional<ContentTexts> ReadContentFiles(const std::filesystem::path& dir, std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_directory(dir, status)) {
        error = dir.string() + ": no such folder";
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> folder = FindTavikFolder(dir);
    if (!folder) {
        error = dir.string() + ": holds neither Tavik/" + SEQUENCES_FILE + " nor " + SEQUENCES_FILE;
        return std::nullopt;
    }
    ContentTexts texts;
    for (auto [name, text] :
         {std::pair{SEQUENCES_FILE, &texts.sequences}, std::pair{DATABASE_FILE, &texts.database},
          std::pair{FTUE_FILE, &texts.ftue}}) {
        std::optional<std::string> read = ReadText(*folder / name, error);
        if (!read) {
            return std::nullopt;
        }
        *text = std::move(*read);
    }
    return texts;
}

} // namespace tavik::contenttool
