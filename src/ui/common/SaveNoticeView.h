// Over every screen, while the save cannot keep what the player does: that it cannot, and why.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class SaveNoticeView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<Object> notice;
    Ref<Text> reason;
    std::string shown;  ///< The store's trouble as the notice says it; empty while it is hidden.
};

}  // namespace Orrikel::Vrom::UI
