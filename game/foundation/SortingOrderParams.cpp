/*
 * Copies one layer and order pair onto the given target; the canvas overload differs in calling
 * SetSortOrder where the others call SetSortingOrder.
 */
#include "game/foundation/SortingOrderParams.h"

namespace Velmora {

void SortingOrderParams::Fill(Engine::Renderer& renderer) const {
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
}

void SortingOrderParams::Fill(Engine::Canvas& canvas) const {
    canvas.SetSortingLayerName(layer);
    canvas.SetSortOrder(order);
}

void SortingOrderParams::Fill(Engine::SortingGroup& group) const {
    group.SetSortingLayerName(layer);
    group.SetSortingOrder(order);
}

}  // namespace Velmora
