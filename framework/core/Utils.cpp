/*
 * Keeps a user id and time stamps as text in the preference store, fades canvas groups and does
 * small sums and text clean-up. SetCurrentTimeToPref writes the stamp format that StampTicks
 * decodes for both HasTimePassed overloads, so the writer and the reader must change together.
 * Each preference write is followed by a save request through NextFrameCall.
 */
#include "framework/core/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Guid.h"
#include "engine/core/Hash.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CatchedException.h"
#include "framework/core/NextFrameCall.h"

namespace Vorn {

namespace {
constexpr std::uint64_t kLocalMark = 0x8000000000000000ull;
// The top two bits carry the kind and the lower 62 the ticks, so masking them off gives a value
// that is never negative.
constexpr std::uint64_t kKindBits = 0xC000000000000000ull;

// The stamp's moment in UTC ticks. A local-marked stamp holds UTC ticks; a UTC-marked one
// too; one of unknown kind is read as UTC.
std::optional<std::int64_t> StampTicks(std::string_view text) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The number must fill the whole text: "12x" parses as 12 but stops early and is rejected.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(binary);
    // Both kind bits set matches none of the accepted kinds, so the caller falls back to its
    // default.
    if ((bits & kKindBits) == kKindBits) return std::nullopt;
    const auto ticks = static_cast<std::int64_t>(bits & ~kKindBits);
    if (ticks > Engine::DateTime::MaxTicks) return std::nullopt;
    return ticks;
}
}  // namespace

void Utils::LogException(const std::exception& e, std::string_view prefix) { CatchedException::Log(prefix, e); }

void Utils::LogException(std::exception_ptr e, std::string_view prefix) { CatchedException::Log(prefix, std::move(e)); }

std::string Utils::GetUID() {
    if (Engine::Prefs::HasKey("UID")) return Engine::Prefs::GetString("UID");
    std::string uid = Engine::Guid::NewText();
    Engine::Prefs::SetString("UID", uid);
    NextFrameCall::SavePrefs();
    return uid;
}

std::string Utils::Md5Sum(std::string_view text) { return Engine::Hash::Md5Hex(text); }

void Utils::SetCurrentTimeToPref(std::string_view key) {
    // UTC ticks with the local mark, so the stamp means the same moment after a change of
    // time zone or daylight-saving time.
    const auto ticks = static_cast<std::uint64_t>(Engine::DateTime::UtcNow().Ticks());
    // With the top bit set the signed value is negative: 5 ticks would be stored as
    // -9223372036854775803. The reader therefore has to parse a signed number.
    const auto binary = static_cast<std::int64_t>(ticks | kLocalMark);
    Engine::Prefs::SetString(key, std::to_string(binary));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view key, Engine::TimeSpan span, bool defaultValue) {
    const auto ticks = StampTicks(Engine::Prefs::GetString(key));
    if (!ticks) return defaultValue;
    // Strictly greater, so a stamp exactly one span old has not passed yet. A stamp later than now
    // gives a negative age, which fails for any span of zero or more.
    return Engine::DateTime::UtcNow().Ticks() - *ticks > span.Ticks();
}

bool Utils::HasTimePassed(std::string_view key, int days, bool defaultValue) {
    return HasTimePassed(key, Engine::TimeSpan::FromDays(days), defaultValue);
}

float Utils::GetClipLength(const Engine::Animator& animator, std::string_view clipName) {
    for (const Engine::AnimatorClipInfo& clip : animator.GetClips())
        if (clip.name == clipName) return clip.length;
    Engine::Log::Error("Animator [" + animator.GetEntity().GetName() + "] have no clip with name: " + std::string(clipName));
    return 0.0f;
}

Engine::Routine Utils::FadeAction(Engine::CanvasGroup& group_, float targetAlpha, float duration,
                                 std::function<void()> callback, bool toggle_object) {
    // The routine outlives the call that made it, so it holds a Ref, which can be tested after
    // each wait, instead of relying on the reference parameter.
    const Engine::Ref<Engine::CanvasGroup> group(&group_);
    const float target = std::clamp(targetAlpha, 0.0f, 1.0f);
    if (target > 0.99f && toggle_object) group->GetEntity().SetActive(true);
    if (duration <= 0.0f) {
        group->SetAlpha(target);
    } else {
        // Fixed once from the starting distance: from 0.2 to 1 in 2 seconds gives 0.4 per second,
        // so a frame of 0.1 seconds moves the alpha by 0.04.
        const float speed = std::fabs(target - group->Alpha()) / duration;
        while (group && group->Alpha() != target) {
            const float alpha = group->Alpha();
            const float step = Engine::Time::UnscaledDeltaTime() * speed;
            // The last step lands exactly on the target instead of passing it; the loop's exact
            // float comparison depends on that to end.
            group->SetAlpha(std::fabs(target - alpha) <= step ? target : alpha + (target > alpha ? step : -step));
            co_await Engine::NextFrame{};
        }
        // The loop also ends when the group is gone; leaving here skips both the deactivation and
        // the callback.
        if (!group) co_return;
    }
    if (toggle_object && target < 0.01f) group->GetEntity().SetActive(false);
    if (callback) callback();
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    return duration == 0.0f ? 0.0f : std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(const Engine::Vector3& current, const Engine::Vector3& target, float duration) {
    return duration == 0.0f ? 0.0f : Engine::Vector3::Distance(current, target) / duration;
}

// For "a&#39;b" the first pass appends "a" and moves i past the semicolon, then the tail adds "b",
// giving "ab".
std::string Utils::UnencodeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = text.find("&#", i);
        if (start == std::string_view::npos) break;
        const size_t end = text.find(';', start + 2);
        if (end == std::string_view::npos) break;
        out.append(text.substr(i, start - i));
        i = end + 1;
    }
    // Also keeps a "&#" that has no closing semicolon. Here i is at most the text's size, so
    // substr cannot throw.
    out.append(text.substr(i));
    return out;
}

}  // namespace Vorn
