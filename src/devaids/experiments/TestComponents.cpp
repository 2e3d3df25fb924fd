// Components for trying things out. The scene "Development" holds one of each.
#include "devaids/experiments/Attribute.h"
#include "engine/audio/Audio.h"
#include "engine/base/Global.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "gameplay/hero/Movement.h"

namespace Orrikel::Vrom::Test {

/// Throws a body to the right at the click of a button.
class TestScript : public Component {
    void Describe(Fields& fields) override { fields.Add(NAMED(mockLaunchSpd, launchButton, movement)); }

    void OnCreated() override {
        if (!launchButton) return;
        whileEnabled += launchButton->onClick.Subscribe([this] {
            movement->SetVelocity({mockLaunchSpd, movement->Velocity().y});
        });
    }

    float mockLaunchSpd = 0;
    Ref<Button> launchButton;
    Ref<Movement> movement;
};

/// Plays a clip directly, without the AudioPlayer.
class TestBGM : public Component {
    void Describe(Fields& fields) override { fields.Add(NAMED(bgmName)); }
    void OnStart() override { Global<Audio>().Play(bgmName); }

    std::string bgmName;
};

/// Labels the build.
class EnvironmentVariable : public Component {
    void Describe(Fields& fields) override { fields.Add(NAMED(buildEnvironment)); }
    void OnStart() override { buildEnvironment->SetText("Environment : Local"); }

    Ref<Text> buildEnvironment;
};

/// Logs its first attribute at the A key and its second at the S key.
class TestClassWithAttributes : public Component {
    void Describe(Fields& fields) override { fields.Add(NAMED(first, second)); }

    void OnFrame() override {
        if (Input::WasPressed(Key::A)) Log::Info("First attribute: {}", first.Value());
        if (Input::WasPressed(Key::S)) Log::Info("Second attribute: {}", second.Value());
    }

    Attribute first;
    Attribute second;
};

REGISTER_COMPONENT(TestScript);
REGISTER_COMPONENT(TestBGM);
REGISTER_COMPONENT(EnvironmentVariable);
REGISTER_COMPONENT(TestClassWithAttributes);

}  // namespace Orrikel::Vrom::Test
