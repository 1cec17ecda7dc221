#pragma once
// A picture in a texture: a pixel rectangle (origin at the texture's top left), a nine-slice
// border in pixels, a pivot (0..1 from the lower left) and the pixels per world unit.
#include <memory>
#include <string>

#include "platform/math.hpp"
#include "platform/render/texture.hpp"

namespace lt::platform {

struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, std::string name = {});

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const std::string& name() const { return _name; }
    Rect rect() const { return _rect; }  // pixels in the texture, y from the top
    float width() const { return _rect.width; }
    float height() const { return _rect.height; }
    Vec2 size() const { return {_rect.width, _rect.height}; }

    SpriteBorder border;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // Texture coordinates (0..1) of a point given in sprite pixels from the sprite's lower left.
    Vec2 UvAt(float px, float py) const;
    // The sprite's size in world units.
    Vec2 WorldSize() const { return size() / pixelsPerUnit; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    std::string _name;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace lt::platform
