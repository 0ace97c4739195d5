#pragma once
// An image that shows only outside its mask: under a Mask it draws (and takes touches) around
// the mask's rect instead of inside it, e.g. a dimmed frame around a window the child looks through.
#include "engine/ui/Image.h"

class CustomMaskUI : public Engine::Image {
public:
    bool DrawsOutsideMask() const override { return true; }
};
