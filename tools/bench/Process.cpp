/*
 * Reads this process's memory from Linux's /proc, and runs neighbouring programs as children
 * behind two pipes. Ask sends a line and waits in Read for the number that answers it.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Bench {
namespace {

double StatusMB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line like "VmRSS:   51200 kB" gives 50: stod skips the blanks and stops at the unit.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell " + key);
}

}  // namespace

double ResidentMB() {
    return StatusMB("VmRSS:");
}

double PeakResidentMB() {
    return StatusMB("VmHWM:");
}

Child::Child(std::vector<std::string> command) {
    // Done before the pointers below are taken, which a later assignment could leave dangling.
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int toChild[2], fromChild[2];
    // The flag keeps the spare ends out of children. One that held the writing end of its own
    // input would never see it end.
    if (pipe2(toChild, O_CLOEXEC) || pipe2(fromChild, O_CLOEXEC)) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const int failure = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    if (failure) throw std::runtime_error("Cannot start " + command[0]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

Child::~Child() {
    // Must precede the wait, as the child ends only with its input.
    std::fclose(input);
    waitpid(id, nullptr, 0);
    std::fclose(output);
}

double Child::Read() {
    double number = 0;
    if (std::fscanf(output, "%lf", &number) != 1) throw std::runtime_error("A measured program has failed");
    return number;
}

double Child::Ask(const std::string& line) {
    std::fprintf(input, "%s\n", line.c_str());
    // Without this the line could stay in the buffer while both sides wait.
    std::fflush(input);
    return Read();
}

}  // namespace Bench
