// Where the assets and the save lie.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::files {

// By default "../share/quorvane" from the folder of the program.
void setAssetDirectory(std::string directory);
const std::string& assetDirectory();
std::string assetPath(std::string_view name);
// False for a name that would lead out of the asset directory: some names are formed from saved texts.
bool assetExists(std::string_view name);
std::optional<std::string> readAsset(std::string_view name);
// The name of the asset `other` that lies in the same folder as the asset `name`.
std::string beside(std::string_view name, std::string_view other);

// The host sets it before the launch. The settings store follows it.
void setWritableDirectory(std::string directory);
const std::string& writableDirectory();
std::string writablePath(std::string_view name);

}  // namespace qv::files
