#pragma once
// What sprites and animated sprites share: how a frame sits on the node (centred
// or from the top-left, offset, mirrored) and the looks of its shader parameters.

#include "engine/core/node2d.h"
#include "engine/math/rect2.h"
#include "engine/render/shader_params.h"

namespace engine {

class Texture;

class SpriteBase : public Node2D {
 public:
  explicit SpriteBase(std::string name = {});

  bool centered = true;
  Vec2 offset;
  bool flip_h = false;
  bool flip_v = false;
  ShaderParams shader_params;

  bool set_shader_param(std::string_view name, const Value& value);
  Value get_shader_param(std::string_view name) const;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  // Where a frame of this size lies in the node's space.
  Rect2 frame_rect(Vec2 size) const;
  // What a frame of this size covers, with the border look's pixel around it.
  Rect2 drawn_rect(Vec2 size) const { return frame_rect(size).grow(1.0f); }
  // Draws `source` of `texture` with placement, mirroring and looks.
  void draw_frame(Canvas& canvas, const Texture& texture, Rect2 source) const;
};

}  // namespace engine
