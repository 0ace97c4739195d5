#pragma once
// A small host skeleton for the character and lip-sync tests: "pain" lasts 1 s, "fear" 0.5 s,
// "idel" 2 s; the slots "mouth" and "mask" hold the mouth shapes and the speaking mask.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Serialization.h"

namespace FoundationTests {

inline std::shared_ptr<Engine::SkeletonData> HostSkeleton() {
    std::vector<Engine::DataError> errors;
    Engine::ReadContext context("host.skeleton.json", errors);
    auto region = [](const char* name) {
        return std::string("\"") + name + R"(": {"image": "mouth.svg", "width": 10, "height": 10})";
    };
    const std::string json = R"({"name": "Host", "bones": [{"name": "root"}],
        "slots": [{"name": "mouth", "bone": "root"}, {"name": "mask", "bone": "root"}],
        "skins": {"default": {"mouth": {)" + region("mouth_A") + "," + region("mouth_X") + "," + region("mouth_B") +
                             R"(}, "mask": {)" + region("mask") + R"(}}},
        "animations": {
            "pain": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 5}]}}},
            "fear": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}]}}},
            "idel": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 0}]}}}}})";
    auto data = Engine::SkeletonData::FromJson(Engine::Json::parse(json), "Host", context);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    return data;
}

}  // namespace FoundationTests
