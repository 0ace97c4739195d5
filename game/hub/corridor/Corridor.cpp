/*
 * Runs the corridor game: scrolls three background pieces, spawns obstacles, switches the hero's
 * lane, counts the time and brings in the lift at the end. Update drives the scrolling and the win
 * check, FixedUpdate the timer, and the Generator routine the spawning. Obstacles move between
 * inactive reserves and active lists and are reused. Several flags work together: stopScrolling
 * and stopSpawning pause the run for a hit or an examination, IsFinishing calls the lift, and
 * isLoose or isLiftStarted keeps the end of a hit or an examination from resuming it. Start must
 * find three usable pieces, or nothing scrolls.
 */
#include "game/hub/corridor/Corridor.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"
#include "framework/scenes/SceneLoader.h"
#include "game/hub/corridor/CorridorHero.h"
#include "game/hub/corridor/CorridorObstacles.h"
#include "game/hub/corridor/CorridorScrolling.h"
#include "game/hub/corridor/TargetSearch.h"
#include "game/scripting/ButtonBase.h"

namespace {

// Removes the first reference to the item and tells whether it was there, which lets callers avoid
// filing the same object twice.
template <class T>
bool Take(std::vector<Engine::Ref<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const Engine::Ref<T>& r) { return r.Get() == item; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Drops references whose object is gone, so the callers can pick from the list or loop over it
// without a null test.
template <class T>
void Prune(std::vector<Engine::Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Engine::Ref<T>& r) { return r.Get() == nullptr; }),
               list.end());
}

}  // namespace

// Draws a value from low to high that differs from other, each remaining value being equally
// likely. For 1 to 3 with other 2, Range(1, 3) gives 1 or 2; the 1 stays and the 2 becomes 3. An
// other outside the range excludes nothing, and a range of one value returns that value even if it
// equals other.
int DrawOther(int low, int high, int other) {
    if (high <= low) return low;
    if (other < low || other > high) return Engine::Random::Range(low, high + 1);
    const int drawn = Engine::Random::Range(low, high);  // one value fewer
    return drawn >= other ? drawn + 1 : drawn;
}

void Corridor::BonusTime(float seconds) {
    if (Instance == nullptr) {
        Engine::Log::Warning("Corridor.BonusTime: there is no corridor to give time to");
        return;
    }
    // The timer counts up towards the limit, so taking seconds off gives time: at 25, a bonus of
    // 10 sets it back to 15.
    Instance->_timer -= seconds;
}

void Corridor::Awake() {
    // The first corridor keeps the role; OnDestroy gives it up only if this object holds it.
    if (Instance == nullptr) Instance = this;
    Engine::Time::SetTargetFrameRate(60);
    // Moving children enter the reserve only with an Obstacle component, while static children are
    // all taken, so later code has to test those for their component.
    if (Engine::Entity* moving = MovingObstaclesContainer.Get())
        for (Engine::Entity* child : moving->Children())
            if (Obstacle* obstacle = child->GetComponent<Obstacle>()) movingObstaclesInactive.emplace_back(obstacle);
    if (Engine::Entity* statics = StaticObstaclesContainer.Get())
        for (Engine::Entity* child : statics->Children()) staticObstaclesInactive.emplace_back(child);
}

void Corridor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    BaseSceneController::OnDestroy();
}

void Corridor::OnEnable() {
    if (auto* up = ButtonUp.Get()) up->OnButtonClick += Velmora::UI::ButtonBase::DelButton::Bind(this, &Corridor::OnUp);
    if (auto* down = ButtonDown.Get())
        down->OnButtonClick += Velmora::UI::ButtonBase::DelButton::Bind(this, &Corridor::OnDown);
    TargetSearchController::OnAllObstaclesCompleted.Add(DelCompleted::Bind(this, &Corridor::OnAllFound));
}

// Must mirror OnEnable binding for binding, or a disabled corridor would still react to buttons
// and to the search.
void Corridor::OnDisable() {
    if (auto* up = ButtonUp.Get()) up->OnButtonClick -= Velmora::UI::ButtonBase::DelButton::Bind(this, &Corridor::OnUp);
    if (auto* down = ButtonDown.Get())
        down->OnButtonClick -= Velmora::UI::ButtonBase::DelButton::Bind(this, &Corridor::OnDown);
    TargetSearchController::OnAllObstaclesCompleted.Remove(DelCompleted::Bind(this, &Corridor::OnAllFound));
}

void Corridor::OnAllFound() {
    // Finding everything wins in the same way as covering the distance: IsFinishing makes
    // Scrolling bring in the lift.
    isWin = true;
    IsFinishing = true;
}

Engine::Routine Corridor::Voice() {
    const float seconds = Vorn::AudioController::PlaySound("zu-3", nullptr, Vorn::StreamGroup::VOICE, 1.0f, false);
    co_await Engine::WaitForSeconds{seconds};
}

void Corridor::Start() {
    StartRoutine(Voice());
    Engine::Prefs::SetInt("CoridorUsedOnce", 1);
    meetingContainer.clear();
    staticObstaclesActive.clear();
    spawningPoints.clear();
    ScrollingElement* first = ScrollingElements.empty() ? nullptr : ScrollingElements.front().Get();
    Engine::SpriteRenderer* main = first ? first->SpRenderer() : nullptr;
    // Scrolling indexes the first three pieces without a size check, so loaded stays unset unless
    // they exist and the first one's sprite can give the width.
    if (first == nullptr || main == nullptr || main->GetSprite() == nullptr || ScrollingElements.size() < 3) {
        Engine::Log::Error("Corridor: needs three scrolling pieces, the first with a \"BG_Main\" sprite");
    } else {
        // The sprite's own width times the scale: a sprite 10 wide at scale 2 gives 20. It is used
        // later to place the lift behind the last piece.
        xElementBound = main->GetSprite()->GetBounds().Size().x * main->GetTransform().LocalScale().x;
        Engine::Rigidbody2D* body = first->GetCashedRigidbody();
        yElementPosition = body ? body->GetPosition().y : first->GetTransform().Position().y;
        loaded = true;
    }
    // Lanes 1 to 3 index the list directly, so four values are needed and the one at index 0
    // belongs to no lane.
    if (LineCoordinates.size() < 4) Engine::Log::Error("Corridor: LineCoordinates needs a value for lanes 1 to 3");
    if (CamPositions.size() < 4) Engine::Log::Error("Corridor: CamPositions needs a position for lanes 1 to 3");
    currentLineNumber = 1;
    traveledDistance = 0.0f;
    if (auto* hero = Mimsy.Get()) hero->SetLineLayer(1);
    StartRoutine(Generator());
}

float Corridor::LaneY(int lane) const {
    // A lane without a coordinate falls back to the hero's present height, so a lane change then
    // keeps the hero level.
    if (lane < 0 || static_cast<size_t>(lane) >= LineCoordinates.size()) return Mimsy ? Mimsy->GetTransform().Position().y : 0.0f;
    return LineCoordinates[static_cast<size_t>(lane)];
}

void Corridor::Update() {
    Scrolling();
    MimsysControllerCorridor* hero = Mimsy.Get();
    const bool running = Engine::Time::TimeScale() > 0.0f;
    if (isWin) {
        // The hero keeps walking after the win until the lift part takes over; a time scale of
        // zero suspends the walking.
        if (!IsBuzy && !isLoose && running) {
            if (Engine::Entity* last = tempStaticObstacle.Get()) {
                auto* obstacle = last->GetComponent<StaticObstacle>();
                // The last static obstacle spawned is taken away if it is not in view, so it does
                // not turn up during the finish.
                if (obstacle != nullptr && !obstacle->isVisible) last->SetActive(false);
            }
            if (hero) hero->Walk(traveledDistance);
        }
    } else if (!isLoose) {
        if (!IsBuzy && running && hero) hero->Walk(traveledDistance);
        if (traveledDistance >= DistanceToComplete) {
            isWin = true;
            IsFinishing = true;
        }
    }
}

// Works in three stages: pieces wrap round while the run lasts, the lift is placed once when it is
// finishing, and scrolling halts when the lift has come close enough.
void Corridor::Scrolling() {
    if (!loaded) return;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!IsFinishing) {
        // Without a camera the edge lies so far left that no piece wraps.
        const float leftEdge = camera ? camera->ScreenToWorldPoint({0, 0, 0}).x : -1e9f;
        for (int i = 0; i < 3; ++i) {
            ScrollingElement* piece = ScrollingElements[static_cast<size_t>(i)].Get();
            Engine::SpriteRenderer* sprite = piece ? piece->SpRenderer() : nullptr;
            if (sprite == nullptr) continue;
            const float right = sprite->GetBounds().Max().x;
            // A piece wholly left of the screen is moved to the right: with its right edge at -12,
            // its new x is 22.375. The transform and the body are set together so that they agree
            // on the position.
            if (right < leftEdge) {
                piece->GetTransform().SetPosition({right + 34.375f, yElementPosition, piece->GetTransform().Position().z});
                if (auto* body = piece->GetCashedRigidbody()) body->SetPosition({right + 34.375f, yElementPosition});
            }
        }
    } else if (!liftPartActivated) {
        // Set first so that the placement runs once; later frames go on to wait for the lift's
        // arrival.
        liftPartActivated = true;
        std::vector<ScrollingElement*> pieces;
        for (int i = 0; i < 3; ++i) pieces.push_back(ScrollingElements[static_cast<size_t>(i)].Get());
        ScrollingElement* rightest = GetRightestObjectFromList(pieces);
        if (ScrollingElement* lift = liftPart.Get(); lift && rightest) {
            // One piece width after the rightmost piece, less a small overlap: a piece at 10 with
            // width 20 and an overlap of 0.5 puts the lift at 29.3.
            const float x = rightest->GetTransform().Position().x + xElementBound - WrapOverLap - 0.2f;
            lift->GetEntity().SetActive(true);
            lift->GetTransform().SetPosition({x, yElementPosition + 0.31f, lift->GetTransform().Position().z});
            if (auto* body = lift->GetCashedRigidbody()) body->SetPosition({x, yElementPosition + 0.31f});
        }
    } else if (!stopScrolling && !isLiftStarted && liftPart && liftPart->GetTransform().Position().x <= 2.7f) {
        // From here neither the end of a hit nor the end of an examination restarts the scrolling,
        // as both test this flag.
        isLiftStarted = true;
        stopScrolling = true;
        Engine::Log::Info("Corridor: the lift has come; the hero walks in");
        if (auto* hero = Mimsy.Get()) hero->LiftOpening(4.81f, 2.54f, 2.044f, 2.662f);
        for (auto& obstacle : obstaclesActive)
            if (obstacle) obstacle->SetNonRelativeSpeed();
    }
    if (!stopScrolling) {
        for (int i = 0; i < 3; ++i)
            if (auto* piece = ScrollingElements[static_cast<size_t>(i)].Get()) piece->Moving(ScrollingSpeed);
        // The lift moves at the same speed as the pieces, which keeps it joined to the last one.
        if (liftPartActivated)
            if (auto* lift = liftPart.Get()) lift->Moving(ScrollingSpeed);
    }
}

void Corridor::LateUpdate() {
    // Swipes lead to the same lane change as LineControll makes for other callers, with the same
    // limits.
    if (InputController::Instance == nullptr || !InputController::Instance->IsSwipe) return;
    if (InputController::SwipeState == SwipeStates::Up) LineControll(true);
    else if (InputController::SwipeState == SwipeStates::Down) LineControll(false);
}

void Corridor::FixedUpdate() {
    // The game-over flag makes Loose run once from here, and a disabled timer holds its value
    // during an examination.
    if (_IsGameOver || !_isTimerEnabled) return;
    if (_timer < static_cast<float>(REQUIRED_TIME)) {
        _timer += Engine::Time::FixedDeltaTime();
        // The bar shows the time left: 15 of 60 seconds used fills it to 0.75.
        if (auto* bar = _timerFillImage.Get()) bar->SetFillAmount(1.0f - _timer / static_cast<float>(REQUIRED_TIME));
    }
    if (_timer >= static_cast<float>(REQUIRED_TIME)) {
        _IsGameOver = true;
        Loose();
    }
}

void Corridor::LineControll(bool up) {
    // No lane change while the corridor stands still, so callers that resume the run must clear
    // stopScrolling before they call this.
    if (stopScrolling) return;
    if (up && currentLineNumber >= 3) return;
    if (!up && currentLineNumber <= 1) return;
    currentLineNumber += up ? 1 : -1;
    if (auto* hero = Mimsy.Get()) {
        hero->ChangeLine(LaneY(currentLineNumber));
        hero->SetLineLayer(currentLineNumber);
    }
}

// Leaves the timer running; StartHearing switches that off itself.
void Corridor::StopSpawnAndScrolling() {
    stopScrolling = true;
    stopSpawning = true;
    SetNonRelativeObstaclesSpeed();
}

void Corridor::StartSpawnAndScrolling() {
    if (isLoose) return;
    stopScrolling = false;
    stopSpawning = false;
    _isTimerEnabled = true;
    SetRelativeObstaclesSpeed();
}

void Corridor::SetNonRelativeObstaclesSpeed() {
    Prune(obstaclesActive);
    for (auto& obstacle : obstaclesActive) obstacle->SetNonRelativeSpeed();
    // This list is not pruned first, so its references are tested one by one.
    for (auto& entity : staticObstaclesActive)
        if (entity)
            if (auto* obstacle = entity->GetComponent<StaticObstacle>()) obstacle->StopMoving();
    IsRelativeSpeed = false;
}

void Corridor::SetRelativeObstaclesSpeed() {
    if (isLoose) return;
    Prune(obstaclesActive);
    for (auto& obstacle : obstaclesActive) obstacle->SetRelativeSpeed();
    for (auto& entity : staticObstaclesActive) {
        // Static obstacles stay halted while the hero is going to the lift, though the moving ones
        // above have already been set going.
        if (Mimsy && Mimsy->IsGoingToLift) break;
        if (entity)
            if (auto* obstacle = entity->GetComponent<StaticObstacle>()) obstacle->AllowMoving();
    }
    IsRelativeSpeed = true;
}

void Corridor::MimsyRepair() {
    // A hit that ends while the hero examines, walks to the lift, or after the run, resumes nothing.
    if (isLoose || hearingObstacle != nullptr || (Mimsy && Mimsy->IsGoingToLift) || isLiftStarted) return;
    Engine::Log::Info("Corridor: the hero is back on its feet");
    SetRelativeObstaclesSpeed();
    stopScrolling = false;
    stopSpawning = false;
    // Moves the hero out of the lane of the hit: from lane 1 up to 2, from 2 down to 1, from 3
    // down to 2. It has to come after stopScrolling is cleared, or LineControll would return at
    // once.
    LineControll(currentLineNumber == 1);
}

void Corridor::SetFaderAlpha(float alpha) {
    if (auto* fader = Fader.Get()) {
        Engine::Color c = fader->GetColor();
        c.a = alpha;
        fader->SetColor(c);
    }
}

// A clear fader still covers the whole screen: it is drawn only while it shows.
void Corridor::HideClearFader() {
    if (Engine::Image* fader = Fader.Get(); fader && fader->GetColor().a <= 0.0f) fader->GetEntity().SetActive(false);
}

void Corridor::FadeScreenHearing(float fadeIn, float fadeOut) {
    Engine::Image* fader = Fader.Get();
    // Runs at full black, so the camera's jump to the close view is not seen; the examination
    // starts there and the screen clears again.
    auto after = [this, fadeOut] {
        ZoomCamera();
        if (auto* obstacle = hearingObstacle.Get()) obstacle->StartHearing();
        if (Engine::Image* f = Fader.Get())
            Engine::Tweens::To([f] { return f->GetColor().a; }, [this](float a) { SetFaderAlpha(a); }, 0.0f, fadeOut)
                .SetTarget(f)
                .OnComplete([this] { HideClearFader(); });
        else
            SetFaderAlpha(0.0f);
    };
    // With no fader to wait for, the zoom and the examination start immediately.
    if (fader == nullptr) {
        after();
        return;
    }
    // Switched on again because HideClearFader turns the entity off after each fade.
    fader->GetEntity().SetActive(true);
    Engine::Tweens::To([fader] { return fader->GetColor().a; }, [this](float a) { SetFaderAlpha(a); }, 1.0f, fadeIn)
        .SetTarget(fader)
        .OnComplete(after);
}

void Corridor::ZoomCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    camera->SetOrthographicSize(3.0f);
    const size_t lane = static_cast<size_t>(currentLineNumber);
    // The close view depends on the hero's lane; if the list has no position for it, only the zoom
    // changes.
    if (lane < CamPositions.size()) camera->GetTransform().SetPosition(CamPositions[lane]);
}

// Pauses the run for an examination. With a camera, the view stays for five seconds from here,
// takes one second to ease back and the run resumes 1.5 seconds later, so about 7.5 seconds in
// all. The timer stands still meanwhile and is set back by ten seconds.
void Corridor::StartHearing(Obstacle* obstacle) {
    Engine::Log::Info("Corridor: examining " + (obstacle ? obstacle->GetEntity().GetName() : std::string("nobody")));
    BonusTime(10.0f);
    OnStartHearing.Invoke(obstacle);
    // Must be set before the fade, whose callback starts the examination through it and runs at
    // once without a fader. While it is set, the end of a hit resumes nothing.
    hearingObstacle = obstacle;
    _isTimerEnabled = false;
    StopSpawnAndScrolling();
    FadeScreenHearing(0.3f, 0.3f);
    Engine::Tweens::DelayedCall(this, 5.0f, [this] { EndHearing(); }, true);
}

void Corridor::EndHearing() {
    Engine::Camera* camera = Engine::Camera::Main();
    // Runs when the camera is back, or directly if there is none.
    auto done = [this] {
        if (auto* hero = Mimsy.Get()) hero->SetDisableAnimaHearing();
        Engine::Tweens::DelayedCall(
            this, 1.5f,
            [this] {
                if (auto* obstacle = hearingObstacle.Get()) obstacle->EndHearing();
                // Cleared so that the end of a later hit can resume the run again.
                hearingObstacle = nullptr;
                // The run may have been lost, or the lift may have come, during the delays; then
                // everything stays stopped.
                if (!isLoose && !isLiftStarted) {
                    stopScrolling = false;
                    stopSpawning = false;
                    _isTimerEnabled = true;
                    SetRelativeObstaclesSpeed();
                }
                if (auto* hero = Mimsy.Get()) hero->EndHearing();
            },
            true);
    };
    if (camera == nullptr) {
        done();
        return;
    }
    Engine::Tweens::To([camera] { return camera->OrthographicSize(); }, [camera](float s) { camera->SetOrthographicSize(s); },
                       5.0f, 1.0f)
        .SetTarget(camera);
    // The move carries the completion callback; the zoom beside it takes the same second.
    Engine::Tweens::Move(camera->GetTransform(), {0.0f, 0.0f, -20.0f}, 1.0f).OnComplete(done);
}

void Corridor::StopStatic() {
    // Goes through the container rather than the active list, so obstacles in the reserve are
    // stopped as well.
    if (Engine::Entity* statics = StaticObstaclesContainer.Get())
        for (Engine::Entity* child : statics->Children())
            if (auto* obstacle = child->GetComponent<StaticObstacle>()) obstacle->StopMoving();
}

// Runs for the corridor's whole life and skips its turn while spawning is stopped.
Engine::Routine Corridor::Generator() {
    for (;;) {
        if (!stopSpawning) {
            // Type 0 is a moving obstacle, 1 and 2 are both static. As a type is not drawn twice
            // running, moving draws do not follow each other, while static ones may, as in 1 then
            // 2.
            prevSpawnType = DrawOther(0, 2, prevSpawnType);
            if (prevSpawnType == 0) SpawnObstacle();
            else if (!(Mimsy && Mimsy->IsGoingToLift)) SpawnStaticObstacle();
        }
        // The rate is the number of seconds between draws; zero or less would give no pause, so
        // one second is used instead.
        co_await Engine::WaitForSeconds{SpawningRate > 0.0f ? SpawningRate : 1.0f};
    }
}

void Corridor::SpawnStaticObstacle() {
    Prune(staticObstaclesInactive);
    if (stopSpawning || staticObstaclesInactive.empty()) return;
    // Picks a different lane from the last static obstacle's, so two in a row do not share one.
    prevSpawnLine = DrawOther(1, 3, prevSpawnLine);
    const size_t index = Engine::Random::Index(staticObstaclesInactive.size());
    Engine::Entity* entity = staticObstaclesInactive[index].Get();
    staticObstaclesInactive.erase(staticObstaclesInactive.begin() + static_cast<long>(index));
    staticObstaclesActive.emplace_back(entity);
    entity->SetActive(true);
    // Remembered so that Update can hide it after a win if it has not come into view.
    tempStaticObstacle = entity;
    if (auto* obstacle = entity->GetComponent<StaticObstacle>()) {
        obstacle->SetCurrentLineNumber(prevSpawnLine);
        obstacle->SetPosition(prevSpawnLine, true);
        obstacle->AllowMoving();
    }
}

void Corridor::SpawnObstacle() {
    Prune(movingObstaclesInactive);
    if (stopSpawning || movingObstaclesInactive.empty()) return;
    size_t index = Engine::Random::Index(movingObstaclesInactive.size());
    // One second draw makes the same type twice in a row less likely but does not rule it out, so
    // a reserve holding a single type still works.
    if (hasPrevObs && movingObstaclesInactive[index]->type == prevObs)
        index = Engine::Random::Index(movingObstaclesInactive.size());
    Obstacle* obstacle = movingObstaclesInactive[index].Get();
    // The upper bound is exclusive: a crutch patient gets lane 1 or 2, the others 1 to 3.
    const int lane = Engine::Random::Range(1, obstacle->type == ObsType::Crutch ? 3 : 4);
    if (obstacle->type == ObsType::Crutch) {
        Prune(spawningPoints);
        if (spawningPoints.empty()) return;  // no door in view: the crutch patient stays in the reserve
        const size_t door = Engine::Random::Index(spawningPoints.size());
        Engine::Transform* exit = spawningPoints[door].Get();
        // Each door serves one patient and leaves the list until AddSpawningPoint enters it again.
        spawningPoints.erase(spawningPoints.begin() + static_cast<long>(door));
        obstacle->SetCrunchExitDoorPosition(exit);
        obstacle->SetTempLinePosition(obstacle->LaneY(lane));
        obstacle->SetCurrentLineNumber(lane);
        obstacle->GetEntity().SetActive(true);
        obstacle->StartRoutine(obstacle->StartToCrutch());
    } else {
        obstacle->GetTransform().SetPosition({SpawningX, obstacle->LaneY(lane), 0.0f});
        obstacle->GetEntity().SetActive(true);
    }
    prevObs = obstacle->type;
    hasPrevObs = true;
    tempWalkingLineNumber = lane;
    obstacle->SetCurrentLineNumber(lane);
    tempObstacle = obstacle;
    // The index was drawn before the obstacle was set up, so nothing in between may change the
    // reserve.
    movingObstaclesInactive.erase(movingObstaclesInactive.begin() + static_cast<long>(index));
    obstaclesActive.emplace_back(obstacle);
}

void Corridor::RemoveObstacle(Obstacle* obstacle) {
    if (obstacle == nullptr) return;
    obstacle->GetEntity().SetActive(false);
    // Returned to the reserve only if it was active, so a second call for the same obstacle does
    // not enter it twice.
    if (Take(obstaclesActive, obstacle)) movingObstaclesInactive.emplace_back(obstacle);
}

void Corridor::RemoveStaticObstacle(Engine::Entity* obstacle) {
    if (obstacle == nullptr) return;
    obstacle->SetActive(false);
    if (Take(staticObstaclesActive, obstacle)) staticObstaclesInactive.emplace_back(obstacle);
}

void Corridor::AddSpawningPoint(Engine::Transform* door) {
    // A door reported again is ignored; a double entry would raise its chance and let it serve two
    // patients.
    for (auto& point : spawningPoints)
        if (point.Get() == door) return;
    spawningPoints.emplace_back(door);
}

void Corridor::RemoveSpawningPoint(Engine::Transform* door) { Take(spawningPoints, door); }

// Obstacles report one by one. The first waits in the list, and when the second reports, the first
// turns and the list is emptied for the next pair.
void Corridor::WeAreMeeting(Obstacle* obstacle) {
    meetingContainer.emplace_back(obstacle);
    if (meetingContainer.size() < 2) return;
    if (Obstacle* first = meetingContainer.front().Get()) first->Turn();
    meetingContainer.clear();
}

void Corridor::LiftDoorsControll(bool open, bool rightLift) {
    if (Engine::Animator* animator = (rightLift ? LiftAnimatorRight : LiftAnimatorLeft).Get()) animator->SetBool("IsOpened", open);
}

ScrollingElement* Corridor::GetRightestObjectFromList(const std::vector<ScrollingElement*>& pieces) {
    float largest = -1e30f;
    for (ScrollingElement* piece : pieces)
        if (piece) largest = std::max(largest, piece->GetTransform().Position().x);
    // The exact comparison holds because largest is a copy of one of these positions. On a tie the
    // earlier piece wins, and a list without pieces gives null.
    for (ScrollingElement* piece : pieces)
        if (piece && piece->GetTransform().Position().x == largest) return piece;
    return nullptr;
}

void Corridor::Back() { Vorn::SceneLoader::SwitchToScene(Vorn::Scenes::MainMenu); }

void Corridor::Loose() {
    if (looseStarted) return;
    looseStarted = true;
    // Set at once, while the stop itself waits a second: the hero's walk ends now, and a hit or
    // examination ending in that second cannot resume the run.
    isLoose = true;
    Engine::Log::Info("Corridor: the run is over");
    Engine::Tweens::DelayedCall(this, 1.0f, [this] {
        StopSpawnAndScrolling();
        if (auto* hero = Mimsy.Get()) hero->BeginSad();
        FinishScene();
    });
}

void Corridor::Waiter(float seconds, std::function<void()> callback) {
    Engine::Tweens::DelayedCall(this, seconds, std::move(callback));
}

// Leaving the hit state, whichever state follows, is what lets the hero recover; other states are
// ignored.
void HitStop::OnStateExit(Engine::Animator&, const std::string& state) {
    if (state == m_hitState && Corridor::Instance != nullptr) Corridor::Instance->MimsyRepair();
}
