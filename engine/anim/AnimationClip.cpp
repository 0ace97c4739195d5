/*
 * Reads animation clips from JSON, samples their curves and writes the values to entities.
 * FromJson builds a clip from the curves ReadCurve fills, or nothing at all if an error was
 * recorded. A ClipBinding looks up one target entity per curve when it is made; Apply and
 * ApplyBlended then evaluate the curves at a time and hand the values to Write, which sets the
 * property. Sampling relies on keys sorted by time: ReadCurve sorts those from files, while curves
 * passed directly to the AnimationClip constructor must already be in order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/AnimData.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

struct PropertyName {
    ClipProperty property;
    const char* name;
};
// Serves both directions, ClipPropertyName and ParseClipProperty; a property without a row cannot
// be read from a file and prints as "?".
constexpr PropertyName kPropertyNames[] = {
    {ClipProperty::PositionX, "position.x"}, {ClipProperty::PositionY, "position.y"},
    {ClipProperty::RotationZ, "rotation.z"}, {ClipProperty::ScaleX, "scale.x"},
    {ClipProperty::ScaleY, "scale.y"},       {ClipProperty::Alpha, "alpha"},
    {ClipProperty::Active, "active"},        {ClipProperty::Sprite, "sprite"},
};

// Bad keys are skipped and reported rather than ending the read, so one load can show several
// problems; the result is still false. The property is read before the keys because it decides
// what a key value may be.
bool ReadCurve(const Json& json, ClipCurve& curve, ReadContext& context) {
    if (!AnimData::ExpectObject(json, context)) return false;
    bool ok = AnimData::Optional(json, "path", curve.path, context);
    std::string property;
    if (AnimData::Required(json, "property", property, context)) {
        if (auto parsed = ParseClipProperty(property)) {
            curve.property = *parsed;
        } else {
            auto scope = context.At("property");
            context.Error("unknown property \"" + property + "\"");
            ok = false;
        }
    } else {
        ok = false;
    }
    auto keysIt = json.find("keys");
    if (keysIt == json.end()) {
        context.Error("missing \"keys\"");
        return false;
    }
    auto scope = context.At("keys");
    if (!AnimData::ExpectArray(*keysIt, context)) return false;
    for (size_t i = 0; i < keysIt->size(); ++i) {
        auto keyScope = context.At(i);
        const Json& key = (*keysIt)[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            context.Error("a key is [time, value]");
            ok = false;
            continue;
        }
        float time = 0.0f;
        {
            // This scope ends before the value is read, so that an error in the value is reported
            // under index 1 and not below index 0.
            auto timeScope = context.At(size_t{0});
            if (!ReadValue(key[0], time, context)) {
                ok = false;
                continue;
            }
        }
        if (curve.property == ClipProperty::Sprite) {
            if (!key[1].is_string()) {
                context.Error("a sprite key is [time, \"sprite path\"]");
                ok = false;
                continue;
            }
            curve.spriteKeys.emplace_back(time, key[1].get<std::string>());
        } else if (key[1].is_boolean() && curve.property == ClipProperty::Active) {
            curve.keys.emplace_back(time, key[1].get<bool>() ? 1.0f : 0.0f);
        } else if (key[1].is_number()) {
            auto valueScope = context.At(size_t{1});
            float value = 0.0f;
            if (ReadValue(key[1], value, context)) curve.keys.emplace_back(time, value);
            else ok = false;
        } else {
            context.Error("the key value is not a number");
            ok = false;
        }
    }
    // The sort is stable, so keys with the same time keep their order in the file, which allows a
    // sudden jump: with [0, 0], [1, 5], [1, 9] the value climbs towards 5 and is 9 from time 1 on.
    auto byTime = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(curve.keys.begin(), curve.keys.end(), byTime);
    std::stable_sort(curve.spriteKeys.begin(), curve.spriteKeys.end(), byTime);
    return ok;
}

}  // namespace

const char* ClipPropertyName(ClipProperty property) {
    for (const auto& p : kPropertyNames)
        if (p.property == property) return p.name;
    return "?";
}

std::optional<ClipProperty> ParseClipProperty(std::string_view name) {
    for (const auto& p : kPropertyNames)
        if (name == p.name) return p.property;
    return std::nullopt;
}

// Times outside the keys clamp to the first or last value, and a curve without keys gives 0. In
// between, the value is linear between the neighbouring keys: for (0, 10) and (2, 20) at time 0.5,
// t is 0.25 and the result 12.5.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    // The two clamps above guarantee a key on each side of `time`, so `next` is not end() and
    // `previous` exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const std::pair<float, float>& k) { return t < k.first; });
    auto previous = next - 1;
    if (property == ClipProperty::Active) return previous->second;  // switches hold until the next key
    const float span = next->first - previous->first;
    if (span <= 0.0f) return next->second;
    const float t = (time - previous->first) / span;
    return previous->second + (next->second - previous->second) * t;
}

// Picks the last key at or before `time`, or the first one when `time` precedes them all: with
// keys at 0.2 and 0.5, time 0.1 gives 0 and 0.6 gives 1. Only a curve without sprite keys gives
// -1, which Write takes as nothing to set.
int ClipCurve::SpriteKeyAt(float time) const {
    if (spriteKeys.empty()) return -1;
    int index = 0;
    for (size_t i = 0; i < spriteKeys.size(); ++i)
        if (spriteKeys[i].first <= time) index = static_cast<int>(i);
    return index;
}

float ClipCurve::EndTime() const {
    float end = 0.0f;
    if (!keys.empty()) end = std::max(end, keys.back().first);
    if (!spriteKeys.empty()) end = std::max(end, spriteKeys.back().first);
    return end;
}

AnimationClip::AnimationClip(std::string name, std::vector<ClipCurve> curves, float length, bool loop)
    : Asset(std::move(name)), curves_(std::move(curves)), length_(length), loop_(loop) {
    // A negative length asks for the end of the longest curve: curves ending at 0.8 and 1.5 give
    // 1.5. A length of 0 is kept as given.
    if (length_ < 0.0f) {
        length_ = 0.0f;
        for (const auto& c : curves_) length_ = std::max(length_, c.EndTime());
    }
}

// The parser here serves paths that name a file; content paths use the one RegisterAnimLoaders
// adds, so both must build clips the same way.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    return AnimData::Load<AnimationClip>(
        path, "AnimationClip", [](const Json& json, std::string name, ReadContext& context, const std::string&) {
            return std::shared_ptr<Object>(FromJson(json, std::move(name), context));
        });
}


std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, std::string name, ReadContext& context) {
    // The context may already hold errors from the caller, so only new ones count against this
    // clip.
    const size_t before = context.ErrorCount();
    if (!AnimData::ExpectObject(json, context)) return nullptr;
    // Stays -1 when the file gives no length, which makes the constructor derive it.
    float length = -1.0f;
    bool loop = false;
    AnimData::Optional(json, "name", name, context);
    AnimData::Optional(json, "length", length, context);
    AnimData::Optional(json, "loop", loop, context);
    std::vector<ClipCurve> curves;
    if (auto it = json.find("curves"); it != json.end()) {
        auto scope = context.At("curves");
        if (AnimData::ExpectArray(*it, context)) {
            for (size_t i = 0; i < it->size(); ++i) {
                auto curveScope = context.At(i);
                ClipCurve curve;
                if (ReadCurve((*it)[i], curve, context)) curves.push_back(std::move(curve));
            }
        }
    }
    if (context.ErrorCount() != before) return nullptr;
    return std::make_shared<AnimationClip>(std::move(name), std::move(curves), length, loop);
}

std::shared_ptr<Sprite> AnimationClip::SpriteFor(const std::string& path) const {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    const std::string file = AnimData::ResolveContentFile(path, {".svg", ".png", ".jpg"});
    if (file.empty())
        Log::Error("AnimationClip: " + GetName() + ": no sprite \"" + path + "\"");
    else
        sprite = Sprite::Load(file);
    sprites_.emplace(path, sprite);  // a failure is remembered too: logged once
    return sprite;
}

// ---------------------------------------------------------------------------------------

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, Entity& root) : clip_(std::move(clip)) {
    if (!clip_) return;
    targets_.reserve(clip_->Curves().size());
    for (const auto& curve : clip_->Curves()) {
        Entity* target = curve.path.empty() ? &root : root.FindChild(curve.path);
        if (!target)
            Log::Warning("AnimationClip: " + clip_->GetName() + ": no entity \"" + curve.path + "\" below \"" +
                         root.GetName() + "\"");
        // A missing entity still gets its empty slot, because targets_[i] belongs to curve i;
        // Write skips it.
        targets_.emplace_back(target);
    }
}

void ClipBinding::Apply(float time) const {
    if (!clip_) return;
    const auto& curves = clip_->Curves();
    for (size_t i = 0; i < curves.size(); ++i)
        Write(i, curves[i].Evaluate(time), curves[i].SpriteKeyAt(time));
}

// `weight` is the share of this binding: at 1 or above, `from` is ignored. Curves with the same
// property and target are mixed, 2 in `from` and 10 here at weight 0.25 giving 4; a curve without
// a partner in the other clip is written at its full value.
void ClipBinding::ApplyBlended(float time, const ClipBinding& from, float fromTime, float weight) const {
    if (!clip_) return;
    if (!from.clip_ || weight >= 1.0f) return Apply(time);
    const auto& curves = clip_->Curves();
    const auto& fromCurves = from.clip_->Curves();
    std::vector<bool> fromUsed(fromCurves.size(), false);
    for (size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        float value = curve.Evaluate(time);
        int spriteKey = curve.SpriteKeyAt(time);
        for (size_t j = 0; j < fromCurves.size(); ++j) {
            if (fromUsed[j] || fromCurves[j].property != curve.property || from.targets_[j] != targets_[i]) continue;
            fromUsed[j] = true;
            // Discrete curves cannot be mixed, so `from` holds below weight 0.5 and this clip
            // takes over there. NAN marks the property as already written by `from`, which stops
            // the Write below from replacing it.
            if (weight < 0.5f && curve.IsDiscrete()) {
                from.Write(j, fromCurves[j].Evaluate(fromTime), fromCurves[j].SpriteKeyAt(fromTime));
                value = NAN;
            } else if (!curve.IsDiscrete()) {
                const float fromValue = fromCurves[j].Evaluate(fromTime);
                value = fromValue + (value - fromValue) * weight;
            }
            break;
        }
        if (!std::isnan(value)) Write(i, value, spriteKey);
    }
    // What remains are the `from` curves that had no partner; the matched ones must not be written
    // again over the blend.
    for (size_t j = 0; j < fromCurves.size(); ++j)
        if (!fromUsed[j]) from.Write(j, fromCurves[j].Evaluate(fromTime), fromCurves[j].SpriteKeyAt(fromTime));
}

void ClipBinding::Write(size_t curveIndex, float value, int spriteKey) const {
    Entity* target = targets_[curveIndex].Get();
    if (!target) return;
    const ClipCurve& curve = clip_->Curves()[curveIndex];
    Transform& transform = target->GetTransform();
    switch (curve.property) {
        // Each axis has its own curve, so the other components are read back and kept; otherwise
        // an x and a y curve on one entity would erase each other.
        case ClipProperty::PositionX: {
            Vector3 p = transform.LocalPosition();
            p.x = value;
            transform.SetLocalPosition(p);
            break;
        }
        case ClipProperty::PositionY: {
            Vector3 p = transform.LocalPosition();
            p.y = value;
            transform.SetLocalPosition(p);
            break;
        }
        case ClipProperty::RotationZ: {
            Vector3 e = transform.LocalEulerAngles();
            e.z = value;
            transform.SetLocalEulerAngles(e);
            break;
        }
        case ClipProperty::ScaleX: {
            Vector3 s = transform.LocalScale();
            s.x = value;
            transform.SetLocalScale(s);
            break;
        }
        case ClipProperty::ScaleY: {
            Vector3 s = transform.LocalScale();
            s.y = value;
            transform.SetLocalScale(s);
            break;
        }
        case ClipProperty::Alpha:
            if (auto* renderer = target->GetComponent<SpriteRenderer>()) {
                Color c = renderer->GetColor();
                c.a = value;
                renderer->SetColor(c);
            }
            break;
        case ClipProperty::Active: {
            // Numeric keys work as a switch too: 0.5 and above means on. SetActive is called only
            // on a change.
            const bool active = value >= 0.5f;
            if (target->IsActiveSelf() != active) target->SetActive(active);
            break;
        }
        case ClipProperty::Sprite:
            if (spriteKey < 0) break;
            if (auto* renderer = target->GetComponent<SpriteRenderer>()) {
                auto sprite = clip_->SpriteFor(curve.spriteKeys[static_cast<size_t>(spriteKey)].second);
                if (renderer->GetSprite() != sprite) renderer->SetSprite(std::move(sprite));
            }
            break;
    }
}

}  // namespace Engine
