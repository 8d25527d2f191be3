/*
 * Writes the run's values into a byte buffer in a fixed order and returns the buffer's FNV-1a
 * hash.
 */
#include "src/replay/run_state_hash.h"

#include <bit>

#include "engine/io/byte_stream.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/player/player.h"

namespace game {

uint64_t run_state_hash(const engine::SceneTree& tree) {
  engine::ByteWriter state;
  Global& hub = global();
  // Without a player these five values are left out, not written as zeros. Hashes are stored in
  // replays, so changing the order or widths here puts older recordings out of step.
  if (const auto* mage = Player::of(hub.player)) {
    const engine::Vec2 position = mage->get_global_position();
    state.f32(position.x);
    state.f32(position.y);
    state.f64(mage->stats ? mage->stats->current_health : 0.0);
    state.svarint(mage->level);
    state.svarint(mage->coins);
  }
  state.varint(tree.get_nodes_in_group("enemies").size());
  if (const WaveProgress* waves = hub.wave_progress()) state.svarint(waves->get_wave_index());
  return engine::fnv1a64(state.bytes());
}

}  // namespace game
