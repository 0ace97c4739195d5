/*
 * Carries the shared life of a loadable. Whether it is queued for a transition, attached to scenes
 * as an offer or started at once, it ends in DefaultLoader, which wraps the derived class's
 * GetInstruction. Two flags steer this: loadPrepared tells that the work has begun, so a second
 * driver only waits, and isDone_ ends the waiting and turns later requests away. The loading
 * coroutines hold a shared pointer to the object, so one not owned by a shared_ptr cannot load.
 */
#include "framework/scenes/LoadableObject.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn {
namespace {

using SceneManagement::SceneLoaderBase;
using Utility::VornDebug;
using Utility::VornDebugExtensions;

// Two decimals, a half to the even neighbour, no trailing zeros, always a point.
std::string ShortNumber(double value) {
    // Rounding happens here and not in snprintf, so a half is decided on the scaled value: 0.125
    // gives 12.5, then 12, and prints 0.12.
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.001 rounds to minus zero, prints as -0.00 and is trimmed to -0.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

// The lock fails for an object on the stack or in a unique_ptr, and also inside a constructor; the
// caller then gets null after the logged error.
std::shared_ptr<LoadableObject> LoadableObject::Self() {
    auto self = weak_from_this().lock();
    if (!self)
        VornDebugExtensions::Error(VornDebug::SceneLoader,
                                   "LoadableObject " + identifier_ + " is not shared; make it with std::make_shared");
    return self;
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    return BytesToString(static_cast<int64_t>(static_cast<double>(progress()) * static_cast<double>(content_length)),
                         content_length);
}

LoadSteps LoadableObject::GetEnumerator() {
    loadMode = modeLoadForNextScene;
    auto self = Self();
    if (!self) return {};
    // Only one driver may run GetInstruction; whoever comes while loadPrepared is set polls isDone
    // instead.
    return loadPrepared ? WaitUntilDone(self) : DefaultLoader(self);
}

// Counts as done without running the work, which releases drivers in WaitUntilDone and makes
// IsValid false.
void LoadableObject::Dispose() { isDone_ = true; }

LoadSteps LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
    self->isDone_ = false;
    self->loadPrepared = true;
    co_yield self->GetInstruction();
    // Work that clears loadPrepared on its way leaves the object not done, so LoadAsync can start
    // it again later.
    if (self->loadPrepared) self->isDone_ = true;
}

LoadSteps LoadableObject::WaitUntilDone(std::shared_ptr<LoadableObject> self) {
    while (!self->isDone()) co_yield Engine::NextFrame{};
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (isDone_) {
        VornDebugExtensions::Error(VornDebug::SceneLoader, "LoadableObject already loaded, but you try call LoadForNextScene().");
        return *this;
    }
    SceneLoaderBase::AddLoadable(Self());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (isDone_ || loadPrepared) return *this;
    auto self = Self();
    if (!self) return *this;
    loadMode = modeLoadAsync;
    CoroutineHandler::Start(RunAsync(self));
    return *this;
}

Engine::Routine LoadableObject::RunAsync(std::shared_ptr<LoadableObject> self) {
    // The same driver as a transition's: a failing step is logged and dropped, and work that
    // threw counts as done, so a transition waiting for this load goes on.
    auto failed = std::make_shared<bool>(false);
    // current_exception has a value only while an exception is being handled, so this has to be
    // called from within a catch handler.
    std::function<void()> onFailure = [] {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "Loadable", std::current_exception());
    };
    Engine::Routine drive = DriveSteps(DefaultLoader(self), nullptr, nullptr, std::move(onFailure), failed);
    co_await std::move(drive);
    if (*failed && !self->isDone()) {
        VornDebugExtensions::Warning(VornDebug::SceneLoader,
                                     "Loadable " + self->identifier() + " failed and is counted as done");
        self->Dispose();
    }
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (isDone_) {
        VornDebugExtensions::Error(VornDebug::SceneLoader, "LoadableObject already loaded, but you try call LoadOnZeroScene().");
        return *this;
    }
    const bool editorOutsidePlay = Utility::EditorBridge::isEditor() && !Utility::EditorBridge::isPlaying();
    // In the boot scene during play it is only queued, and the transition that follows starts it;
    // elsewhere, or in the editor outside play, it starts here and the queued entry merely waits.
    if (!loadPrepared && (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene || editorOutsidePlay))
        LoadAsync();
    SceneLoaderBase::AddLoadable(Self());
    return *this;
}

bool LoadableObject::IsNeededFor(const std::string& scene) const {
    if (!dependent_scenes) return false;
    return dependent_scenes->empty() ||
           std::find(dependent_scenes->begin(), dependent_scenes->end(), scene) != dependent_scenes->end();
}

LoadableObject& LoadableObject::SetNecessaryFor(std::vector<std::string> necessary_for_scenes) {
    if (isDone_) return *this;
    auto self = Self();
    if (!self) return *this;
    // Read before dependent_scenes is assigned, since afterwards it would be true in every case.
    const bool attached = dependent_scenes.has_value();
    const std::string target = SceneLoaderBase::GetTargetSceneName();
    const bool forRunning = SceneLoaderBase::IsLoadingLevel() &&
                            (necessary_for_scenes.empty() ||
                             std::find(necessary_for_scenes.begin(), necessary_for_scenes.end(), target) !=
                                 necessary_for_scenes.end());
    dependent_scenes = std::move(necessary_for_scenes);
    // A transition already heading for a needed scene takes the object into its loadables
    // directly, and an earlier offer is withdrawn. Otherwise it is listed as an offer, and a
    // repeated call just changes the scene list without listing it twice.
    if (forRunning) {
        SceneLoaderBase::AddLoadable(self);
        if (attached) SceneLoaderBase::RemoveOffer(this);
    } else if (!attached) {
        SceneLoaderBase::AddOffer(self);
    }
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone_) return *this;
    // The two removals may release the last owners, so this reference keeps the object alive until
    // dependent_scenes is reset. No error is logged for an unshared object, unlike with Self.
    auto keep = weak_from_this().lock();
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(this);
    dependent_scenes.reset();
    return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // A reload of the same scene queues nothing. The reply is Skipped even when the load was
    // queued, since nothing is put on screen here.
    if (current_scene != target_scene && IsNeededFor(target_scene)) SceneLoaderBase::AddLoadable(Self());
    return OfferReply::Skipped;
}

std::string LoadableObject::BytesToString(int64_t current, int64_t total) {
    static constexpr const char* kUnits[] = {"b", "Kb", "Mb", "Gb"};
    // Whole powers counted exactly: a total of exactly 1024^n is n, never n - 1 by rounding.
    int exponent = 0;
    double scale = 1.0;
    // For 512 of 1536 bytes the loop steps once, giving scale 1024 and "0.5/1.5 Kb". It stops at
    // Gb, so larger totals just grow in that unit, and a total of zero stays in bytes with a
    // divisor of 1.
    while (exponent < 3 && static_cast<double>(total) >= scale * 1024.0) {
        scale *= 1024.0;
        ++exponent;
    }
    return ShortNumber(static_cast<double>(current) / scale) + "/" + ShortNumber(static_cast<double>(total) / scale) + " " +
           kUnits[exponent];
}

bool LoadableObject::IsValidURL() const {
    const std::string& text = identifier_;
    constexpr std::string_view scheme = "https://";
    if (text.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
    // Characters an address may carry (RFC 3986), with well-formed percent escapes.
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
                return false;
            continue;
        }
        if (std::isalnum(c)) continue;
        if (std::string_view("-._~:/?#[]@!$&'()*+,;=").find(static_cast<char>(c)) == std::string_view::npos) return false;
    }
    const size_t hostStart = scheme.size();
    size_t hostEnd = text.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = text.size();
    std::string_view authority(text.data() + hostStart, hostEnd - hostStart);
    // User information goes before the port is looked for, because it may hold a colon itself.
    // From a:b@host:80 remains host:80, which then splits into host and port 80.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // A bracketed IPv6 address contains colons, so its end is the closing bracket and just a colon
    // may follow; empty brackets are refused.
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
        host = host.substr(0, close + 1);
    } else if (auto colon = host.find(':'); colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char p) { return std::isdigit(static_cast<unsigned char>(p)); }))
            return false;
    }
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos) return false;
    return true;
}

LoadableObject::LoadableEnumerator::LoadableEnumerator(LoadSteps steps, std::string identifier)
    : LoadableObject(std::move(identifier)), steps_(std::move(steps)) {}

float LoadableObject::LoadableEnumerator::progress() const {
    // Without a runtime there is no clock to ask, so the sweep rests at 0. At game time 5 the
    // product is 1.5 and the result 0.5.
    const double sweep = Engine::Runtime::CurrentOrNull() ? Engine::Time::GameTime() * 0.3 : 0.0;
    return static_cast<float>(sweep - std::floor(sweep));
}

}  // namespace Vorn
