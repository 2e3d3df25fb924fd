#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

/// Carries the services beneath it from the start-up scene through the whole life of the application.
class ServicesRoot : public ComponentSingleton<ServicesRoot> {
    void OnCreated() override {
        ComponentSingleton::OnCreated();
        if (Existing() == this) object->KeepAcrossScenes();
    }
};

REGISTER_COMPONENT(ServicesRoot);

}  // namespace Orrikel::Vrom
