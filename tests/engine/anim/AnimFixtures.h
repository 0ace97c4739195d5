/*
 * Each function here parses its JSON text, hands it to the asset type's own FromJson under a
 * made-up file name, and returns what that gives. Read errors land in the caller's Problems;
 * without one they go into a local list that is gone when the call returns, so a test that wants
 * to know why a load failed must pass its own.
 */
#pragma once
// Small helpers for the animation tests: assets made from inline JSON, with their problems.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TimelineAsset.h"

namespace AnimTest {

struct Problems {
    std::vector<Engine::DataError> errors;
    // One error to a line, and empty when there were none, ready to stream into a failed
    // expectation.
    std::string Text() const {
        std::string out;
        for (const auto& e : errors) out += e.ToString() + "\n";
        return out;
    }
};

inline std::shared_ptr<Engine::AnimatorController> Controller(const std::string& json, Problems* problems = nullptr) {
    Problems local;
    Problems& p = problems ? *problems : local;
    Engine::ReadContext context("test.animator.json", p.errors);
    return Engine::AnimatorController::FromJson(Engine::Json::parse(json), "Test", context);
}

inline std::shared_ptr<Engine::SkeletonData> Skeleton(const std::string& json, Problems* problems = nullptr) {
    Problems local;
    Problems& p = problems ? *problems : local;
    Engine::ReadContext context("test.skeleton.json", p.errors);
    return Engine::SkeletonData::FromJson(Engine::Json::parse(json), "Test", context);
}

inline std::shared_ptr<Engine::TimelineAsset> Timeline(const std::string& json, Problems* problems = nullptr) {
    Problems local;
    Problems& p = problems ? *problems : local;
    Engine::ReadContext context("test.timeline.json", p.errors);
    return Engine::TimelineAsset::FromJson(Engine::Json::parse(json), "Test", context);
}

}  // namespace AnimTest
