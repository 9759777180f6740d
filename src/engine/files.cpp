#include "engine/files.h"

#include <SDL.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/settings.h"

namespace qv::files {
namespace {

std::string defaultAssetDirectory() {
    char* programFolder = SDL_GetBasePath();
    std::string directory = std::string(programFolder ? programFolder : "") + "../share/quorvane";
    SDL_free(programFolder);
    return directory;
}

std::string& assets() {
    static std::string directory = defaultAssetDirectory();
    return directory;
}

std::string& writable() {
    static std::string directory = ".";
    return directory;
}

}  // namespace

void setAssetDirectory(std::string directory) {
    assets() = std::move(directory);
}

const std::string& assetDirectory() {
    return assets();
}

std::string assetPath(std::string_view name) {
    return assets() + '/' + std::string(name);
}

bool assetExists(std::string_view name) {
    struct stat status {};
    return name.find("..") == std::string_view::npos && stat(assetPath(name).c_str(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

std::optional<std::string> readAsset(std::string_view name) {
    if (!assetExists(name)) return std::nullopt;
    std::ostringstream content;
    if (!(content << std::ifstream(assetPath(name), std::ios::binary).rdbuf())) return std::nullopt;
    return std::move(content).str();
}

std::string beside(std::string_view name, std::string_view other) {
    return std::string(name.substr(0, name.rfind('/') + 1)) + std::string(other);
}

void setWritableDirectory(std::string directory) {
    writable() = std::move(directory);
    settings::reload();
}

const std::string& writableDirectory() {
    return writable();
}

std::string writablePath(std::string_view name) {
    return writable() + '/' + std::string(name);
}

}  // namespace qv::files
