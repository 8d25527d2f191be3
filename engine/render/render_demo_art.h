#pragma once
// The pictures of the render demo, made in code: a tile sheet (two floors, a wall),
// a mage and a bat with two frames each, a slime and a crystal.

#include "engine/io/png.h"

namespace engine::render_demo {

// 48x16: floor, floor with cracks, wall.
Image tile_sheet();
// 32x16: two walking frames side by side.
Image mage_sheet();
// 30x8: wings up, wings down.
Image bat_sheet();
Image slime();
Image crystal();

}  // namespace engine::render_demo
