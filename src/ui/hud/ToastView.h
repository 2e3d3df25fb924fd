// A few words across the sky on how the launch went, a broken wall, a new best or a hurt.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"
#include "ui/hud/RunCues.h"

namespace Orrikel::Vrom::UI {

class ToastView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(VehicleController& vehicleController, GameplayTracker& tracker) {
        run = {vehicleController, tracker};
    }
    void SubscribeStreams();

    /// Zones 0 to 3 are those of the sweep's way up, and 4 to 6 the same ones on its way down. Others show nothing.
    void OnLaunch(int index, bool isPerfectLaunch);
    /// Takes the place of the toast that is showing.
    void ShowToast(const std::string& term, bool isPositive);

private:
    void OnBreakWall() { ShowToast(breakWallTerm, true); }
    void OnBestDistance() { ShowToast(bestDistanceTerm, true); }
    void OnSlowDown() { ShowToast(slowDownTerm, false); }

    Ref<Text> toastText;
    Ref<Animator> toastAnimator;
    Color toastColorPositive;
    Color toastColorNegative;
    std::string breakWallTerm;
    std::string bestDistanceTerm;
    std::string slowDownTerm;
    std::array<std::string, 4> launchingTerms;  ///< Weakest first.

    RunCues run;
};

}  // namespace Orrikel::Vrom::UI
