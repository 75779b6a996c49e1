/*
 * Clones the tiles in Begin and moves them in Tick, asking the derived field for the layer speeds
 * and each tile's x. Tick dereferences every tile, so Begin has to come first. SetBrightness may
 * come earlier: it skips empty references and stores the value that Begin applies to new tiles.
 */
#include "screens/StarField.h"

#include "runtime/scene/Scene.h"

namespace game {

void StarField::VisitFields(rt::FieldVisitor& v) {
    v.Field("_starTemplate", _starTemplate, rt::Required);
    v.Field("_stars", _stars);
    v.Field("_brightness", _brightness);
}

void StarField::SetBrightness(float brightness) {
    _brightness = brightness;
    for (const std::vector<rt::ObjectRef>& layer : _stars) {
        for (const rt::ObjectRef& tile : layer) {
            if (tile) ApplyBrightness(*tile);
        }
    }
}

void StarField::ApplyBrightness(rt::SceneObject& tile) const {
    // Scales the template's alpha, not the tile's own, so repeated calls do not compound: 0.8 at
    // brightness 0.5 gives 0.4 each time.
    tile.Sprite()->color.a = _starTemplate.root->Sprite()->color.a * _brightness;
}

void StarField::Begin() {
    for (int i = 0; i < Layers; ++i) {
        std::vector<rt::ObjectRef>& layer = _stars[static_cast<std::size_t>(i)];
        layer.assign(2, nullptr);
        for (int j = 0; j < 2; ++j) {
            rt::SceneObject& tile = OwnerScene().Instantiate(*_starTemplate.root, &Object());
            // The tiles start at y 0 and 16; Tick replaces this x with TileX.
            tile.SetLocalPosition(
                {-0.5f + 0.5f * static_cast<float>(i), TileSpacingY * static_cast<float>(j), 0.0f});
            rt::SpriteRenderer& sprite = *tile.Sprite();
            sprite.order = -i;
            sprite.flipX = i == 1;
            sprite.flipY = i == 2;
            ApplyBrightness(tile);
            layer[static_cast<std::size_t>(j)] = &tile;
        }
    }
}

void StarField::Tick() {
    const float dt = Runtime().clock.DeltaTime();
    for (int i = 0; i < Layers; ++i) {
        const float step = LayerSpeeds()[static_cast<std::size_t>(i)] * dt;
        for (const rt::ObjectRef& ref : _stars[static_cast<std::size_t>(i)]) {
            rt::SceneObject& tile = *ref;
            // Tested before the step, so a tile that passes -17 in this frame wraps in the next.
            float y = tile.LocalPosition().y;
            // The distance past the wrap line is dropped: the tile restarts exactly at 17.
            if (y < WrapBelowY) y = WrapToY;
            tile.SetLocalPosition({TileX(i, tile), y, 0.0f});
            tile.Translate({0.0f, -step, 0.0f});
        }
    }
}

}  // namespace game
