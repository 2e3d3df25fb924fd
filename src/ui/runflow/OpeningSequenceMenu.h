// The scene before a session's first run: the empress steals the golden pair, and the hero flies into a rage. It does
// not close itself; the in-run display, which it opens, takes its place.
#pragma once

#include "core/framework/AnimationEventListener.h"
#include "core/framework/Menu.h"
#include "engine/animation/Skeleton.h"

namespace Orrikel::Vrom::UI {

class OpeningSequenceView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the empress's part; `hero` answers it.
    void Play(Ref<Skeleton> hero);
    Observable<>& OnSequenceEnd() { return onSequenceEnd; }

private:
    Routine Rage();

    /// Its animator times her part: an event that is named like an animation of `empressAnim` plays that animation,
    /// and "Completed" is the hero's cue. She must be gone when his rage ends, for then the menu goes too.
    Ref<AnimationEventListener> empressClipper;
    Ref<Skeleton> empressAnim;

    Ref<Skeleton> playerAnim;
    Subject<> onSequenceEnd;
};

class OpeningSequenceMenu : public MenuSystem::Menu<OpeningSequenceMenu> {
public:
    void Describe(Fields& fields) override;

    void OnBackPressed() override {}

private:
    void OnEnable() override;

    Ref<OpeningSequenceView> view;
};

}  // namespace Orrikel::Vrom::UI
