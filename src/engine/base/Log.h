// The log, on standard error; safe from any thread. "<color=name>…</color>" shows as colour on a terminal and is
// dropped elsewhere.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

/// Also hands every line to `listener`, tags and all, on the thread that wrote it. An empty one ends that.
void SetListener(std::function<void(Level, const std::string&)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log
