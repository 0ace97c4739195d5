#pragma once
// Braces: every healthy tooth gets a bracket. Each healthy tooth shows a faint outline of the
// bracket kind it wants; the tray holds one picture per kind. The child drags a picture onto a
// tooth whose outline has the same kind and lets go: the bracket snaps on. A kind no tooth
// wants any more leaves the tray; when every outline has its bracket the task finishes.
// While a picture is dragged, the one bracket item of the scene takes its sprite, place and
// size and follows the finger.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/input/EventHandlers.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Tooth.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/kit/ItemLockType.h"
#include "game/scripting/DoableNode.h"

namespace Velmora::DentistCabinet {

// The bracket being dragged.
class BracketItem : public DraggableItem2D {
public:
    void Awake() override;

    // Shows `sprite` as kind `index` at `position` and `scale`, and takes that pose, with the
    // current parent, as the pose to return to.
    void Init(std::shared_ptr<Engine::Sprite> sprite, int16_t index, Engine::Vector3 position, Engine::Vector3 scale);
    // Empty: no picture, kind -1.
    void ToDefault();
    std::shared_ptr<Engine::Sprite> sprite() const;
    int16_t bracketIndex() const { return m_bracketIndex; }

    Engine::Ref<Engine::SpriteRenderer> m_renderer;

protected:
    // Home again: ready for the next drag, hidden.
    void OnMoveToDefaultCompleted() override;

private:
    int16_t m_bracketIndex = -1;
};

// A picture of one bracket kind in the tray. A press that moves past the drag threshold
// starts a drag (the picture hides, DragStarted); letting go ends it (DragEnded), also after
// a plain tap.
class BracketView : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr int default_drag_threshold = 8;
    static Engine::Event<BracketView*>& DragStarted();
    static Engine::Event<BracketView*>& DragEnded();

    void OnDestroy() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    void Init(std::shared_ptr<Engine::Sprite> sprite, int16_t bracketId);
    // Shows the picture again (popping back in when it was hidden).
    void ToDefault();
    // Leaves the tray: the hide node, then deactivated 0.5 s later (at once without a node).
    void Hide();
    // Takes no presses until enabled again.
    void Disable();

    std::shared_ptr<Engine::Sprite> sprite() const { return m_image ? m_image->GetSprite() : nullptr; }
    int fingerId() const { return m_fingerId; }
    int16_t bracketId() const { return m_bracketId; }
    // The picture's centre in the world, and the scale at which its sprite drawn in the world
    // covers the picture, for the bracket item.
    Engine::Vector3 worldPosition() const;
    Engine::Vector3 scaleMultiplier() const;

    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Doable::DoableNode> m_animationNode;
    Engine::Ref<Doable::DoableNode> m_hideNode;
    std::shared_ptr<Engine::AudioClipAsset> m_startDragBracket;

private:
    std::array<Engine::Vector3, 4> WorldCorners() const;
    void PressCheck();
    void StopCheck();
    Engine::Vector2 PointerPosition() const;

    Engine::Vector2 m_startPosition;
    int m_fingerId = -1;
    int16_t m_bracketId = -1;
    bool m_holding = false;
    bool m_checking = false;
};

// The faint outline of the bracket a tooth wants.
class BracketPlaceholder : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    static Engine::Event<BracketPlaceholder*>& Finished();

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    void Init(std::shared_ptr<Engine::Sprite> sprite, int16_t bracketId);
    // Draws the eye: back to its own colour and the ping animation.
    void Ping();
    int16_t bracketId() const { return m_bracketId; }
    bool isFinished() const { return m_isFinished; }

    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    Engine::Ref<Doable::DoableNode> m_initAnimationNode;
    Engine::Ref<Doable::DoableNode> m_pingAnimationNode;
    std::shared_ptr<Engine::AudioClipAsset> m_putBracket;

private:
    void OnItemReleased();
    void Listen(BracketItem& item, bool listen);

    Engine::Ref<Engine::Collider2D> m_collider;
    std::vector<Engine::Ref<BracketItem>> m_items;
    int16_t m_bracketId = -1;
    bool m_isFinished = false;
    Engine::Color m_defaultColor = Engine::Color::White();
    Engine::RoutineHandle m_colorCall;
};

struct BracketPair {
    ItemLockType lockType = ItemLockType::Unlocked;
    std::shared_ptr<Engine::Sprite> sprite;
    int16_t index = 0;
};

class BracketsTaskController : public DentistTaskController {
public:
    static constexpr int kExecutionOrder = 50;

    DentistTaskType taskType() const override { return DentistTaskType::Brackets; }

    void OnDisable() override;
    void OnDestroy() override;

    const std::vector<Engine::Ref<BracketPlaceholder>>& placeholders() const { return m_placeholders; }
    const std::vector<Engine::Ref<BracketView>>& views() const { return m_viewInstances; }
    int finishedCount() const { return m_finishedCount; }

    Engine::Ref<TeethLoader> m_loader;
    std::vector<BracketPair> m_bracketPairs;
    Engine::Ref<Engine::EntityTemplate> m_placeholderTemplate;
    Engine::Ref<Engine::EntityTemplate> m_viewTemplate;
    float m_helperDelay = 4.0f;
    Engine::Ref<BracketItem> m_bracketItem;
    Engine::Ref<Engine::RectTransform> m_holder;
    Engine::Ref<Doable::DoableNode> m_showNode;
    Engine::Ref<Doable::DoableNode> m_hideNode;
    std::string m_audioClip;
    std::vector<std::string> m_audioClipsDQ;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    bool Spawn();
    void ListenStatic(bool listen);
    void OnDragStarted(BracketView* view);
    void OnDragEnded(BracketView* view);
    void OnPlaceholderFinished(BracketPlaceholder* placeholder);
    void ClearHint();

    Vorn::Audio::PlayingSound m_sound;
    std::vector<Engine::Ref<BracketPlaceholder>> m_placeholders;
    std::vector<Engine::Ref<BracketView>> m_viewInstances;
    int m_finishedCount = 0;
    Engine::RoutineHandle m_delayHelperTween;
};

}  // namespace Velmora::DentistCabinet
