/*
 * Reads skeletons from JSON and answers lookups by name. Reading goes through bones, slots, skins,
 * events and animations in that order, because each part turns names into indices, or takes
 * defaults, from parts read before it. Problems are gathered in the ReadContext instead of ending
 * the read at the first one, and a rise in its error count is what makes the result null. Images
 * are not touched while reading; SpriteFor finds them on first request and keeps the outcome.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/AnimData.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

// Every member of an object member that must be an object itself ("skins", "bones" of an
// animation): calls read(name, value) per entry.
template <class F>
void ForEachMember(const Json& object, std::string_view key, ReadContext& context, F&& read) {
    // A missing or null member counts as empty and is no error, which makes every section read
    // this way optional.
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    auto scope = context.At(it.key());
    if (!AnimData::ExpectObject(*it, context)) return;
    for (auto member = it->begin(); member != it->end(); ++member) {
        auto at = context.At(member.key());
        read(member.key(), *member);
    }
}

// The counterpart for arrays: read gets just the element, while its index goes into the context so
// that an error can be traced to its place in the list. Missing and null count as empty here too.
template <class F>
void ForEachElement(const Json& object, std::string_view key, ReadContext& context, F&& read) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    auto scope = context.At(it.key());
    if (!AnimData::ExpectArray(*it, context)) return;
    for (size_t i = 0; i < it->size(); ++i) {
        auto at = context.At(i);
        read((*it)[i]);
    }
}

// Reads a key's time; false tells the caller to drop the key. The finite test is needed besides
// the sign test because NaN < 0 is false, and a NaN among the times would break the ordering
// SortByTime depends on.
bool ReadTime(const Json& key, float& time, ReadContext& context) {
    if (!AnimData::Required(key, "time", time, context)) return false;
    if (!std::isfinite(time) || time < 0.0f) {
        auto scope = context.At("time");
        context.Error("a key time is a number >= 0");
        return false;
    }
    return true;
}

// Without a curve, or with "linear", the key keeps the curve it was created with. A string other
// than the two known ones falls through to the error at the end, as does an array that is not four
// numbers.
bool ReadCurve(const Json& key, KeyCurve& curve, ReadContext& context) {
    auto it = key.find("curve");
    if (it == key.end() || it->is_null()) return true;
    auto scope = context.At("curve");
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        if (text == "linear") return true;
        if (text == "stepped") {
            curve.type = KeyCurve::Type::Stepped;
            return true;
        }
    } else if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) { return JsonFloat(v).has_value(); })) {
        curve.type = KeyCurve::Type::Bezier;
        // The x values are clamped so that time never runs backwards along the curve and each
        // moment has one value; 1.4 becomes 1. The y values stay free, so a cy1 of 1.3 is kept and
        // can overshoot the target.
        curve.cx1 = std::clamp(*JsonFloat((*it)[0]), 0.0f, 1.0f);
        curve.cy1 = *JsonFloat((*it)[1]);
        curve.cx2 = std::clamp(*JsonFloat((*it)[2]), 0.0f, 1.0f);
        curve.cy2 = *JsonFloat((*it)[3]);
        return true;
    }
    context.Error("a curve is \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    return false;
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

// Hands FromJson to the general loader as its reader. The folder passed through is kept in the
// data and becomes the first place SpriteFor searches.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    return AnimData::Load<SkeletonData>(
        path, "Skeleton", [](const Json& json, std::string name, ReadContext& context, const std::string& folder) {
            return std::shared_ptr<Object>(FromJson(json, std::move(name), context, folder));
        });
}

// A linear scan that gives -1 when nothing matches. It also runs while the bones are still being
// read and then sees just those added so far, which is how the parents-first rule gets enforced.
int SkeletonData::FindBone(std::string_view name) const {
    for (const auto& b : bones_)
        if (b.name == name) return b.index;
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (const auto& s : slots_)
        if (s.name == name) return s.index;
    return -1;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s->GetName() == name) return s;
    return nullptr;
}

// The pointer leads into the data's own list, so it is good only as long as the SkeletonData
// lives.
const BoneAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

// Const for callers, yet it fills the cache in sprites_. The cache goes by image name, so
// attachments that share an image share one sprite.
std::shared_ptr<Sprite> SkeletonData::SpriteFor(const Attachment& attachment) const {
    for (const auto& loaded : sprites_)
        if (loaded.image == attachment.image) return loaded.sprite;
    std::string file;
    std::error_code ec;
    if (!folder_.empty()) {
        // The skeleton's own folder comes before the general content lookup. For "head" it tries
        // head, head.svg, head.png and head.jpg in turn; the empty extension serves names that
        // already carry one.
        for (const char* ext : {"", ".svg", ".png", ".jpg"}) {
            std::string candidate = folder_ + "/" + attachment.image + ext;
            // The overload with an error code does not throw: a path that cannot be examined
            // counts as no file, and the search goes on.
            if (std::filesystem::is_regular_file(candidate, ec)) {
                file = candidate;
                break;
            }
        }
    }
    if (file.empty()) file = AnimData::ResolveContentFile(attachment.image, {".svg", ".png", ".jpg"});
    std::shared_ptr<Sprite> sprite;
    if (file.empty())
        Log::Error("Skeleton: " + GetName() + ": no image \"" + attachment.image + "\"");
    else
        sprite = Sprite::Load(file);
    sprites_.push_back({attachment.image, sprite});  // failures are remembered: logged once
    return sprite;
}

// ---------------------------------------------------------------------------------------
// Reading

namespace {

// Builds one region or mesh attachment, or gives null if anything in it was wrong. It reads on
// after an error so that one load can report several. Bone names are resolved through data, so the
// bones must be complete by now.
std::shared_ptr<Attachment> ReadAttachment(const std::string& name, const Json& json, const SkeletonData& data,
                                           ReadContext& context) {
    if (!AnimData::ExpectObject(json, context)) return nullptr;
    const size_t before = context.ErrorCount();
    auto attachment = std::make_shared<Attachment>();
    attachment->name = name;
    // The attachment's name doubles as its image name unless "image" says otherwise.
    attachment->image = name;
    std::string type = "region";
    AnimData::Optional(json, "type", type, context);
    AnimData::Optional(json, "image", attachment->image, context);
    AnimData::Optional(json, "color", attachment->color, context);
    if (type == "region") {
        attachment->type = AttachmentType::Region;
        float scale = 1.0f;
        AnimData::Optional(json, "x", attachment->x, context);
        AnimData::Optional(json, "y", attachment->y, context);
        AnimData::Optional(json, "rotation", attachment->rotation, context);
        AnimData::Required(json, "width", attachment->width, context);
        AnimData::Required(json, "height", attachment->height, context);
        AnimData::Optional(json, "scaleX", attachment->scaleX, context);
        AnimData::Optional(json, "scaleY", attachment->scaleY, context);
        AnimData::Optional(json, "scale", scale, context);
        // The uniform scale multiplies the separate ones rather than replacing them: scaleX 2 with
        // scale 0.5 gives 1.
        attachment->scaleX *= scale;
        attachment->scaleY *= scale;
        attachment->UpdateRegionCorners();
    } else if (type == "mesh") {
        attachment->type = AttachmentType::Mesh;
        AnimData::Required(json, "uvs", attachment->uvs, context);
        AnimData::Required(json, "triangles", attachment->triangles, context);
        if (attachment->uvs.size() % 2 != 0) {
            auto scope = context.At("uvs");
            context.Error("uvs come in u, v pairs");
        }
        // The uvs decide how many vertices the mesh has: 8 numbers make 4 vertices, so triangle
        // indices may run from 0 to 3 and the vertex list must match that count.
        const size_t count = attachment->uvs.size() / 2;
        if (attachment->triangles.size() % 3 != 0) {
            auto scope = context.At("triangles");
            context.Error("triangles come in threes");
        }
        for (uint32_t index : attachment->triangles) {
            if (index >= count) {
                auto scope = context.At("triangles");
                context.Error("vertex index " + std::to_string(index) + " is beyond the " + std::to_string(count) + " vertices");
                // One bad index is enough to reject the mesh; stopping here avoids an error for
                // each further one.
                break;
            }
        }
        auto vertices = json.find("vertices");
        if (vertices == json.end() || !vertices->is_array()) {
            context.Error("a mesh needs \"vertices\"");
        } else if (!vertices->empty() && (*vertices)[0].is_array()) {
            auto scope = context.At("vertices");
            for (size_t v = 0; v < vertices->size(); ++v) {
                auto at = context.At(v);
                const Json& influences = (*vertices)[v];
                std::vector<Attachment::Influence> list;
                if (!AnimData::ExpectArray(influences, context)) continue;
                for (size_t k = 0; k < influences.size(); ++k) {
                    auto inner = context.At(k);
                    const Json& f = influences[k];
                    // The whole shape is checked before any value is taken out, because get on a
                    // non-string would throw and the JsonFloat results below are dereferenced
                    // unchecked.
                    if (!f.is_array() || f.size() != 4 || !f[0].is_string() || !JsonFloat(f[1]) || !JsonFloat(f[2]) ||
                        !JsonFloat(f[3])) {
                        context.Error("an influence is [\"bone\", x, y, weight]");
                        continue;
                    }
                    Attachment::Influence influence;
                    influence.bone = data.FindBone(f[0].get<std::string>());
                    if (influence.bone < 0) {
                        context.Error("no bone \"" + f[0].get<std::string>() + "\"");
                        continue;
                    }
                    influence.x = *JsonFloat(f[1]);
                    influence.y = *JsonFloat(f[2]);
                    influence.weight = *JsonFloat(f[3]);
                    list.push_back(influence);
                }
                attachment->weights.push_back(std::move(list));
            }
            // One list of influences stands for one vertex, so the count is compared with the uv
            // pairs directly, while the flat format needs two numbers per pair: 4 pairs go with 4
            // lists or with 8 numbers.
            if (attachment->weights.size() != count) context.Error("a mesh needs one vertex per uv pair");
        } else {
            auto scope = context.At("vertices");
            if (ReadValue(*vertices, attachment->vertices, context) && attachment->vertices.size() != count * 2)
                context.Error("a mesh needs x, y per uv pair");
        }
    } else {
        auto scope = context.At("type");
        context.Error("unknown attachment type \"" + type + "\" (region or mesh)");
    }
    // Comparing counts also catches errors from the Optional and Required calls above whose
    // results were not looked at.
    if (context.ErrorCount() != before) return nullptr;
    return attachment;
}

// Fills the animation from its JSON, with bone and slot names turned into indices. Faulty keys are
// reported and left out, and reading continues; there is no return value, so the caller learns of
// failures through the context's error count. Timelines of bones and slots that end up without
// keys are not stored.
void ReadAnimation(const Json& json, BoneAnimation& animation, const SkeletonData& data,
                   const std::vector<SkeletonEvent>& declared, ReadContext& context) {
    if (!AnimData::ExpectObject(json, context)) return;
    ForEachMember(json, "bones", context, [&](const std::string& boneName, const Json& timelines) {
        const int bone = data.FindBone(boneName);
        if (bone < 0) {
            context.Error("no bone \"" + boneName + "\"");
            return;
        }
        if (!AnimData::ExpectObject(timelines, context)) return;
        const std::pair<const char*, BoneProperty> kinds[] = {
            {"rotate", BoneProperty::Rotate}, {"translate", BoneProperty::Translate}, {"scale", BoneProperty::Scale}};
        // This pass exists just to report misspelt timelines: the loop below asks for the three
        // known names and would pass over "rotation" in silence.
        for (auto it = timelines.begin(); it != timelines.end(); ++it) {
            bool known = false;
            for (const auto& kind : kinds) known = known || it.key() == kind.first;
            if (!known) {
                auto at = context.At(it.key());
                context.Error("unknown bone timeline \"" + it.key() + "\" (rotate, translate or scale)");
            }
        }
        // Walking the table instead of the JSON stores a bone's timelines as rotate, translate,
        // scale, whatever their order in the file.
        for (const auto& [key, property] : kinds) {
            BoneTimeline timeline;
            timeline.bone = bone;
            timeline.property = property;
            ForEachElement(timelines, key, context, [&, property = property](const Json& k) {
                if (!AnimData::ExpectObject(k, context)) return;
                BoneKey boneKey;
                // A scale rests at 1, not 0: a key with just x = 2 then means (2, 1) instead of
                // flattening the bone to nothing in y.
                if (property == BoneProperty::Scale) boneKey.x = boneKey.y = 1.0f;
                bool ok = ReadTime(k, boneKey.time, context);
                if (property == BoneProperty::Rotate) {
                    // The reader stands before "&& ok" on purpose. Turned around, an earlier
                    // failure would skip the call and the errors in the remaining fields would go
                    // unreported.
                    ok = AnimData::Optional(k, "angle", boneKey.x, context) && ok;
                } else {
                    ok = AnimData::Optional(k, "x", boneKey.x, context) && ok;
                    ok = AnimData::Optional(k, "y", boneKey.y, context) && ok;
                }
                ok = ReadCurve(k, boneKey.curve, context) && ok;
                if (ok) timeline.keys.push_back(boneKey);
            });
            // Files may list keys in any order; sorting once here leaves each stored timeline in
            // time order.
            SortByTime(timeline.keys);
            if (!timeline.keys.empty()) animation.bones.push_back(std::move(timeline));
        }
    });
    ForEachMember(json, "slots", context, [&](const std::string& slotName, const Json& timelines) {
        const int slot = data.FindSlot(slotName);
        if (slot < 0) {
            context.Error("no slot \"" + slotName + "\"");
            return;
        }
        if (!AnimData::ExpectObject(timelines, context)) return;
        SlotAttachmentTimeline attachments;
        attachments.slot = slot;
        // Attachment keys carry no curve, unlike the colour keys below: a slot switches from one
        // attachment to the next, with nothing in between to blend.
        ForEachElement(timelines, "attachment", context, [&](const Json& k) {
            if (!AnimData::ExpectObject(k, context)) return;
            AttachmentKey key;
            if (ReadTime(k, key.time, context) && AnimData::Optional(k, "name", key.name, context))
                attachments.keys.push_back(std::move(key));
        });
        SortByTime(attachments.keys);
        if (!attachments.keys.empty()) animation.attachments.push_back(std::move(attachments));
        SlotColorTimeline colors;
        colors.slot = slot;
        ForEachElement(timelines, "color", context, [&](const Json& k) {
            if (!AnimData::ExpectObject(k, context)) return;
            ColorKey key;
            bool ok = ReadTime(k, key.time, context);
            ok = AnimData::Required(k, "color", key.color, context) && ok;
            ok = ReadCurve(k, key.curve, context) && ok;
            if (ok) colors.keys.push_back(key);
        });
        SortByTime(colors.keys);
        if (!colors.keys.empty()) animation.colors.push_back(std::move(colors));
    });
    ForEachElement(json, "drawOrder", context, [&](const Json& k) {
        if (!AnimData::ExpectObject(k, context)) return;
        DrawOrderKey key;
        if (!ReadTime(k, key.time, context)) return;
        std::vector<std::string> names;
        if (!AnimData::Optional(k, "order", names, context)) return;
        // An absent or empty list is accepted and stored as an empty order. Otherwise the list
        // must name every slot exactly once: with slots body and arm, ["arm", "body"] becomes 1,
        // 0, while ["arm"] alone is an error.
        if (!names.empty()) {
            std::vector<bool> seen(data.Slots().size(), false);
            for (const auto& n : names) {
                const int slot = data.FindSlot(n);
                // The test for -1 must come first, as it keeps the unknown slot from being used as
                // an index into seen.
                if (slot < 0 || seen[static_cast<size_t>(slot)]) {
                    auto at = context.At("order");
                    context.Error(slot < 0 ? "no slot \"" + n + "\"" : "slot \"" + n + "\" is listed twice");
                    return;
                }
                seen[static_cast<size_t>(slot)] = true;
                key.order.push_back(slot);
            }
            // Repeats were turned away above, so an equal count is enough to prove that no slot is
            // missing.
            if (key.order.size() != data.Slots().size()) {
                auto at = context.At("order");
                context.Error("a draw order lists every slot once");
                return;
            }
        }
        animation.drawOrder.push_back(std::move(key));
    });
    SortByTime(animation.drawOrder);
    ForEachElement(json, "events", context, [&](const Json& k) {
        if (!AnimData::ExpectObject(k, context)) return;
        SkeletonEvent event;
        if (!ReadTime(k, event.time, context) || !AnimData::Required(k, "name", event.name, context)) return;
        // Declared events supply default values, and the key's own fields, read afterwards,
        // override them. If "step" is declared with int 3, a key without "int" gets 3 and a key
        // with 5 gets 5. A name that was not declared is accepted and simply gets no such
        // defaults.
        for (const auto& d : declared) {
            if (d.name != event.name) continue;
            event.intValue = d.intValue;
            event.floatValue = d.floatValue;
            event.stringValue = d.stringValue;
        }
        AnimData::Optional(k, "int", event.intValue, context);
        AnimData::Optional(k, "float", event.floatValue, context);
        AnimData::Optional(k, "string", event.stringValue, context);
        animation.events.push_back(std::move(event));
    });
    SortByTime(animation.events);
    // Left until the end, when all timelines and events are in place.
    animation.ComputeDuration();
}

}  // namespace

// Builds the whole skeleton or returns null if this call added errors; errors already in the
// context do not count against it. Rejected entries are skipped so that the rest can still be
// checked, which means later errors may follow from earlier ones, such as a slot naming a bone
// that was refused.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& json, std::string name, ReadContext& context,
                                                     std::string folder) {
    const size_t before = context.ErrorCount();
    if (!AnimData::ExpectObject(json, context)) return nullptr;
    auto data = std::make_shared<SkeletonData>();
    data->folder_ = std::move(folder);
    // The name passed in is the fallback for a file that does not give its own.
    AnimData::Optional(json, "name", name, context);
    data->SetName(std::move(name));
    // Written as a negated "above 0" so that NaN fails as well as zero and negatives.
    // SkeletonAnimation divides by this value to get its unit scale.
    if (AnimData::Optional(json, "pixelsPerUnit", data->pixelsPerUnit_, context) && !(data->pixelsPerUnit_ > 0.0f)) {
        auto scope = context.At("pixelsPerUnit");
        context.Error("pixelsPerUnit must be above 0");
    }

    if (!json.contains("bones")) context.Error("missing \"bones\"");
    ForEachElement(json, "bones", context, [&](const Json& b) {
        if (!AnimData::ExpectObject(b, context)) return;
        BoneData bone;
        if (!AnimData::Required(b, "name", bone.name, context)) return;
        std::string parent;
        AnimData::Optional(b, "parent", parent, context);
        if (!parent.empty()) {
            // Only bones already added can be found, so a parent listed later, or the bone itself,
            // is refused. This order is what lets Skeleton::UpdateWorldTransform work in a single
            // pass and also rules out cycles.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0) {
                auto scope = context.At("parent");
                context.Error("no bone \"" + parent + "\" before this one: parents come first");
                return;
            }
        }
        AnimData::Optional(b, "x", bone.x, context);
        AnimData::Optional(b, "y", bone.y, context);
        AnimData::Optional(b, "rotation", bone.rotation, context);
        AnimData::Optional(b, "scaleX", bone.scaleX, context);
        AnimData::Optional(b, "scaleY", bone.scaleY, context);
        AnimData::Optional(b, "length", bone.length, context);
        // FindBone returns the first match, so a second bone of the same name could never be
        // reached by name.
        if (data->FindBone(bone.name) >= 0) {
            context.Error("bone \"" + bone.name + "\" is defined twice");
            return;
        }
        // The index is the bone's position in the list. Skeleton uses parent and slot indices
        // directly on its own bone array, so the two must stay in step; reordering bones_
        // afterwards would break them.
        bone.index = static_cast<int>(data->bones_.size());
        data->bones_.push_back(std::move(bone));
    });
    // Reported only if nothing else went wrong: when the list is empty because its bones were
    // refused, those errors already say why.
    if (data->bones_.empty() && context.ErrorCount() == before) context.Error("a skeleton needs a bone");

    // The order of slots in the file counts: it sets their indices and thereby the setup draw
    // order, with the first slot at the back.
    ForEachElement(json, "slots", context, [&](const Json& s) {
        if (!AnimData::ExpectObject(s, context)) return;
        SlotData slot;
        std::string bone;
        if (!AnimData::Required(s, "name", slot.name, context) || !AnimData::Required(s, "bone", bone, context)) return;
        slot.bone = data->FindBone(bone);
        if (slot.bone < 0) {
            auto scope = context.At("bone");
            context.Error("no bone \"" + bone + "\"");
            return;
        }
        AnimData::Optional(s, "attachment", slot.attachment, context);
        AnimData::Optional(s, "color", slot.color, context);
        if (data->FindSlot(slot.name) >= 0) {
            context.Error("slot \"" + slot.name + "\" is defined twice");
            return;
        }
        slot.index = static_cast<int>(data->slots_.size());
        data->slots_.push_back(std::move(slot));
    });

    // Attachments are filed by slot index and name, so the slots have to be complete before this
    // point.
    ForEachMember(json, "skins", context, [&](const std::string& skinName, const Json& slots) {
        auto skin = std::make_shared<Skin>(skinName);
        if (!AnimData::ExpectObject(slots, context)) return;
        for (auto s = slots.begin(); s != slots.end(); ++s) {
            auto at = context.At(s.key());
            const int slot = data->FindSlot(s.key());
            if (slot < 0) {
                context.Error("no slot \"" + s.key() + "\"");
                continue;
            }
            if (!AnimData::ExpectObject(*s, context)) continue;
            for (auto a = s->begin(); a != s->end(); ++a) {
                auto inner = context.At(a.key());
                // A null attachment is just left out and the loop moves on to the next; the error
                // it caused still makes the whole load fail in the end.
                if (auto attachment = ReadAttachment(a.key(), *a, *data, context)) skin->SetAttachment(slot, a.key(), attachment);
            }
        }
        data->skins_.push_back(skin);
        // The default skin is listed like the others and also remembered separately, as the
        // fallback when the current skin lacks an attachment.
        if (skinName == "default") data->defaultSkin_ = skin;
    });

    // Read before the animations because ReadAnimation copies these values into the event keys
    // that use the same name.
    ForEachMember(json, "events", context, [&](const std::string& eventName, const Json& e) {
        if (!AnimData::ExpectObject(e, context)) return;
        SkeletonEvent event;
        event.name = eventName;
        AnimData::Optional(e, "int", event.intValue, context);
        AnimData::Optional(e, "float", event.floatValue, context);
        AnimData::Optional(e, "string", event.stringValue, context);
        data->events_.push_back(std::move(event));
    });

    ForEachMember(json, "animations", context, [&](const std::string& animationName, const Json& a) {
        BoneAnimation animation;
        animation.name = animationName;
        ReadAnimation(a, animation, *data, data->events_, context);
        data->animations_.push_back(std::move(animation));
    });

    // Setup attachments must exist somewhere: a typo would otherwise leave a part invisible.
    for (const auto& slot : data->slots_) {
        if (slot.attachment.empty()) continue;
        bool found = false;
        // Any skin will do, not just the default one: a part may exist only in a costume and stay
        // empty until that skin is set.
        for (const auto& skin : data->skins_) found = found || skin->GetAttachment(slot.index, slot.attachment);
        if (!found) {
            auto scope = context.At("slots");
            auto at = context.At(static_cast<size_t>(slot.index));
            context.Error("slot \"" + slot.name + "\" shows \"" + slot.attachment + "\", which no skin has");
        }
    }

    // The partly filled data is dropped here, so callers get either a skeleton that passed every
    // check above or nothing.
    if (context.ErrorCount() != before) return nullptr;
    return data;
}

}  // namespace Engine
