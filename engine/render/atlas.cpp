/*
 * Computes cell rectangles from a cell size and the texture's dimensions; nothing is stored per
 * cell, and regions share the texture pointer.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {

// Sides of at least 1 keep the divisions below defined.
Atlas::Atlas(std::shared_ptr<const Texture> texture, Vec2 cell_size)
    : texture_(std::move(texture)), cell_size_{std::max(cell_size.x, 1.0f), std::max(cell_size.y, 1.0f)} {}

int Atlas::columns() const {
  // A partial cell is dropped: 100 pixels in cells of 32 make 3 columns.
  return texture_ ? std::max(1, int(float(texture_->get_width()) / cell_size_.x)) : 1;
}

int Atlas::rows() const {
  return texture_ ? std::max(1, int(float(texture_->get_height()) / cell_size_.y)) : 1;
}

TextureRegion Atlas::cell(int column, int row) const {
  return {texture_, {Vec2{float(column), float(row)} * cell_size_, cell_size_}};
}

TextureRegion Atlas::cell(int index) const {
  // With 4 columns, index 6 is column 2 of row 1.
  return cell(index % columns(), index / columns());
}

std::vector<TextureRegion> Atlas::row(int row, int first_column, int count) const {
  std::vector<TextureRegion> frames;
  frames.reserve(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) frames.push_back(cell(first_column + i, row));
  return frames;
}

}  // namespace engine
