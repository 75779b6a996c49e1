#pragma once

// The small steps that the flight patterns of the airborne kinds share, beside the rules of
// aim and heading in Heading.h: a move at a velocity along the enemy's own axes, the
// upside-down look of an enemy that flies up, and the drawn child "Sprite" that some kinds
// flip and turn.

#include <string>
#include <vector>

namespace rt {
class SceneObject;
}

namespace game {

/// Moves `object` along its own axes by (a, b) units a second for `deltaTime` seconds.
void MoveBy(rt::SceneObject& object, float a, float b, float deltaTime);
/// Draws `object`'s sprite upside down, as an enemy flying up the screen is seen; an object
/// without a sprite stays as it is.
void FlipSprite(rt::SceneObject& object);
/// The child named "Sprite" that carries the drawing of the kinds that turn it; null when
/// the enemy has none.
rt::SceneObject* SpriteChild(const rt::SceneObject& enemy);
/// What a kind that flips or turns its drawn child lacks: a child "Sprite" with a sprite.
std::vector<std::string> SpriteChildProblems(const rt::SceneObject& enemy);

}  // namespace game
