/*
 * Turns a run history entry into a ranked bar list and a kill line. The constructor builds the
 * fixed frame of two columns once; show_run then fills it and may be called again for another
 * entry, since it replaces the old bars and overwrites the texts and points. The bars are sorted
 * before they are built, because every bar's length is a share of the first one's amount.
 */
#include "src/popup/run_charts/run_charts.h"

#include <algorithm>

#include "engine/i18n/translation.h"
#include "engine/render/texture_store.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/texture_rect.h"
#include "src/classes/formatter.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/popup/run_charts/kill_line.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr engine::Color RUN_CHARTS_HEADING_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
constexpr engine::Color RUN_CHARTS_TEXT_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa);
constexpr engine::Color TRACK_COLOR = engine::Color::rgba8(0x1a, 0x14, 0x18, 0xc0);
constexpr float ICON = 16.0f;
constexpr float BAR_HEIGHT = 8.0f;
constexpr float CHART_WIDTH = 168.0f;
constexpr float LINE_HEIGHT = 56.0f;

// The colour of a spell's icon: the mean of its coloured pixels (its grey outline and
// shading left out), the icon's plain mean when it has none.
engine::Color icon_color(const engine::Texture& texture) {
  // Two running sums are kept in one pass: set 0 takes the opaque pixels, set 1 only the coloured
  // ones among them.
  const engine::Image& image = texture.image();
  double sum[2][3] = {};
  int count[2] = {};
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const uint8_t* p = &image.rgba[i];
    // Mostly transparent pixels would pull the mean towards a colour that is hardly seen.
    if (p[3] < 128) continue;
    // The gap between the strongest and weakest channel tells colour from grey: (200, 80, 40)
    // gives 160 and counts as coloured, (90, 90, 100) gives 10 and does not.
    const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
    // A grey pixel adds to set 0 twice. That leaves the result unchanged, since set 0 is used only
    // when no pixel is coloured, and then all of them weigh double.
    for (int kind : {0, spread > 48 ? 1 : 0}) {
      for (int c = 0; c < 3; ++c) sum[kind][c] += p[c];
      ++count[kind];
    }
  }
  const int kind = count[1] > 0 ? 1 : 0;
  // An icon without a single opaque pixel would otherwise divide by zero.
  if (count[kind] == 0) return RUN_CHARTS_TEXT_COLOR;
  return engine::Color::rgba8(int(sum[kind][0] / count[kind]), int(sum[kind][1] / count[kind]),
                              int(sum[kind][2] / count[kind]));
}

Label* text(engine::Node& parent, const char* name, engine::Color color) {
  auto* label = parent.add_child(std::make_unique<Label>(name));
  label->mouse_filter = MouseFilter::IGNORE;
  label->add_color_override("font_color", color);
  return label;
}

VBoxContainer* column(engine::Node& parent, const char* name) {
  auto* made = parent.add_child(std::make_unique<VBoxContainer>(name));
  made->mouse_filter = MouseFilter::IGNORE;
  made->add_constant_override("separation", 1);
  made->custom_minimum_size.x = CHART_WIDTH;
  return made;
}

}  // namespace

// Looks up the record "spell_" + id, so "light_ball" reads "spell_light_ball". A missing record,
// one that is not an object, or an icon that is not a string all end in null, so callers must test
// the result.
std::shared_ptr<const engine::Texture> spell_icon(const std::string& id) {
  const engine::Value* record = database().get("spell_" + id);
  const engine::Value path =
      record && record->is_object() ? record->value("icon", engine::Value()) : engine::Value();
  return path.is_string() ? engine::TextureStore::instance().get(path.get<std::string>()) : nullptr;
}

RunCharts::RunCharts(std::string name) : BoxContainer(false, std::move(name)) {
  mouse_filter = MouseFilter::IGNORE;
  add_constant_override("separation", 10);
  VBoxContainer* bars = column(*this, "bars");
  bar_heading_ = text(*bars, "heading", RUN_CHARTS_HEADING_COLOR);
  bar_container_ = bars->add_child(std::make_unique<VBoxContainer>("bar_container"));
  bar_container_->mouse_filter = MouseFilter::IGNORE;
  bar_container_->add_constant_override("separation", 1);
  VBoxContainer* line = column(*this, "line");
  line_heading_ = text(*line, "heading", RUN_CHARTS_HEADING_COLOR);
  kill_line_ = line->add_child(std::make_unique<KillLine>());
  kill_line_->custom_minimum_size = {CHART_WIDTH, LINE_HEIGHT};
  auto* ends = line->add_child(std::make_unique<HBoxContainer>("ends"));
  ends->mouse_filter = MouseFilter::IGNORE;
  line_start_ = text(*ends, "start", RUN_CHARTS_TEXT_COLOR);
  line_start_->size_flags_horizontal = SIZE_EXPAND_FILL;
  line_end_ = text(*ends, "end", RUN_CHARTS_TEXT_COLOR);
}

// Only the direction of the outer box changes; both columns keep their nodes and contents.
void RunCharts::set_portrait(bool portrait) {
  vertical = portrait;
}

void RunCharts::show_run(const engine::Value& entry, const std::shared_ptr<const engine::FontStack>& font) {
  for (Label* label : {bar_heading_, line_heading_, line_start_, line_end_}) label->add_font_override(font);
  bar_heading_->set_text(engine::tr("DAMAGE_BY_SPELL"));
  line_heading_->set_text(engine::tr("KILLS_OVER_TIME"));

  // bars_ keeps the previous run's values until here, so it is emptied before the new ones are
  // gathered.
  bars_.clear();
  const engine::Value& damage = entry.value("spell_damage", engine::Value::object());
  if (damage.is_object()) {
    for (const auto& [id, amount] : damage.items()) bars_.emplace_back(id, engine::value_number(amount));
  }
  // The stable sort leaves spells with equal damage in the order the entry lists them, so ties do
  // not change places between calls.
  std::stable_sort(bars_.begin(), bars_.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  // Cut after the sort, so that the smallest amounts are the ones dropped.
  if (bars_.size() > MAX_BARS) bars_.resize(MAX_BARS);
  Global::node_remove_children(*bar_container_);
  // The first bar is the largest after the sort and sets the scale; 0 stands for a run without
  // damage.
  const double largest = bars_.empty() ? 0.0 : bars_.front().second;
  for (const auto& [id, amount] : bars_) add_bar(id, amount, largest, font);

  std::vector<int> points;
  const engine::Value& line = entry.value("kill_line", engine::Value::array());
  if (line.is_array()) {
    for (const engine::Value& point : line) points.push_back(int(engine::value_number(point)));
  }
  // Missing data falls back to no points and a step of 1.
  kill_line_->set_points(std::move(points),
                         int(engine::value_number(entry.value("kill_step", engine::Value(1)))));
  line_start_->set_text("0");
  line_end_->set_text(
      Formatter::format_ellapsed(engine::value_number(entry.value("time", engine::Value(0)))) + "  " +
      Formatter::format_number(engine::value_number(entry.value("kills", engine::Value(0)))));
}

void RunCharts::add_bar(const std::string& id, double amount, double largest,
                        const std::shared_ptr<const engine::FontStack>& font) {
  auto* row = bar_container_->add_child(std::make_unique<HBoxContainer>(id));
  row->mouse_filter = MouseFilter::IGNORE;
  row->add_constant_override("separation", 3);
  auto* icon = row->add_child(std::make_unique<TextureRect>("icon"));
  icon->mouse_filter = MouseFilter::IGNORE;
  icon->expand = true;
  icon->custom_minimum_size = {ICON, ICON};
  const engine::Value* record = database().get("spell_" + id);
  const engine::Value icon_path =
      record && record->is_object() ? record->value("icon", engine::Value()) : engine::Value();
  std::shared_ptr<const engine::Texture> texture =
      icon_path.is_string() ? engine::TextureStore::instance().get(icon_path.get<std::string>()) : nullptr;
  // Without a texture the icon stays empty but keeps its minimum size, so this row's track still
  // starts in line with the others.
  if (texture) icon->texture = engine::TextureRegion::whole(texture);

  // The bar's track, the bar in the spell's colour on it, sized once the row is laid out.
  auto* track = row->add_child(std::make_unique<ColorRect>("track"));
  track->mouse_filter = MouseFilter::IGNORE;
  track->color = TRACK_COLOR;
  track->size_flags_horizontal = SIZE_EXPAND_FILL;
  track->size_flags_vertical = SIZE_SHRINK_CENTER;
  track->custom_minimum_size = {0, BAR_HEIGHT};
  auto* bar = track->add_child(std::make_unique<ColorRect>("bar"));
  bar->mouse_filter = MouseFilter::IGNORE;
  bar->color = texture ? icon_color(*texture) : RUN_CHARTS_TEXT_COLOR;
  bar->set_anchor(SIDE_BOTTOM, 1.0f);
  // The right anchor is the bar's share of the track: with a largest amount of 500, 125 gives
  // 0.25. An amount of 5 gives 0.01 and is raised to 0.02, so that a tiny share still shows. When
  // the largest is 0 the bar has no width and nothing is divided.
  bar->set_anchor(SIDE_RIGHT, largest > 0.0 ? float(std::max(amount / largest, 0.02)) : 0.0f);

  Label* value = text(*row, "value", RUN_CHARTS_TEXT_COLOR);
  value->add_font_override(font);
  // The fixed minimum keeps short and long numbers from giving the tracks different lengths, which
  // would make the bars incomparable.
  value->custom_minimum_size.x = 44.0f;
  value->horizontal_alignment = engine::TextAlign::RIGHT;
  value->size_flags_vertical = SIZE_SHRINK_CENTER;
  value->set_text(Formatter::format_number(amount));
}

}  // namespace game
