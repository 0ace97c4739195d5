#pragma once
// Clipping of a branch to a rect. Mask clips the children to its entity's rect and draws its
// own graphic only with showMaskGraphic; RectMask2D clips without a graphic of its own.
// Clipping is rectangular (the screen-space box of the rect): a rounded sprite as a mask
// clips to its rect. Hits outside the clip do not reach the clipped graphics.
#include "engine/core/Component.h"

namespace Engine {

class Mask : public Behaviour {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public Behaviour {};

}  // namespace Engine
