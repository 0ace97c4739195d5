/*
 * Runs the task panel as a loop of tweens: it slides in with a card, flies off when a task is
 * completed, then either returns with the next card or ends the level. Start begins the slide and
 * picks the first card and number picture; from then on each TaskCompletion drives one round.
 * numberTask is the position in the card list, and ended_ stops further rounds once the level is
 * over.
 */
#include "game/minigames/toothscanner/TaskPanels.h"

#include "engine/core/AssetField.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/common/AssetFields.h"
#include "game/minigames/common/MiniGameEnd.h"
#include "game/scripting/TransformTweenNodes.h"

namespace Velmora::ToothScanner {

void TaskPanel::Start() {
    MovePanel();
    TaskDefinition();
}

void TaskPanel::MovePanel() {
    if (Engine::Transform* end = _endPos.Get()) Engine::Tweens::Move(GetTransform(), end->Position(), kShowTime);
}

void TaskPanel::TaskDefinition() {
    if (!_listTasks.empty()) {
        // The upper bound is exclusive, so the draw is a valid index. A random start runs on to
        // the end of the list without wrapping: starting at 1 of 3 cards shows cards 1 and 2.
        numberTask = _random ? Engine::Random::Range(0, static_cast<int>(_listTasks.size())) : 0;
        ShowCard();
    }
    if (!_listTaskNumbers.empty()) {
        const int cards = static_cast<int>(_listTasks.size());
        // Five cards draw from 0 to 2, and three or fewer give 0. The next line caps the result to
        // the pictures there are, so a draw of 2 with two pictures becomes 1.
        _countTask = cards > 3 ? Engine::Random::Range(0, cards - 2) : 0;
        if (_countTask >= static_cast<int>(_listTaskNumbers.size())) _countTask = static_cast<int>(_listTaskNumbers.size()) - 1;
        if (Engine::SpriteRenderer* number = _numberTaskImage.Get())
            number->SetSprite(_listTaskNumbers[static_cast<size_t>(_countTask)]);
    }
}

void TaskPanel::ShowCard() {
    if (numberTask < 0 || numberTask >= static_cast<int>(_listTasks.size())) return;
    if (Engine::SpriteRenderer* card = _task.Get()) card->SetSprite(_listTasks[static_cast<size_t>(numberTask)]);
}

void TaskPanel::TaskCompletion() {
    if (ended_) return;
    // The card changes only after the panel has flown off. The callback holds a Ref and tests
    // ended_ again, since the panel may be gone or the level over by the time the move finishes.
    Engine::Tweens::Move(GetTransform(), kAway, kAwayTime).OnComplete([self = Engine::Ref<TaskPanel>(this)] {
        if (self == nullptr || self->ended_) return;
        ++self->numberTask;
        // With no cards authored the one task of the scene is its last.
        if (self->numberTask >= static_cast<int>(self->_listTasks.size())) {
            // Set before the win window opens, so a later TaskCompletion returns at once.
            self->ended_ = true;
            MiniGames::EndLevelWithWindow(*self, self->num, self->m_defaultText);
            self->FinishScene();
            return;
        }
        self->ShowCard();
        self->MovePanel();
    });
}

// Sends the panel away without counting a task or bringing it back.
void TaskPanel::BackMovePanel() { Engine::Tweens::Move(GetTransform(), kAway, kAwayTime); }

void TaskPanel::Register(Engine::TypeRegistry& registry) {
    // Sprite lists are registered through a read and write pair instead of a plain Field. The
    // defaults for _random, num and m_defaultText repeat the header's initialisers and should
    // change together with them.
    auto [readTasks, writeTasks] = MiniGames::SpriteListField(&TaskPanel::_listTasks);
    auto [readNumbers, writeNumbers] = MiniGames::SpriteListField(&TaskPanel::_listTaskNumbers);
    registry.Component<TaskPanel>("TaskPanel")
        .Base("AdditionalSceneController")
        .Field("_random", &TaskPanel::_random, false)
        .Custom("_listTasks", readTasks, writeTasks)
        .Custom("_listTaskNumbers", readNumbers, writeNumbers)
        .Field("_endPos", &TaskPanel::_endPos)
        .Field("_task", &TaskPanel::_task)
        .Field("_numberTaskImage", &TaskPanel::_numberTaskImage)
        .Field("num", &TaskPanel::num, 3)
        .Field("m_defaultText", &TaskPanel::m_defaultText, std::string("Well Done"))
        .Method("TaskCompletion", &TaskPanel::TaskCompletion)
        .Method("BackMovePanel", &TaskPanel::BackMovePanel);
}

// ---- the counter ----


}  // namespace Velmora::ToothScanner
