// The utilities that come with the publisher's library. Texts are UTF-8.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Base64.h"

namespace Lumadeck::LumadeckUtils {

using Engine::Bytes;

/// The first writable one of the data folder and the platform's usual places; empty when there is none.
const std::filesystem::path& PersistentDataPath();

// Files are "<name>.dat" and "<name>.txt" in that folder. A name that is empty or holds a path is refused: saving
// throws std::invalid_argument and reading returns false. A failed write throws; a missing file reads as nothing.
void SaveBytes(const std::string& name, const Bytes& bytes);
void SaveText(const std::string& name, const std::string& text);
bool ReadBytes(const std::string& name, std::optional<Bytes>& bytes);
bool ReadText(const std::string& name, std::optional<std::string>& text);

/// In lower-case hexadecimal.
std::string Md5(const std::string& text);
std::string ToBase64(const std::string& text);
/// Throws std::invalid_argument on what is not Base64.
std::string FromBase64(const std::string& base64);

/// The text's UTF-16 units, low byte first.
Bytes GetBytes(const std::string& text);
/// The reverse. What is not UTF-16 logs an error and gives the empty text.
std::string GetString(const Bytes& bytes);

/// Sends the host activity to the background and finishes it.
void Quit();

}  // namespace Lumadeck::LumadeckUtils
