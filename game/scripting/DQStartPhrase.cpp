/*
 * Shows the host and picks the nodes in Awake, which must run before OnIdle or OnWalk can start
 * one.
 */
#include "game/scripting/DQStartPhrase.h"

void DQStartPhrase::Awake() {
    if (m_dravo) m_dravo->SetActive(true);
    m_curIdleNode = m_dravoIdleNode;
    m_curWalkNode = m_dravoWalkNode;
}

void DQStartPhrase::OnIdle() {
    if (m_curIdleNode) m_curIdleNode->Do();
}

void DQStartPhrase::OnWalk() {
    if (m_curWalkNode) m_curWalkNode->Do();
}
