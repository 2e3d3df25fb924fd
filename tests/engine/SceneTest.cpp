/*
 * Checks the life of objects, from loading and wiring through hooks, destruction, pooling and
 * scene changes to the subscriptions they own. Probe writes each hook it gets into the shared list
 * hooks, and TakeHooks hands that list over and empties it, so a test sees just what happened
 * since it last looked. Reader reads a template in the middle of a frame or while it is destroyed,
 * to bring content errors out at those moments. The order of hooks is itself under test, so the
 * lists are compared element by element.
 */
#include "engine/base/Errors.h"
#include "engine/physics/Body.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace testing;

namespace {

using Engine::Ref;

std::vector<std::string> hooks;

/// Writes down its hooks.
struct Probe : Component {
    // The names given here are the field names in JSON, which is why "numbr" is refused as unknown
    // in the tests of bad content.
    void Describe(Fields& fields) override { fields.Add(NAMED(other, number)); }
    void Note(const char* hook) { hooks.push_back(object->name + ' ' + hook); }
    // Says "wired" only if the reference to the other Probe is already set when this hook runs.
    void OnCreated() override { Note(other ? "wired" : "created"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("gone"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }

    Ref<Probe> other;
    int number = 0;
};
REGISTER_COMPONENT(Probe);

/// Reads a template at every frame, or as it goes.
struct Reader : Component {
    void Describe(Fields& fields) override { fields.Add(NAMED(path, whenGone)); }
    void OnFrame() override {
        if (!whenGone) Template(path).Authored();
    }
    void OnDestroy() override {
        if (whenGone) Template(path).Authored();
    }

    std::string path;
    // Chooses the moment: false reads in OnFrame, where an error may end the game, true reads in
    // OnDestroy, where the game may be closing.
    bool whenGone = false;
};
REGISTER_COMPONENT(Reader);

struct SceneTest : EngineTest {
    // The list outlives a test, and objects torn down at the end of one still write to it.
    SceneTest() { hooks.clear(); }
    static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }
};

TEST_F(SceneTest, ATreeIsWiredBeforeItsHooksRunInTheAuthoredOrder) {
    // B lies deeper than the root, but its hookOrder of -1 puts its hooks first. C is inactive, so
    // it is created but neither enabled nor started.
    auto& root = Make(R"({"Probe": {"other": "B"}, "children": {
        "A": {"children": {"B": {"Probe": {"hookOrder": -1}}}}, "C": {"active": false, "Probe": {}}}})");
    EXPECT_THAT(TakeHooks(), ElementsAre("B created", "Test wired", "C created", "B on", "Test on"));
    Step();
    EXPECT_THAT(TakeHooks(), ElementsAre("B start", "Test start"));
    // The object is already active and the game already has the focus, so neither call may run a
    // hook.
    root.SetActive(true);
    runtime->SetFocus(true);
    EXPECT_THAT(TakeHooks(), IsEmpty());
    runtime->SetFocus(false);
    EXPECT_THAT(TakeHooks(), ElementsAre("B blur", "Test blur"));
}

TEST_F(SceneTest, DestroyingDisablesAtOnceAndKillsHandlesAfterTheFrame) {
    const Ref<Object> object = &Make(R"({"Probe": {}})");
    TakeHooks();
    object->Destroy();
    EXPECT_THAT(TakeHooks(), ElementsAre("Test off"));
    // The handle stays valid until the frame ends, although the object is already disabled.
    EXPECT_TRUE(object);
    Step();
    EXPECT_THAT(TakeHooks(), ElementsAre("Test gone"));
    // A new object is made before the check, so a handle must not come alive again even if the new
    // one takes the old one's place.
    Make("{}");
    EXPECT_FALSE(object);
    Guarded([&] { object->SetActive(true); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing reference")));
}

TEST_F(SceneTest, ADamagedAssetEndsTheGameUnlessItIsClosing) {
    WriteAsset("templates/Torn.json", R"({"Probe": )");
    Make(R"({"Reader": {"path": "Torn"}})");
    // In a running game the error leaves Step as an exception. Below, while the runtime is being
    // destroyed, the same damage only ends up among the reported errors.
    EXPECT_THAT([&] { Step(); }, ThrowsMessage<ContentError>(HasSubstr("templates/Torn.json")));
    Make(R"({"Reader": {"path": "Torn", "whenGone": true}})");
    runtime.reset();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("templates/Torn.json")));
}

TEST_F(SceneTest, BadContentNamesTheFileAndThePlace) {
    // The last case has 60,000 brackets, which would exhaust the stack of a parser that recursed
    // without limit. The text before them is 13 characters long and its brace is the first level,
    // so the 256th bracket, at column 13 + 256 = 269, opens level 257.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"children": {"A": {"Prob": {}}}})", "at /children/A/Prob: unknown component"},
        {R"({"Probe": {"numbr": 1}})", "at /Probe/numbr: unknown field"},
        {R"({"Probe": {"number": "one"}})", "at /Probe/number: expected a number"},
        {R"({"Probe": {"other": "Nobody"}})", "at /Probe/other: there is no object"},
        {R"({"Probe": {"other": "A"}, "children": {"A": {}}})", "at /Probe/other: A has no Probe"},
        {R"({"children": {"A": {"extends": "Bad"}}})", "at /children/A/extends"},
        {"{\n\"Probe\": ", "line 2"},
        {R"({"children": )" + std::string(60'000, '[') + std::string(60'000, ']') + "}",
         "nested more than 256 deep at line 1, column 269"},
    };
    for (const auto& [json, problem] : cases) {
        Restart();
        WriteAsset("templates/Scenes/Bad.json", json);
        EXPECT_THAT([&] { runtime->Start("Bad"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("templates/Scenes/Bad.json"), HasSubstr(problem))));
    }
}

TEST_F(SceneTest, ATemplateOverridesTheOneItExtends) {
    WriteAsset("templates/Base.json", R"({"tag": "Old", "children": {"A": {"Probe": {"number": 1}}, "B": {}}})");
    // The number in A overrides the inherited one, null removes B, and the tag that is not
    // mentioned stays "Old".
    WriteAsset("templates/Kind.json", R"({"extends": "Base", "children": {"A": {"Probe": {"number": 2}}, "B": null}})");
    auto& copy = Template("Kind").Instantiate();
    EXPECT_EQ(copy.tag, "Old");
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.FindChild("A")->Require<Probe>().number, 2);
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenUnloadsUnderLiveTweensAndSubscriptions) {
    WriteAsset("templates/Scenes/Next.json", R"({"Probe": {}})");
    auto& old = Make(R"({"children": {"A": {"Probe": {}}, "B": {"Probe": {}}, "Kept": {}}})");
    const Ref<Object> kept = old.FindChild("Kept");
    // Its parent is unloaded with the old scene, so it must outlive more than the scene's root.
    kept->KeepAcrossScenes();
    int calls = 0;
    // This and the endless tween each count once a frame, so five frames make 10.
    old.FindChild("A")->Require<Probe>().whileAlive += EveryFrame().Subscribe([&] { ++calls; });
    TweenScale(old, 2, 1).SetLoops(Tween::Forever).OnUpdate([&](const Tween&) { ++calls; });

    const auto load = Scenes::LoadAsync("Next");
    // While this is false the load stops at HeldProgress and the old scene runs on.
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->progress, SceneLoad::HeldProgress);
    EXPECT_EQ(std::exchange(calls, 0), 10);

    TakeHooks();
    load->allowActivation = true;
    Step(5);
    // The old scene is disabled and destroyed completely before the new one is created.
    EXPECT_THAT(TakeHooks(),
                ElementsAre("A off", "B off", "A gone", "B gone", "Next created", "Next on", "Next start"));
    // Neither the subscription nor the tween may fire again, not even in the frame of the change.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, APooledObjectComesBackAsNewAndOnlyOnce) {
    WriteAsset("templates/Thing.json", R"({"Body": {}, "children": {"Look": {"position": [1, 2]}}})");
    auto& first = Pool::Spawn(Template("Thing"), {0, 0});
    auto& look = *first.FindChild("Look");
    // All that is changed from here on must be undone when the object is reused: body type, spin,
    // and the child's state and place.
    first.Require<Body>().type = BodyType::Dynamic;
    first.Require<Body>().angularVelocity = 90;
    look.SetActive(false);
    look.position = {};
    Step(10);
    Pool::Recycle(first);
    // The second call must not put the object into the pool twice, or the two spawns below would
    // both return it.
    Pool::Recycle(first);

    ASSERT_EQ(&Pool::Spawn(Template("Thing"), {5, 5}), &first);
    EXPECT_NE(&Pool::Spawn(Template("Thing"), {0, 0}), &first);
    Step(10);
    // After ten frames a leftover Dynamic type would show as a fall and a leftover spin as a
    // rotation.
    EXPECT_EQ(first.position, Vec2(5, 5));
    EXPECT_EQ(first.rotation, 0);
    EXPECT_TRUE(look.IsActive());
    EXPECT_EQ(look.position, Vec2(1, 2));
}

TEST_F(SceneTest, OnlyABusCallsAHandlerRemovedDuringTheRaiseAndNeverOneWhoseOwnerIsGone) {
    Subject<> subject;
    Event<> bus;
    // Runs the same scene on either kind of source, with the handlers in the order of
    // subscription. The first one acts during the raise: it removes the second, adds a new one and
    // destroys the owner of the third.
    const auto heardBy = [&](Observable<>& source, auto raise) {
        std::string heard;
        auto& owner = Make("{}").Add<Probe>();
        Bag bag, removed;
        owner.whileEnabled += source.Subscribe([&] {
            removed.Clear();
            bag += source.Subscribe([&] { heard += "added "; });
            // Destroying disables at once, which ends what whileEnabled holds, so "gone " must not
            // be heard from either source.
            owner.object->Destroy();
        });
        removed += source.Subscribe([&] { heard += "removed "; });
        owner.whileEnabled += source.Subscribe([&] { heard += "gone "; });
        bag += source.Subscribe([&] { heard += "last"; });
        raise();
        return heard;
    };
    // A handler added during the raise is not called in that round by either source. The removed
    // one is still called by the Event but not by the Subject.
    EXPECT_EQ(heardBy(subject, [&] { subject.Emit(); }), "last");
    EXPECT_EQ(heardBy(bus, [&] { bus.Raise(); }), "removed last");
}

TEST_F(SceneTest, APropertyTellsOfChangesOnlyAndADisposedBagKeepsNothing) {
    ReactiveProperty<int> property = 1;
    std::vector<int> seen;
    Bag bag;
    bag += property.Subscribe([&](int value) { seen.push_back(value); });
    // Subscribing already delivered the value 1, and setting an equal value delivers nothing.
    property.Set(1);
    property.Set(2);
    bag.Dispose();
    // The subscription delivers the present value as -2, but the disposed bag drops it
    // immediately, so the 3 is not heard.
    bag += property.Subscribe([&](int value) { seen.push_back(-value); });
    property.Set(3);
    EXPECT_THAT(seen, ElementsAre(1, 2, -2));
}

}  // namespace
