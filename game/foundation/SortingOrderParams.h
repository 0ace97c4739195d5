#pragma once
// A sorting layer and an order, for sprites, canvases and sorting groups alike.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

struct SortingOrderParams {
    std::string layer;
    int order = 0;

    SortingOrderParams() = default;
    SortingOrderParams(std::string layer, int order) : layer(std::move(layer)), order(order) {}
    // The renderer's current layer and order.
    explicit SortingOrderParams(const Engine::Renderer& renderer)
        : layer(renderer.SortingLayerName()), order(renderer.SortingOrder()) {}

    // Each sets the layer name, then the order.
    void Fill(Engine::Renderer& renderer) const;
    void Fill(Engine::Canvas& canvas) const;
    void Fill(Engine::SortingGroup& group) const;
};

}  // namespace Velmora
