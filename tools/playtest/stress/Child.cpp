/*
 * Forks a process for the work and ties its standard output to the parent through a pipe. The
 * child reports with Say and keeps its alarm at bay with ShowLife; the parent reads with Hear and
 * learns the outcome from Failure.
 */
#include "playtest/stress/Child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <utility>

#include "engine/base/Log.h"

namespace Playtest {

constexpr unsigned LongestSilence = 180;  ///< Real seconds.

Child::Child(const std::function<void()>& work) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::cout.flush();
    int ends[2];
    if (pipe(ends) != 0 || (process = fork()) < 0) throw std::runtime_error("Cannot start a process");
    if (process > 0) {
        // While the parent held this end open, Hear would never meet the end of the output.
        close(ends[1]);
        output = fdopen(ends[0], "r");
        return;
    }

    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    ShowLife();
    int status = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
        status = EXIT_FAILURE;
    }
    std::exit(status);  // Not _exit, which would skip the search for leaks.
}

Child::~Child() {
    Kill();
    // Also collects the killed process, unless Failure has done so already.
    if (process) Failure();
    std::fclose(output);
}

void Child::Say(const std::string& line) {
    std::cout << line << std::endl;
}

void Child::ShowLife() {
    // A new alarm replaces the pending one, so the time starts over.
    alarm(LongestSilence);
}

std::optional<std::string> Child::Hear() {
    std::string line;
    for (int letter; (letter = std::getc(output)) != '\n'; line += char(letter)) {
        if (letter == EOF) return {};
    }
    return line;
}

void Child::Kill() {
    // Id 0 would send the signal to the parent's whole process group.
    if (process) kill(process, SIGKILL);
}

// Reads to the end before waiting, as a child stuck on a full pipe would never exit.
std::optional<std::string> Child::Failure() {
    while (Hear()) continue;
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? "Hung" : strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) != EXIT_SUCCESS) return "Failed as the log says";
    return {};
}

}  // namespace Playtest
