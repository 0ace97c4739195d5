#pragma once
// Shared by the render tests: a headless display on a harness, a 2D camera and solid sprites.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace RenderTest {

using namespace Engine;

// A 320x240 headless display with one orthographic camera at z = -10 (size 5: one world unit
// is 24 pixels), clearing to black.
struct Scene2D {
    Testing::Harness harness;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;

    explicit Scene2D(int width = 320, int height = 240) {
        DisplayOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        display = Display::Open(options);
        if (!display) throw std::runtime_error("no headless display");
        auto& e = Entity::Create("Main Camera");
        e.GetTransform().SetPosition({0, 0, -10});
        camera = &e.AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Black());
    }
    ~Scene2D() { display.reset(); }

    // RGBA of the pixel at screen (x, y), origin bottom-left.
    Color32 Pixel(int x, int y) {
        auto pixels = display->ReadPixels();
        size_t at = (static_cast<size_t>(display->Height() - 1 - y) * display->Width() + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
};

inline std::shared_ptr<Sprite> SolidSprite(Color32 color, int w = 16, int h = 16, SpriteOptions options = {}) {
    auto texture = std::make_shared<Texture>(w, h, "solid");
    texture->Fill(color);
    texture->Apply();
    options.pixelsPerUnit = options.pixelsPerUnit == 100.0f ? static_cast<float>(w) : options.pixelsPerUnit;
    return Sprite::Create(texture, options);
}

inline SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 position, int order = 0,
                                 Entity* parent = nullptr) {
    auto& e = Entity::Create(name, parent);
    e.GetTransform().SetPosition(position);
    auto& r = e.AddComponent<SpriteRenderer>();
    r.SetSprite(std::move(sprite));
    r.SetSortingOrder(order);
    return r;
}

inline bool Near(Color32 a, Color32 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace RenderTest
