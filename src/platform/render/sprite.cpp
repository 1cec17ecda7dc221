/*
 * Ties a pixel rectangle to a shared texture, which may be null, and maps sprite points to texture
 * coordinates.
 */
#include "platform/render/sprite.hpp"

namespace lt::platform {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, std::string name)
    : _texture(std::move(texture)), _rect(pixelRect), _name(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    Rect r{0, 0, static_cast<float>(texture ? texture->width() : 0),
           static_cast<float>(texture ? texture->height() : 0)};
    // Read before the move below, which leaves `texture` empty.
    std::string name = texture ? texture->name() : std::string();
    return std::make_shared<Sprite>(std::move(texture), r, std::move(name));
}

Vec2 Sprite::UvAt(float px, float py) const {
    if (!_texture || _texture->width() <= 0 || _texture->height() <= 0) return {0, 0};
    float tw = static_cast<float>(_texture->width());
    float th = static_cast<float>(_texture->height());
    // Flips y: in a texture 100 high, a rect at y 10 with height 20 maps py 0 to 0.3 and py 20 to
    // 0.1.
    return {(_rect.x + px) / tw, (_rect.y + _rect.height - py) / th};
}

}  // namespace lt::platform
