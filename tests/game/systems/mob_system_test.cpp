/*
 * Drives the mob system tick by tick through its waves. Plans built by small helpers replace the
 * generated ones; each tick calls the spawn timer's handler directly and then steps a frame, so
 * that new enemies enter the scene before they are counted. The enemies are fakes that keep the
 * record they were given, which lets tests read back level and stats. The rest covers the size of
 * batches, the cap on living enemies, placement round the player or over the map, the return of
 * far enemies and the growth of the plans.
 */
#include "src/systems/mob/mob_system.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "src/classes/global_enums.h"
#include "src/core/global.h"
#include "src/core/spawnable.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// Stands in for the player and for enemies: a fighter with the fields the spawner
// fills and reads.
class FakeBody : public FakeFighter, public Spawnable {
 public:
  // An enemy is known by its group alone: the flag puts it where enemies() looks, while the player
  // and loose bodies stay out of that count.
  explicit FakeBody(std::string name, bool enemy) : FakeFighter(std::move(name)) {
    if (enemy) add_to_group("enemies");
  }
  engine::Value data = engine::Value::object();
  void set_spawn_data(const engine::Value& record) override { data = record; }

 protected:
  // Takes the id from the record, so the record must be set before the body enters the scene.
  // Without one the id stays as it was.
  void _ready() override { id = data.value("id", id); }
};

// Registered at namespace scope, so the scene's name is known before any test runs. Jelly and bat
// both lead to it and differ only in their records.
const engine::SceneRegistration kEnemy("test/mob_system/enemy",
                                       [] { return std::make_unique<FakeBody>("enemy", true); });

// One entry of a wave; size is how many enemies it still has to bring.
engine::Value event(const std::string& id, double size) {
  return {{"type", 0}, {"data", {{"id", id}, {"size", size}}}};
}

// The upper batch size is exclusive: 5 and 10 give batches of 5 to 9. The cap is the one for the
// wave's first event.
engine::Value plan(std::vector<engine::Value> events, int min = 5, int max = 10, int cap = 10) {
  return {{"events", events}, {"min_spawn_size", min}, {"max_spawn_size", max}, {"max_enemies_alive", cap}};
}

// Builds a scene with a player in the middle of a 2000 by 2000 map and a mob system without a plan
// file. The tree owns the nodes; the fixture only points to them.
class MobSystemTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto main = std::make_unique<engine::Node>("main");
    entities = main->add_child(std::make_unique<engine::Node>("entity_container"));
    player = entities->add_child(std::make_unique<FakeBody>("player", false));
    player->position = {1000, 1000};
    auto made = std::make_unique<MobSystem>();
    made->plan_file = user_dir.path() / "no_waves.json";
    made->spawn_scenes = {{"jelly", {"test/mob_system/enemy"}}, {"bat", {"test/mob_system/enemy"}}};
    mob = main->add_child(std::move(made));
    tree.set_current_scene(std::move(main));
    // Comes after the scene is made current, since the references are to its nodes. The mob system
    // starts last, once the map and the listener are in place too.
    global().set_nodes_refs();
    global().map_bounds = {0, 0, 2000, 2000};
    global().mob_wave_completed.connect([this](int index) { completed.push_back(index); });
    mob->start();
  }

  // One spawn tick, then the frame's end (new enemies enter the scene).
  void tick() {
    mob->_on_waves_spawn_timer_timeout();
    step();
  }
  std::vector<FakeBody*> enemies() const {
    std::vector<FakeBody*> out;
    // The cast holds only because everything the tests put into this group is a FakeBody.
    for (engine::Node* n : tree.get_nodes_in_group("enemies")) out.push_back(static_cast<FakeBody*>(n));
    return out;
  }
  // The enemies are only queued here; the step is what removes them, so the next tick finds them
  // gone.
  void kill_all() {
    for (FakeBody* e : enemies()) e->queue_free();
    step();
  }
  void use_plans(WavePlans plans) {
    mob->waves = std::move(plans);
    // Generated plans follow the test's own, numbered on from them, so that a short list does not
    // reach its end during a test. One plan becomes 101.
    WavePlans more = WavesData::generate(int(mob->waves.size()), 100);
    mob->waves.insert(mob->waves.end(), more.begin(), more.end());
  }

  engine::Node* entities;
  FakeBody* player;
  MobSystem* mob;
  std::vector<int> completed;
};

// With plenty left and room, a batch is 5 to 9. Seven left lower the exclusive top to 7, which
// gives 5 or 6. When less than the minimum is left, or there is less room than that, the batch is
// just that number: 3 left or room for 3 gives 3. A remainder of 0.5 still brings one enemy.
TEST(MobSystemBatch, BatchSizeFollowsWhatIsLeftAndTheRoomUnderTheCap) {
  struct Case {
    double left;
    int room;
    std::set<int> sizes;
  };
  const Case cases[] = {
      {23, 50, {5, 6, 7, 8, 9}}, {7, 50, {5, 6}}, {5, 50, {5}}, {3, 50, {3}}, {20, 3, {3}}, {0.5, 50, {1}},
  };
  engine::Random random(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    std::set<int> seen;
    // Four hundred draws are enough for each possible size to turn up, so the sets can be compared
    // exactly.
    for (int i = 0; i < 400; ++i) seen.insert(MobSystem::draw_batch_size(5, 10, c.left, c.room, random));
    EXPECT_EQ(seen, c.sizes);
  }
}

TEST_F(MobSystemTest, CapGrowsByOnePerEventUpTo200) {
  use_plans({plan({event("jelly", 1)}, 5, 10, 10)});
  // The cap is the plan's 10 plus the event index: 4 gives 14 and 190 gives 200. From there it
  // stays, so 300 gives 200 and not 310.
  const std::pair<int, int> cases[] = {{0, 10}, {4, 14}, {189, 199}, {190, 200}, {300, 200}};
  for (auto [event_index, cap] : cases) {
    mob->wave_event_index = event_index;
    EXPECT_EQ(mob->get_max_enemies_alive(), cap) << event_index;
  }
}

TEST_F(MobSystemTest, WaveWaitsForItsLastEnemyThenRestsThreeTicks) {
  use_plans({plan({event("jelly", 3), event("bat", 2)}, 5, 10, 10), plan({event("jelly", 4)}, 5, 10, 10)});
  tick();
  // Three is under the minimum batch of 5, so the whole entry comes in one tick.
  EXPECT_EQ(enemies().size(), 3u);
  tick();  // the first event is used up: the next one comes on this tick
  EXPECT_EQ(mob->wave_event_index, 1);
  EXPECT_EQ(enemies().size(), 5u);
  // A wave is not complete while any of its enemies lives, from whichever event.
  std::vector<FakeBody*> alive = enemies();
  // Starts at 1 to spare one enemy; the tick that follows must leave the wave open.
  for (size_t i = 1; i < alive.size(); ++i) alive[i]->queue_free();
  step();
  tick();
  EXPECT_TRUE(completed.empty());
  kill_all();
  tick();
  // The signal carries 1 when the first wave, index 0, is done, and the event index starts over
  // for the next wave.
  EXPECT_EQ(completed, std::vector<int>{1});
  EXPECT_EQ(mob->wave_index, 1);
  EXPECT_EQ(mob->wave_event_index, 0);
  // Three ticks bring nothing; the fourth spawns the next wave's 4 enemies in one batch.
  for (int i = 0; i < 3; ++i) {
    tick();
    EXPECT_TRUE(enemies().empty()) << "rest tick " << i;
  }
  tick();
  EXPECT_EQ(enemies().size(), 4u);
}

TEST_F(MobSystemTest, NothingHappensWithoutAPlayerOrWhileItSpawns) {
  use_plans({plan({event("jelly", 3)})});
  // First a player that is still spawning, then none at all: either must keep the tick from
  // spawning.
  player->state = STATES::SPAWNING;
  tick();
  EXPECT_TRUE(enemies().empty());
  player->state = STATES::IDLE;
  player->queue_free();
  step();
  tick();
  EXPECT_TRUE(enemies().empty());
}

TEST_F(MobSystemTest, BatchesNeverExceedTheRoomUnderTheCap) {
  use_plans({plan({event("jelly", 40)}, 5, 10, 7)});
  for (int i = 0; i < 4; ++i) tick();
  EXPECT_EQ(enemies().size(), 7u);
  // The count is taken off the plan itself: 40 - 7 = 33 are still to come when room appears.
  EXPECT_EQ(mob->waves[0]["events"][0]["data"]["size"], 33);
}

TEST_F(MobSystemTest, EntriesGiveTheirLevelOrTheWaveAndEventIndex) {
  // The second entry brings its own level and a changed stat; the plain entries rely on the
  // indices.
  engine::Value leveled = event("bat", 1);
  leveled["data"]["level"] = 7;
  leveled["data"]["stats"] = {{"max_health", 3}};
  use_plans(
      {plan({event("jelly", 1), leveled}, 1, 2, 10), plan({event("jelly", 1), event("jelly", 1)}, 1, 2, 10)});
  mob->wave_index = 1;
  // Called again after the wave index is set by hand, so that the run begins at that wave.
  mob->start();
  tick();
  tick();
  ASSERT_EQ(enemies().size(), 2u);
  // Without a level of its own an entry gets wave index plus event index: 1 + 0 = 1 here and 1 + 1
  // = 2 for the next.
  EXPECT_EQ(enemies()[0]->data["level"], 1);
  EXPECT_EQ(enemies()[1]->data["level"], 2);

  kill_all();
  mob->wave_index = 0;
  mob->start();
  tick();
  tick();
  ASSERT_EQ(enemies().size(), 2u);
  const engine::Value& bat = enemies()[1]->data;
  // The entry's own level wins; the indices would have given 0 + 1 = 1.
  EXPECT_EQ(bat["level"], 7);
  EXPECT_EQ(bat["size"], 1);
  // The content record is the base, the entry's extra keys merged in.
  EXPECT_EQ(bat["id"], "bat");
  EXPECT_EQ(bat["stats"]["max_health"], 3);
}

TEST_F(MobSystemTest, AGroupEntryComesWithoutARecordAndWithoutAnError) {
  // The false marks an id that has no content record, so none is looked up and no error is logged
  // for it.
  mob->spawn_scenes["mob"] = {"test/mob_system/enemy", false};
  use_plans({plan({event("mob", 1)}, 5, 10, 10)});
  engine::ErrorCapture errors;
  tick();
  tick();
  EXPECT_EQ(enemies().size(), 1u);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.errors().empty()) << errors.errors().front();
}

TEST_F(MobSystemTest, AnUnknownSpawnIdIsLoggedAndItsCountStillTaken) {
  use_plans({plan({event("dragon", 4), event("jelly", 1)}, 5, 10, 10)});
  engine::ErrorCapture errors;
  tick();
  EXPECT_TRUE(errors.contains("Invalid spawn id: dragon"));
  EXPECT_TRUE(enemies().empty());
  // All 4 are counted off although none came. Otherwise the wave would hang on this entry and the
  // jelly would not come on the next tick.
  EXPECT_EQ(mob->waves[0]["events"][0]["data"]["size"], 0);
  tick();
  EXPECT_EQ(enemies().size(), 1u);
}

TEST_F(MobSystemTest, AContinuedRunStartsAtItsWaveHoweverFarThePlansReach) {
  struct Case {
    int saved;
    int starts;
  };
  // Past the plans made at the start; the run test continues at the farthest wave a save may hold.
  const int beyond = MobSystem::GENERATE_SIZE + 50;
  // A negative index is raised to 0. One beyond the plans is kept, and the tick makes plans until
  // there is one for it.
  for (const Case c : {Case{-5, 0}, Case{beyond, beyond}}) {
    SCOPED_TRACE(c.saved);
    mob->wave_index = c.saved;
    tick();
    EXPECT_EQ(mob->wave_index, c.starts);
    EXPECT_GT(int(mob->waves.size()), c.starts);
    EXPECT_FALSE(enemies().empty());
    // Clears the field, so that the second case is judged by its own enemies.
    kill_all();
  }
}

TEST_F(MobSystemTest, RingPlacementKeepsItsDistanceFromThePlayer) {
  struct Case {
    engine::Vec2 player;
    float min, max;
  };
  // In the open the ring is 150 to 200 away; by a corner, enemies bunch inside the map
  // and never come closer than 100.
  const Case cases[] = {{{1000, 1000}, 150, 200}, {{60, 60}, 100, 2000}};
  for (const Case& c : cases) {
    player->position = c.player;
    std::vector<std::unique_ptr<FakeBody>> nodes;
    std::vector<engine::Node2D*> raw;
    // The nodes list owns the bodies and raw only borrows them. Growing the list moves the owning
    // pointers, not the bodies, so the borrowed ones stay valid.
    for (int i = 0; i < 12; ++i)
      raw.push_back(nodes.emplace_back(std::make_unique<FakeBody>("e", false)).get());
    mob->set_nodes_position_by_circle(raw);
    for (engine::Node2D* n : raw) {
      const float d = n->position.distance_to(c.player);
      EXPECT_GE(d, c.min);
      EXPECT_LT(d, c.max);
      EXPECT_TRUE(global().map_bounds.has_point(n->position));
    }
  }
}

TEST_F(MobSystemTest, OnHardEnemiesComeAnywhereOnTheMapAwayFromThePlayer) {
  global().session.difficulty = DIFFICULTIES::HARD;
  // The spawn mode is chosen at the start, so the new difficulty needs another one.
  mob->start();
  EXPECT_EQ(mob->spawn_mode, MobSystem::SPAWN_MODES::MAP_BOUNDS);
  global().map_bounds = {0, 0, 300, 200};
  player->position = {150, 100};
  // Up to 200 enemies in batches of 50 to 59 on a small map, with the player in its middle, put
  // many candidates near the forbidden circle of 20.
  use_plans({plan({event("jelly", 200)}, 50, 60, 200)});
  for (int i = 0; i < 4; ++i) tick();
  ASSERT_GE(enemies().size(), 150u);
  for (FakeBody* e : enemies()) {
    EXPECT_GE(e->position.distance_to(player->position), 20.0f);
    // Enemies keep 32 away from each edge: 300 - 64 = 236 wide and 200 - 64 = 136 high.
    EXPECT_TRUE(engine::Rect2(32, 32, 236, 136).has_point(e->position));
  }
}

TEST_F(MobSystemTest, BlockedPointsAreNeverUsed) {
  // The player stands at x 1000, so half of the ring round it and half of the map are blocked.
  mob->is_blocked = [](engine::Vec2 p) { return p.x > 1000; };
  std::vector<std::unique_ptr<FakeBody>> nodes;
  std::vector<engine::Node2D*> raw;
  for (int i = 0; i < 20; ++i)
    raw.push_back(nodes.emplace_back(std::make_unique<FakeBody>("e", false)).get());
  mob->set_nodes_position_by_circle(raw);
  mob->set_nodes_position_by_map_bounds(raw);
  for (engine::Node2D* n : raw) EXPECT_LE(n->position.x, 1000.0f);
}

TEST_F(MobSystemTest, UnplaceableNodesKeepTheirPlaceAndAreLogged) {
  // All that lies 32 inside the map is within 20 of the player.
  global().map_bounds = {0, 0, 70, 70};
  // Only the square from 32 to 38 is allowed, and its corners are about 4.2 from the player, far
  // less than 20.
  player->position = {35, 35};
  FakeBody body("e", false);
  // Set by hand, since the body never enters the scene; the logged error names it.
  body.id = "bat";
  body.position = {7, 7};
  engine::ErrorCapture errors;
  mob->set_nodes_position_by_map_bounds({&body});
  EXPECT_EQ(body.position, engine::Vec2(7, 7));
  EXPECT_TRUE(errors.contains("set node position to map bounds fail: bat"));
}

TEST_F(MobSystemTest, FarEnemiesComeBackOnTheSixthTickWithNothingOnScreen) {
  // An entry of size 0 brings nobody, so the three enemies placed below are the only ones.
  use_plans({plan({event("jelly", 0)}, 5, 10, 10)});
  // Relocated enemies come on a ring also where new ones come anywhere.
  mob->spawn_mode = MobSystem::SPAWN_MODES::MAP_BOUNDS;
  auto add = [&](const char* id, engine::Vec2 at) {
    auto* e = entities->add_child(std::make_unique<FakeBody>(id, true));
    e->id = id;
    e->position = at;
    return e;
  };
  // The bat is 700 away and is to be moved. The boss is just as far but stays, and the jelly at
  // 500 is still near enough to be left alone.
  FakeBody* far = add("bat", {1700, 1000});
  FakeBody* boss = add("centipede_boss", {1000, 300});
  FakeBody* near = add("jelly", {1000, 1500});
  for (int i = 0; i < 5; ++i) tick();
  EXPECT_EQ(far->position, engine::Vec2(1700, 1000));
  tick();
  const float d = far->position.distance_to(player->position);
  EXPECT_GE(d, 150.0f);
  EXPECT_LT(d, 200.0f);
  EXPECT_EQ(boss->position, engine::Vec2(1000, 300));
  EXPECT_EQ(near->position, engine::Vec2(1000, 1500));
  // The count begins again after the move.
  EXPECT_EQ(mob->respawn_enemies_timer, 0);

  // Something on screen resets the count.
  for (int i = 0; i < 3; ++i) tick();
  far->position = {1700, 1000};
  // Being in this group is what counts as on screen, for whichever enemy it is.
  near->add_to_group("targets");
  step();
  tick();
  EXPECT_EQ(mob->respawn_enemies_timer, 0);
  near->remove_from_group("targets");
  step();
  // Without the reset the 3 ticks from before and these 5 would pass the sixth, and the bat would
  // have been moved.
  for (int i = 0; i < 5; ++i) tick();
  EXPECT_EQ(far->position, engine::Vec2(1700, 1000));
}

TEST_F(MobSystemTest, PlansNeverRunOut) {
  use_plans({plan({event("jelly", 1)})});
  EXPECT_EQ(mob->waves.size(), 101u);
  // Index 99 still has a plan after it, so nothing is added. At 100, the last one, the list grows
  // by a whole GENERATE_SIZE.
  mob->wave_index = 99;
  tick();
  EXPECT_EQ(mob->waves.size(), 101u);
  mob->wave_index = 100;  // the last plan
  tick();
  const size_t grown = 101 + MobSystem::GENERATE_SIZE;
  EXPECT_EQ(mob->waves.size(), grown);
  // The new plans carry on the generator's indices.
  EXPECT_EQ(mob->waves[grown - 1]["events"].size(),
            WavesData::generate_wave(int(grown) - 1)["events"].size());
}

TEST_F(MobSystemTest, StartsWithTheFilePlansAndAFewMore) {
  WavesData::persist({plan({event("jelly", 2)}), plan({event("bat", 3)})}, user_dir.path() / "waves.json");
  auto made = std::make_unique<MobSystem>();
  // Set before the node joins the scene, since the plans are already there right after add_child.
  made->plan_file = user_dir.path() / "waves.json";
  MobSystem* loaded = tree.get_current_scene()->add_child(std::move(made));
  const size_t more = MobSystem::GENERATE_SIZE;
  ASSERT_EQ(loaded->waves.size(), 2 + more);
  EXPECT_EQ(loaded->waves[1]["events"][0]["data"]["id"], "bat");
  // The generated plans continue at index 2, after the two from the file, and do not start over at
  // 0.
  EXPECT_EQ(loaded->waves[2]["events"].size(), WavesData::generate_wave(2)["events"].size());
  EXPECT_EQ(mob->waves.size(), more);  // no file: every wave generated
}

}  // namespace
}  // namespace game::test
