/*
 * Checks the type registry's parts: enum parsing and printing, field inheritance, startup hooks
 * and calls wired by method name. The registry is one object for the whole process, so types and
 * hooks registered here outlive their test; hooks that use local variables are therefore replaced
 * before the test returns.
 */
#include <gtest/gtest.h>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/core/data/DataFixture.h"

using namespace Engine;
using namespace DataTest;

namespace {

class Base2D : public Behaviour {
public:
    float speed = 1.0f;
    int size = 0;
};
class Derived2D : public Base2D {
public:
    int size2 = 0;
    // Stores ten times the value, so the result shows which way the data came in: a size of 2
    // gives 20 through this setter but would give 2 through the plain member.
    void SetSize(int value) { size = value * 10; }
    int GetSize() const { return size / 10; }
};

class Registry : public DataFixture {};

TEST_F(Registry, EnumsParseAnyCaseNumbersAndFlagListsAndPrintNames) {
    EXPECT_EQ(ParseEnum<Mood>("scared"), Mood::Scared);
    // Spaces around the name are ignored.
    EXPECT_EQ(ParseEnum<Mood>(" Happy "), Mood::Happy);
    EXPECT_EQ(ParseEnum<Mood>("2"), Mood::Scared);
    EXPECT_EQ(ParseEnum<Mood>("Grumpy"), std::nullopt);
    EXPECT_EQ(ParseEnum<Teeth>("upper, MILK"), static_cast<Teeth>(5));
    // One unknown name fails the whole list; Upper is not returned on its own.
    EXPECT_EQ(ParseEnum<Teeth>("Upper, Nope"), std::nullopt);
    EXPECT_EQ(EnumName(Mood::Happy), "Happy");
    EXPECT_EQ(EnumName(static_cast<Mood>(9)), "9");
    EXPECT_EQ(EnumName(static_cast<Teeth>(5)), "Upper, Milk");
    EXPECT_EQ(EnumName(Teeth::None), "None");
    EXPECT_EQ(EnumName(static_cast<Teeth>(8)), "8") << "a bit without a name prints as a number";
}

TEST_F(Registry, DerivedTypesInheritFieldsAndMayReplaceThem) {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Component<Base2D>("Base2D").Base("Behaviour").Field("speed", &Base2D::speed).Field("size", &Base2D::size);
    // Registering "size" again on the derived type replaces the inherited entry, so data for it
    // goes through GetSize and SetSize instead of the member.
    registry.Component<Derived2D>("Derived2D")
        .Base("Base2D")
        .Property("size", &Derived2D::GetSize, &Derived2D::SetSize)
        .Field("size2", &Derived2D::size2, 3);
    std::vector<std::string> names;
    for (const FieldInfo* f : registry.Fields(*registry.Find("Derived2D"))) names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"speed", "size", "size2"})) << "bases first; the replacement keeps its place";

    Template("D", R"({"id": 1, "components": [{"type": "Derived2D", "fields": {"speed": 4, "size": 2}}]})");
    auto source = Resources::LoadTemplate("D");
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->HasComponent<Base2D>()) << "a template carries the types its components derive from";
    EXPECT_FALSE(source->HasComponent<Probe>());
    Entity* e = Instantiate(*source);
    ASSERT_TRUE(e);
    auto* d = e->GetComponent<Derived2D>();
    EXPECT_EQ(d->speed, 4.0f);
    EXPECT_EQ(d->size, 20) << "the derived type's own accessor";
    // The class itself starts size2 at 0 and the template leaves it out, so 3 can only come from
    // the registration.
    EXPECT_EQ(d->size2, 3) << "the registered default";

    // "Probe" already names another type, and one name cannot stand for two. The same name with
    // the same type is accepted below.
    EXPECT_THROW(registry.Component<Base2D>("Probe"), std::invalid_argument);
    EXPECT_NO_THROW(registry.Component<Base2D>("Base2D")) << "registering again is fine";
}

TEST_F(Registry, StartupHooksRunInOrderAndOneThatThrowsStopsNoOther) {
    TypeRegistry& registry = TypeRegistry::Get();
    std::vector<std::string> ran;
    // Holds ran by reference, as "test.after" and "test.last" do. All would outlive that local
    // vector, hence the empty replacements under the same names at the end.
    registry.StartupHook(StartupPhase::BeforeSceneLoad, "test.first", [&] { ran.push_back("first"); });
    registry.StartupHook(StartupPhase::BeforeSceneLoad, "test.broken", [] { throw std::runtime_error("no config"); });
    registry.StartupHook(StartupPhase::AfterSceneLoad, "test.after", [&] { ran.push_back("after"); });
    registry.StartupHook(StartupPhase::BeforeSceneLoad, "test.last", [&] { ran.push_back("last"); });
    registry.StartupHook(StartupPhase::BeforeSceneLoad, "test.first", [&] { ran.push_back("first again"); });
    registry.RunStartupHooks(StartupPhase::BeforeSceneLoad);
    // "after" is missing because only the BeforeSceneLoad phase was run, and "last" shows that the
    // hook that threw did not end the phase.
    EXPECT_EQ(ran, (std::vector<std::string>{"first again", "last"})) << "same name replaces, keeping its place";
    EXPECT_TRUE(harness_.GetLog().Contains("test.broken", LogKind::Exception));
    EXPECT_TRUE(harness_.GetLog().Contains("no config", LogKind::Exception));
    // Tests share the process-wide registry: leave harmless hooks behind.
    registry.StartupHook(StartupPhase::BeforeSceneLoad, "test.first", [] {});
    registry.StartupHook(StartupPhase::BeforeSceneLoad, "test.broken", [] {});
    registry.StartupHook(StartupPhase::BeforeSceneLoad, "test.last", [] {});
    registry.StartupHook(StartupPhase::AfterSceneLoad, "test.after", [] {});
}

TEST_F(Registry, WiredCallsWithWrongArgumentsAreLoggedNotThrown) {
    auto& e = Entity::Create("e");
    Probe& p = e.AddComponent<Probe>();
    // Carries a string where Poke takes an integer and is added first, so the valid call behind it
    // shows that one failure does not stop the rest.
    p.onPoke.AddPersistentCall({Ref<Object>(&p), "Poke", CallValue{std::string("lots")}, false});
    p.onPoke.AddPersistentCall({Ref<Object>(&p), "Poke", CallValue{3}, false});
    EXPECT_NO_THROW(p.onPoke.Invoke(1));
    // Neither call passes on the raised value, so the result is the fixed 3, not the 1 given to
    // Invoke.
    EXPECT_EQ(p.poked, 3) << "the good call still runs";
    EXPECT_TRUE(harness_.GetLog().Contains("argument 1: expected an integer"));
}

}  // namespace
