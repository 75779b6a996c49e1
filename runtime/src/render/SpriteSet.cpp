#include "render/SpriteSet.h"

namespace rt {

void SpriteSet::Piece::VisitFields(FieldVisitor& v) {
    // The names a sprite has in an object's description.
    v.Field("image", sprite.sprite);
    v.Field("pos", position);
    v.Field("color", sprite.color);
    v.Field("flipX", sprite.flipX);
    v.Field("flipY", sprite.flipY);
    v.Field("layer", sprite.sortingLayer);
    v.Field("order", sprite.order);
}

void SpriteSet::VisitFields(FieldVisitor& v) {
    v.Field("pieces", pieces);
}

}  // namespace rt
