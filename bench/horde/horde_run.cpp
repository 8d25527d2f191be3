/*
 * Runs the game scene at rising enemy counts, times each frame's simulation and drawing, and
 * reports which counts fit the frame budgets. The command parses and sorts the counts, then
 * measures each one, in a forked child when there are several. A child prints its own JSON line
 * and sends its result back through a pipe as raw bytes; the parent needs those only for the
 * closing summary. Counts run one after another, so they don't compete with each other for the
 * processor.
 */
#include "bench/horde/horde_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/enemy_count.h"
#include "bench/scene/bench_game.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/headless_renderer.h"
#include "src/core/floating_text.h"

namespace horde {
namespace {

constexpr int WARM_UP_FRAMES = 240;
constexpr int TIMED_FRAMES = 240;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;
constexpr double HALF_BUDGET_MS = 8.0;

// The time this thread has run: on a machine shared with other work, wall time counts
// theirs too.
double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// Crosses the pipe as plain bytes, so it must stay trivially copyable: a string or pointer member
// would mean nothing in the parent.
struct HordeResult {
  int n = 0;
  int enemies = 0;
  double mean_ms = 0.0;
  double worst_ms = 0.0;
  double draw_ms = 0.0;  // the mean frame's drawing alone
  double peak_mb = 0.0;
};

struct NodeCount {
  size_t nodes = 0;
  size_t texts = 0;  // floating texts on show
};

void count_nodes(const engine::Node& node, NodeCount& count) {
  ++count.nodes;
  if (dynamic_cast<const game::FloatingText*>(&node)) ++count.texts;
  for (size_t i = 0; i < node.get_child_count(); ++i) count_nodes(*node.get_child(i), count);
}

HordeResult measure(int n, const std::string& screenshots) {
  // The seed depends on n alone, so repeating a count starts from the same seed, whichever other
  // counts are run.
  bench_scene::BenchGame scene({.enemies = n, .spells = true, .seed = 1000 + uint64_t(n)});
  std::unique_ptr<engine::HeadlessRenderer> renderer = engine::HeadlessRenderer::create();
  engine::CanvasRenderer drawer;
  HordeResult result{n};
  for (int i = 0; i < WARM_UP_FRAMES + TIMED_FRAMES; ++i) {
    const double start = thread_ms();
    scene.step();
    const double drawn_from = thread_ms();
    renderer->begin_frame();
    drawer.draw(scene.tree(), *renderer);
    const double end = thread_ms(), ms = end - start;
    // Warm-up frames are simulated and drawn like the rest, and only their times are dropped: of
    // 480 frames, the last 240 count.
    if (i < WARM_UP_FRAMES) continue;
    result.mean_ms += ms / TIMED_FRAMES;
    result.draw_ms += (end - drawn_from) / TIMED_FRAMES;
    result.worst_ms = std::max(result.worst_ms, ms);
  }
  if (!screenshots.empty()) renderer->save_screenshot(screenshots + "horde_" + std::to_string(n) + ".png");
  result.enemies = scene.enemies();
  NodeCount count;
  count_nodes(*scene.tree().get_root(), count);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far and never
  // falls, so a second count in the same process would inherit the first one's peak.
  result.peak_mb = double(usage.ru_maxrss) / 1024.0;
  std::printf(
      "{\"n\": %d, \"enemies_alive\": %d, \"ms_per_frame\": %.2f, \"draw_ms_per_frame\": %.2f, "
      "\"worst_frame_ms\": %.2f, "
      "\"worst_over_mean\": %.2f, \"peak_mb\": %.1f, \"nodes\": %zu, \"floating_texts\": %zu}\n",
      n, result.enemies, result.mean_ms, result.draw_ms, result.worst_ms, result.worst_ms / result.mean_ms,
      result.peak_mb, count.nodes, count.texts);
  // A child leaves through _exit, which doesn't flush stdio, so without this its line would be
  // lost when output goes to a file or pipe.
  std::fflush(stdout);
  return result;
}

// One N in a child process; nothing when the child failed.
std::optional<HordeResult> measure_apart(int n, const std::string& screenshots) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    const HordeResult result = measure(n, screenshots);
    const bool sent = write(pipe_ends[1], &result, sizeof result) == ssize_t(sizeof result);
    _exit(sent ? 0 : 1);
  }
  // The parent must drop its own write end before reading. Otherwise a child that died without
  // writing would leave the read waiting for ever instead of seeing end of file.
  close(pipe_ends[1]);
  HordeResult result;
  const bool got = child > 0 && read(pipe_ends[0], &result, sizeof result) == ssize_t(sizeof result);
  close(pipe_ends[0]);
  int status = 0;
  // Reaps the child even when the read failed, so no zombie is left. If fork itself failed,
  // `child` is -1, nothing is read or waited for, and `got` is false.
  if (child > 0) waitpid(child, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return result;
}

}  // namespace

int run_horde_command(int argc, char** argv) {
  std::vector<int> counts;
  std::string screenshots;
  for (int i = 0; i < argc; ++i) {
    // As the last argument, with no prefix after it, "--screenshots" falls through to the count
    // parser and is refused.
    if (std::string_view(argv[i]) == "--screenshots" && i + 1 < argc) {
      screenshots = argv[++i];
      continue;
    }
    const std::optional<int> n = parse_enemy_count(argv[i]);
    if (!n) return 2;
    counts.push_back(*n);
  }
  if (counts.empty()) counts = {500, 1000, 1500, 2000, 3000, 4000, 5000, 7500, 10000};
  // Ascending order lets the last count that passes be the largest. A slower count in between
  // doesn't end the search: if 1000 misses the budget and 1500 meets it, 1500 is reported. A
  // budget that no count meets stays at 0.
  std::sort(counts.begin(), counts.end());
  int under_budget = 0, under_half = 0;
  for (int n : counts) {
    // One N alone runs in this process, where profilers see it.
    const std::optional<HordeResult> result =
        counts.size() == 1 ? measure(n, screenshots) : measure_apart(n, screenshots);
    if (!result) {
      std::fprintf(stderr, "The run with %d enemies failed\n", n);
      return 1;
    }
    if (result->mean_ms < FRAME_BUDGET_MS) under_budget = n;
    if (result->mean_ms < HALF_BUDGET_MS) under_half = n;
  }
  std::printf("{\"largest_n_under_16_7_ms\": %d, \"largest_n_under_8_ms\": %d}\n", under_budget, under_half);
  return 0;
}

}  // namespace horde
