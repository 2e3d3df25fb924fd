/*
 * Writes log lines to stderr, with colour tags turned into terminal escapes or removed, and passes
 * the line with its tags intact to the listener. One mutex guards both the output and the
 * listener.
 */
#include "engine/base/Log.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>

namespace Engine::Log {
namespace {

std::mutex mutex;
std::function<void(Level, const std::string&)> listener;

// A closing tag or a colour not in the table gives the reset sequence.
std::string_view EscapeFor(std::string_view tag) {
    static const std::map<std::string_view, std::string_view> escapes{
        {"<color=red>", "\33[31m"},    {"<color=green>", "\33[32m"},        {"<color=lime>", "\33[92m"},
        {"<color=yellow>", "\33[93m"}, {"<color=orange>", "\33[38;5;208m"},
    };
    const auto found = escapes.find(tag);
    return found == escapes.end() ? "\33[0m" : found->second;
}

std::string ReplaceTags(std::string line, bool withColors) {
    for (const std::string_view opening : {"<color=", "</color"}) {
        for (auto start = line.find(opening); start != line.npos; start = line.find(opening, start)) {
            const auto end = line.find('>', start);
            // An unclosed tag stays in the text as it is.
            if (end == line.npos) break;
            const auto length = end + 1 - start;
            // The replacement holds no opening, so searching again from `start` moves on to the
            // next tag.
            line.replace(start, length, withColors ? EscapeFor(std::string_view(line).substr(start, length)) : "");
        }
    }
    return line;
}

}  // namespace

void Write(Level level, const std::string& line) {
    static const bool isTerminal = isatty(STDERR_FILENO);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::scoped_lock lock(mutex);
    std::fprintf(stderr, "%s%s\n", prefix, ReplaceTags(line, isTerminal).c_str());
    // Runs under the lock, so a listener must not call Write or SetListener: the mutex is not
    // recursive.
    if (listener) listener(level, line);
}

void SetListener(std::function<void(Level, const std::string&)> newListener) {
    const std::scoped_lock lock(mutex);
    listener = std::move(newListener);
}

}  // namespace Engine::Log
