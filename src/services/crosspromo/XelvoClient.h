/*
 * Turns each client call into a call by name on one Java object, and takes that object's
 * notifications through its private Proxy base. Requests go out through Call, which packs the
 * arguments and unpacks the answer, while notifications come in through Invoke, on another thread.
 * A cache request gives no result here: the isCached queries or a later notification tell how it
 * went.
 */
#pragma once

#include <atomic>

#include "services/crosspromo/IXelvoClient.h"
#include "services/crosspromo/Java.h"

namespace Lumadeck::Xelvo::Android {

/// Reaches the library over the Java bridge, and is itself the library's listener.
class XelvoClient final : public IXelvoClient, private Java::Proxy {
public:
    XelvoClient();

    void initialize(const std::string& gameId, bool isDebug) override;
    void connect() override { Call("connect"); }
    // Some Java names differ from the C++ ones, as here. They are matched only at run time, so a
    // rename on either side still compiles.
    void setCustomUserId(const std::string& id) override { Call("setCustomId", id); }
    void setCustomLanguage(const std::string& language) override { Call("setCustomLang", language); }

    void setMoreGameAutoCache(bool isOn) override { Call("setAutoCacheMoreGame", isOn); }
    void setMoreGameCacheOnStartOnly(bool isOn) override { Call("setAutoCacheMoreGameOnStartOnly", isOn); }
    void setMoreGameAnimationType(XelvoDefine::AnimationType type) override {
        // The enum crosses the bridge as its number, so reordering the members of AnimationType
        // changes what is asked for.
        Call("setMoreGameAnimationType", int(type));
    }
    bool isMoreGameCached() override { return Call<bool>("isMoreGameReady"); }
    void cacheMoreGames() override { Call("cacheMoreGames"); }
    bool showMoreGames() override { return Call<bool>("showMoreGames"); }

    void setInterstitialAutoCache(bool isOn) override { Call("setAutoCacheInterstitial", isOn); }
    void setInterstitialLocationList(const std::vector<std::string>& keys) override;
    void setInterstitialAnimationType(XelvoDefine::AnimationType type) override {
        Call("setInterstitialAnimationType", int(type));
    }
    bool isInterstitialCached(const std::string& key) override { return Call<bool>("isInterstitialReady", key); }
    void cacheInterstitial(const std::string& key) override { Call("cacheInterstitial", key); }
    void cacheAllInterstitials() override { Call("cacheAllInterstitials"); }
    bool showInterstitial(const std::string& key) override { return Call<bool>("showInterstitial", key); }

    void removeDeepLinkData() override { Call("removeDeepLinkData"); }
    std::string getDeepLinkData() override { return Call<std::string>("getDeepLinkData"); }

    void setConsent(bool isGiven) override { Call("setConsent", isGiven); }
    bool isConsentGiven() override { return Call<bool>("isConsentGiven"); }
    void showConsentDialog(const std::string& privacyPolicyAddress) override {
        Call("showConsentDialog", privacyPolicyAddress);
    }

private:
    std::string InterfaceName() const override { return "com.lumadeck.xelvo.IXelvoromoListener"; }
    void Invoke(const std::string& method, const Java::Arguments& arguments) override;

    // Result has to be the type the Java method answers with, as std::get throws
    // std::bad_variant_access on any other. A Call<bool> that gets an empty answer fails this way,
    // while the default void ignores whatever came back.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... arguments) {
        [[maybe_unused]] const auto result = xelvoObject->Call(method, {Java::Value(arguments)...});
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
    }

    std::atomic<bool> isDebugLog = false;
    // Members are destroyed in reverse order, so a field that Invoke uses has to be declared above
    // this one.
    std::unique_ptr<Java::Object> xelvoObject;  ///< Last, so that its calls have stopped before the rest goes.
};

}  // namespace Lumadeck::Xelvo::Android
