#pragma once
// The game state, Gameplay or Paused. The shared update loop runs only in Gameplay. The
// manager lives for the process once created.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "game/foundation/Singleton.h"

namespace Velmora {

enum class GameState : uint8_t { Gameplay = 0, Paused = 1 };

class GameStateManager : public Singleton<GameStateManager> {
public:
    using GameStateChangedAction = Engine::Delegate<void(GameState)>;

    GameState currentGameState() const { return m_currentGameState; }
    // Sets the state without telling anybody.
    void setCurrentGameState(GameState state) { m_currentGameState = state; }
    // Stores a different state and tells the listeners; an equal one does nothing.
    void SetState(GameState newGameState);

    // Refuses a callback whose method and target are already subscribed.
    void AddGameStateChanged(const GameStateChangedAction& action);
    void RemoveGameStateChanged(const GameStateChangedAction& action);
    void AddGameStateChangedUnsafe(const GameStateChangedAction& action);
    void RemoveGameStateChangedUnsafe(const GameStateChangedAction& action);

protected:
    void OnInstanceCreated() override;

private:
    Engine::Event<GameState> m_onGameStateChanged;
    GameState m_currentGameState = GameState::Gameplay;
};

}  // namespace Velmora
