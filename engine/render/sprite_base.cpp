/*
 * Places a picture in the node's own space and draws it with its flips and look. `draw_frame` gets
 * its rectangle from `frame_rect`, then draws the texture alone or layers it with its silhouette.
 * The layers' order matters, and the canvas's modulate is changed between them and put back at the
 * end.
 */
#include "engine/render/sprite_base.h"

#include "engine/core/property_field.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

SpriteBase::SpriteBase(std::string name) : Node2D(std::move(name)) {
  set_drawing();
}

const PropertyTable& SpriteBase::class_properties() {
  static const PropertyTable table{
      &Node2D::class_properties(),
      {field("centered", &SpriteBase::centered), field("offset", &SpriteBase::offset),
       field("flip_h", &SpriteBase::flip_h), field("flip_v", &SpriteBase::flip_v)}};
  return table;
}

Rect2 SpriteBase::frame_rect(Vec2 size) const {
  // Centred, a 32x16 picture with no offset starts at (-16, -8).
  const Vec2 corner = centered ? offset - size * 0.5f : offset;
  return {corner, size};
}

void SpriteBase::draw_frame(Canvas& canvas, const Texture& texture, Rect2 source) const {
  Rect2 dest = frame_rect(source.size);
  // A negative size mirrors the picture; moving the start to the far edge keeps it on the same
  // area, so x -16 and width 32 become 16 and -32. The vertical flip works on this result, so both
  // combine.
  if (flip_h) dest = {{dest.position.x + dest.size.x, dest.position.y}, {-dest.size.x, dest.size.y}};
  if (flip_v) dest = {{dest.position.x, dest.position.y + dest.size.y}, {dest.size.x, -dest.size.y}};
  const ShaderParams& look = shader_params;
  if (!look.add_border && !look.add_color) {
    canvas.draw_texture_rect_region(texture, dest, source);
    return;
  }
  // Looks set their own colours; only the item's alpha still fades them.
  const Color tint = canvas.get_modulate();
  canvas.set_modulate({1.0f, 1.0f, 1.0f, tint.a});
  const Texture& silhouette = texture.silhouette();
  // Four silhouettes, each a step aside, go down first so that the picture drawn later covers all
  // but their rim.
  if (look.add_border) {
    for (Vec2 step : {Vec2{-1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f, -1.0f}, Vec2{0.0f, 1.0f}}) {
      canvas.draw_texture_rect_region(silhouette, {dest.position + step, dest.size}, source,
                                      look.border_color);
    }
  }
  if (look.add_color) {
    // A see-through flash lies over the sprite instead of hiding it.
    if (look.color.a < 1.0f) {
      canvas.set_modulate(tint);
      canvas.draw_texture_rect_region(texture, dest, source);
      canvas.set_modulate({1.0f, 1.0f, 1.0f, tint.a});
    }
    // With an opaque colour this silhouette stands in for the picture, which is then not drawn at
    // all.
    canvas.draw_texture_rect_region(silhouette, dest, source, look.color);
  } else {
    canvas.set_modulate(tint);
    canvas.draw_texture_rect_region(texture, dest, source);
  }
  // The solid-colour path leaves the modulate white, so the item's own must be restored for
  // whatever is drawn next.
  canvas.set_modulate(tint);
}

bool SpriteBase::set_shader_param(std::string_view name, const Value& value) {
  return shader_params.set(name, value);
}

Value SpriteBase::get_shader_param(std::string_view name) const {
  return shader_params.get(name);
}

}  // namespace engine
