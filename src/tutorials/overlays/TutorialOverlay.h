#pragma once

#include "core/framework/Menu.h"

namespace Orrikel::Vrom::UI {

/// A menu that a tutorial puts over the game. The back key does not get rid of it.
template <class T, class View>
class TutorialOverlay : public MenuSystem::Menu<T> {
public:
    void Describe(Fields& fields) override {
        MenuSystem::Menu<T>::Describe(fields);
        fields.Add(NAMED(view));
    }

    void OnBackPressed() override {}

    Ref<View> view;
};

}  // namespace Orrikel::Vrom::UI
