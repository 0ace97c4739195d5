/*
 * Builds a fixed list of finger hints from scene points when the object wakes, and gives it to one
 * tutorial. Awake collects positions, appends the steps in playing order and starts the tutorial,
 * whose update callback runs Check. Check reads the input and hides, shows or advances the
 * tutorial.
 */
#include "game/scripting/FingerDemo.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/scripting/FingerHints.h"

namespace Vorn_Tutorials {

void Test::Awake() {
    std::vector<Engine::Vector3> path;
    for (const auto& t : array)
        if (t) path.push_back(t->Position());
    // Null entries were dropped above, so the count is of live points: three entries with one null
    // leave two, which is enough. With too few, no tutorial is made and tutorial() stays null.
    if (path.size() < 2 || array2.empty() || !array2.front()) {
        Engine::Log::Error("Test: the finger demo needs two points in 'array' and one in 'array2'");
        return;
    }
    const Engine::Vector3 first = path.front();
    const Engine::Vector3 second = path[1];
    const Engine::Vector3 side = array2.front()->Position();
    const Engine::Vector3 last = path.back();
    using Engine::LoopType;
    using Engine::PathType;
    // Handing the hint back with its concrete type lets it be made, set to loop and stored in one
    // expression.
    auto endless = [](auto hint) {
        hint->SetLoops(-1);
        return hint;
    };
    std::vector<FingerTutorial::Step> steps;
    auto drag = [&](PathType type, int loops, LoopType loopType) {
        auto hint = std::make_shared<Drag>(path, 2.0f, type, PathMode::Full3D);
        hint->SetLoops(loops, loopType);
        steps.push_back(hint);
    };
    drag(PathType::Linear, -1, LoopType::Restart);
    drag(PathType::Linear, -1, LoopType::Yoyo);
    // This drag has a limit of three loops, unlike the two before it.
    drag(PathType::CatmullRom, 3, LoopType::Restart);
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        auto hint = std::make_shared<DragNDrop>(path, 2.0f, type, PathMode::Full3D);
        hint->SetLoops(-1, LoopType::Restart);
        steps.push_back(hint);
    }
    steps.push_back(endless(std::make_shared<Swipe>(side, last)));
    steps.push_back(endless(std::make_shared<Tap>(second, false)));
    steps.push_back(endless(std::make_shared<Tap>(second, true)));
    steps.push_back(endless(std::make_shared<Swipe>(side, last)));
    for (Directions d : {Directions::Left, Directions::Right, Directions::Up, Directions::Down})
        steps.push_back(endless(std::make_shared<Swipe>(side, d)));
    steps.push_back(endless(std::make_shared<Twist>(first, RotationType::ClockWise)));
    auto shake = endless(std::make_shared<Shake>(first));
    // The parent is set while the pointer still has its Shake type, before it is stored as a
    // general step.
    shake->SetParent(array.front().Get());
    steps.push_back(shake);
    steps.push_back(endless(std::make_shared<Twist>(first, RotationType::CounterClockWise)));
    for (Directions d : {Directions::Right, Directions::Left, Directions::Up, Directions::Down})
        steps.push_back(endless(std::make_shared<Point>(first, d)));
    auto wipe = std::make_shared<Wipe>(first);
    wipe->SetLoops(5);
    steps.push_back(wipe);
    steps.push_back(endless(std::make_shared<DoubleTap>(first, false)));

    // The list is moved out here, so every step must be appended before this line.
    finger = std::make_unique<FingerTutorial>(std::move(steps));
    // The callback holds a raw this, so the tutorial must not outlive the component; OnDestroy
    // resets it.
    finger->SetLoops(kLoops).OnUpdate([this] { Check(); });
    finger->Play();
}

void Test::Check() {
    if (!finger) return;
    // The mouse stands in for touch 0 on the desktop; counting that one too would make every
    // left click skip a step as well.
    bool touched = false;
    for (int i = 0; i < Engine::Input::TouchCount(); ++i)
        touched = touched || Engine::Input::GetTouch(i).type == Engine::TouchType::Direct;
    if (Engine::Input::GetMouseButtonDown(0) || touched) {
        // The same input toggles: a playing tutorial is hidden, any other is shown.
        if (finger->IsPlaying()) finger->Hide();
        else finger->Show();
    }
    if (Engine::Input::GetMouseButtonDown(1) || touched) finger->NextStep();
}

}  // namespace Vorn_Tutorials
