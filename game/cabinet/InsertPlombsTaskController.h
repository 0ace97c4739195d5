#pragma once
// Fillings: after teeth were pulled, every empty socket gets a new tooth. A column of pieces,
// one per socket and shaped like that socket's healthy tooth, slides in from the side; a faint
// ghost blinks in the socket to fill next. The child drags each piece into its own socket, a
// voice praises the fitted tooth (never two praises within 1.5 s), and when every socket is
// filled the column slides back out.
#include <string>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/PatientAnimator.h"
#include "game/cabinet/ToothItem.h"
#include "game/foundation/CameraFocusAnimator.h"
#include "game/foundation/CameraSpaceSprite.h"
#include "game/foundation/TweenParams.h"

namespace Velmora::DentistCabinet {

class InsertPlombsTaskController : public TeethTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::InsertPlombs; }
    ToothState m_toothState() const override { return ToothState::Normal; }

    // Its own set-up: no tooth is picked before the first frame; the empty sockets are found
    // when the task starts.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Gives every praise line a fresh random place.
    void RandomizeArray();

    const std::vector<Engine::Ref<ToothItem>>& plombs() const { return m_plombs; }
    const std::vector<std::string>& praiseOrder() const { return _rndClips; }

    Engine::Ref<PatientAnimator> m_patientAnimator;
    Engine::Ref<CameraFocusAnimator> m_cameraAnimator;
    Engine::Ref<Engine::EntityTemplate> m_plombTemplate;
    float m_spacing = 2.0f;
    Engine::Ref<CameraSpaceSprite> m_plombSpace;
    float m_holderMoveTime = 1.0f;
    TweenParams m_holderMoveParams;
    float m_helperDelay = 4.0f;
    Engine::Ref<Engine::SpriteRenderer> m_helperRenderer;
    float m_helperFadeTime = 0.5f;
    float m_helperFadeAmount = 0.5f;
    TweenParams m_helperFadeParams;
    std::vector<std::string> m_clips;
    std::string m_audioClip;
    bool m_isAllowedSound = true;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;
    void OnToothRemovedFromList(PatientTooth& tooth) override;

private:
    void SlideColumn(float delay);
    void FocusTooth(PatientTooth& tooth);
    void ShowGhost(PatientTooth& tooth);
    void HideGhost();
    void OnPlombPicked();
    void OnPlombReleased();
    void ListenPlombs(bool listen);
    PatientTooth* FirstTooth() const;

    std::vector<Engine::Ref<ToothItem>> m_plombs;
    std::vector<std::string> _rndClips;
    int _counter = 0;
    Vorn::Audio::PlayingSound m_sound;
    Engine::Tween m_holderMoveTween, m_helperFadeTween;
    Engine::RoutineHandle m_allowSoundCall;
};

}  // namespace Velmora::DentistCabinet
