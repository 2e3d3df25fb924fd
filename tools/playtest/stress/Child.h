// Work done in a process of its own, so that a crash, a hang or a kill can be told about.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace Playtest {

class Child {
public:
    /// No game may be running in this process. What `work` throws is logged, and counts as a failure.
    explicit Child(const std::function<void()>& work);
    Child(const Child&) = delete;
    ~Child();

    /// For `work`: hands the parent a line at once, so that it survives a crash.
    static void Say(const std::string& line);
    /// For `work`: a child that does not call this for minutes is taken to hang, and is ended.
    static void ShowLife();

    pid_t Id() const { return process; }
    /// The next line that it said; nothing once it has ended.
    std::optional<std::string> Hear();
    void Kill();
    /// Waits for its end, and tells how it failed, if it did.
    std::optional<std::string> Failure();

private:
    pid_t process = 0;
    std::FILE* output = nullptr;
};

}  // namespace Playtest
