/*
 * Checks that a sprite renderer found by type name can be filled from JSON through the type
 * registry. The types are registered first, then Resources is pointed at a temporary folder
 * holding one small SVG, and values go through ApplyField into a live component. Failures are
 * gathered in an error list that the read context refers to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Register.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

// Data names a sprite by its resource path; the field resolves it through Resources and
// refuses a path with nothing behind it.
TEST(RenderRegistration, SpriteRendererFieldsReadFromData) {
    Testing::Harness h;
    RegisterCoreTypes(TypeRegistry::Get());
    RegisterRenderTypes(TypeRegistry::Get());
    // The process id keeps test processes running at the same time out of each other's folder.
    auto root = std::filesystem::temp_directory_path() / ("dentist-render-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Props");
    std::ofstream(root / "Props" / "ball.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="5" fill="#0f0"/></svg>)";
    Resources::SetRoot(root.string());

    const TypeInfo* type = TypeRegistry::Get().Find("SpriteRenderer");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->createComponent);
    auto& r = Entity::Create("r").AddComponent<SpriteRenderer>();
    std::vector<DataError> errors;
    ReadContext context("test.scene.json", errors);
    // Looks the field up by name, writes the value into r and returns whether that worked; the
    // reason for a failure goes into errors.
    auto apply = [&](const char* name, const Json& value) {
        return ApplyField(*TypeRegistry::Get().FindField(*type, name), &r, value, context);
    };
    EXPECT_TRUE(apply("sprite", Json{{"asset", "Props/ball"}}));
    ASSERT_TRUE(r.GetSprite());
    EXPECT_EQ(r.GetSprite()->GetTexture()->Width(), 10);
    EXPECT_EQ(r.GetSprite(), Resources::Load<Sprite>("Props/ball")) << "one object per file";
    EXPECT_TRUE(apply("drawMode", "Sliced"));
    EXPECT_EQ(r.DrawMode(), SpriteDrawMode::Sliced);
    EXPECT_TRUE(apply("sortingOrder", 7));
    EXPECT_EQ(r.SortingOrder(), 7);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(apply("sprite", Json{{"asset", "Props/none"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("Props/none"), std::string::npos);
    EXPECT_TRUE(r.GetSprite()) << "a failed read leaves the field as it was";

    // The root is shared by the whole process, so it is reset before the folder it points to is
    // deleted.
    Resources::SetRoot({});
    std::filesystem::remove_all(root);
}

}  // namespace
