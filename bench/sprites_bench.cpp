// Sprites of one atlas drawn per frame in the headless backend: through the engine
// (tree walk, draw order, Sprite::_draw, Canvas batching) and, for comparison, the
// same quads handed to SDL_RenderGeometry by a bare loop. The engine should cost at
// most 1.3 times the bare loop.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/sprite.h"

namespace {

constexpr int CELL = 16;
constexpr int CELLS_PER_SIDE = 8;
// The bare loop sends quads in batches as large as the canvas's.
constexpr size_t BATCH_QUADS = 8192;

std::shared_ptr<engine::Texture> atlas_texture() {
  const int side = CELL * CELLS_PER_SIDE;
  engine::Image image{side, side, std::vector<uint8_t>(size_t(side) * side * 4)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t* p = &image.rgba[(size_t(y) * side + size_t(x)) * 4];
      // Round blobs, like sprites: opaque in the middle, clear in the corners.
      const int dx = x % CELL - CELL / 2, dy = y % CELL - CELL / 2;
      p[0] = uint8_t(x * 2);
      p[1] = uint8_t(y * 2);
      p[2] = 160;
      p[3] = dx * dx + dy * dy < 49 ? 255 : 0;
    }
  }
  return std::make_shared<engine::Texture>(std::move(image), "bench_atlas");
}

// Where each sprite goes and which cell it shows; the same for both loops.
struct Placement {
  engine::Vec2 position;
  int cell;
};

std::vector<Placement> placements(int count) {
  engine::Random random(7);
  std::vector<Placement> out;
  for (int i = 0; i < count; ++i) {
    out.push_back({{float(random.randf_range(0, 480)), float(random.randf_range(0, 270))},
                   int(random.randi_range(0, CELLS_PER_SIDE * CELLS_PER_SIDE - 1))});
  }
  return out;
}

void BM_SpritesEngine(benchmark::State& state) {
  auto renderer = engine::HeadlessRenderer::create();
  const engine::Atlas atlas(atlas_texture(), {CELL, CELL});
  engine::SceneTree tree;
  engine::Node* world = tree.get_root()->add_child(std::make_unique<engine::Node2D>("world"));
  for (const Placement& p : placements(int(state.range(0)))) {
    auto* sprite = world->add_child(std::make_unique<engine::Sprite>());
    sprite->set_region(atlas.cell(p.cell));
    sprite->position = p.position;
  }
  engine::CanvasRenderer drawer;
  for (auto _ : state) {
    renderer->begin_frame();
    drawer.draw(tree, *renderer);
    renderer->present();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SpritesBareSdl(benchmark::State& state) {
  auto renderer = engine::HeadlessRenderer::create();
  const engine::Atlas atlas(atlas_texture(), {CELL, CELL});
  SDL_Texture* texture = atlas.texture()->sdl_texture(*renderer);
  const std::vector<Placement> sprites = placements(int(state.range(0)));
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const float uv_cell = 1.0f / CELLS_PER_SIDE;
  const SDL_Color white{255, 255, 255, 255};
  auto send = [&] {
    SDL_RenderGeometry(renderer->sdl(), texture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    vertices.clear();
    indices.clear();
  };
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer->sdl(), 0, 0, 0, 255);
    SDL_RenderClear(renderer->sdl());
    for (const Placement& p : sprites) {
      if (vertices.size() >= BATCH_QUADS * 4) send();
      const float x = p.position.x - CELL / 2, y = p.position.y - CELL / 2;
      const float u = float(p.cell % CELLS_PER_SIDE) * uv_cell, v = float(p.cell / CELLS_PER_SIDE) * uv_cell;
      const int base = int(vertices.size());
      vertices.push_back({{x, y}, white, {u, v}});
      vertices.push_back({{x + CELL, y}, white, {u + uv_cell, v}});
      vertices.push_back({{x + CELL, y + CELL}, white, {u + uv_cell, v + uv_cell}});
      vertices.push_back({{x, y + CELL}, white, {u, v + uv_cell}});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    send();
    SDL_RenderFlush(renderer->sdl());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// On a busy machine the least disturbed run says most: compare the minimums of
// --benchmark_repetitions runs.
double fastest(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

BENCHMARK(BM_SpritesEngine)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_SpritesBareSdl)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

}  // namespace
