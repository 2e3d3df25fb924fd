#pragma once

#include "core/framework/Menu.h"
#include "engine/widgets/Button.h"

namespace Orrikel::Vrom::UI {

struct NotificationView : Component {
    void Describe(Fields& fields) override;

    Ref<Button> okButton;
};

/// Tells the player that a rewarded video failed, was cut short or was not to be had.
class NotificationMenu : public MenuSystem::Menu<NotificationMenu> {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<NotificationView> view;
};

}  // namespace Orrikel::Vrom::UI
