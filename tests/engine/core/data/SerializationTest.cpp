/*
 * Checks the path from JSON to live objects and back: templates and scenes are written as text,
 * loaded, instantiated and compared field by field through the type registry. The Probe component
 * carries a field of each kind used here, so FieldsOf can compare two probes as a whole. Other
 * cases feed equivalent spellings of a value, or broken content, and require that a failed load
 * names file and path and leaves no entity behind.
 */
#include <gtest/gtest.h>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "tests/engine/core/data/DataFixture.h"

using namespace Engine;
using namespace DataTest;

namespace {

class Serialization : public DataFixture {};

// Every field of the probe as data, for comparing two probes as a whole.
Json FieldsOf(const Probe& probe) {
    const TypeInfo& type = *TypeRegistry::Get().Find<Probe>();
    // A fresh context for each call, so two probes are written from the same starting state and
    // their texts can be compared.
    WriteContext context;
    Json out = Json::object();
    // Fields are written through the Object base, so the probe is cast up before each accessor is
    // called.
    for (const FieldInfo* field : TypeRegistry::Get().Fields(type))
        out[field->name] = field->write(static_cast<const Object*>(&probe), context);
    return out;
}

// Entity 1 refers to entity 2, which comes later in the list, so references can be resolved only
// once the entities are known. The value 9007199254740993 is 2^53 + 1, which a double cannot hold,
// and count is given as 3.0 although the field is whole.
const char* kEveryKind = R"(
  {"id": 1, "name": "A", "components": [{"type": "Probe", "fields": {
    "flag": true, "count": 3.0, "big": 9007199254740993, "speed": 0.25, "precise": 0.1,
    "text": "Зубик \"molar\" ✓ typo-kept", "mood": "happy", "teeth": "Upper, Milk",
    "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "turn": [0, 0, 90],
    "tint": "#FF000080", "area": [1, 2, 3, 4], "numbers": [1, 2, 3],
    "chart": {"front": {"name": "incisor", "cavities": 1}, "back": [{"name": "molar"}, {"cavities": 2}]},
    "maybe": 5, "other": {"ref": 2}, "peer": {"ref": 2, "component": "Probe"},
    "settings": {"asset": "Config/Main"},
    "onPoke": [{"target": {"ref": 2, "component": "Probe"}, "method": "Poke", "arg": 4},
               {"target": {"ref": 1, "component": "Probe"}, "method": "Poke", "pass": true}],
    "curve": {"keys": [[0, 0, 0, 1], [1, 1, 1, 0]], "post": "loop"},
    "colours": {"colors": [[0, "#000000"], [1, "#FFFFFF"]], "alphas": [[0, 1], [1, 0]]}}}]},
  {"id": 2, "name": "B", "parent": 1, "components": [{"type": "Probe", "fields": {"count": 8}}]})";

TEST_F(Serialization, EveryFieldKindReadsFromDataAndSurvivesWritingBack) {
    // Must exist before the template is loaded, since a reference to a missing asset makes the
    // whole load fail.
    Write("Resources/Config/Main.asset.json", R"({"type": "Settings", "fields": {"title": "Main"}})");
    Template("Kinds", kEveryKind);
    auto source = Resources::LoadTemplate("Kinds");
    ASSERT_TRUE(source);
    Entity* a = Instantiate(*source);
    ASSERT_TRUE(a);
    Probe& p = *a->GetComponent<Probe>();
    Probe& child = *a->GetChild(0)->GetComponent<Probe>();

    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(p.big, 9007199254740993LL) << "int64 beyond a double's exact range";
    EXPECT_EQ(p.speed, 0.25f);
    EXPECT_EQ(p.precise, 0.1);
    EXPECT_EQ(p.text, "Зубик \"molar\" ✓ typo-kept");
    EXPECT_EQ(p.mood, Mood::Happy);
    // Upper and Milk are separate bits that add up to 5.
    EXPECT_EQ(static_cast<int>(p.teeth), 5);
    EXPECT_EQ(p.v3, (Vector3{1, 2, 3}));
    EXPECT_EQ(p.v4, (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(p.turn, Quaternion::Euler(0, 0, 90));
    // The last hex pair is alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_EQ(p.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(p.area, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 3}));
    Chart chart;  // built step by step: GCC 12 warns falsely on the nested braced temporary
    // Keys left out of the JSON keep their defaults: the molar gives no cavities and compares as
    // 0.
    chart.front = Tooth{"incisor", 1};
    chart.back.push_back(Tooth{"molar", 0});
    chart.back.push_back(Tooth{std::string(), 2});
    EXPECT_EQ(p.chart, chart);
    EXPECT_EQ(p.maybe, 5);
    EXPECT_EQ(p.other.Get(), a->GetChild(0));
    EXPECT_EQ(p.peer.Get(), &child);
    EXPECT_EQ(p.settings.Get(), Resources::Load<Settings>("Config/Main").get()) << "one identity per asset";
    // The keys span 0 to 1, so with looping after the last key 1.5 wraps to 0.5.
    EXPECT_FLOAT_EQ(p.curve.Evaluate(1.5f), p.curve.Evaluate(0.5f)) << "post wrap loop";
    // Halfway between black and white at 0 and 1, while alpha falls from 1 to 0: 0.5 in each
    // channel.
    EXPECT_EQ(p.colours.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Runs both wired calls: the first pokes the child with its fixed 4 and ignores the 10, the
    // second has "pass" set and hands the 10 to p.
    p.onPoke.Invoke(10);
    EXPECT_EQ(child.poked, 4) << "fixed argument";
    EXPECT_EQ(p.poked, 10) << "the raised argument passed on";

    // Through text and back: the written document is itself valid content.
    WriteContext context;
    Json written = WriteEntityTree(*a, context);
    Write("Resources/Written.template.json", written.dump(2));
    auto again = Resources::LoadTemplate("Written");
    ASSERT_TRUE(again);
    Entity* copy = Instantiate(*again);
    ASSERT_TRUE(copy);
    Probe& q = *copy->GetComponent<Probe>();
    // Compares the two probes as text, so a field that does not survive the round trip shows up
    // without a check of its own.
    EXPECT_EQ(FieldsOf(q).dump(), FieldsOf(p).dump());
    EXPECT_EQ(q.peer.Get(), copy->GetChild(0)->GetComponent<Probe>()) << "references point into the new copy";
    // Assets are the opposite of entity references: the copy shares the same object instead of
    // getting its own.
    EXPECT_EQ(q.settings.Get(), p.settings.Get());
    EXPECT_EQ(harness_.GetLog().ErrorCount(), 0u);
}

TEST_F(Serialization, EachValueFormReadsTheSame) {
    struct Case {
        const char* field;
        const char* a;
        const char* b;
    };
    // Two spellings of one value in each row. A three-number colour is opaque like "#ff0000",
    // while "#FF000000" has alpha 0 and needs the fourth number. A turn of 90 degrees about z is
    // the quaternion with z and w both 0.70710677, the sine and cosine of 45 degrees. A curve key
    // of two numbers has zero tangents.
    const Case cases[] = {
        {"count", "3", "3.0"},
        {"mood", "\"HAPPY\"", "1"},
        {"teeth", "\"upper | milk\"", "5"},
        {"tint", "\"#ff0000\"", "[1, 0, 0]"},
        {"tint", "\"#FF000000\"", "[1, 0, 0, 0]"},
        {"turn", "[0, 0, 90]", R"({"x": 0, "y": 0, "z": 0.70710677, "w": 0.70710677})"},
        {"maybe", "null", "null"},
        {"other", "null", "null"},
        {"curve", R"({"keys": [[0, 1], [1, 2]]})", R"({"keys": [[0, 1, 0, 0], [1, 2, 0, 0]], "pre": "Clamp"})"},
    };
    const TypeInfo& type = *TypeRegistry::Get().Find<Probe>();
    auto& entity = Entity::Create("e");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.a + " / " + c.b);
        // New probes for each case, so both sides start from the defaults and no earlier case's
        // value can hide a difference.
        Probe& x = entity.AddComponent<Probe>();
        Probe& y = entity.AddComponent<Probe>();
        std::vector<DataError> errors;
        // Problems are collected in the errors list, so a read is checked both by its result and
        // by the list staying empty.
        ReadContext context("case", errors);
        const FieldInfo* field = TypeRegistry::Get().FindField(type, c.field);
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->read(static_cast<Object*>(&x), Json::parse(c.a), context));
        EXPECT_TRUE(field->read(static_cast<Object*>(&y), Json::parse(c.b), context));
        EXPECT_TRUE(errors.empty()) << errors.front().ToString();
        // Comparing the whole probe, not just the field, also catches a read that changes a
        // neighbouring field.
        EXPECT_EQ(FieldsOf(x).dump(), FieldsOf(y).dump());
    }
}

TEST_F(Serialization, EachProblemNamesFileAndPathAndLoadsNothing) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> expected;  // each must appear in the log
    };
    // Put in front of each case, so the faulty entity is always index 1 in the expected paths. It
    // gives the duplicate-id case its id 1, serves as the target without a Probe, and its Waker
    // would write to the journal if a failed load woke anything.
    const std::string good = R"({"id": 1, "name": "Good", "components": [{"type": "Waker"}]}, )";
    // Expected texts are a path into the JSON and then the reason. Several fragments in one case
    // mean that reading goes on after the first problem and reports the rest too. In the number
    // case, 1e39 is a valid double but above the largest float, about 3.4e38, and
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold.
    const Case cases[] = {
        {"unknown type", R"({"id": 2, "components": [{"type": "Nope"}]})",
         {"/entities/1/components/0/type: unknown type 'Nope'"}},
        {"unknown field", R"({"id": 2, "components": [{"type": "Probe", "fields": {"sped": 1}}]})",
         {"/entities/1/components/0/fields/sped: unknown field 'sped' on 'Probe'"}},
        {"wrong JSON type", R"({"id": 2, "components": [{"type": "Probe", "fields": {"speed": "fast"}}]})",
         {"/entities/1/components/0/fields/speed: expected a number, got a string"}},
        {"enum name", R"({"id": 2, "components": [{"type": "Probe", "fields": {"mood": "grumpy"}}]})",
         {"/entities/1/components/0/fields/mood: 'grumpy' is not a value of enum 'Mood'"}},
        {"dangling reference", R"({"id": 2, "components": [{"type": "Probe", "fields": {"other": {"ref": 9}}}]})",
         {"/entities/1/components/0/fields/other/ref: no entity with id 9 in this file"}},
        {"missing component", R"({"id": 2, "components": [{"type": "Probe", "fields": {"peer": {"ref": 1}}}]})",
         {"/entities/1/components/0/fields/peer: entity 1 has no component 'Probe'"}},
        {"missing asset", R"({"id": 2, "components": [{"type": "Probe", "fields": {"settings": {"asset": "No/Such"}}}]})",
         {"/entities/1/components/0/fields/settings/asset: no asset at 'No/Such'"}},
        {"wired method", R"({"id": 2, "components": [{"type": "Probe", "fields": {"onPoke": [{"target": {"ref": 1}, "method": "Poke"}]}}]})",
         {"/entities/1/components/0/fields/onPoke/0/method: no wired method 'Poke' on 'Entity'"}},
        {"parent", R"({"id": 2, "parent": 7})", {"/entities/1/parent: no earlier entity has id 7"}},
        {"every problem of the file", R"({"id": 1, "tag": 5, "components": [{"type": "Nope"}]})",
         {"/entities/1/id: id 1 is used by an earlier entity", "/entities/1/tag: expected a string, got a number",
          "/entities/1/components/0/type: unknown type 'Nope'"}},
        {"every bad value", R"({"id": 2, "components": [{"type": "Probe", "fields": {"count": 1.5, "v2": [1]}}]})",
         {"/entities/1/components/0/fields/count: expected a whole number, got 1.5",
          "/entities/1/components/0/fields/v2: expected [x, y], got an array of 1"}},
        {"numbers that do not fit their field",
         R"({"id": 2, "components": [{"type": "Probe", "fields": {"speed": 1e39, "v2": [0, -1e39], "count": 9223372036854775808,
             "big": 9223372036854775808, "curve": {"keys": [[0, 1e39]]}, "colours": {"alphas": [[1e39, 1]]},
             "onPoke": [{"target": {"ref": 2, "component": "Probe"}, "method": "Poke", "arg": 1e39}]}}]})",
         {"/entities/1/components/0/fields/speed: 1e+39 does not fit a float",
          "/entities/1/components/0/fields/v2/1: -1e+39 does not fit a float",
          "/entities/1/components/0/fields/count: 9223372036854775808 is out of range",
          "/entities/1/components/0/fields/big: 9223372036854775808 is out of range",
          "/entities/1/components/0/fields/curve/keys/0/1: 1e+39 does not fit a float",
          "/entities/1/components/0/fields/colours/alphas/0/0: 1e+39 does not fit a float",
          "/entities/1/components/0/fields/onPoke/0/arg: 1e+39 does not fit a float"}},
    };
    // Bad has to be in the build list, or each load would stop at that check and never read the
    // file.
    BuildList({"InitScene", "Bad"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene("Bad", good + c.text);
        harness_.GetLog().Clear();
        // Taken just before the load, so the comparison afterwards sees only what this load added.
        const size_t entities = harness_.GetRuntime().EntityCount();
        // Additive, so entities already present stay and a half-built scene would show up as a
        // higher count.
        EXPECT_FALSE(SceneManager::LoadScene("Bad", LoadSceneMode::Additive));
        // Each fragment must follow the file name and be logged as an error, so a message without
        // the file would not pass.
        for (const auto& fragment : c.expected)
            EXPECT_TRUE(harness_.GetLog().Contains("Bad.scene.json: " + fragment, LogKind::Error)) << fragment;
        EXPECT_EQ(harness_.GetRuntime().EntityCount(), entities) << "nothing is left half-built";
        EXPECT_FALSE(SceneManager::GetSceneByName("Bad").IsValid());
        EXPECT_TRUE(journal_.empty()) << "nothing woke";
    }

    Write("Scenes/Bad.scene.json", "{\"entities\": [\n  {\"id\": 1,,}\n]}");
    harness_.GetLog().Clear();
    EXPECT_FALSE(SceneManager::LoadScene("Bad", LoadSceneMode::Additive));
    EXPECT_TRUE(harness_.GetLog().Contains("Bad.scene.json: malformed JSON at line 2, column 12", LogKind::Error));

    // Deep nesting anywhere in the file, even in a value nothing reads field by field.
    const size_t depth = 200000;
    // The text before the brackets is 14 characters and already opens two levels, the object and
    // its array. The bracket in column 15 is level 3, so column 77 is level 65, the first one past
    // the limit. A depth of 200000 would also strain a reader that recurses once per bracket.
    Write("Scenes/Bad.scene.json", "{\"entities\": [" + std::string(depth, '[') + std::string(depth, ']') + "]}");
    harness_.GetLog().Clear();
    EXPECT_FALSE(SceneManager::LoadScene("Bad", LoadSceneMode::Additive));
    EXPECT_TRUE(harness_.GetLog().Contains("Bad.scene.json: nested deeper than 64 levels at line 1, column 77", LogKind::Error));
}

TEST_F(Serialization, RectTransformsReadTheirOwnFieldsAndRefusePosition) {
    // "rect" gives the entity a RectTransform, whose "transform" block has its own set of fields.
    // anchoredPosition takes three numbers here, so it is read back through the 3D accessor.
    Template("Panel", R"({"id": 1, "name": "Panel", "rect": true,
        "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [5, 6, 7],
                      "sizeDelta": [-20, -10], "rotation": [0, 0, 45], "scale": [2, 2, 1]}})");
    auto panel = Resources::LoadTemplate("Panel");
    ASSERT_TRUE(panel);
    Entity* e = Instantiate(*panel);
    ASSERT_TRUE(e);
    RectTransform& rect = *e->GetRectTransform();
    EXPECT_EQ(rect.AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect.Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(rect.AnchoredPosition3D(), (Vector3{5, 6, 7}));
    EXPECT_EQ(rect.SizeDelta(), (Vector2{-20, -10}));
    EXPECT_EQ(rect.LocalScale(), (Vector3{2, 2, 1}));

    // The place of a rect comes from its anchors, so a plain position is refused as an unknown
    // field and the template does not load.
    Template("Wrong", R"({"id": 1, "rect": true, "transform": {"position": [1, 2, 3]}})");
    EXPECT_FALSE(Resources::LoadTemplate("Wrong"));
    EXPECT_TRUE(harness_.GetLog().Contains("/entities/0/transform/position: unknown field 'position' on 'RectTransform'"));
}

}  // namespace
