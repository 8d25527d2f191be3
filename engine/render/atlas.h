#pragma once
// A texture cut into a grid of equal cells, so the sprites, tiles and animation
// frames drawn from it share one texture (and one batch).

#include <memory>
#include <vector>

#include "engine/render/texture_region.h"

namespace engine {

class Atlas {
 public:
  Atlas(std::shared_ptr<const Texture> texture, Vec2 cell_size);

  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  Vec2 cell_size() const { return cell_size_; }
  int columns() const;
  int rows() const;

  TextureRegion cell(int column, int row) const;
  // Cells counted row by row from the top-left.
  TextureRegion cell(int index) const;
  // `count` cells of one row from `first_column`: an animation's frames.
  std::vector<TextureRegion> row(int row, int first_column, int count) const;
  // Any rectangle of the texture, for cells of other sizes.
  TextureRegion region(Rect2 rect) const { return {texture_, rect}; }

 private:
  std::shared_ptr<const Texture> texture_;
  Vec2 cell_size_;
};

}  // namespace engine
