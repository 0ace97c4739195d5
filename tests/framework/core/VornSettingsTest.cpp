/*
 * Checks how the global settings record is loaded, defaulted and passed on to the code that
 * depends on it. A test points the resource root at a folder and reloads, then reads the record
 * through one accessor and looks at what followed from it, such as the awake switch, the debug
 * channels and the log. Root, record and switch are static state shared by the whole process, so
 * teardown goes back to the empty root and reloads.
 */
#include "framework/core/VornSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Register.h"
#include "framework/core/VornDebug.h"

namespace {

using Engine::Json;
using Engine::LogKind;
using Vorn::VornSettings;
using Vorn::VornSettingsData;

const std::string kFixtures = std::string(DENTIST_SOURCE_DIR) + "/tests/data/framework-core/";

// Every registered field of a record, as data writes it.
Json Fields(const VornSettingsData& record) {
    // The lookup result is dereferenced unchecked, so the types must be registered first;
    // SetUpTestSuite sees to that. A field that is not registered is absent from the result and
    // cannot fail a comparison.
    const auto* type = Engine::TypeRegistry::Get().Find<VornSettingsData>();
    Json out = Json::object();
    Engine::WriteContext context;
    for (const auto* field : Engine::TypeRegistry::Get().Fields(*type))
        out[field->name] = field->write(static_cast<const Engine::Object*>(&record), context);
    return out;
}

class VornSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::RegisterCoreTypes(Engine::TypeRegistry::Get());
        Vorn::Register(Engine::TypeRegistry::Get());
    }
    void TearDown() override { UseResources(""); }
    static void UseResources(const std::string& root) {
        // The root is set first because the reload has to read from it; the other way round a test
        // would see the record of the previous root.
        Engine::Resources::SetRoot(root);
        VornSettings::Reload();
    }
    // gtest builds a new fixture object for each test, so the counts cover one test's messages,
    // including those of its own reload.
    Engine::Testing::LogCapture log;
};

TEST_F(VornSettingsTest, ShippedRecordHoldsEveryFieldAtItsDefault) {
    UseResources("");
    VornSettingsData defaults;
    // The one field the game sets: its texts come from JSON tables.
    defaults.locale_text_format = Vorn::TextFormat::JsonSingleRoot;
    EXPECT_EQ(Fields(VornSettings::settings()), Fields(defaults));
    EXPECT_EQ(log.ErrorCount(), 0u);

    // The file is parsed directly because the loaded record cannot show whether a field was
    // written out or left to its default. Comparing both sets of names finds a field missing from
    // the file as well as a name that is not registered.
    std::ifstream file(std::string(DENTIST_SOURCE_DIR) + "/content/Resources/ProjectSettings.asset.json");
    const Json authored = Json::parse(file);
    std::set<std::string> authoredNames, registeredNames;
    for (const auto& [name, value] : authored.at("fields").items()) authoredNames.insert(name);
    const Json registered = Fields(defaults);
    for (const auto& [name, value] : registered.items()) registeredNames.insert(name);
    EXPECT_EQ(authoredNames, registeredNames) << "the file spells out every field";
    // Registering or removing a field changes this count, so the number and the shipped file have
    // to change together.
    EXPECT_EQ(registeredNames.size(), 30u);  // with the developer menu's access code and the layer names
}

TEST_F(VornSettingsTest, WithoutTheResourceTheDefaultsHoldQuietly) {
    UseResources(kFixtures + "Empty");
    const VornSettingsData& settings = VornSettings::settings();
    EXPECT_EQ(settings.first_scene_name, "MainMenu");
    EXPECT_FLOAT_EQ(settings.transition_duration, 0.5f);
    EXPECT_EQ(settings.transition_method, Vorn::SceneManagement::TransitionMethod::Tween);
    EXPECT_EQ(settings.available_languages, (std::vector<Vorn::Language>{Vorn::Language::English, Vorn::Language::Russian}));
    ASSERT_EQ(settings.audio_groups.size(), 3u);
    EXPECT_FLOAT_EQ(settings.audio_groups[Vorn::Audio::AudioGroupSettings::MUSIC].volume_multiplier, 0.3f);
    EXPECT_TRUE(settings.audio_groups[Vorn::Audio::AudioGroupSettings::MUSIC].isSoloGroup);
    EXPECT_EQ(settings.localized_text_path, (Vorn::PathInfo{"LanguageText/Text", ""}));
    EXPECT_TRUE(Vorn::AwakeStatic::enabled);
    EXPECT_EQ(&VornSettings::settings(), &settings) << "one record for every reader";
    EXPECT_EQ(log.Messages().size(), 0u) << "a missing record is no problem";
}

TEST_F(VornSettingsTest, AnAuthoredRecordConfiguresTheSwitchAndTheChannels) {
    UseResources(kFixtures + "StartupOff");
    EXPECT_EQ(VornSettings::settings().first_scene_name, "Map");
    EXPECT_FLOAT_EQ(VornSettings::settings().transition_duration, 0.5f) << "fields left out keep their defaults";
    // The reload hands the record's switch on to AwakeStatic; while it is off, Done throws instead
    // of returning.
    EXPECT_FALSE(Vorn::AwakeStatic::enabled);
    EXPECT_THROW(Vorn::AwakeStatic::Done(typeid(VornSettingsTest)), Vorn::AwakeStatic::SkipAwakeStatic);

    using Vorn::Utility::VornDebug;
    using Vorn::Utility::VornDebugExtensions;
    // With the toggle off the record decides channel by channel: Audio is on, SceneLoader is off.
    VornDebugExtensions::SetDebugToggle(false);
    EXPECT_TRUE(VornDebugExtensions::IsEnabled(VornDebug::Audio));
    EXPECT_FALSE(VornDebugExtensions::IsEnabled(VornDebug::SceneLoader));
    bool onWorker = false;
    // Joining before the check means the flag is written and read without a race.
    std::thread([&] { onWorker = VornDebugExtensions::IsEnabled(VornDebug::Audio); }).join();
    EXPECT_TRUE(onWorker) << "other threads read the loaded record";
    VornDebugExtensions::SetEnabled(VornDebug::Audio, false);
    EXPECT_FALSE(VornDebugExtensions::IsEnabled(VornDebug::Audio)) << "an override beats the settings";
    // Going on and off again drops the override made above, so Audio answers from the record once
    // more.
    VornDebugExtensions::SetDebugToggle(true);
    VornDebugExtensions::SetDebugToggle(false);
    EXPECT_TRUE(VornDebugExtensions::IsEnabled(VornDebug::Audio)) << "the toggle returns it to the settings' default";
}

TEST_F(VornSettingsTest, ABrokenRecordIsReportedAndTheDefaultsTakeItsPlace) {
    UseResources(kFixtures + "Broken");
    // Two errors are expected: one naming the field at fault, one saying that the record as a
    // whole was given up.
    EXPECT_TRUE(log.Contains("static_awake_initialization", LogKind::Error));
    EXPECT_TRUE(log.Contains("VornSettings: the settings record \"ProjectSettings\" is broken; using the defaults",
                             LogKind::Error));
    EXPECT_FLOAT_EQ(VornSettings::settings().transition_duration, 0.5f) << "nothing of a broken record is used";
    EXPECT_TRUE(Vorn::AwakeStatic::enabled);
}

}  // namespace
