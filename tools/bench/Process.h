// This process and others, as the benchmark needs to see them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace Bench {

/// Of this process.
double ResidentMB();
double PeakResidentMB();

template <class Action>
double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A program from this one's folder, which takes lines and answers with numbers. It must end with its input.
class Child {
public:
    explicit Child(std::vector<std::string> command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits for its next number; throws if it ends instead.
    double Read();
    double Ask(const std::string& line);

private:
    pid_t id = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

}  // namespace Bench
