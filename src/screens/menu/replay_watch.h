#pragma once
// Watching a run's replay from the records screen: the run plays as it was played, under
// a line saying how to stop it. At its end, or when the player presses cancel or pause,
// clicks or touches the screen, the menu comes back with the records screen open. The
// player's own keys do not reach the replayed run (it plays only its recorded input).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/ui/panel_container.h"
#include "src/replay/replay_player.h"

namespace game {

class ReplayWatch : public engine::Node {
 public:
  static constexpr const char* NAME = "replay_watch";
  static constexpr int HINT_LAYER = 200;

  // Loads the replay at `path` and starts it at the end of the frame, under the tree's
  // root; false, with `error`, when it cannot be played.
  static bool start(engine::SceneTree& tree, engine::Input& input, const std::filesystem::path& path,
                    std::string& error);

  ReplayWatch(engine::SceneTree& tree, engine::Input& input, Replay replay, std::string file_name);

  // Ends the watching (at the end of the frame) and goes back to the records.
  void stop();
  const ReplayPlayer* get_player() const { return player_.get(); }

 protected:
  void _process(double delta) override;

 private:
  void _on_ignored_event(const engine::InputEvent& event);

  engine::Input& input_;
  std::unique_ptr<ReplayPlayer> player_;
  engine::ui::PanelContainer* hint_box_ = nullptr;
  engine::ScopedConnection input_connection_;
  bool stopping_ = false;
};

}  // namespace game
