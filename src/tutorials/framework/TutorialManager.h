#pragma once

#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

class TutorialFSM;

/// Keeps one machine, made from the template "Tutorial/<id>", for each tutorial that is ready. It starts after the
/// application object, and carries the machines across scenes.
class TutorialManager : public ComponentSingleton<TutorialManager> {
public:
    /// A tutorial that cannot be made is logged.
    void InitializeReadyTutorial(const std::string& id);
    void RemoveTutorial(TutorialFSM& item);

    /// In the order made.
    const std::vector<Ref<TutorialFSM>>& ReadyTutorials() const { return readyTutorials; }

private:
    void OnCreated() override;
    void OnStart() override { Initialize(); }
    void Initialize();

    std::vector<Ref<TutorialFSM>> readyTutorials;
};

}  // namespace Orrikel::Vrom
