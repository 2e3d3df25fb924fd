/*
 * Switches a menu's object on or off, or destroys it on closing, after which showing it needs a
 * new copy.
 */
#include "core/framework/Menu.h"

namespace Orrikel::MenuSystem {

void MenuBase::Describe(Fields& fields) {
    fields.Add(NAMED(menuType, hideBehaviour, placementType));
}

void MenuBase::Display(bool isActive) {
    if (isActive || hideBehaviour == HideBehaviour::DisableObject) {
        object->SetActive(isActive);
    } else {
        object->Destroy();
    }
}

}  // namespace Orrikel::MenuSystem
