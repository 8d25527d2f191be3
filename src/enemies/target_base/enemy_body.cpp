#include "src/enemies/target_base/enemy_body.h"

#include <algorithm>

#include "engine/core/log.h"
#include "src/components/stats/content_record.h"
#include "src/components/stats/hit_record.h"
#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/target_base/health_bar.h"

namespace game::enemy_body {

uint32_t layer_bit(const char* name) {
  return 1u << global().get_layer(name);
}

void set_data(EnemyRecordTarget& body, const std::string& id, engine::Value& data) {
  if (data.empty()) {
    if (const engine::Value* record = database().get("enemy_" + id)) {
      data = *record;
    } else {
      engine::log_error("Invalid enemy id: " + id);
    }
  }
  content_record::apply_enemy(body, data);
}

void show_hit(HealthBar& health_bar, const Stats& stats, const HitRecord& hit) {
  const double max_health = stats.get_max_health();
  health_bar.max_value = max_health;
  health_bar.value = std::clamp(stats.current_health, max_health * 0.1, std::max(max_health, 0.0));
  health_bar.show();
  // Starting a running timer restarts it where it stands in the frame's calls.
  health_bar.hide_timer->start();
  if (const std::string* spell = hit.credited_spell()) global().log_spell_damage(*spell, hit.damage);
}

bool start_dying(BehaviourHost& body, bool emit) {
  if (body.state == STATES::DEAD) return false;
  // Set first: a listener of enemy_died that hits or kills again finds the body dead.
  body.state = STATES::DEAD;
  if (emit) global().enemy_died.emit(&body.host_node());
  return true;
}

}  // namespace game::enemy_body
