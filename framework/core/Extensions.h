#pragma once
// The game's list helpers and a few scene tests: shuffled, filtered and reversed copies, a
// random pick, the number in an object's name, whether an object is on screen or the pointer
// over the UI, sorting-order shifts, camera scissoring and a box collider's world rectangle.
// Every list operation returns a new list and leaves its input as it was. Main thread only.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/math/Rect.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class Entity;
class Renderer;
class Transform;
}  // namespace Engine

class Extensions {
public:
    // ---- lists ----
    // A shuffled copy: each index in turn swaps with a uniformly drawn index at or after it.
    template <class Range>
    static auto Shuffle(const Range& _List) {
        std::vector<std::remove_cvref_t<decltype(*std::begin(_List))>> copy(std::begin(_List), std::end(_List));
        for (size_t i = 0; i < copy.size(); ++i) {
            const size_t j = static_cast<size_t>(Engine::Random::Range(static_cast<int>(i), static_cast<int>(copy.size())));
            std::swap(copy[i], copy[j]);
        }
        return copy;
    }
    // The elements, in order, that `_except` does not contain.
    template <class T>
    static std::vector<T> Except(const std::vector<T>& _List, const std::vector<T>& _except) {
        std::vector<T> out;
        for (const T& item : _List)
            if (std::find(_except.begin(), _except.end(), item) == _except.end()) out.push_back(item);
        return out;
    }
    // The elements, in order, that are not equal to the item.
    template <class T>
    static std::vector<T> Except(const std::vector<T>& _List, const T& _except) {
        std::vector<T> out;
        for (const T& item : _List)
            if (!(item == _except)) out.push_back(item);
        return out;
    }
    // A uniformly drawn element; the element type's empty value for an empty list.
    template <class T>
    static T RandomOne(const std::vector<T>& _List) {
        if (_List.empty()) return T{};
        return _List[Engine::Random::Index(_List.size())];
    }
    // The elements that are not null; the information line "NULLL" for every null met.
    template <class T>
    static std::vector<T> ClearNulls(const std::vector<T>& _List) {
        std::vector<T> out;
        for (const T& item : _List) {
            if (item == nullptr) LogNull();
            else out.push_back(item);
        }
        return out;
    }
    // Throws std::out_of_range for an empty list.
    template <class T>
    static const T& Last(const std::vector<T>& _List) {
        if (_List.empty()) throw std::out_of_range("_List: Last of an empty list");
        return _List.back();
    }
    template <class T>
    static std::vector<T> Flip(const std::vector<T>& _List) {
        return std::vector<T>(_List.rbegin(), _List.rend());
    }

    // ---- names and numbers ----
    // The integer after the first "(" with every ")" removed ("Tooth (12)" gives 12), or the
    // whole name read as an integer when it has no "("; 0 when that is not an integer.
    static int GetNumberFromName(std::string_view _name);
    // A random number in [min, max]; `cur` is not used.
    static float DoRandomValue(float cur, float min, float max);

    // ---- the screen ----
    // The object's position in the main camera's viewport lies strictly inside 0..1 on both
    // axes, in front of the camera. False without a main camera.
    static bool IsVisible(const Engine::Transform& trans);
    // The UI raycast at the mouse position hits at least one element.
    static bool IsPointerOverUIObject();
    // Adds the amount to the sorting order of every renderer of the object and below it,
    // inactive ones included. Nothing for a missing object.
    static void SetOrderInLayer(Engine::Entity* _Obj, int _sortingorder);
    // Limits the camera's drawing to the viewport rectangle r while the scene keeps its full-
    // screen framing. A rectangle that is empty once clipped to the screen draws nothing.
    static void SetScissorRect(Engine::Camera& cam, Engine::Rect r);
    // The box's world rectangle from the world points of its edge centres.
    static Engine::Rect GetWorldBounds(const Engine::BoxCollider2D& boxCollider2D);
    // Every corner of the renderer's bounds lies inside every plane of the camera's frustum.
    static bool IsFullyVisible(const Engine::Renderer& renderer, const Engine::Camera& camera);

private:
    static void LogNull();
};
