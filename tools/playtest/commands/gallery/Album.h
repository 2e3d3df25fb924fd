// A folder of numbered pictures, in which each moment is taken only once.
#pragma once

#include <set>

#include "playtest/Driver.h"

namespace Playtest {

class Album {
public:
    explicit Album(std::filesystem::path folder);

    /// Closes the game before, and starts one on a fresh data folder.
    Driver& StartGame(Driver::Options options, const Driver::Preparation& prepare = {});

    /// Takes the present frame.
    void Take(const std::string& moment);
    /// Takes a picture after each of those seconds, whoever runs the game meanwhile.
    void TakeAfter(const std::string& moment, std::initializer_list<double> delays);
    /// Takes a picture after that many seconds, unless another is due then: the two would show the same frame, so
    /// this moment is left for another time.
    void TakeAlone(const std::string& moment, double delay);
    bool Has(const std::string& moment) const { return moments.contains(moment); }

private:
    struct Pending {
        double time;
        std::string file;
    };

    void TakeWhatIsDue();

    std::filesystem::path folder;
    std::optional<Driver> game;
    std::set<std::string> moments;
    std::vector<Pending> pending;
};

}  // namespace Playtest
