/*
 * Holds the current game state and invokes the subscribed callbacks when SetState changes it.
 */
#include "game/foundation/GameStateManager.h"

namespace Velmora {

void GameStateManager::SetState(GameState newGameState) {
    if (newGameState == m_currentGameState) return;
    // The new state is stored first, so a listener that reads currentGameState or sets the same
    // state again finds it already current.
    m_currentGameState = newGameState;
    m_onGameStateChanged.Invoke(newGameState);
}

void GameStateManager::AddGameStateChanged(const GameStateChangedAction& action) {
    if (!m_onGameStateChanged.Contains(action)) m_onGameStateChanged.Add(action);
}
void GameStateManager::RemoveGameStateChanged(const GameStateChangedAction& action) { m_onGameStateChanged.Remove(action); }
// Adds without the Contains check of AddGameStateChanged.
void GameStateManager::AddGameStateChangedUnsafe(const GameStateChangedAction& action) { m_onGameStateChanged.Add(action); }
void GameStateManager::RemoveGameStateChangedUnsafe(const GameStateChangedAction& action) {
    m_onGameStateChanged.Remove(action);
}

void GameStateManager::OnInstanceCreated() { Engine::KeepAcrossSceneLoads(GetEntity()); }

}  // namespace Velmora
