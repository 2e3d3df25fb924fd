// The wardrobe's carousel: the hero in every pair, a page each.
#pragma once

#include "core/progression/Underpants.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Pager.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class UnderpantsSelectionItemView : public Component {
public:
    void Describe(Fields& fields) override;
    /// A locked pair shows as a silhouette.
    void Initialize(const Underpants& underpants);

    Ref<Object> scaler;

private:
    Ref<Skeleton> skeleton;
};

/// It must be enabled before it is initialised, or it misses the pager's move to the equipped pair.
class UnderpantsSelectionView : public Component {
public:
    void Describe(Fields& fields) override;
    /// The list outlives every scene.
    void Initialize(const std::vector<Underpants>& pairs);

    ReactiveProperty<int> selection;
    Ref<Rect> contentParent;
    std::vector<Ref<UnderpantsSelectionItemView>> items;  ///< One more than there are pairs; the last is empty.

private:
    void OnEnable() override;
    void InitializeItems();
    void OnSelectionChanged(int index);

    Ref<Pager> pager;
    Ref<Text> underpantsName;
    Template itemTemplate;

    const std::vector<Underpants>* underpants = nullptr;
};

/// Grows the item that slides into the middle, and shrinks the one that leaves it.
class UnderpantsSelectionViewScaler : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void SetGrowth(int item, float growth);

    Ref<UnderpantsSelectionView> view;
    float minimalScale = 0.725f;  ///< What every item starts at.
};

}  // namespace Orrikel::Vrom::UI
