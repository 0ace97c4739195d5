#pragma once
// A wait node that, once complete, asks the scene loader for its scene with the default fade.
#include <string>

#include "game/scripting/WaitNode.h"

namespace Doable {

class SwitchToSceneNode : public WaitNode {
public:
    std::string m_scene;

protected:
    void OnComplete() override;
};

}  // namespace Doable
