/*
 * Moves the panel in world space; both public moves go through MoveToEnd, and the return trip
 * hangs on that tween's completion.
 */
#include "game/scripting/MovePanel.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "framework/core/QVirtual.h"

namespace Velmora::UI {

void MovePanel::Start() {
    _posStart = GetEntity().GetTransform().Position();
    m_started = true;
}

Engine::Tween MovePanel::MoveToEnd() {
    if (!_posEnd) {
        Engine::Log::Error("MovePanel: _posEnd is not assigned (" + GetEntity().GetName() + ")");
        return {};
    }
    // A call before the first frame still knows where to come back to.
    if (!m_started) Start();
    return QVirtual::DoMove(GetEntity().GetTransform(), _posEnd->Position(), _durationPanel);
}

void MovePanel::MovePanelInstruments() { MoveToEnd(); }

void MovePanel::MoveAndMoveBackPanel() {
    Engine::Tween move = MoveToEnd();
    // MoveToEnd gives back an empty tween when no end marker is set.
    if (!move) return;
    move.OnComplete([this] {
        // Raised on arrival, before the wait: with the default times at 0.5 s, while the return
        // runs from 1.5 to 2 s.
        OnMoveBackPanel.Invoke();
        QVirtual::DelayedCall(
            kWaitBeforeReturn, [this] { QVirtual::DoMove(GetEntity().GetTransform(), _posStart, _durationPanel); },
            false, this);
    });
}

}  // namespace Velmora::UI
