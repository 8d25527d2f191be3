/*
 * Builds a complete scene in its constructor and animates it from one accumulated clock. The build
 * steps add child nodes, which the scene owns, and keep handles to those that move or flash. Each
 * process step computes positions directly from the time, so the motion does not drift with the
 * frame rate; only the trail depends on how many steps have run. Pictures come from the texture
 * store under keys of their own and are generated on first use.
 */
#include "engine/render/render_demo.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/core/value_json.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/atlas.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/cpu_particles_2d.h"
#include "engine/render/label_2d.h"
#include "engine/render/line_2d.h"
#include "engine/render/render_demo_art.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "engine/render/tile_map.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr int MAP_COLUMNS = 36;
constexpr int MAP_ROWS = 22;
constexpr float TILE = 16.0f;
// Tile numbers follow the left-to-right order of the cells in tile_sheet(), so the two must change
// together.
constexpr int FLOOR = 0, CRACKED = 1, WALL = 2;
constexpr int TRAIL_POINTS = 20;
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// Runs the maker only when the key is not stored yet. The mage sheet is asked for twice, by the
// ghost and by the mage, and the second request finds the first one's texture.
std::shared_ptr<const Texture> picture(const std::string& name, Image (*make)()) {
  TextureStore& store = TextureStore::instance();
  const std::string key = "render_demo/" + name;
  return store.has(key) ? store.get(key) : store.add(key, make());
}

// A glowing ball drawn with circles.
class Orb : public Node2D {
 public:
  explicit Orb(std::string name) : Node2D(std::move(name)) { set_drawing(); }
  void _draw(Canvas& canvas) override {
    canvas.set_blend_mode(BlendMode::ADD);
    canvas.draw_circle({}, 7, Color(1.0f, 0.5f, 0.1f, 0.35f));
    // Back to normal blending before the core, otherwise the ball and its rim would be added to
    // the background like the glow.
    canvas.set_blend_mode(BlendMode::MIX);
    canvas.draw_circle({}, 4, Color(1.0f, 0.85f, 0.3f));
    canvas.draw_arc({}, 4, 0, TAU, 16, Color(0.6f, 0.2f, 0.0f));
  }
  // Matches the glow's radius of 7, the largest circle drawn; a bigger glow needs a bigger
  // rectangle.
  std::optional<Rect2> get_draw_rect() override { return Rect2{-7.0f, -7.0f, 14.0f, 14.0f}; }
};

// A framed box for the HUD.
class Panel : public Node2D {
 public:
  Panel(std::string name, Vec2 size) : Node2D(std::move(name)), size_(size) { set_drawing(); }
  void _draw(Canvas& canvas) override {
    canvas.draw_rect({{}, size_}, Color(0.06f, 0.05f, 0.12f, 0.8f));
    canvas.draw_rect({{}, size_}, Color(0.75f, 0.65f, 0.95f), false);
  }
  std::optional<Rect2> get_draw_rect() override { return Rect2{{}, size_}; }

 private:
  Vec2 size_;
};

class RenderDemo : public Node2D {
 public:
  // The actors come after the props and effects because build_actors() ends with a process step
  // that uses the slime, trail and orb handles. Run earlier, that step would skip whatever was not
  // built yet.
  RenderDemo() : Node2D("render_demo") {
    build_map();
    build_props();
    build_effects();
    build_actors();
    build_hud();
  }

 protected:
  void _process(double delta) override {
    time_ += delta;
    const float t = float(time_);
    // The mage walks an ellipse; its camera follows and stops at the map's edges.
    if (AnimatedSprite* mage = mage_.get()) {
      // The map is 576x352 pixels, so the centre is (288, 176) and the ellipse spans x 88 to 488
      // and y 66 to 286, inside the border walls.
      const Vec2 centre{MAP_COLUMNS * TILE * 0.5f, MAP_ROWS * TILE * 0.5f};
      const Vec2 before = mage->position;
      mage->position = centre + Vec2{std::cos(t * 0.4f) * 200.0f, std::sin(t * 0.4f) * 110.0f};
      // Mirrored only while moving left. With no horizontal movement the sprite is unmirrored.
      mage->flip_h = mage->position.x < before.x;
    }
    for (size_t i = 0; i < bats_.size(); ++i) {
      AnimatedSprite* bat = bats_[i].get();
      if (!bat) continue;
      // A third of a turn between the bats keeps them apart on the same path. Doubling the angle
      // for y alone makes that path a figure of eight, 180 pixels wide and 60 high.
      const float a = t * 1.3f + float(i) * TAU / 3.0f;
      const Vec2 before = bat->position;
      bat->position = Vec2{330, 150} + Vec2{std::cos(a) * 90.0f, std::sin(a * 2.0f) * 30.0f};
      bat->flip_h = bat->position.x < before.x;
    }
    // A hit flash twice a second.
    if (Sprite* slime = slime_.get()) slime->set_shader_param("add_color", std::fmod(t, 0.5f) < 0.12f);
    Orb* orb = orb_.get();
    Line2D* trail = trail_.get();
    if (orb && trail) {
      // Orb and trail are both direct children of this node and the trail keeps its default
      // transform, so the orb's position can be added to the trail as it is. New points go to the
      // end, which leaves the oldest at index 0 for the trimming below.
      orb->position = Vec2{250, 200} + Vec2::from_angle(t * 3.0f) * 50.0f;
      trail->add_point(orb->position);
      while (trail->get_point_count() > TRAIL_POINTS) trail->remove_point(0);
    }
  }

 private:
  void build_map() {
    auto tiles = TileSet::from_grid(picture("tiles", render_demo::tile_sheet), {TILE, TILE});
    tiles->set_solid(WALL, true);
    auto* map = add_child(std::make_unique<TileMap>("map"));
    map->tile_set = tiles;
    map->cell_size = {TILE, TILE};
    for (int y = 0; y < MAP_ROWS; ++y) {
      for (int x = 0; x < MAP_COLUMNS; ++x) {
        const bool border = x == 0 || y == 0 || x == MAP_COLUMNS - 1 || y == MAP_ROWS - 1;
        // Pillars stand at columns 4, 13, 22 and 31 and rows 3, 10 and 17, twelve in all and none
        // touching the border.
        const bool pillar = (x % 9 == 4) && (y % 7 == 3);
        // Walls take precedence over cracks. The sum cracks every eleventh column of a row,
        // shifted from row to row: cell (1, 2) gives 7 + 26 = 33, which divides by 11, so it is
        // cracked.
        map->set_cell(x, y, border || pillar ? WALL : (x * 7 + y * 13) % 11 == 0 ? CRACKED : FLOOR);
      }
    }
  }

  void build_props() {
    auto* crystal = add_child(std::make_unique<Sprite>("outlined_crystal"));
    crystal->texture = picture("crystal", render_demo::crystal);
    crystal->position = {410, 110};
    crystal->scale = {2, 2};
    crystal->set_shader_param("add_border", true);
    crystal->set_shader_param("border_color", "#ffffe060");

    auto* slime = add_child(std::make_unique<Sprite>("flashing_slime"));
    slime->texture = picture("slime", render_demo::slime);
    slime->position = {450, 215};
    slime->scale = {2, 2};
    slime->set_shader_param("color", "#ffffffff");
    // Kept for the process step, which switches this sprite's add_color on and off.
    slime_ = slime;

    auto* ghost = add_child(std::make_unique<Sprite>("tinted_ghost"));
    ghost->texture = picture("mage", render_demo::mage_sheet);
    // The sheet holds two frames side by side; without the split both would show at once.
    ghost->hframes = 2;
    ghost->position = {370, 250};
    ghost->scale = {2, 2};
    ghost->self_modulate = Color(0.5f, 0.8f, 1.0f, 0.45f);
  }

  void build_effects() {
    auto* fountain = add_child(std::make_unique<CPUParticles2D>("fountain"));
    fountain->position = {190, 230};
    fountain->amount = 60;
    fountain->lifetime = 1.2;
    fountain->direction = {0, -1};
    fountain->spread = 20;
    fountain->initial_velocity_min = 50;
    fountain->initial_velocity_max = 80;
    // Opposes the upward direction, as y grows downwards on the screen.
    fountain->gravity = {0, 60};
    fountain->scale_amount_min = 1;
    fountain->scale_amount_max = 2;
    fountain->color_ramp =
        Gradient{{0.0f, Color(1, 1, 0.6f)}, {0.5f, Color(1, 0.5f, 0.1f)}, {1.0f, Color(0.6f, 0, 0, 0)}};

    auto* burst = add_child(std::make_unique<CPUParticles2D>("burst"));
    burst->position = {500, 150};
    burst->amount = 80;
    burst->lifetime = 0.8;
    burst->one_shot = true;
    burst->explosiveness = 1;
    burst->spread = 180;
    burst->initial_velocity_min = 20;
    burst->initial_velocity_max = 70;
    burst->gravity = {};
    burst->damping_min = burst->damping_max = 40;
    burst->scale_amount_min = burst->scale_amount_max = 3;
    burst->scale_amount_curve = Curve{{0.0f, 1.0f}, {1.0f, 0.4f}};
    burst->color = Color(0.6f, 1.0f, 0.5f);
    // Bursts again half a second after each one ends.
    burst->finished.connect(burst, [burst] {
      if (SceneTree* tree = burst->get_tree()) {
        // The timer may fire after the node is gone, so its callback holds a handle and checks it
        // instead of keeping the raw pointer. Outside a tree no timer is made and the repetition
        // ends.
        Handle<CPUParticles2D> h = burst;
        tree->create_timer(0.5)->timeout.connect([h] {
          if (CPUParticles2D* b = h.get()) b->restart();
        });
      }
    });

    auto* trail = add_child(std::make_unique<Line2D>("trail"));
    trail->width = 4;
    // Offset 0 is the oldest point, so the tail is fully transparent and the end at the orb is
    // nearly opaque.
    trail->gradient = Gradient{{0.0f, Color(1, 0.3f, 0, 0)}, {1.0f, Color(1, 0.8f, 0.2f, 0.9f)}};
    // Scales the width of 4 to 0.8 at the tail, 2.4 halfway and 4 at the orb.
    trail->width_curve = Curve{{0.0f, 0.2f}, {1.0f, 1.0f}};
    trail_ = trail;
    orb_ = add_child(std::make_unique<Orb>("orb"));
  }

  void build_actors() {
    // The cell size must match the frames drawn in bat_sheet(), which is 30x8 with two frames of
    // 15x8.
    const Atlas bat_atlas(picture("bat", render_demo::bat_sheet), {15, 8});
    auto bat_frames = std::make_shared<SpriteFrames>();
    bat_frames->add_animation("fly", bat_atlas.row(0, 0, 2), 8, true);
    for (int i = 0; i < 3; ++i) {
      auto* bat = add_child(std::make_unique<AnimatedSprite>("bat"));
      bat->frames = bat_frames;
      bat->scale = {2, 2};
      bat->z_index = 2;
      // Speeds of 1.0, 1.2 and 1.4 let the wings fall out of step although the three bats share
      // one set of frames.
      bat->speed_scale = 1.0 + 0.2 * i;
      bat->play("fly");
      bats_.push_back(bat);
    }

    const Atlas mage_atlas(picture("mage", render_demo::mage_sheet), {16, 16});
    auto mage_frames = std::make_shared<SpriteFrames>();
    mage_frames->add_animation("walk", mage_atlas.row(0, 0, 2), 4, true);
    auto* mage = add_child(std::make_unique<AnimatedSprite>("mage"));
    mage->frames = mage_frames;
    mage->scale = {2, 2};
    mage->z_index = 1;
    mage->play("walk");
    mage->set_shader_param("add_border", true);
    mage_ = mage;
    // As a child of the mage the camera moves with it. The limits below are the map's pixel size,
    // 576 by 352, and keep the view from leaving the map.
    auto* camera = mage->add_child(std::make_unique<Camera2D>("camera"));
    camera->limit_left = 0;
    camera->limit_top = 0;
    camera->limit_right = int(MAP_COLUMNS * TILE);
    camera->limit_bottom = int(MAP_ROWS * TILE);
    camera->make_current();
    // Puts everything in its place for time zero before the first frame: the mage at (488, 176),
    // the orb at (300, 200). A zero delta leaves the clock untouched, and the trail gets its first
    // point. It must follow the assignments of the handles it reads.
    _process(0.0);
  }

  void build_hud() {
    const std::string fonts = (TextureStore::instance().root() / "assets/fonts/").string();
    // One stack shared by all three labels, so each font is loaded once here.
    auto stack = std::make_shared<FontStack>(
        FontStack{Font::load(fonts + "spleen_8x16.json"), Font::load(fonts + "unifont_16.json")});
    auto* hud = add_child(std::make_unique<CanvasLayer>("hud", 1));
    auto* panel = hud->add_child(std::make_unique<Panel>("panel", Vec2{236, 44}));
    panel->position = {4, 4};
    auto* title = panel->add_child(std::make_unique<Label2D>("title", "Render demo"));
    title->font = stack;
    // Relative to the panel at (4, 4), so the title lands at (10, 8) on the layer, and the stats
    // below at (10, 26).
    title->position = {6, 4};
    title->options.color = Color(1.0f, 0.9f, 0.5f);
    auto* stats = panel->add_child(
        std::make_unique<Label2D>("stats", "[color=green]+10%[/color] speed  [color=red]-3[/color] health"));
    stats->font = stack;
    stats->position = {6, 22};
    auto* greeting = hud->add_child(std::make_unique<Label2D>("greeting", "Привет · こんにちは · Ελλάδα"));
    greeting->font = stack;
    greeting->position = {6, 248};
    greeting->options.color = Color(0.8f, 0.9f, 1.0f);
  }

  double time_ = 0.0;
  // Handles do not own their nodes; each is tested before use, so removing an actor from the scene
  // only stops its animation.
  Handle<AnimatedSprite> mage_;
  std::vector<Handle<AnimatedSprite>> bats_;
  Handle<Sprite> slime_;
  Handle<Line2D> trail_;
  Handle<Orb> orb_;
};

}  // namespace

std::unique_ptr<Node> make_render_demo() {
  return std::make_unique<RenderDemo>();
}

void register_render_demo_scene() {
  // Passes the factory and not a built scene, so registering creates no nodes or textures.
  register_scene(RENDER_DEMO_SCENE, make_render_demo);
}

}  // namespace engine
