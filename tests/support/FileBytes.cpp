/*
 * Moves whole files through binary streams, so that line endings pass unchanged in both
 * directions.
 */
#include "FileBytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string readFileBytes(const std::filesystem::path& file) {
    return readFileIfAny(file).value_or(std::string());
}

std::optional<std::string> readFileIfAny(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file inserts no characters and so sets the fail state of `bytes`; str() still gives
    // an empty string, which differs from nullopt.
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << bytes;
    if (!stream)
        throw std::runtime_error("cannot write " +
                                 std::string(file.u8string().begin(), file.u8string().end()));
}
