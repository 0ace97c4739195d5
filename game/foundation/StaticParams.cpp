#include "game/foundation/StaticParams.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/math/Vector2.h"

namespace Dovrel {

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
    if (!digits.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? value : 0;
}

}  // namespace Dovrel

namespace Tamsel {

bool PointsCalculator::Measure(float divisor, float& result) {
    if (!_firstPoint || !_secondPoint || divisor == 0.0f) return false;
    const Engine::Vector3 p = _firstPoint->Position(), q = _secondPoint->Position();
    _distance = (Engine::Vector2(p.x, p.y) - Engine::Vector2(q.x, q.y)).Magnitude();
    result = _distance / divisor;
    return true;
}

}  // namespace Tamsel
