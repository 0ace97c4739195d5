/*
 * Turns points into bar progress and starts the finish node when a point finds the bar full.
 * Points come from Sweets::OnSelectSweets while the component is enabled, or from direct calls to
 * IncreaseScore, which is also registered by name. HidePanel stands apart from the scoring and
 * only moves the bar away.
 */
#include "game/minigames/scorebar/ScoreProduct.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/sorter/Sweets.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/ProgressBar.h"

namespace Velmora {

namespace {
constexpr float kHideTime = 2.0f;
using SweetCallback = Vorn::SafeEvent<void()>::Callback;
}  // namespace

void ScoreProduct::OnEnable() { Sweets::OnSelectSweets += SweetCallback::Bind(this, &ScoreProduct::IncreaseScore); }

void ScoreProduct::OnDisable() { Sweets::OnSelectSweets -= SweetCallback::Bind(this, &ScoreProduct::IncreaseScore); }

void ScoreProduct::IncreaseScore() {
    UI::ProgressBar* bar = _progressBar.Get();
    // The comparison is exact, so only a progress of precisely 1 counts as full. With a step of 25
    // four points fill the bar and the fifth falls through to the end; without a bar the first
    // point does.
    if (bar != nullptr && bar->progress() != 1.0f) {
        bar->SetProgress(bar->progress() + numIncreaseScore / 100.0f, 0.0f);
        return;
    }
    OnGameOver.Invoke();
    GameOver();
}

void ScoreProduct::GameOver() {
    if (_isCompletedTask) return;
    // Set before the node runs, so a call to GameOver from within its steps cannot start it again.
    _isCompletedTask = true;
    if (Doable::ActionNode* node = _finishNode.Get()) node->Do();
}

void ScoreProduct::HidePanel() {
    if (Engine::Entity* end = _endPos.Get()) {
        // A repeated call replaces the running move, so two tweens never pull at the same
        // transform.
        m_hideTween.Kill();
        m_hideTween = Engine::Tweens::Move(GetTransform(), end->GetTransform().Position(), kHideTime);
    }
    if (Engine::Entity* indicator = _paricleIndicator.Get()) indicator->SetActive(false);
}

void ScoreProduct::Register(Engine::TypeRegistry& registry) {
    registry.Component<ScoreProduct>("ScoreProduct")
        .Base("Behaviour")
        .Field("_progressBar", &ScoreProduct::_progressBar)
        .Field("_endPos", &ScoreProduct::_endPos)
        .Field("_finishNode", &ScoreProduct::_finishNode)
        .Field("_paricleIndicator", &ScoreProduct::_paricleIndicator)
        .Field("num", &ScoreProduct::num, 0)
        .Field("numIncreaseScore", &ScoreProduct::numIncreaseScore, 0.0003f)
        .Method("IncreaseScore", &ScoreProduct::IncreaseScore)
        .Method("GameOver", &ScoreProduct::GameOver)
        .Method("HidePanel", &ScoreProduct::HidePanel);
}

}  // namespace Velmora
