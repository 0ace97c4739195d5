/*
 * Turns engine values into JSON and back, for single numbers, math types, enums, records, object
 * references and wired calls. Readers return false on a value they can't use and add a DataError
 * to the caller's list through ReadContext, which tracks the path of the value being read.
 * Composite readers open a scope for each child, call the smaller readers and mostly carry on
 * after an error, so one pass reports many problems. Writers produce forms the readers accept, and
 * WriteContext decides how a pointer becomes a reference. Record and enum handling looks types up
 * in TypeRegistry, so they must be registered first.
 */
#include "engine/core/Serialization.h"

#include <charconv>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

// The path is left out when it is empty, which is the case for an error on the root value. An
// error at /speed in a.json reads "a.json: /speed: message", one on the root "a.json: message".
std::string DataError::ToString() const {
    std::string out = file;
    out += ": ";
    if (!path.empty()) {
        out += path;
        out += ": ";
    }
    out += message;
    return out;
}

void LogDataErrors(std::string_view where, const std::vector<DataError>& errors) {
    for (const auto& e : errors) Log::Error(std::string(where) + ": " + e.ToString());
}

// The names carry their article because they are pasted straight after "got " in error messages.
// The three number kinds share one name, so a message never tells an integer from a float.
std::string_view JsonTypeName(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "something else";
    }
}

// The quiet counterpart of detail::ReadFloat: it applies the same range rule but returns nullopt
// and records no error.
std::optional<float> JsonFloat(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused along
    // with infinities and values too large for a float. The check must come before the cast, since
    // converting an out-of-range double to float is undefined.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value);
}

// ---------------------------------------------------------------------------------------
// ReadContext

ReadContext::ReadContext(std::string file, std::vector<DataError>& errors)
    : file_(std::move(file)), errors_(&errors), firstError_(errors.size()) {}

// Stamps the message with the path as it stands now, so call this while the scope of the offending
// value is still open.
void ReadContext::Error(std::string message) { errors_->push_back(DataError{file_, Path(), std::move(message)}); }

// Builds a JSON Pointer from the open segments. Inside a key, '~' becomes "~0" and '/' becomes
// "~1", so a key holding a slash can't be mistaken for two levels: key "a/b" followed by index 2
// gives "/a~1b/2". With no open segment the result is empty, meaning the root.
std::string ReadContext::Path() const {
    std::string out;
    for (const auto& s : path_) {
        switch (s.kind) {
            // A Pointer segment is already a piece of pointer text with its own slashes and
            // escapes, so it is appended as it is; escaping it again would corrupt it.
            case Segment::Pointer: out += s.text; break;
            case Segment::Index:
                out += '/';
                out += std::to_string(s.index);
                break;
            case Segment::Key:
                out += '/';
                for (char c : s.text) {
                    if (c == '~') out += "~0";
                    else if (c == '/') out += "~1";
                    else out += c;
                }
                break;
        }
    }
    return out;
}

// Callers keep the returned Scope in a named local, so that errors from the reads below it carry
// this segment. A temporary would end with its own statement, before those reads run.
ReadContext::Scope ReadContext::At(std::string_view key) {
    path_.push_back({key, 0, Segment::Key});
    return Scope(*this);
}

ReadContext::Scope ReadContext::At(size_t index) {
    path_.push_back({{}, index, Segment::Index});
    return Scope(*this);
}

ReadContext::Scope ReadContext::AtPointer(std::string_view pointer) {
    path_.push_back({pointer, 0, Segment::Pointer});
    return Scope(*this);
}

namespace detail {
namespace {

std::string Expected(std::string_view what, const Json& got) {
    return "expected " + std::string(what) + ", got " + std::string(JsonTypeName(got));
}

// Reads exactly `count` numbers of an array into `out`.
bool ReadFloats(const Json& json, float* out, size_t count, std::string_view shape, ReadContext& context) {
    // The length has to match exactly, because the loop below indexes both json and out up to
    // count. The message gives the actual length for an array and the type name for anything else.
    if (!json.is_array() || json.size() != count) {
        context.Error("expected " + std::string(shape) + ", got " +
                      (json.is_array() ? "an array of " + std::to_string(json.size()) : std::string(JsonTypeName(json))));
        return false;
    }
    // Uses &= rather than returning at once, so each bad element gets its own error with its
    // index. After a failure out may be partly filled, which is why callers pass a local array and
    // copy it only on success.
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
        auto scope = context.At(i);
        ok &= ReadFloat(json[i], out[i], context);
    }
    return ok;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Case doesn't matter. "once" and "clampforever" are accepted as other spellings of clamp, and
// WrapName writes them back as "clamp". The error quotes the text as it was typed, not the lowered
// copy.
bool ReadWrap(const Json& json, CurveWrap& out, ReadContext& context) {
    std::string text;
    if (!ReadString(json, text, context)) return false;
    std::string lower = Lower(text);
    if (lower == "clamp" || lower == "once" || lower == "clampforever") out = CurveWrap::Clamp;
    else if (lower == "loop") out = CurveWrap::Loop;
    else if (lower == "pingpong") out = CurveWrap::PingPong;
    else {
        context.Error("'" + text + "' is not a wrap mode (clamp, loop, pingpong)");
        return false;
    }
    return true;
}

std::string_view WrapName(CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Loop: return "loop";
        case CurveWrap::PingPong: return "pingpong";
        default: return "clamp";
    }
}

// Tangents may be infinite (a step), which JSON writes as "inf" / "-inf".
bool ReadTangent(const Json& json, float& out, ReadContext& context) {
    // Only these exact spellings are special. Any other string falls through to ReadFloat, which
    // reports that it expected a number.
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "inf" || text == "+inf") {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (text == "-inf") {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return ReadFloat(json, out, context);
}

// JSON has no literal for infinity, so an infinite tangent is written as the string that
// ReadTangent understands. Going straight to WriteFloat would turn it into null and lose the step.
Json WriteTangent(float value) {
    if (std::isinf(value)) return Json(value > 0 ? "inf" : "-inf");
    return WriteFloat(value);
}

// Expects json to be an object, since it asks each entry for its key. It reports unknown keys but
// returns nothing, so a caller that must fail on one compares the context's error count before and
// after the call.
void CheckObjectKeys(const Json& json, std::initializer_list<std::string_view> keys, ReadContext& context) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::find(keys.begin(), keys.end(), it.key()) != keys.end()) continue;
        auto scope = context.At(it.key());
        context.Error("unknown field '" + it.key() + "'");
    }
}

// Used only for wording in error messages, so an unregistered type gets a generic phrase instead
// of failing.
std::string LabelOf(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Get().Find(type)) return info->name;
    return "object of the field's type";
}

// The n-th component of a type (or derived) on an entity.
Component* NthComponent(const Entity& entity, const TypeInfo& type, int index) {
    int seen = 0;
    for (const auto& c : entity.Components()) {
        // Dead components and those of other types are skipped before counting, so index counts
        // only live matches: with index 1 the second live match is returned. Too large an index
        // ends in nullptr.
        if (!c->IsAlive() || !type.isInstance(c.get())) continue;
        if (seen++ == index) return c.get();
    }
    return nullptr;
}

}  // namespace

// Strict about the type: 0, 1 and "true" are all refused.
bool ReadBool(const Json& json, bool& out, ReadContext& context) {
    if (!json.is_boolean()) {
        context.Error(Expected("true or false", json));
        return false;
    }
    out = json.get<bool>();
    return true;
}

// Accepts any whole number in min..max inclusive, including one written as a float: 3.0 reads as
// 3, while 3.5 is an error. out is written only on success.
bool ReadInteger(const Json& json, int64_t& out, int64_t min, int64_t max, ReadContext& context) {
    int64_t value = 0;
    // Unsigned is tested first because the JSON library also answers true to is_number_integer for
    // unsigned values, and a large one must be checked before it is narrowed to int64_t.
    if (json.is_number_unsigned()) {
        uint64_t u = json.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            context.Error(std::to_string(u) + " is out of range (" + std::to_string(min) + ".." + std::to_string(max) + ")");
            return false;
        }
        value = static_cast<int64_t>(u);
    } else if (json.is_number_integer()) {
        value = json.get<int64_t>();
    } else if (json.is_number_float()) {
        double d = json.get<double>();
        // trunc differs from d when there is a fraction. The limit of 9.2e18 lies just inside the
        // int64_t range of about 9.223e18, so the cast below is always defined.
        if (std::trunc(d) != d || d < -9.2e18 || d > 9.2e18) {
            context.Error("expected a whole number, got " + json.dump());
            return false;
        }
        value = static_cast<int64_t>(d);
    } else {
        context.Error(Expected("a whole number", json));
        return false;
    }
    if (value < min || value > max) {
        context.Error(std::to_string(value) + " is out of range (" + std::to_string(min) + ".." + std::to_string(max) + ")");
        return false;
    }
    out = value;
    return true;
}

bool ReadNumber(const Json& json, double& out, ReadContext& context) {
    if (!json.is_number()) {
        context.Error(Expected("a number", json));
        return false;
    }
    out = json.get<double>();
    return true;
}

// Goes through double first, so a number too large for a float is reported instead of overflowing
// in the cast. Small rounding, such as 0.1 to the nearest float, is accepted silently.
bool ReadFloat(const Json& json, float& out, ReadContext& context) {
    double value = 0.0;
    if (!ReadNumber(json, value, context)) return false;
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        context.Error(json.dump() + " does not fit a float (largest magnitude 3.4e38)");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadString(const Json& json, std::string& out, ReadContext& context) {
    if (!json.is_string()) {
        context.Error(Expected("a string", json));
        return false;
    }
    out = json.get_ref<const std::string&>();
    return true;
}

// Like the other fixed-size overloads, reads into a local array first, so out keeps its old value
// when any component fails.
bool ReadMath(const Json& json, Vector2& out, ReadContext& context) {
    float v[2];
    if (!ReadFloats(json, v, 2, "[x, y]", context)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadMath(const Json& json, Vector3& out, ReadContext& context) {
    float v[3];
    if (!ReadFloats(json, v, 3, "[x, y, z]", context)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadMath(const Json& json, Vector4& out, ReadContext& context) {
    float v[4];
    if (!ReadFloats(json, v, 4, "[x, y, z, w]", context)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Takes two shapes: an object with x, y, z and w holding the raw components, which is what
// WriteMath produces, or an array of three Euler angles in degrees, which is easier to write by
// hand. An array of four is refused, so raw components can't be taken for angles.
bool ReadMath(const Json& json, Quaternion& out, ReadContext& context) {
    if (json.is_object()) {
        CheckObjectKeys(json, {"x", "y", "z", "w"}, context);
        float v[4];
        const char* names[] = {"x", "y", "z", "w"};
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            auto it = json.find(names[i]);
            if (it == json.end()) {
                // Reported on the quaternion itself rather than on a child path, since the missing
                // key has no value to point at. The loop goes on so that all missing components
                // are named at once.
                context.Error(std::string("a quaternion needs \"") + names[i] + "\"");
                ok = false;
                continue;
            }
            auto scope = context.At(names[i]);
            ok &= ReadFloat(*it, v[i], context);
        }
        // Must come before v is used: a component that was missing or failed to read has left its
        // slot uninitialised.
        if (!ok) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    float e[3];
    if (!ReadFloats(json, e, 3, "Euler degrees [x, y, z] or {\"x\", \"y\", \"z\", \"w\"}", context)) return false;
    out = Quaternion::Euler(e[0], e[1], e[2]);
    return true;
}

// Accepts a hex string, three numbers with alpha taken as 1, or four numbers. Gradient color keys
// rely on the three-number form, because WriteMath for a gradient leaves alpha out of them.
bool ReadMath(const Json& json, Color& out, ReadContext& context) {
    if (json.is_string()) {
        auto color = Color::FromHex(json.get_ref<const std::string&>());
        if (!color) {
            context.Error("'" + json.get<std::string>() + "' is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
            return false;
        }
        out = *color;
        return true;
    }
    if (json.is_array() && json.size() == 3) {
        float v[3];
        if (!ReadFloats(json, v, 3, "[r, g, b]", context)) return false;
        out = {v[0], v[1], v[2], 1.0f};
        return true;
    }
    // Reached by each shape not handled above, so ReadFloats also produces the error for an array
    // of the wrong length or a value of another type.
    float v[4];
    if (!ReadFloats(json, v, 4, "[r, g, b, a] or \"#RRGGBB(AA)\"", context)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadMath(const Json& json, Rect& out, ReadContext& context) {
    float v[4];
    if (!ReadFloats(json, v, 4, "[x, y, width, height]", context)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Builds the curve in locals and assigns out only at the end, so a failed read leaves the old
// curve in place. All three fields are optional: without "keys" the curve gets an empty key list,
// and without "pre" or "post" that side clamps.
bool ReadMath(const Json& json, AnimationCurve& out, ReadContext& context) {
    if (!json.is_object()) {
        context.Error(Expected("a curve {\"keys\": [[time, value, in, out], ...]}", json));
        return false;
    }
    CheckObjectKeys(json, {"keys", "pre", "post"}, context);
    // Counts errors from here on, which lets the steps below ignore return values and still fail
    // as a whole. Unknown keys are reported just before the count is taken, so they alone don't
    // make this return false.
    const size_t before = context.ErrorCount();
    AnimationCurve curve;
    std::vector<Keyframe> keys;
    if (auto it = json.find("keys"); it != json.end()) {
        auto scope = context.At("keys");
        if (!it->is_array()) {
            context.Error(Expected("an array of keys", *it));
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                auto keyScope = context.At(i);
                const Json& key = (*it)[i];
                // Checked before any element is read, because the reads below index key[0] to
                // key[3] directly. A bad key is skipped so that the ones after it are still
                // checked.
                if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
                    context.Error("expected a key [time, value] or [time, value, inTangent, outTangent], got " +
                                  (key.is_array() ? "an array of " + std::to_string(key.size())
                                                  : std::string(JsonTypeName(key))));
                    continue;
                }
                Keyframe k;
                float time = 0.0f, value = 0.0f;
                bool ok = true;
                {
                    // Each element has its own block so that its path segment closes before the
                    // next one opens. Without that, the second element of key 3 would be reported
                    // at /keys/3/0/1 instead of /keys/3/1.
                    auto s = context.At(size_t{0});
                    ok &= ReadFloat(key[0], time, context);
                }
                {
                    auto s = context.At(size_t{1});
                    ok &= ReadFloat(key[1], value, context);
                }
                // A two-element key leaves both tangents at the defaults of Keyframe.
                if (key.size() == 4) {
                    auto s2 = context.At(size_t{2});
                    ok &= ReadTangent(key[2], k.inTangent, context);
                }
                if (key.size() == 4) {
                    auto s3 = context.At(size_t{3});
                    ok &= ReadTangent(key[3], k.outTangent, context);
                }
                if (!ok) continue;
                k.time = time;
                k.value = value;
                keys.push_back(k);
            }
        }
    }
    CurveWrap pre = CurveWrap::Clamp, post = CurveWrap::Clamp;
    if (auto it = json.find("pre"); it != json.end()) {
        auto scope = context.At("pre");
        ReadWrap(*it, pre, context);
    }
    if (auto it = json.find("post"); it != json.end()) {
        auto scope = context.At("post");
        ReadWrap(*it, post, context);
    }
    // One bad key or wrap mode rejects the whole curve; the keys collected so far are dropped.
    if (context.ErrorCount() != before) return false;
    curve.SetKeys(std::move(keys));
    curve.SetPreWrap(pre);
    curve.SetPostWrap(post);
    out = std::move(curve);
    return true;
}

// Works like the curve reader: everything goes into locals, and out is replaced only if no error
// was added since the count was taken. Colors and alphas are separate lists with their own times,
// so they need not match in number. The mode is blend when absent.
bool ReadMath(const Json& json, Gradient& out, ReadContext& context) {
    if (!json.is_object()) {
        context.Error(Expected("a gradient {\"colors\": [[t, \"#RRGGBB\"], ...], \"alphas\": [[t, a], ...]}", json));
        return false;
    }
    CheckObjectKeys(json, {"colors", "alphas", "mode"}, context);
    const size_t before = context.ErrorCount();
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    GradientMode mode = GradientMode::Blend;
    // Shared walk over a list of [time, value] pairs; a missing list is simply left empty. It
    // hands each the value together with ok, which says whether the time was readable, instead of
    // skipping the pair. That way a bad time and a bad value in the same pair are both reported.
    auto readPairs = [&](const char* name, auto&& each) {
        auto it = json.find(name);
        if (it == json.end()) return;
        auto scope = context.At(name);
        if (!it->is_array()) {
            context.Error(Expected("an array of [time, value] keys", *it));
            return;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            auto keyScope = context.At(i);
            const Json& key = (*it)[i];
            if (!key.is_array() || key.size() != 2) {
                context.Error(Expected("a key [time, value]", key));
                continue;
            }
            float time = 0.0f;
            bool ok;
            {
                auto s = context.At(size_t{0});
                ok = ReadFloat(key[0], time, context);
            }
            // Stays open during the call to each, so errors in the value, or deeper inside a color
            // array, are placed under element 1 of the pair.
            auto s = context.At(size_t{1});
            each(time, key[1], ok);
        }
    };
    readPairs("colors", [&](float time, const Json& value, bool ok) {
        Color color;
        // The read stands before ok on purpose: with the operands swapped, a bad time would
        // short-circuit and hide errors in the color.
        if (ReadMath(value, color, context) && ok) colors.push_back({time, color});
    });
    readPairs("alphas", [&](float time, const Json& value, bool ok) {
        float alpha = 0.0f;
        if (ReadFloat(value, alpha, context) && ok) alphas.push_back({time, alpha});
    });
    if (auto it = json.find("mode"); it != json.end()) {
        auto scope = context.At("mode");
        std::string text;
        if (ReadString(*it, text, context)) {
            std::string lower = Lower(text);
            if (lower == "blend") mode = GradientMode::Blend;
            else if (lower == "fixed") mode = GradientMode::Fixed;
            else context.Error("'" + text + "' is not a gradient mode (blend, fixed)");
        }
    }
    if (context.ErrorCount() != before) return false;
    Gradient gradient(std::move(colors), std::move(alphas));
    gradient.SetMode(mode);
    out = std::move(gradient);
    return true;
}

// Takes a name or a number. The registry entry is needed even for a number, and a number is
// accepted without being matched against the named values, so that the numeric fallback of
// WriteEnum can be read back.
bool ReadEnum(std::type_index type, const Json& json, int64_t& out, ReadContext& context) {
    const EnumInfo* info = TypeRegistry::Get().FindEnum(type);
    if (!info) {
        context.Error("the field's enum type is not registered");
        return false;
    }
    if (json.is_number()) {
        return ReadInteger(json, out, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), context);
    }
    if (!json.is_string()) {
        context.Error(Expected("a name of enum '" + info->name + "'", json));
        return false;
    }
    auto value = info->Parse(json.get_ref<const std::string&>());
    if (!value) {
        context.Error("'" + json.get<std::string>() + "' is not a value of enum '" + info->name + "'");
        return false;
    }
    out = *value;
    return true;
}

// Fills the record in place, field by field, so unlike the curve and gradient readers it may leave
// some fields changed when it returns false. Fields absent from the JSON are not touched and keep
// the values the caller put there. The caller must pass a record that really is of the given type,
// since it arrives as void*.
bool ReadRecord(std::type_index type, void* record, const Json& json, ReadContext& context) {
    const TypeRegistry& registry = TypeRegistry::Get();
    const TypeInfo* info = registry.Find(type);
    if (!info || info->kind != TypeKind::Record) {
        context.Error("the field's struct type is not registered as a record");
        return false;
    }
    if (!json.is_object()) {
        context.Error(Expected("an object of '" + info->name + "' fields", json));
        return false;
    }
    const size_t before = context.ErrorCount();
    // A separate pass over the JSON keys catches misspelled names, which the loop over registered
    // fields below would never see.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (registry.FindField(*info, it.key())) continue;
        auto scope = context.At(it.key());
        context.Error("unknown field '" + it.key() + "' on '" + info->name + "'");
    }
    for (const FieldInfo* field : registry.Fields(*info)) {
        auto it = json.find(field->name);
        if (it == json.end()) continue;
        auto scope = context.At(it.key());
        ApplyField(*field, record, *it, context);
    }
    // Compares counts, so an unknown key or an error in any nested field makes the whole record
    // fail.
    return context.ErrorCount() == before;
}

// Resolves {"ref"}, {"asset"} or {"instance"} to a live pointer, looked for in that order; null is
// a valid reference to nothing. The want argument says which kinds the field takes and, through
// accepts, which objects fit. out is assigned only on success, and an object of an unsuitable type
// is an error except for instances.
bool ReadObjectRef(const Json& json, const ObjectWant& want, Object*& out, ReadContext& context) {
    if (json.is_null()) {
        out = nullptr;
        return true;
    }
    const std::string label = LabelOf(want.type);
    if (!json.is_object()) {
        context.Error(Expected(want.asset && !want.entity && !want.component
                                   ? "a reference {\"asset\": path} or null"
                                   : "a reference {\"ref\": id} or null",
                               json));
        return false;
    }
    Object* found = nullptr;
    if (auto ref = json.find("ref"); ref != json.end()) {
        CheckObjectKeys(json, {"ref", "component", "index"}, context);
        // A field that takes only assets is refused here, before the id is looked up, so the
        // message names the real mistake rather than a missing entity.
        if (!want.entity && !want.component) {
            context.Error("expected a reference to an asset {\"asset\": path}, not to an entity");
            return false;
        }
        // The id map is set only by callers that are reading entities; without it an id has
        // nothing to refer to.
        if (!context.entities) {
            context.Error("references to entities exist only in scenes and templates");
            return false;
        }
        int64_t id = 0;
        {
            auto scope = context.At("ref");
            if (!ReadInteger(*ref, id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), context))
                return false;
        }
        auto entityIt = context.entities->find(static_cast<int>(id));
        // An id can be present in the map with a null entity, and that counts as missing too.
        if (entityIt == context.entities->end() || !entityIt->second) {
            auto scope = context.At("ref");
            context.Error("no entity with id " + std::to_string(id) + " in this file");
            return false;
        }
        Entity* entity = entityIt->second;
        if (auto component = json.find("component"); component != json.end()) {
            auto scope = context.At("component");
            std::string typeName;
            if (!ReadString(*component, typeName, context)) return false;
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            // The three conditions also protect NthComponent, which calls isInstance on the type.
            // The message separates a name that isn't registered from one that is registered but
            // isn't a component.
            if (!type || type->kind != TypeKind::Component || !type->isInstance) {
                context.Error(type ? "'" + typeName + "' is not a component type" : "unknown type '" + typeName + "'");
                return false;
            }
            // Without "index" the first matching component is taken, which is why WriteObjectRef
            // leaves out an index of 0.
            int64_t index = 0;
            if (auto at = json.find("index"); at != json.end()) {
                auto indexScope = context.At("index");
                if (!ReadInteger(*at, index, 0, 1 << 20, context)) return false;
            }
            found = NthComponent(*entity, *type, static_cast<int>(index));
            if (!found) {
                context.Error("entity " + std::to_string(id) + " has no component '" + typeName + "'" +
                              (index > 0 ? " number " + std::to_string(index) : std::string()));
                return false;
            }
        } else if (want.entity && want.accepts(entity)) {
            // With no component named, the entity itself wins if the field accepts it.
            found = entity;
        } else {
            // Otherwise the first live component that the field accepts is used, so a component
            // field can be written as just {"ref": 5} when entity 5 has one suitable component.
            for (const auto& c : entity->Components()) {
                if (c->IsAlive() && want.accepts(c.get())) {
                    found = c.get();
                    break;
                }
            }
            if (!found) {
                context.Error("entity " + std::to_string(id) + " has no component '" + label + "'");
                return false;
            }
        }
    } else if (auto asset = json.find("asset"); asset != json.end()) {
        CheckObjectKeys(json, {"asset"}, context);
        auto scope = context.At("asset");
        if (!want.asset) {
            context.Error("expected a reference to an entity or component of this file, not to an asset");
            return false;
        }
        std::string path;
        if (!ReadString(*asset, path, context)) return false;
        std::string why;
        // Passes the context's own error list on, so problems met while loading the asset land
        // beside those of this file; why explains the failure of the reference itself.
        std::shared_ptr<Object> object = Resources::LoadMatching(path, want.accepts, want.type, why, context.Errors());
        if (!object) {
            context.Error(why);
            return false;
        }
        found = object.get();
    } else if (auto instance = json.find("instance"); instance != json.end() && context.instances) {
        int64_t number = 0;
        auto scope = context.At("instance");
        // The upper bound is the last valid index: with three instances 0 to 2 are accepted, and
        // with an empty list the bound is -1, so every number is refused.
        if (!ReadInteger(*instance, number, 0, static_cast<int64_t>(context.instances->size()) - 1, context)) return false;
        out = (*context.instances)[static_cast<size_t>(number)].Get();
        // An instance that is gone, or that the field doesn't accept, becomes a null reference
        // without an error. Returning here also skips the accepts check below, which must not see
        // a null object.
        if (out && !want.accepts(out)) out = nullptr;
        return true;
    } else {
        context.Error("expected a reference {\"ref\": id}, {\"ref\": id, \"component\": type} or {\"asset\": path}");
        return false;
    }
    // Still needed after a lookup by name, because the named component exists on the entity but
    // may not be of the type the field wants.
    if (!want.accepts(found)) {
        context.Error("the reference is not a " + label);
        return false;
    }
    out = found;
    return true;
}

// Reads the whole list or nothing: a single error in any entry leaves out as it was. Null is the
// exception that clears it, the same as an empty array.
bool ReadPersistentCalls(const Json& json, std::vector<PersistentCall>& out, ReadContext& context) {
    if (json.is_null()) {
        out.clear();
        return true;
    }
    if (!json.is_array()) {
        context.Error(Expected("an array of calls [{\"target\": .., \"method\": ..}]", json));
        return false;
    }
    const size_t before = context.ErrorCount();
    // Lets ReadObjectRef accept any entity, component or asset, since a target is judged by its
    // wired methods and not by its type.
    const ObjectWant anything{std::type_index(typeid(Object)), [](const Object*) { return true; }, true, true, true};
    std::vector<PersistentCall> calls;
    for (size_t i = 0; i < json.size(); ++i) {
        auto scope = context.At(i);
        const Json& entry = json[i];
        if (!entry.is_object()) {
            context.Error(Expected("a call {\"target\": .., \"method\": ..}", entry));
            continue;
        }
        CheckObjectKeys(entry, {"target", "method", "arg", "pass"}, context);
        PersistentCall call;
        Object* target = nullptr;
        bool ok = true;
        if (auto it = entry.find("target"); it != entry.end()) {
            auto targetScope = context.At("target");
            ok &= ReadObjectRef(*it, anything, target, context);
            // ReadObjectRef treats null as success, so a null target has to be turned down here.
            // The ok test avoids a second error when the reference itself failed.
            if (ok && !target) {
                context.Error("a wired call needs a target");
                ok = false;
            }
        } else {
            context.Error("a wired call needs a \"target\"");
            ok = false;
        }
        if (auto it = entry.find("method"); it != entry.end()) {
            auto methodScope = context.At("method");
            if (ReadString(*it, call.method, context)) {
                // The method is looked up only once a target was found; with a broken target there
                // is nothing to ask, and a second message would only mislead.
                if (target && !WiredMethods::Has(*target, call.method)) {
                    const TypeInfo* type = TypeRegistry::Get().TypeOf(*target);
                    context.Error("no wired method '" + call.method + "' on '" + (type ? type->name : target->GetName()) + "'");
                    ok = false;
                }
            } else {
                ok = false;
            }
        } else {
            context.Error("a wired call needs a \"method\"");
            ok = false;
        }
        if (auto it = entry.find("arg"); it != entry.end()) {
            auto argScope = context.At("arg");
            const Json& arg = *it;
            // The JSON type picks the type stored in the argument: 5 is kept as an int, 5.0 as a
            // float. Null gives the same empty argument that a call without one is written from.
            if (arg.is_null()) call.argument = std::monostate{};
            else if (arg.is_boolean()) call.argument = arg.get<bool>();
            else if (arg.is_number_integer() || arg.is_number_unsigned()) {
                int64_t value = 0;
                if (ReadInteger(arg, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), context))
                    call.argument = static_cast<int>(value);
                else
                    ok = false;
            } else if (arg.is_number_float()) {
                float value = 0.0f;
                if (ReadFloat(arg, value, context)) call.argument = value;
                else ok = false;
            }
            else if (arg.is_string()) call.argument = arg.get<std::string>();
            else if (arg.is_object()) {
                Object* object = nullptr;
                if (ReadObjectRef(arg, anything, object, context)) call.argument = Ref<Object>(object);
                else ok = false;
            } else {
                context.Error(Expected("a boolean, number, string or reference", arg));
                ok = false;
            }
        }
        if (auto it = entry.find("pass"); it != entry.end()) {
            auto passScope = context.At("pass");
            ok &= ReadBool(*it, call.passEventArguments, context);
        }
        call.target = Ref<Object>(target);
        if (ok) calls.push_back(std::move(call));
    }
    // Also catches unknown keys in an entry, which add an error without clearing ok.
    if (context.ErrorCount() != before) return false;
    out = std::move(calls);
    return true;
}

// ---------------------------------------------------------------------------------------
// Writing

Json WriteFloat(double value) {
    // The shortest text that reads back as the same float, so 0.1f is written 0.1.
    if (!std::isfinite(value)) return Json(nullptr);
    const float f = static_cast<float>(value);
    // A double that isn't exactly a float came from a more precise source, so it is written
    // unrounded.
    if (static_cast<double>(f) != value) return Json(value);
    char buffer[32];
    // Formatting as float gives the shortest digits that identify it, and parsing those as double
    // gives the number to store. For 0.1f, whose exact double is about 0.10000000149, the text is
    // "0.1" and the stored double prints as 0.1. No terminator is written, so result.ptr marks the
    // end.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), f);
    double shortest = 0.0;
    std::from_chars(buffer, result.ptr, shortest);
    return Json(shortest);
}

Json WriteMath(const Vector2& v) { return Json::array({WriteFloat(v.x), WriteFloat(v.y)}); }
Json WriteMath(const Vector3& v) { return Json::array({WriteFloat(v.x), WriteFloat(v.y), WriteFloat(v.z)}); }
Json WriteMath(const Vector4& v) {
    return Json::array({WriteFloat(v.x), WriteFloat(v.y), WriteFloat(v.z), WriteFloat(v.w)});
}
Json WriteMath(const Quaternion& q) {
    // Exact rather than Euler, so a copy turns the same to the last bit.
    return Json{{"x", WriteFloat(q.x)}, {"y", WriteFloat(q.y)}, {"z", WriteFloat(q.z)}, {"w", WriteFloat(q.w)}};
}
Json WriteMath(const Color& c) {
    return Json::array({WriteFloat(c.r), WriteFloat(c.g), WriteFloat(c.b), WriteFloat(c.a)});
}
Json WriteMath(const Rect& r) {
    return Json::array({WriteFloat(r.x), WriteFloat(r.y), WriteFloat(r.width), WriteFloat(r.height)});
}
// Writes each key with all four elements, so tangents never depend on the defaults used for short
// keys when read back.
Json WriteMath(const AnimationCurve& curve) {
    Json keys = Json::array();
    for (const auto& k : curve.Keys())
        keys.push_back(Json::array({WriteFloat(k.time), WriteFloat(k.value), WriteTangent(k.inTangent), WriteTangent(k.outTangent)}));
    return Json{{"keys", std::move(keys)}, {"pre", WrapName(curve.PreWrap())}, {"post", WrapName(curve.PostWrap())}};
}
// Color keys carry only r, g and b, as opacity lives in the alpha keys; the color reader fills in
// alpha 1.
Json WriteMath(const Gradient& gradient) {
    Json colors = Json::array();
    for (const auto& k : gradient.ColorKeys())
        colors.push_back(Json::array({WriteFloat(k.time), Json::array({WriteFloat(k.color.r), WriteFloat(k.color.g), WriteFloat(k.color.b)})}));
    Json alphas = Json::array();
    for (const auto& k : gradient.AlphaKeys()) alphas.push_back(Json::array({WriteFloat(k.time), WriteFloat(k.alpha)}));
    return Json{{"colors", std::move(colors)},
                {"alphas", std::move(alphas)},
                {"mode", gradient.Mode() == GradientMode::Fixed ? "fixed" : "blend"}};
}

Json WriteEnum(std::type_index type, int64_t value) {
    if (const EnumInfo* info = TypeRegistry::Get().FindEnum(type)) {
        std::string name = info->Name(value);
        // Name yielding just the digits means there is no name for the value, so it is written as
        // a number instead of a string such as "7", which ReadEnum would try to parse as a name.
        if (name != std::to_string(value)) return Json(name);
    }
    return Json(value);
}

// The mirror of ReadRecord: each registered field is written under its name by its own write
// function, whether or not it has been changed. An unregistered type is logged and becomes null,
// so the rest of the output is still produced.
Json WriteRecord(std::type_index type, const void* record, WriteContext& context) {
    const TypeRegistry& registry = TypeRegistry::Get();
    const TypeInfo* info = registry.Find(type);
    if (!info || info->kind != TypeKind::Record) {
        Log::Error("Serialization: a struct field's type is not registered as a record; written as null");
        return Json(nullptr);
    }
    Json out = Json::object();
    for (const FieldInfo* field : registry.Fields(*info)) out[field->name] = field->write(record, context);
    return out;
}

// Tries the forms in order of preference: an object in context.targets becomes a "ref" by id, one
// with a resource path an "asset", and any other an "instance" if the context collects them. Null,
// dead and otherwise unreachable objects become null.
Json WriteObjectRef(const Object* object, WriteContext& context) {
    if (!object || !object->IsAlive()) return Json(nullptr);
    if (auto it = context.targets.find(object); it != context.targets.end()) {
        Json ref{{"ref", it->second.entityId}};
        if (!it->second.component.empty()) {
            ref["component"] = it->second.component;
            if (it->second.index > 0) ref["index"] = it->second.index;
        }
        return ref;
    }
    if (std::string path = Resources::PathOf(*object); !path.empty()) return Json{{"asset", path}};
    if (context.instances) {
        // Keeps a Ref in the list and writes its position, so the first one gets 0. The number
        // means something only to a reader given this same list, in the same order. An object met
        // twice is added twice, and both numbers lead to it.
        context.instances->push_back(Ref<Object>(const_cast<Object*>(object)));
        return Json{{"instance", context.instances->size() - 1}};
    }
    return Json(nullptr);
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& context) {
    Json out = Json::array();
    for (const auto& call : calls) {
        Json entry{{"target", WriteObjectRef(call.target.Get(), context)}, {"method", call.method}};
        // Written only when true; on reading, a missing "pass" leaves the default of
        // PersistentCall.
        if (call.passEventArguments) entry["pass"] = true;
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                // An empty argument writes no "arg" at all. Floats and references need their own
                // branches for the short number text and the reference form; the remaining types
                // convert to JSON directly.
                if constexpr (std::is_same_v<V, std::monostate>) {
                } else if constexpr (std::is_same_v<V, float>) {
                    entry["arg"] = WriteFloat(value);
                } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                    entry["arg"] = WriteObjectRef(value.Get(), context);
                } else {
                    entry["arg"] = value;
                }
            },
            call.argument);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace detail
}  // namespace Engine
