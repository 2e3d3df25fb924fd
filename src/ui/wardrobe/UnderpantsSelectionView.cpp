/*
 * Builds one carousel item per pair and an empty one after them, then lets the pager drive
 * `selection`, which sets the name label and can be followed from outside. Separately, the scaler
 * reads the content's position late in each frame and sizes the two items around the middle.
 */
#include "ui/wardrobe/UnderpantsSelectionView.h"

#include "core/app/Blackboard.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(UnderpantsSelectionItemView);
REGISTER_COMPONENT(UnderpantsSelectionView);
REGISTER_COMPONENT(UnderpantsSelectionViewScaler);

void UnderpantsSelectionItemView::Describe(Fields& fields) {
    fields.Add(NAMED(scaler, skeleton));
}

void UnderpantsSelectionItemView::Initialize(const Underpants& underpants) {
    // A locked pair is only tinted black: it is given no skin or animation of its own here.
    if (!underpants.isUnlocked.Value()) {
        skeleton->color = {0, 0, 0};
        return;
    }
    skeleton->freeze = false;
    skeleton->SetSkin(underpants.skeletonSkin());
    skeleton->SetToSetupPose();
    skeleton->SetAnimation(0, "idle", true);
    skeleton->Refresh();
}

void UnderpantsSelectionView::Describe(Fields& fields) {
    fields.Add(NAMED(pager, contentParent, underpantsName, itemTemplate));
}

void UnderpantsSelectionView::OnEnable() {
    whileEnabled += pager->onPageChanged.Subscribe([this](int page) { selection.Set(page); });
}

void UnderpantsSelectionView::Initialize(const std::vector<Underpants>& pairs) {
    underpants = &pairs;
    // Only the first call builds items, so later calls must bring the same pairs in the same
    // order.
    if (items.empty()) InitializeItems();
    whileEnabled += selection.Subscribe([this](int index) { OnSelectionChanged(index); });
    pager->LayOutPages();
    pager->JumpToPage(Blackboard::UnderpantsCollection().activeIdx.Value());
}

void UnderpantsSelectionView::OnSelectionChanged(int index) {
    underpantsName->SetTerm("Dynamic/" + underpants->at(index).ID());
}

void UnderpantsSelectionView::InitializeItems() {
    const auto addItem = [this] {
        return items.emplace_back(
            &itemTemplate.Instantiate(contentParent->object).Require<UnderpantsSelectionItemView>());
    };
    for (const auto& pair : *underpants) addItem()->Initialize(pair);
    // It is never initialised, but it counts in items.size(), by which the scaler divides the
    // content's width.
    addItem()->scaler->SetActive(false);
}

void UnderpantsSelectionViewScaler::Describe(Fields& fields) {
    fields.Add(NAMED(view, minimalScale));
}

void UnderpantsSelectionViewScaler::OnEnable() {
    for (const auto& item : view->items) item->scaler->scale = Vec2(minimalScale);
}

void UnderpantsSelectionViewScaler::OnLateFrame() {
    if (view->items.empty()) return;
    // The content lies at x = 0 when its second item is in the middle.
    const float itemWidth = view->contentParent->Width() / float(view->items.size());
    // With six items in a width of 600, x = -130 gives 1 + 1.3 = 2.3: item 2 grows by 0.7 to a
    // scale of 0.9175, item 3 by 0.3 to 0.8075.
    const float middle = 1 - view->contentParent->object->position.x / itemWidth;
    // Rounds down even below zero, when the content is dragged past its start: -0.5 gives item -1,
    // which SetGrowth skips, and half growth for item 0.
    const float leaving = std::floor(middle);
    SetGrowth(int(leaving), 1 - (middle - leaving));
    SetGrowth(int(leaving) + 1, middle - leaving);
}

void UnderpantsSelectionViewScaler::SetGrowth(int item, float growth) {
    constexpr float SideScale = 0.725f;
    if (item >= 0 && item < std::ssize(view->items))
        view->items[item]->scaler->scale = Vec2(Lerp(SideScale, 1.0f, growth));
}

}  // namespace Orrikel::Vrom::UI
