// Points at the home button of the result screen beneath it, until that is pressed. No tutorial uses it at present.
#pragma once

#include "tutorials/overlays/PointerView.h"
#include "tutorials/overlays/TutorialOverlay.h"

namespace Orrikel::Vrom::UI {

class BackToHomeTutorialView : public PointerView {
public:
    void Initialize() { StartRoutine(PointAfter(0.4f)); }

private:
    void Point() override;
};

class BackToHomeTutorialMenu : public TutorialOverlay<BackToHomeTutorialMenu, BackToHomeTutorialView> {
private:
    void OnEnable() override;
};

}  // namespace Orrikel::Vrom::UI
