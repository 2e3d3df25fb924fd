/*
 * Reveals a text by raising maxVisibleCharacters in a routine, which Run restarts and disabling
 * stops.
 */
#include "core/framework/RunningText.h"

#include "engine/widgets/Text.h"

namespace Orrikel {

REGISTER_COMPONENT(RunningText);

void RunningText::Describe(Fields& fields) {
    fields.Add(NAMED(text, totalDuration, isLooping, delayForLoop, isAutoRun));
}

void RunningText::Run(std::function<void()> callback) {
    routine.Stop();
    routine = StartRoutine(Reveal(std::move(callback)));
}

void RunningText::OnEnable() {
    // Done even without auto run, so such a text stays blank until Run is called.
    text->maxVisibleCharacters = 0;
    if (isAutoRun) Run();
}

Routine RunningText::Reveal(std::function<void()> callback) {
    const int total = text->CharacterCount();
    // The minimum of 1 avoids dividing by zero on an empty text. Four characters in 1 second give
    // steps of 0.25.
    const float tick = totalDuration / float(std::max(total, 1));
    while (true) {
        for (int shown = 0; shown < total; ++shown) {
            text->maxVisibleCharacters = shown;
            co_await WaitRealTime(tick);
        }
        text->maxVisibleCharacters = Text::AllCharacters;
        if (!isLooping) break;
        co_await WaitRealTime(delayForLoop + tick);
    }
    if (callback) callback();
}

}  // namespace Orrikel
