/*
 * Finds the folder of content documents and reads them whole as text, without parsing them.
 * ReadContentFiles settles on a folder through FindTavikFolder, then reads the required documents
 * in turn and stops at the first that fails, so the caller gets either a full ContentTexts or one
 * error message. The wheel's odds may be absent.
 */
#include "tools/content/ContentFiles.h"

#include "platform/RegularFile.h"
#include "tools/content/WheelChecks.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tavik::contenttool {

namespace {

// Whatever stands at the document's name counts, so that a FIFO or a folder there is reported
// as what it is rather than as missing.
bool HoldsDocuments(const std::filesystem::path& dir) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link also counts as present.
    return std::filesystem::exists(std::filesystem::symlink_status(dir / SEQUENCES_FILE, error));
}

std::optional<std::string> ReadText(const std::filesystem::path& path, std::string& error) {
    std::string reason;
    auto text = ReadRegularFile(path, reason, {.maxBytes = MAX_DOCUMENT_BYTES});
    if (!text) {
        error = path.string() + ": " + (reason == std::strerror(ENOENT) ? "no such file" : reason);
    }
    return text;
}

} // namespace

std::optional<std::filesystem::path> FindTavikFolder(const std::filesystem::path& dir) {
    // The Tavik subfolder wins when both places qualify. Only the sequences document is looked
    // for; a missing companion shows up when it is read.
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
    std::error_code roueStatus;
    // Absent odds leave `roue` unset without an error, but once something stands at that name,
    // failing to read it fails the whole call.
    if (std::filesystem::exists(std::filesystem::symlink_status(*folder / ROUE_FILE, roueStatus))) {
        texts.roue = ReadText(*folder / ROUE_FILE, error);
        if (!texts.roue) {
            return std::nullopt;
        }
    }
    return texts;
}

} // namespace tavik::contenttool
