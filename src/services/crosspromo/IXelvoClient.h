// The publisher's cross-promotion library, whatever the platform.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Names.h"
#include "services/crosspromo/SharedCallbacks.h"

namespace Lumadeck::Xelvo {

namespace XelvoDefine {
/// How the library's pages come in.
NAMED_ENUM(AnimationType, FromBottom, FromTop, FromLeft, FromRight)
}  // namespace XelvoDefine

// What XelvoAgent needs from a platform's client. Requests go in through the methods, and outcomes
// that take time come back through the events.
class IXelvoClient {
public:
    // Virtual because the agent owns the client through a pointer to this base.
    virtual ~IXelvoClient() = default;

    // Raised on the library's thread.
    SharedEvent<> OnInitDone;
    // Carries the reason as text. XelvoAgent drops it and reports only false.
    SharedEvent<std::string> OnInitFailed;
    SharedEvent<> OnMoreGameClosed;
    SharedEvent<> OnInterstitialClosed;
    SharedEvent<bool> OnConsentReturned;

    // XelvoAgent sets the start-only caching and the locations before this call and the animation
    // types after it, so an implementation has to accept setters on both sides.
    virtual void initialize(const std::string& gameId, bool isDebug) = 0;
    virtual void connect() = 0;
    virtual void setCustomUserId(const std::string& id) = 0;
    virtual void setCustomLanguage(const std::string& language) = 0;

    virtual void setMoreGameAutoCache(bool isOn) = 0;
    virtual void setMoreGameCacheOnStartOnly(bool isOn) = 0;
    virtual void setMoreGameAnimationType(XelvoDefine::AnimationType type) = 0;
    virtual bool isMoreGameCached() = 0;
    virtual void cacheMoreGames() = 0;
    // False means that no page came up; the agent then keeps no callback for its closing.
    virtual bool showMoreGames() = 0;

    virtual void setInterstitialAutoCache(bool isOn) = 0;
    // These are location keys. The agent translates the names from the settings before it calls.
    virtual void setInterstitialLocationList(const std::vector<std::string>& keys) = 0;
    virtual void setInterstitialAnimationType(XelvoDefine::AnimationType type) = 0;
    virtual bool isInterstitialCached(const std::string& key) = 0;
    virtual void cacheInterstitial(const std::string& key) = 0;
    virtual void cacheAllInterstitials() = 0;
    virtual bool showInterstitial(const std::string& key) = 0;

    virtual void removeDeepLinkData() = 0;
    virtual std::string getDeepLinkData() = 0;

    virtual void setConsent(bool isGiven) = 0;
    virtual bool isConsentGiven() = 0;
    // Returns no answer: that comes through OnConsentReturned.
    virtual void showConsentDialog(const std::string& privacyPolicyAddress) = 0;
};

namespace XelvoClientFactory {
std::unique_ptr<IXelvoClient> buildXelvoClient();
}

}  // namespace Lumadeck::Xelvo
