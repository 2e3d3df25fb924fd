// A Java side that notes every call, and whose listener a test calls itself.
#pragma once

#include <fmt/format.h>

#include <map>

#include "services/crosspromo/Java.h"

// Hands out Recorder objects for the activity and for each new object. They all share one list of
// calls, one table of results and one listener, so a test sees the order of calls across objects.
class FakeJava : public Lumadeck::Java::Bridge {
public:
    using Value = Lumadeck::Java::Value;

    /// Becomes the game's bridge, until the Runtime ends.
    static FakeJava& Install() {
        // Set takes ownership; the plain pointer only serves to return a reference, which is valid
        // as long as the bridge is installed.
        auto* fake = new FakeJava;
        Set(std::unique_ptr<Bridge>(fake));
        return *fake;
    }

    std::vector<std::string> calls;  ///< Such as "setConsent(true)".
    std::map<std::string, Value> results{{"isConsentGiven", false}};
    // Null until a call passes a proxy as an argument.
    Lumadeck::Java::Proxy* listener = nullptr;

private:
    struct Recorder : Lumadeck::Java::Object {
        explicit Recorder(FakeJava& java) : java(java) {}

        Value Call(const std::string& method, const Lumadeck::Java::Arguments& arguments) override {
            std::vector<std::string> texts;
            for (const auto& argument : arguments) texts.push_back(std::visit(*this, argument));
            java.calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
            // A method without an entry gets a default Value, which is also stored in the table.
            return java.results[method];
        }

        // Takes the types without an overload of their own, so a bool becomes "true" or "false".
        std::string operator()(const auto& value) { return fmt::format("{}", value); }
        std::string operator()(std::monostate) { return "null"; }
        std::string operator()(Lumadeck::Java::Object*) { return "activity"; }
        std::string operator()(const std::vector<std::string>& list) {
            return fmt::format("[{}]", fmt::join(list, " "));
        }
        // Writing out a proxy also registers it as the listener, so the latest one passed wins.
        std::string operator()(Lumadeck::Java::Proxy* proxy) { return (java.listener = proxy)->InterfaceName(); }

        FakeJava& java;
    };

    std::unique_ptr<Lumadeck::Java::Object> New(const std::string&) override {
        return std::make_unique<Recorder>(*this);
    }
    Lumadeck::Java::Object& HostActivity() override { return activity; }

    Recorder activity{*this};
};
