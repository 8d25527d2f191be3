#pragma once
// Puts its children in a grid of `columns` columns, filled row by row. A column is as
// wide as its widest child and a row as high as its highest; columns (rows) holding a
// child that expands horizontally (vertically) share the room left over equally.
// Gaps: theme constants "h_separation" and "v_separation".

#include <vector>

#include "engine/ui/container.h"

namespace engine::ui {

class GridContainer : public Container {
 public:
  explicit GridContainer(std::string name = {});

  int columns = 1;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "GridContainer"; }

 protected:
  void sort_children() override;

 private:
  struct Track {
    float size = 0.0f;
    bool expand = false;
  };
  // Column widths and row heights from the children's minimum sizes.
  void measure(std::vector<Track>& cols, std::vector<Track>& rows) const;

  // Reused between layouts and measurements, so that neither allocates.
  mutable std::vector<Track> cols_;
  mutable std::vector<Track> rows_;
};

}  // namespace engine::ui
