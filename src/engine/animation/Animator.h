// Plays authored key frames on the objects of its tree, one named state at a time; docs/formats.md describes them.
#pragma once

#include "engine/animation/Keys.h"
#include "engine/scene/Component.h"

namespace Engine {

class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the state from its beginning and shows its first pose at once. An unknown name is a ContentError.
    void Play(const std::string& state);
    /// Plays the state that `triggers` gives for that name, or else the state of that name.
    void SetTrigger(const std::string& trigger);
    /// Empty while nothing has been played. A state that has ended stays, but no longer moves anything.
    const std::string& State() const { return current; }

    /// The names of the playing state's events, as they are passed.
    Observable<const std::string&>& OnEvent() { return events; }

    bool realTime = false;

private:
    struct Target : TransformKeys {
        void Describe(Fields& fields);
        void Apply(float time) const;

        Ref<Object> object;
        Keys<float> alpha;
        Keys<bool> active;
    };
    struct Targets : std::vector<Target> {};
    friend void Read(const Data& data, Targets& targets);

    struct Animation : Clip {
        void Describe(Fields& fields);

        Targets objects;
        bool loop = false;
        std::string next;  ///< The state that follows its end.
    };

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { current.clear(); }

    const Animation& Named(const std::string& state) const;

    std::map<std::string, Animation> states;
    std::map<std::string, std::string> triggers;
    std::string defaultState;  ///< Plays whenever the animator is enabled.

    std::string current;
    float time = 0;
    int plays = 0;  ///< Tells whether a handler has started another state.
    Subject<const std::string&> events;
};

}  // namespace Engine
