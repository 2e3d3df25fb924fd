/*
 * Opens and closes menus and checks the resulting stack by its names, by the order of the show
 * events and by the reported errors. The fixture writes templates for four menus and builds the
 * manager with a parent for popups before a test opens anything. A closed copy may end later than
 * the call that closed it, so some checks step the engine first.
 */
#include "core/framework/Menu.h"
#include "engine/base/Errors.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

using namespace Orrikel::MenuSystem;
using namespace Engine;
using testing::ElementsAre;

namespace {

struct Home : Menu<Home> {};
struct Sheet : Menu<Sheet> {};
struct Note : Menu<Note> {};
struct Hint : Menu<Hint> {};
struct Unauthored : Menu<Unauthored> {};
REGISTER_COMPONENT(Home);
REGISTER_COMPONENT(Sheet);
REGISTER_COMPONENT(Note);
REGISTER_COMPONENT(Hint);

class MenuTest : public EngineTest {
protected:
    // Home and Hint are disabled when hidden and keep their instance, while Note is destroyed.
    // Unauthored gets no template, which is why opening it throws.
    MenuTest() {
        WriteAsset("templates/Menus/Home.json", R"({"Home": {"hideBehaviour": "DisableObject"}})");
        WriteAsset("templates/Menus/Sheet.json", R"({"Sheet": {}})");
        WriteAsset("templates/Menus/Note.json", R"({"Note": {"menuType": "Popup", "placementType": "Popup"}})");
        WriteAsset("templates/Menus/Hint.json", R"({"Hint": {"menuType": "Popup", "hideBehaviour": "DisableObject"}})");
        Make(R"({"MenuManager": {}, "children": {"PARENTS": {"children": {"Popup": {}}}}})");
    }

    static std::string Stack() {
        std::string names;
        for (const auto& menu : MenuManager::Instance().Stack()) names += menu->Name() + ' ';
        return names;
    }

    void PressBack() {
        Input::Feed(Key::Back);
        Step(2);
    }

    // Declared before the subscription, so the string exists before the handler can append to it
    // and is destroyed after it.
    std::string shown;
    Subscription watch = MenuManager::onShowE.Subscribe([this](MenuBase& menu) { shown += menu.Name() + ' '; });
};

TEST_F(MenuTest, PopupsStackAndTheBackKeyClosesOnlyTheTop) {
    EXPECT_EQ(Home::Open().object->Path(), "Home");
    EXPECT_EQ(Note::Open().object->Path(), "Test/PARENTS/Popup/Note");
    PressBack();
    EXPECT_EQ(Stack(), "Home ");
    // Home is told twice: once when opened and again when the closing of Note uncovers it.
    EXPECT_EQ(shown, "Home Note Home ");
    EXPECT_FALSE(Note::Instance());

    PressBack();
    PressBack();
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(Home::Instance()->object->IsActive());
}

TEST_F(MenuTest, APanelClearsTheStackEvenOfItself) {
    Home::Open();
    Hint::Open();
    Sheet::Open();
    auto& reopened = Sheet::Open();
    Step();
    EXPECT_EQ(Stack(), "Sheet ");
    EXPECT_EQ(Sheet::Instance().Get(), &reopened);
    EXPECT_TRUE(reopened.object->IsActive());
    EXPECT_FALSE(Hint::Instance()->object->IsActive());
}

TEST_F(MenuTest, ClosingTakesOneEntryOfAKeptMenuAndAllOfADestroyedOne) {
    Hint::Open();
    Note::Open();
    Hint::Open();
    Note::Open();
    shown.clear();
    // Opened as Hint, Note, Hint, Note, the stack loses only its oldest Hint. Nothing is shown,
    // since Note stays on top. Closing Note then removes both of its entries and uncovers the
    // remaining Hint.
    Hint::Close();
    EXPECT_EQ(Stack(), "Note Hint Note ");
    Note::Close();
    EXPECT_EQ(Stack(), "Hint ");
    EXPECT_EQ(shown, "Hint ");

    Note::Open().object->Destroy();
    EXPECT_EQ(Stack(), "Hint ");
}

TEST_F(MenuTest, TheLateEndOfAnOldCopyLeavesTheNewOneRegistered) {
    Note::Open();
    Note::Close();
    auto& reopened = Note::Open();
    // Gives the first copy time to end, which must not clear the instance that now belongs to the
    // second.
    Step();
    EXPECT_EQ(Note::Instance().Get(), &reopened);
}

TEST_F(MenuTest, MisuseIsReportedAndChangesNothing) {
    Note::Close();
    Home::Open();
    EXPECT_THROW(Unauthored::Open(), ContentError);
    EXPECT_EQ(Stack(), "Home ");
    Home::Close();
    Home::Close();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Note is not in instances.", "Home cannot be closed because menu stack is empty"));
}

}  // namespace
