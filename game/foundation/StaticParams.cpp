/*
 * Dovrel's helpers keep no state of their own; the scale pop lives on as a routine of its owner.
 * Tamsel's Measure serves both calculators with one division, since distance over speed gives time
 * and distance over time gives speed.
 */
#include "game/foundation/StaticParams.h"

#include <algorithm>
#include <charconv>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Vector2.h"

namespace Dovrel {

// Sorts the numbers by a random key each: keys 0.7, 0.1, 0.4 for 0, 1, 2 give 1, 2, 0. A count of
// 0 or less gives an empty list.
std::vector<int> StaticParams::GenerateRandomMas(int _max) {
    std::vector<std::pair<float, int>> keyed;
    for (int i = 0; i < _max; ++i) keyed.emplace_back(Engine::Random::Value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> numbers;
    for (const auto& [key, number] : keyed) numbers.push_back(number);
    return numbers;
}

int StaticParams::GetNumberFromName(const std::string& itemName) {
    const size_t open = itemName.find('(');
    if (open == std::string::npos) return 0;
    std::string digits = itemName.substr(open + 1);
    std::erase(digits, ')');
    int value = 0;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped.
    if (!digits.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole remainder must be a number: "Chair (12) b" leaves "12 b" and gives 0, as does a
    // value too large for int.
    return error == std::errc() && end == last ? value : 0;
}

std::string StaticParams::GetDateFormatted() {
    std::string out;
    for (char c : Engine::DateTime::Now().ToString()) {
        if (c == ':' || c == '\\' || c == '/') out += '_';
        else if (c == ' ') out += "__";
        else out += c;
    }
    return out;
}

namespace {

// The target is tested again after each wait, as it may be destroyed between frames. A starting x
// scale of 0 or less enters neither loop.
Engine::Routine ScaleUpAndBack(Engine::Ref<Engine::Transform> target) {
    if (!target) co_return;
    const float start = target->LocalScale().x;
    const float peak = start * 1.2f;
    const auto write = [&target](float x) { target->SetLocalScale({x, x, x}); };
    float x = start;
    while (target && x < peak) {
        // The cap stops a long frame from overshooting: from 1, frames of 0.15 s give 1.15, then
        // 1.2.
        x = std::min(peak, x + Engine::Time::DeltaTime());
        write(x);
        co_await Engine::NextFrame{};
    }
    while (target && x > start) {
        x = std::max(start, x - Engine::Time::DeltaTime());
        write(x);
        co_await Engine::NextFrame{};
    }
}

}  // namespace

Engine::RoutineHandle StaticParams::AnimScale(Engine::Behaviour& owner, Engine::Transform& _tr) {
    return owner.StartRoutine(ScaleUpAndBack(Engine::Ref<Engine::Transform>(&_tr)));
}

}  // namespace Dovrel

namespace Tamsel {

bool PointsCalculator::Measure(float divisor, float& result) {
    // On failure the stored distance and the caller's result keep their earlier values.
    if (!_firstPoint || !_secondPoint || divisor == 0.0f) return false;
    const Engine::Vector3 p = _firstPoint->Position(), q = _secondPoint->Position();
    _distance = (Engine::Vector2(p.x, p.y) - Engine::Vector2(q.x, q.y)).Magnitude();
    result = _distance / divisor;
    return true;
}

}  // namespace Tamsel
