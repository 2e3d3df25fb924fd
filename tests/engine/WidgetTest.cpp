/*
 * Builds small widget trees from JSON and feeds touches to them, then checks where widgets lie,
 * which clicks arrive and what is drawn. Show makes the canvas and has its buttons write their
 * names into the clicks list; Drag and Tap send the phases of one touch and hand that list back
 * emptied. Show has to come first in a test, because Child looks inside the canvas that it makes.
 * Positions are in layout units from the middle of the screen, with y upwards.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pager.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "support/Drawn.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Half a unit of distance is allowed, so rounding in the layout does not fail a test.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.5f;
}

class WidgetTest : public EngineTest {
protected:
    /// Makes a canvas with those children, and notes the clicks of its buttons.
    void Show(const std::string& children) {
        // The argument is the inside of a JSON object, with names as keys and without the outer
        // braces, which are added here.
        canvas = &Make(R"({"Canvas": {}, "children": {)" + children + "}}");
        for (auto* button : canvas->GetInChildren<Button>()) {
            // The button itself holds the subscription, so the raw pointer in the callback is not
            // used after the button is gone.
            button->whileAlive += button->onClick.Subscribe([this, button] { clicks.push_back(button->object->name); });
        }
    }

    // The result of FindChild is dereferenced unchecked, so the path must exist.
    Object& Child(const std::string& path) { return *canvas->FindChild(path); }

    /// `point` is in layout units.
    void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
        // The step after the feed lets the engine handle the touch before the caller checks
        // anything.
        Input::Feed({finger, Canvas::ToScreen().Apply(point), phase});
        Step();
    }

    std::vector<std::string> Drag(Vec2 from, Vec2 to, TouchPhase end = TouchPhase::Ended) {
        Touch(TouchPhase::Began, from);
        Touch(TouchPhase::Moved, to);
        Touch(end, to);
        // Emptying the list here keeps the clicks of one drag out of the next one's result. A test
        // that calls Touch directly has to empty it itself.
        return std::exchange(clicks, {});
    }

    std::vector<std::string> Tap(Vec2 point) { return Drag(point, point); }

    Ref<Object> canvas;
    std::vector<std::string> clicks;
};

// At 1280x720 the top right corner is (640, 360). The offset puts the pivot of Corner at (630,
// 340), and half its size further in lies Middle, at (580, 315). Strip loses 100 on the left and
// 20 on the right, which leaves 1160 centred on x = 40, and it is laid out although inactive.
TEST_F(WidgetTest, AnchorsHoldFromCreationAndFollowTheScreen) {
    Show(R"("Corner": {"position": [-10, -20], "Rect": {"anchor": "topRight", "pivot": "topRight", "size": [100, 50]},
                       "children": {"Middle": {}}},
            "Strip": {"active": false, "Rect": {"stretch": "x", "anchor": "bottom", "insets": [100, 0, 20, 0]}})");
    EXPECT_THAT(Child("Corner/Middle").WorldPosition(), IsAt(580, 315));
    EXPECT_THAT(Child("Strip").WorldPosition(), IsAt(40, -360));
    EXPECT_EQ(Child("Strip").Require<Rect>().Width(), 1160);

    // The canvas never gets smaller than 1280x720 on these screens. 1024x768 is scaled by 0.8 to
    // 1280x960, so the corner is (640, 480); 2520x1080 is scaled by 1.5 to 1680x720, so it is
    // (840, 360).
    for (const auto& [screen, x, y] : {std::tuple{Vec2(1024, 768), 630, 460}, {{2520, 1080}, 830, 340}}) {
        Device::SetScreenSize(screen);
        Step();
        EXPECT_THAT(Child("Corner").WorldPosition(), IsAt(x, y));
    }
}

TEST_F(WidgetTest, AGroupClosesRanksAndASliderPlacesItsParts) {
    Show(R"("Line": {"Rect": {"size": [400, 100]}, "LayoutGroup": {"spacing": 10, "align": "topLeft"}, "children": {
                "A": {"Rect": {"size": 40}}, "B": {"Rect": {"size": 60}}}},
            "Bar": {"Rect": {"size": [200, 20]}, "Slider": {"fill": "Fill", "handle": "Handle"}, "children": {
                "Fill": {"Rect": {"stretch": "both"}}, "Handle": {"Rect": {}}}})");
    // Line spans -200 to 200. A takes 40 and the spacing 10, so B starts at -150 and its centre is
    // at -120. Without A it starts at -200, which puts the centre at -170.
    EXPECT_THAT(Child("Line/B").WorldPosition(), IsAt(-120, 20));
    Child("Line/A").SetActive(false);
    Step();
    EXPECT_THAT(Child("Line/B").WorldPosition(), IsAt(-170, 20));

    // A value above the range fills the whole bar and one that is not a number fills none. The bar
    // spans -100 to 100, so the handle sits at the fill's width less 100.
    for (const auto& [value, width] : {std::pair{0.25f, 50}, {3, 200}, {std::nanf(""), 0}}) {
        Child("Bar").Require<Slider>().SetValue(value);
        EXPECT_EQ(Child("Bar/Fill").Require<Rect>().Width(), width);
        EXPECT_THAT(Child("Bar/Handle").WorldPosition(), IsAt(width - 100, 0));
    }
}

// A covers -50 to 50 and B covers 150 to 250. A drag within A clicks; one that ends on B, starts
// outside or is cancelled does not.
TEST_F(WidgetTest, AClickNeedsDownAndUpOnOneUsableButton) {
    Show(
        R"("A": {"Rect": {"size": 100}, "Button": {}}, "B": {"position": [200, 0], "Rect": {"size": 100}, "Toggle": {}})");
    EXPECT_THAT(Drag({0, 0}, {40, 0}), ElementsAre("A"));
    EXPECT_THAT(Drag({0, 0}, {200, 0}), IsEmpty());
    EXPECT_THAT(Drag({0, 300}, {0, 0}), IsEmpty());
    EXPECT_THAT(Drag({0, 0}, {0, 0}, TouchPhase::Canceled), IsEmpty());

    // Both fingers go down on B before either comes up, and together they may click only once. A
    // second click would also add a second name to the list.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {1, 2}) Touch(phase, {200, 0}, finger);
    }
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("B"));
    EXPECT_TRUE(Child("B").Require<Toggle>().isOn.Value());

    Child("A").Require<Button>().SetInteractable(false);
    EXPECT_THAT(Tap({0, 0}), IsEmpty());
}

// A is 400 wide inside a masked window of 100, so x = 150 lies on A but outside what the mask
// leaves. The sorting override lifts A out of the mask and above the blocker at once, and removing
// it brings both back.
TEST_F(WidgetTest, AnUnseenOverlayBlocksAllButWhatIsLifted) {
    Show(R"("Window": {"Rect": {"size": 100}, "Mask": {}, "children": {"A": {"Rect": {"size": 400}, "Button": {}}}},
            "Overlay": {"active": false, "AlphaGroup": {"alpha": 0}, "Blocker": {}})");
    EXPECT_THAT(Tap({150, 0}), IsEmpty());
    EXPECT_THAT(Tap({0, 0}), ElementsAre("A"));

    Child("Overlay").SetActive(true);
    EXPECT_THAT(Tap({0, 0}), IsEmpty());
    auto& lift = Child("Window/A").Add<SortingOverride>();
    EXPECT_THAT(Tap({150, 0}), ElementsAre("A"));
    lift.Remove();
    EXPECT_THAT(Tap({0, 0}), IsEmpty());
}

// The canvas goes away while the touch is being handled, yet that touch counts as over a widget
// until it ends. The next touch at the same point finds nothing.
TEST_F(WidgetTest, ATouchStaysOverAWidgetThatItDestroys) {
    Show(R"("A": {"Rect": {"size": 100}, "Button": {}})");
    const auto closing = Child("A").Require<Button>().onPointerDown.Subscribe([&] { canvas->Destroy(); });
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Touch(phase, {0, 0});
        EXPECT_TRUE(IsPointerOverWidget(0));
    }
    Touch(TouchPhase::Began, {0, 0});
    EXPECT_FALSE(IsPointerOverWidget(0));
}

// Five items less one spare leave pages 0 to 3, each 200 wide. Every drag starts from the page
// where the one before it came to rest, so the order of the rows matters.
TEST_F(WidgetTest, ThePagerComesToRestOnAPage) {
    Show(R"("Pager": {"Rect": {"size": [600, 200]}, "Pager": {"content": "Content", "pageWidth": 200, "spareItems": 1},
                      "children": {"Content": {"Rect": {}, "children": {"0": {}, "1": {}, "2": {}, "3": {}, "Spare": {}}}}})");
    auto& pager = Child("Pager").Require<Pager>();
    pager.LayOutPages();
    // A nudge, a short swipe, a drag past the end, and a drag back over two pages.
    for (const auto& [from, to, page] : {std::tuple{0, -20, 0}, {0, -50, 1}, {250, -600, 3}, {-200, 190, 1}}) {
        Drag({from, 0}, {to, 0});
        // The page is already decided at release; the second that follows only gives the content
        // time to slide to -200 times that page.
        EXPECT_EQ(pager.Page(), page);
        RunFor(1);
        EXPECT_THAT(Child("Pager/Content").position, IsAt(-200 * page, 0));
    }
}

TEST_F(WidgetTest, TextShrinksToFitItsRectangleAndIsCutAtItsEdgeWhereItCannot) {
    Show(R"("Line": {"Rect": {"size": [240, 10]}, "Text": {"text": "A line that is far too long"}},
            "Block": {"Rect": {"size": [120, 70]}, "Text": {"text": "A line that is far too long", "wrap": true}},
            "Short": {"position": [0, 100], "Rect": {"size": [120, 40]}, "Text": {"text": "Fits"}},
            "Long": {"position": [0, -100], "Rect": {"size": [120, 40]},
                     "Text": {"text": "340,282,346,638,528,859,811,704,183,484,516,925,440"}},
            "Fixed": {"position": [0, -200], "Rect": {"size": [120, 40]}, "Text": {"text": "Too long to stay whole",
                      "shrinkToFit": false}},
            "Low": {"position": [0, 200], "Rect": {"size": [120, 12]}, "Text": {"wrap": true,
                    "text": "Many words, wrapped in far too many lines for so low a box"}})");
    const auto text = [&](const std::string& name) -> Text& { return Child(name).Require<Text>(); };

    const auto& line = text("Line").Layout();
    EXPECT_EQ(line.LineCount(), 1);
    // The text fills nearly all of the 240 units, so the width sets its size and the height of 10
    // does not.
    EXPECT_NEAR(line.Size().x, 235, 5);
    const auto& block = text("Block").Layout();
    EXPECT_GT(block.LineCount(), 1);
    EXPECT_LE(block.Size().y, 70);
    // What fits keeps its size, and its place.
    EXPECT_FLOAT_EQ(text("Short").Layout().Size().y, 32 * TextStyle().lineHeight);
    for (const auto* name : {"Line", "Short"}) {
        EXPECT_NEAR(DrawnBounds(Child(name)).Center().x, ScreenBox(Child(name)).Center().x, 1) << name;
    }

    // What does not fit at its smallest reads from the start and stops at the edge, on the axis that it is held to.
    for (const auto* name : {"Long", "Fixed", "Low"}) {
        SCOPED_TRACE(name);
        const Box box = ScreenBox(Child(name)), drawn = DrawnBounds(Child(name));
        // Wrapped text is held to the height of its box, so Low is checked along y and the
        // unwrapped ones along x.
        const int axis = name == std::string("Low") ? 1 : 0;
        EXPECT_NEAR(drawn.min[axis], box.min[axis], 3);
        EXPECT_FLOAT_EQ(drawn.max[axis], box.max[axis]);
    }
    // Cutting affects only what is drawn; the content keeps its last digits.
    EXPECT_THAT(text("Long").Content(), testing::EndsWith(",925,440"));
    // With shrinking off the text keeps its full size of 32, even though it is cut.
    EXPECT_FLOAT_EQ(text("Fixed").Layout().Size().y, 32 * TextStyle().lineHeight);
}

}  // namespace
