#pragma once
// Holds the player's casters, one per learned spell, keyed by the short spell id, and
// re-derives every caster's numbers whenever the player's stats recompute.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

class BaseCaster;
class Player;

class CastersContainer : public engine::Node {
 public:
  CastersContainer();

  engine::Handle<Player> parent;
  // Short id -> caster, in the order made.
  std::vector<std::pair<std::string, engine::Handle<BaseCaster>>> casters;

  // The held caster for `id`, or a new one, which enters the scene at the end of the
  // frame; null, logged, when the spell has no caster scene.
  BaseCaster* add_caster(const std::string& id);
  // Frees the HUD slot, ends a running ultimate's effect, forgets and discards the
  // caster, and drops the ultimate's modifier from the player's stats (the caller asks
  // for the recomputation).
  void remove_caster(const std::string& id);
  BaseCaster* get_caster(const std::string& id) const;

 protected:
  void _enter_tree() override;

 private:
  void _on_stats_modifiers_applied();

  engine::ScopedConnection stats_connection_;
};

}  // namespace game
