// Physics components and materials as authored data names them.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PhysicsRegistration.h"

namespace PhysicsTest {
namespace {

// Gives the tests a resource root of their own in the temporary directory, holding one material
// file. The process id in its name keeps test processes that run at the same time apart. The types
// are registered here because Apply looks them up by name.
class PhysicsData : public PhysicsTest {
protected:
    PhysicsData() : root(std::filesystem::temp_directory_path() / ("dentist-physics-res-" + std::to_string(::getpid()))) {
        RegisterCoreTypes(TypeRegistry::Get());
        RegisterPhysicsTypes(TypeRegistry::Get());
        std::filesystem::create_directories(root / "Physics");
        // The stream is a temporary that ends with this statement, so the file is written and
        // closed before the root is set.
        std::ofstream(root / "Physics" / "Bouncy.asset.json")
            << R"({"type": "PhysicsMaterial2D", "fields": {"friction": 0.1, "bounciness": 0.9}})";
        Resources::SetRoot(root.string());
    }
    // The root is reset before the directory goes, so Resources does not point at a removed path.
    ~PhysicsData() override {
        Resources::SetRoot({});
        std::filesystem::remove_all(root);
    }

    // Applies one authored field; false (with an error in `errors`) when the data is refused.
    bool Apply(Object& target, const char* typeName, const char* field, const Json& value) {
        // gtest's ASSERT macros return without a value and cannot be used in a function returning
        // bool, so the EXPECT checks are followed by explicit null checks.
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        EXPECT_NE(type, nullptr) << typeName;
        const FieldInfo* info = type ? TypeRegistry::Get().FindField(*type, field) : nullptr;
        EXPECT_NE(info, nullptr) << typeName << "." << field;
        if (!info) return false;
        // `errors` belongs to the fixture, so messages add up over several calls.
        ReadContext context("test.scene.json", errors);
        return ApplyField(*info, &target, value, context);
    }

    std::filesystem::path root;
    std::vector<DataError> errors;
};

TEST_F(PhysicsData, CollidersAndBodiesReadTheirFields) {
    Entity& cup = Entity::Create("Cup");
    auto& polygon = cup.AddComponent<PolygonCollider2D>();
    EXPECT_TRUE(Apply(polygon, "PolygonCollider2D", "paths",
                      Json::parse("[[[0,0],[3,0],[3,2],[2,2],[2,0.5],[1,0.5],[1,2],[0,2]]]")));
    EXPECT_TRUE(Apply(polygon, "PolygonCollider2D", "isTrigger", true));
    // The asset is named relative to the root and without its ".asset.json" ending.
    EXPECT_TRUE(Apply(polygon, "PolygonCollider2D", "sharedMaterial", Json{{"asset", "Physics/Bouncy"}}));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(polygon.IsTrigger());
    EXPECT_FALSE(polygon.OverlapPoint({1.5f, 1.0f}));
    ASSERT_TRUE(polygon.GetSharedMaterial());
    EXPECT_FLOAT_EQ(polygon.GetSharedMaterial()->GetBounciness(), 0.9f);

    auto& body = cup.AddComponent<Rigidbody2D>();
    EXPECT_TRUE(Apply(body, "Rigidbody2D", "bodyType", "kinematic"));
    EXPECT_TRUE(Apply(body, "Rigidbody2D", "gravityScale", 0.5));
    EXPECT_EQ(body.GetBodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body.GetGravityScale(), 0.5f);

    // Refused data names the problem and leaves the component as it was.
    EXPECT_FALSE(Apply(polygon, "PolygonCollider2D", "paths", Json::parse("[[[0,0],[1,1]]]")));
    EXPECT_FALSE(Apply(body, "Rigidbody2D", "mass", -1));
    EXPECT_FALSE(Apply(body, "Rigidbody2D", "sharedMaterial", Json{{"asset", "Physics/Missing"}}));
    // One error for each of the three refusals, in call order, so the last belongs to the missing
    // material.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].message.find("Physics/Missing"), std::string::npos);
    EXPECT_FLOAT_EQ(body.GetMass(), 1.0f);
    EXPECT_EQ(polygon.GetPathCount(), 1u);
    EXPECT_FALSE(polygon.OverlapPoint({1.5f, 1.0f})) << "still the cup";
    StepOnce();
}

}  // namespace
}  // namespace PhysicsTest
