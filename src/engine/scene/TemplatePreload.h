// Reads templates before they are wanted, one a frame, so that the first copy of each costs no more than the later
// ones.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class TemplatePreload : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Routine ReadAll();

    std::vector<std::string> folders;  ///< Under assets/templates/, the most urgent first.
};

}  // namespace Engine
