// The overlays of the menu tutorials. Each needs the main menu to be open beneath it.
#pragma once

#include "core/config/UnderpantsConfig.h"
#include "engine/widgets/Button.h"
#include "tutorials/overlays/PointerView.h"
#include "tutorials/overlays/TutorialOverlay.h"

namespace Orrikel::Vrom::UI {

class AirdropView;
class MainMenuView;
class UnderpantsUpgradeItemView;

// Lifts the whole airdrop panel but points at its open button. It waits a fixed time where the
// other pointing views here go through Speak.
class TutorialAirdropView : public PointerView {
public:
    /// Its text types itself.
    void Initialize(AirdropView& pointedAt);

private:
    void Point() override;

    Ref<AirdropView> airdropView;
};

class TutorialAirdropMenu : public TutorialOverlay<TutorialAirdropMenu, TutorialAirdropView> {
public:
    // Empty until OnEnable takes it from the main menu.
    Ref<AirdropView> airdropView;

private:
    // Sets the view up as well, so a caller has no Initialize to call.
    void OnEnable() override;
};

// Points at the castle's progress, which is both the lifted element and the target. The play
// button is locked from the end of the fade-in until the overlay is disabled, so the way on is the
// continue button.
class TutorialCastleView : public PointerView {
public:
    void Describe(Fields& fields) override;
    void Initialize(MainMenuView& mainMenuView);

    // TutorialCastleMenu::FadeIn subscribes to its clicks; Point makes it interactable.
    Ref<Button> continueBtn;

private:
    void OnDisable() override;
    void Point() override;

    // Both references belong to the main menu and are empty until Initialize, which OnDisable
    // allows for.
    Ref<Object> castleIndicator;
    Ref<Button> playButton;
};

class TutorialCastleMenu : public TutorialOverlay<TutorialCastleMenu, TutorialCastleView> {
public:
    // Opens the menu, connects the continue button and starts the view. Open alone would do
    // neither of the last two.
    static TutorialCastleMenu& FadeIn();

    /// Emitted when the fade-out begins.
    Observable<>& OnContinueAsObservable() { return onContinue; }

private:
    void OnContinue();

    // Emitted after FadeOut has been called, so the lifted object is already back in its place
    // when a listener runs.
    Subject<> onContinue;
};

// Selects a wardrobe row while it points at that row's upgrade button, and deselects it in
// Release.
class TutorialWardrobeUpgradeView : public PointerView {
public:
    void Initialize(UnderpantsUpgradeItemView& item);
    // Call it only after Initialize, since it reads the stored row.
    Button& UpgradeButton() const;

private:
    void Point() override;
    void Release() override;

    Ref<UnderpantsUpgradeItemView> upgradeItemView;
};

/// The wardrobe's row for that attribute.
UnderpantsUpgradeItemView& WardrobeRow(UnderpantsAttribute attribute);

// Ties an overlay to one wardrobe row at compile time. T is the derived class itself, through
// which FadeOut reaches that overlay's own Instance and Close.
template <class T, UnderpantsAttribute Attribute>
class WardrobeUpgradeOverlay : public TutorialOverlay<T, TutorialWardrobeUpgradeView> {
public:
    /// Closes it when it has faded.
    static void FadeOut() { T::Instance()->view->FadeOut(T::Close); }

private:
    // The base class depends on T, so the compiler finds `view` only through `this`.
    void OnEnable() override { this->view->Initialize(WardrobeRow(Attribute)); }
};

class TutorialWardrobeUpgradeMenu
    : public WardrobeUpgradeOverlay<TutorialWardrobeUpgradeMenu, UnderpantsAttribute::throwPwr> {};
class TutorialWardrobeUpgradeSlowResMenu
    : public WardrobeUpgradeOverlay<TutorialWardrobeUpgradeSlowResMenu, UnderpantsAttribute::slowResist> {};

// A plain component and no PointerView: it has no hand, text or fade, and just exposes its button.
class TutorialDummyView : public Component {
public:
    void Describe(Fields& fields) override { fields.Add(NAMED(dummyButton)); }

    Ref<Button> dummyButton;
};

class TutorialDummyMenu : public TutorialOverlay<TutorialDummyMenu, TutorialDummyView> {};

}  // namespace Orrikel::Vrom::UI
