/*
 * The Android client, which works in two directions. Requests go to a Java object by method name,
 * and the Java side answers through Invoke, because the client passes itself as the listener in
 * initialize. Invoke turns the notices that matter to the agent into events and only logs the
 * others.
 */
#include "services/crosspromo/XelvoClient.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "services/LogText.h"

namespace Lumadeck::Xelvo {

std::unique_ptr<IXelvoClient> XelvoClientFactory::buildXelvoClient() {
    return std::make_unique<Android::XelvoClient>();
}

namespace Android {

// Made with the client, so a bridge that does not know the class throws here.
XelvoClient::XelvoClient() : xelvoObject(Java::Bridge::Instance().New("com.lumadeck.xelvo.Xelvoromo")) {}

void XelvoClient::initialize(const std::string& gameId, bool isDebug) {
    // Set before the Java side learns of this listener, as Invoke reads it.
    isDebugLog = isDebug;
    Java::Object* activity = &Java::Bridge::Instance().HostActivity();
    const auto& allowed = Engine::Device::AllowedRotations();
    // Two flags, portrait and landscape. A game that allows only landscapeLeft passes false and
    // true.
    Call("setScreenOrientation", allowed.portrait || allowed.portraitUpsideDown,
         allowed.landscapeLeft || allowed.landscapeRight);
    // The cast gives the exact pointer type that Java::Value lists for a listener.
    Call("initialize", activity, gameId, static_cast<Java::Proxy*>(this), isDebug);
}

void XelvoClient::setInterstitialLocationList(const std::vector<std::string>& keys) {
    // An empty list is reported but still passed on.
    if (keys.empty()) Engine::Log::Error("Please set at least 1 location for the interstitials");
    Call("setInterstitialLocationList", keys);
}

// A name that matches no branch is ignored. A missing argument or one of another type throws.
void XelvoClient::Invoke(const std::string& method, const Java::Arguments& arguments) {
    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments.at(index)); };
    const auto trace = [this](const std::string& line) {
        // The line is an argument and not the format, so braces in a Java message do no harm.
        if (isDebugLog) Engine::Log::Info("{}", line);
    };

    if (method == "onInitDone") {
        trace("OnInitDone");
        OnInitDone.Raise();
    } else if (method == "onInitFailed") {
        trace(method + ": " + text(0));
        OnInitFailed.Raise(text(0));
    } else if (method == "onMoreGamesClosed") {
        trace(method);
        OnMoreGameClosed.Raise();
    } else if (method == "onMoreGamesCachedReady") {
        trace(method);
    } else if (method == "onMoreGamesCachedError" || method == "onInterstitialCachedReady") {
        trace(method + ": " + text(0));
    } else if (method == "onInterstitialClosed") {
        trace(method + ": " + text(0));
        // The location is only logged, since the event carries no argument.
        OnInterstitialClosed.Raise();
    } else if (method == "onInterstitialCachedError") {
        trace(method + "=> Location: " + text(0) + ", message: " + text(1));
    } else if (method == "onConsentDialogResult") {
        const bool isGiven = std::get<bool>(arguments.at(0));
        trace(method + "=> consentGiven: " + Orrikel::LogText(isGiven));
        OnConsentReturned.Raise(isGiven);
    }
}

}  // namespace Android
}  // namespace Lumadeck::Xelvo
