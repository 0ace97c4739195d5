/*
 * Has the child put a tooth piece into each empty socket. OnTaskStarted collects the empty teeth
 * in m_activeTeeth, makes a piece for each in a column, ties it to its tooth and zone, and slides
 * the column in. The first tooth of that list steers the guidance: the camera looks at it and a
 * ghost of the missing tooth fades in there. Picking a piece moves the ghost to that piece's own
 * socket, and letting go brings it back. When a tooth has left the list, OnToothRemovedFromList
 * praises the child and moves on to the new first tooth.
 */
#include "game/cabinet/InsertPlombsTaskController.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/TaskInstrument.h"

namespace Velmora::DentistCabinet {

namespace {
// No praise follows another within this many seconds (real time).
constexpr float kPraisePause = 1.5f;
// The camera looks at a socket from one unit to its right, at half the default size.
const Engine::Vector3 kFocusOffset{1.0f, 0.0f, 0.0f};
constexpr float kFocusZoom = 0.5f;
}  // namespace

void InsertPlombsTaskController::Start() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    // A positive m_defaultCount keeps the task open without an entry in the visit. It doesn't set
    // the number of pieces, which follows the empty sockets found in OnTaskStarted.
    if ((!visit || !visit->HasTask(DentistTaskType::InsertPlombs)) && m_defaultCount <= 0) m_state = TaskState::Completed;
}

void InsertPlombsTaskController::OnDisable() { m_sound = {}; }

// The waiting call holds this controller and the fade holds a bare pointer to the ghost, so
// neither may run on after it.
void InsertPlombsTaskController::OnDestroy() {
    TeethTaskController::OnDestroy();
    ListenPlombs(false);
    m_holderMoveTween.Kill();
    m_helperFadeTween.Kill();
    Vorn::DelayedCallHandler::StopDelayedCall(m_allowSoundCall);
}

void InsertPlombsTaskController::ListenPlombs(bool listen) {
    for (const auto& plomb : m_plombs)
        if (plomb)
            ListenPickAndRelease(plomb->draggable(), this, &InsertPlombsTaskController::OnPlombPicked,
                                 &InsertPlombsTaskController::OnPlombReleased, listen);
}

// Shuffles by giving each clip a random key and sorting by it: keys 7, 2, 5 for A, B, C give B, C,
// A. Equal keys keep their order, and m_clips itself isn't changed.
void InsertPlombsTaskController::RandomizeArray() {
    std::mt19937 generator{std::random_device{}()};
    std::vector<std::pair<unsigned, std::string>> keyed;
    for (const auto& clip : m_clips) keyed.emplace_back(static_cast<unsigned>(generator() >> 1), clip);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _rndClips.clear();
    for (auto& entry : keyed) _rndClips.push_back(std::move(entry.second));
}

// Null when there is no loader or no tooth left, so callers have to check the result.
PatientTooth* InsertPlombsTaskController::FirstTooth() const {
    TeethLoader* loader = m_loader.Get();
    return loader && m_activeTeeth.Count() > 0 ? (*loader)[m_activeTeeth[0]] : nullptr;
}

void InsertPlombsTaskController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    if (!m_audioClip.empty())
        m_sound = Vorn::AudioController::PlaySound(ClipSoundName(m_audioClip), Vorn::StreamGroup::VOICE, 1.0f, false);
    TeethLoader* loader = m_loader.Get();
    if (loader)
        for (int id : loader->GetIds(ToothState::Empty)) m_activeTeeth.Add(id);
    if (m_activeTeeth.Count() == 0) {
        FinishTask();
        return;
    }
    if (!m_plombTemplate) {
        Engine::Log::Error(GetEntity().GetName() + ": no tooth piece template; the sockets stay empty");
        // Emptied before finishing, so that no tooth stays listed as waiting for a piece that
        // can't be made.
        m_activeTeeth.Clear();
        FinishTask();
        return;
    }
    RandomizeArray();
    _counter = 0;
    Engine::Entity* column = m_plombSpace ? &m_plombSpace->GetEntity() : nullptr;
    const int n = m_activeTeeth.Count();
    for (int i = 0; i < n; ++i) {
        PatientTooth* tooth = (*loader)[m_activeTeeth[i]];
        Engine::Entity* made = Engine::Instantiate(*m_plombTemplate, column);
        ToothItem* plomb = made ? made->GetComponent<ToothItem>() : nullptr;
        if (!plomb || !tooth) {
            Engine::Log::Error(GetEntity().GetName() + ": the tooth piece template has no ToothItem");
            if (made) Engine::Destroy(made);
            continue;
        }
        made->SetName("Plomb-" + tooth->GetEntity().GetName());
        plomb->SetSprite(tooth->data() ? tooth->data()->GetToothSprite(ToothState::Normal) : nullptr, tooth->isLeft());
        // Centres the column on its parent, the first piece on top: three pieces with a spacing of
        // 2 lie at 2, 0 and -2, four at 3, 1, -1 and -3.
        made->GetTransform().SetLocalPosition({0.0f, m_spacing * (n * 0.5f - 0.5f) - m_spacing * static_cast<float>(i), 0.0f});
        plomb->bindedTooth(tooth);
        // Comes after the placing, since defaults collected earlier would not know the piece's
        // slot in the column.
        if (DraggableItem2D* draggable = plomb->draggable()) draggable->CollectDefaults(true);
        m_plombs.emplace_back(plomb);
        if (ReceiveZone2D* zone = tooth->toothZone()) zone->AddItem(plomb);
        tooth->toothStateChanged.Add(
            Engine::Delegate<void(ToothState, ToothState)>::Bind(static_cast<TeethTaskController*>(this), &InsertPlombsTaskController::OnToothStateChanged));
    }
    // Has to follow the loop, because it goes through the pieces gathered in m_plombs.
    ListenPlombs(true);
    SlideColumn(m_cameraAnimator ? m_cameraAnimator->orthoTime() : 0.0f);
    // Must precede FocusTooth, which works out its view from the camera's default position and
    // size.
    if (m_cameraAnimator) m_cameraAnimator->CollectDefaults();
    HideGhost();
    if (PatientTooth* first = FirstTooth()) {
        FocusTooth(*first);
        ShowGhost(*first);
    }
}

// Moves the column to the mirrored x, so the same call brings it in and takes it out: from -3 it
// goes to 3, and the next call leads back to -3. The target is taken from where the column stands
// at the time of the call, not when the delay is over.
void InsertPlombsTaskController::SlideColumn(float delay) {
    CameraSpaceSprite* column = m_plombSpace.Get();
    if (!column) return;
    m_holderMoveTween.Kill();
    const float from = column->anchoredPosition().x;
    Engine::Ref<CameraSpaceSprite> kept(column);
    m_holderMoveTween = m_holderMoveParams.Fill(Engine::Tweens::To([from] { return from; },
                                                                   [kept](float x) {
                                                                       // The column may be gone while the tween still runs,
                                                                       // hence the check at each step. Only x is written,
                                                                       // so y can change meanwhile.
                                                                       if (!kept) return;
                                                                       Engine::Vector2 at = kept->anchoredPosition();
                                                                       at.x = x;
                                                                       kept->SetAnchoredPosition(at);
                                                                   },
                                                                   -from, m_holderMoveTime)
                                                    .SetTarget(&column->GetEntity()));
    m_holderMoveTween.SetDelay(delay);
}

void InsertPlombsTaskController::FocusTooth(PatientTooth& tooth) {
    CameraFocusAnimator* camera = m_cameraAnimator.Get();
    if (!camera) return;
    Engine::Vector3 at = tooth.GetTransform().Position() + kFocusOffset;
    // Depth stays the camera's own; the tooth's z would move the camera into the scene. A tooth at
    // x = 2 with a default size of 5 is viewed from x = 3 at size 2.5.
    at.z = camera->defaultPosition().z;
    camera->FocusCamera(at, camera->defaultOrtho() * kFocusZoom);
}

void InsertPlombsTaskController::ShowGhost(PatientTooth& tooth) {
    Engine::SpriteRenderer* ghost = m_helperRenderer.Get();
    if (!ghost) return;
    // The old fade has to go first: it would write the same alpha as the new one, and its end
    // would switch the ghost off.
    m_helperFadeTween.Kill();
    Engine::Transform& t = ghost->GetTransform();
    // As a child of the tooth with a neutral local transform, the ghost lies exactly on the socket
    // and takes on the tooth's turn and scale.
    t.SetParent(&tooth.GetTransform(), false);
    t.SetLocalPosition({});
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    ghost->SetSprite(tooth.data() ? tooth.data()->GetToothSprite(ToothState::Normal) : nullptr);
    if (Engine::SpriteRenderer* renderer = tooth.toothRenderer()) ghost->SetFlipX(renderer->FlipX());
    Engine::Color color = ghost->GetColor();
    // Made clear before it is switched on, so the ghost doesn't flash up with the alpha of its
    // last fade.
    color.a = 0.0f;
    ghost->SetColor(color);
    ghost->GetEntity().SetActive(true);
    m_helperFadeTween = m_helperFadeParams.Fill(Engine::Tweens::To([ghost] { return ghost->GetColor().a; },
                                                                   [ghost](float a) {
                                                                       Engine::Color c = ghost->GetColor();
                                                                       c.a = a;
                                                                       ghost->SetColor(c);
                                                                   },
                                                                   m_helperFadeAmount, m_helperFadeTime)
                                                    .SetTarget(ghost)
                                                    .OnComplete([ghost] { ghost->GetEntity().SetActive(false); }));
}

void InsertPlombsTaskController::HideGhost() {
    if (Engine::SpriteRenderer* ghost = m_helperRenderer.Get()) ghost->GetEntity().SetActive(false);
}

// The event doesn't say which piece was picked, so the pieces are searched for the one now held.
// Pieces without a tooth are passed over.
void InsertPlombsTaskController::OnPlombPicked() {
    for (const auto& plomb : m_plombs)
        if (plomb && plomb->draggable() && plomb->draggable()->isPicked() && plomb->bindedTooth()) {
            ShowGhost(*plomb->bindedTooth());
            return;
        }
}

void InsertPlombsTaskController::OnPlombReleased() {
    // After the last tooth there is no first one, and the ghost is left as it is.
    if (PatientTooth* first = FirstTooth()) ShowGhost(*first);
}

void InsertPlombsTaskController::OnToothRemovedFromList(PatientTooth&) {
    // The last tooth gets no praise here, and there is no next socket to show.
    if (m_activeTeeth.Count() == 0) return;
    // All clips are played once before a new shuffle. With no clips at all the counter stays at 0
    // and the size check below prevents a read from the empty list.
    if (_counter >= static_cast<int>(_rndClips.size())) {
        RandomizeArray();
        _counter = 0;
    }
    if (m_isAllowedSound && _counter < static_cast<int>(_rndClips.size())) {
        m_sound = Vorn::AudioController::PlaySound(ClipSoundName(_rndClips[static_cast<size_t>(_counter)]),
                                                   Vorn::StreamGroup::VOICE, 1.0f, false);
        m_isAllowedSound = false;
        // An earlier call still waiting would allow the next praise too soon.
        Vorn::DelayedCallHandler::StopDelayedCall(m_allowSoundCall);
        m_allowSoundCall = Vorn::DelayedCallHandler::Invoke(this, [this] { m_isAllowedSound = true; }, kPraisePause, true);
        // Counted only when a clip was played, so a tooth fitted during the pause doesn't use one
        // up.
        ++_counter;
    }
    if (PatientTooth* first = FirstTooth()) {
        FocusTooth(*first);
        ShowGhost(*first);
    }
}

void InsertPlombsTaskController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    ListenPlombs(false);
    // The second slide mirrors the column back to the side it came from, this time without waiting
    // for the camera.
    SlideColumn(0.0f);
    if (m_cameraAnimator) m_cameraAnimator->UnfocusCamera();
    HideGhost();
}

}  // namespace Velmora::DentistCabinet
