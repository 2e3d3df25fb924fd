#include "core/framework/ComponentSingleton.h"
#include "services/analytics/AnalyticsService.h"

namespace Orrikel::Vrom {

/// Starts the second analytics SDK. Nothing is sent through it.
class SdkAnalyticsManager : public ComponentSingleton<SdkAnalyticsManager> {
public:
    void Describe(Fields& fields) override { fields.Add(NAMED(sdk)); }

private:
    void OnStart() override { sdk->Initialize(); }

    Ref<AnalyticsSdk> sdk;
};

REGISTER_COMPONENT(SdkAnalyticsManager);

}  // namespace Orrikel::Vrom
