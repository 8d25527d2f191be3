/*
 * Drives toasts through a Hud scene: texts go in through global().add_toast or add_toast_error,
 * and the tests read the resulting Toast nodes back from the container the Hud provides. Covered
 * are the time on screen, the slide and fade, the limit of three, and how the size follows the
 * text. Time moves only through step(), one frame of 1/60 s each, and a new toast is looked up
 * after at least one step. Where positions are checked, update_layout runs first so that they are
 * current.
 */
#include "src/components/toast/toast.h"

#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "src/core/global.h"
#include "src/core/settings.h"
#include "src/hud/hud.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

class ToastTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    auto main = std::make_unique<engine::Node>("main");
    main->add_child(std::make_unique<Hud>());
    tree.set_current_scene(std::move(main));
    // The references can only be resolved once the scene holding the Hud is current, and the
    // container is read from them afterwards.
    global().set_nodes_refs();
    container = global().hud_toast_container.get();
  }
  // The cast is unchecked: the container must hold nothing but toasts, and i must be below its
  // child count.
  Toast* toast(size_t i) const { return static_cast<Toast*>(container->get_child(i)); }
  // Seconds until the toast is freed, in frames of 1/60 s.
  int frames_to_live(engine::Handle<Toast> shown) {
    int frames = 0;
    // The handle turns false once the toast is freed. The cap of 600 frames, 10 s, lies well above
    // the longest expected life of 5.3 s.
    while (shown && frames < 60 * 10) {
      step();
      ++frames;
    }
    return frames;
  }

  engine::Node* container = nullptr;
};

TEST_F(ToastTest, InfoAndErrorToastsDifferInTimeAndBackground) {
  struct Case {
    bool error;
    double seconds;  // on screen, then 0.3 s of leaving
    engine::Color background;
  };
  const Case cases[] = {{false, 2.0, Toast::INFO_COLOR}, {true, 5.0, Toast::ERROR_COLOR}};
  EXPECT_EQ(Toast::ERROR_COLOR, *engine::Color::parse("#b4cc7171"));
  for (const Case& c : cases) {
    c.error ? global().add_toast_error("bad") : global().add_toast("fine");
    step();
    ASSERT_EQ(container->get_child_count(), 1u);
    engine::Handle<Toast> shown = toast(0);
    EXPECT_EQ(shown->get_color_rect()->color, c.background);
    // An info toast should last 2.3 s, or 138 frames, and an error toast 5.3 s, or 318. The
    // tolerance of two frames covers the step already taken before counting.
    EXPECT_NEAR(frames_to_live(shown) / 60.0, c.seconds + 0.3, 2.0 / 60.0) << c.error;
  }
}

TEST_F(ToastTest, SlidesInAndFadesThenLeavesHalfFaded) {
  global().add_toast("[color=green]+10[/color] points");
  step();
  Toast* t = toast(0);
  EXPECT_EQ(t->get_label()->get_text(), "[color=green]+10[/color] points");
  const float width = t->get_combined_minimum_size().x;
  // The label keeps the markup in its text, but the width counts only the visible characters, plus
  // 10 for the space around them.
  EXPECT_FLOAT_EQ(width, engine::measure_text(*t->get_label()->get_theme_font(), "+10 points").x + 10.0f);
  gui->update_layout();
  // It starts hidden above itself.
  EXPECT_LT(t->get_container()->get_position().y, -t->get_combined_minimum_size().y);
  step(30);  // 0.5 s: both the slide and the fade are done
  gui->update_layout();
  EXPECT_FLOAT_EQ(t->get_container()->get_position().y, 0.0f);
  EXPECT_FLOAT_EQ(t->modulate.a, 1.0f);

  t->destroy();
  EXPECT_TRUE(t->mark_for_destroy);
  // Taken while the toast is alive, because the raw pointer t dangles once the toast is freed and
  // only the handle can be asked afterwards.
  engine::Handle<Toast> shown = t;
  // 17 frames are about 0.283 s; the one step further down completes 18 frames, the full 0.3 s,
  // and frees the toast.
  step(17);  // just under 0.3 s
  ASSERT_TRUE(shown);
  EXPECT_GT(t->modulate.a, 0.5f);
  step();
  EXPECT_FALSE(shown);
}

TEST_F(ToastTest, ATimerFiringWhileLeavingChangesNothing) {
  global().add_toast("short", {{"timeout", 0.1}});
  step();
  engine::Handle<Toast> shown = toast(0);
  shown->destroy();  // sent away by the limit before its own time is up
  step(6);           // its timer's 0.1 s pass
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->mark_for_destroy);
  // Leaving takes 18 frames and 6 have passed, so 12 remain, with one to spare. A leave restarted
  // by the timer would need about 18 more and fail here.
  EXPECT_LE(frames_to_live(shown), 13);  // the 0.3 s leave, not started again
}

TEST_F(ToastTest, AFourthToastSendsTheOldestAwayAndAllRunWhilePaused) {
  global().set_paused(true);
  for (const char* text : {"one", "two", "three"}) global().add_toast(text);
  step();
  global().add_toast("four");
  // The oldest is marked within the add_toast call itself, before another frame runs.
  EXPECT_TRUE(toast(0)->mark_for_destroy);
  EXPECT_FALSE(toast(1)->mark_for_destroy);
  // One frame more than the 18 of the leave, so "one" is gone and the others have moved down an
  // index.
  step(19);
  ASSERT_EQ(container->get_child_count(), 3u);
  EXPECT_EQ(toast(0)->text, "two");
  EXPECT_EQ(toast(2)->text, "four");
}

TEST_F(ToastTest, NewTextRefitsTheSize) {
  global().add_toast("a");
  step();
  Toast* t = toast(0);
  const float narrow = t->get_combined_minimum_size().x;
  t->set_text("a much longer message");
  EXPECT_GT(t->get_combined_minimum_size().x, narrow);
  EXPECT_EQ(t->get_label()->get_text(), "a much longer message");
}

TEST_F(ToastTest, ALongTextWrapsWithinAPortraitScreen) {
  const std::string text = "Konzentration: [color=green]+10%[/color] kürzere Abklingzeit für alle Zauber";
  global().add_toast(text);
  step();
  Toast* t = toast(0);
  const auto& font = *t->get_label()->get_theme_font();
  // Makes sure the text is too wide for one line of 250, as the size checks below would otherwise
  // not prove any wrapping.
  ASSERT_GT(engine::measure_text(font, text).x, 250.0f);
  const engine::Vec2 size = t->get_combined_minimum_size();
  EXPECT_LE(size.x, 250.0f);
  EXPECT_GE(size.y, 2 * font.line_height());
  step(30);  // slid in
  const engine::Vec2 drawn = t->get_label()->get_layout().size;
  EXPECT_LE(drawn.x, t->get_label()->get_size().x);
  EXPECT_LE(drawn.y, t->get_label()->get_size().y);
}

TEST_F(ToastTest, ToastsFitTheirTextAndWrapWithinTheTopOfBothShapesInBothLanguages) {
  const std::pair<const char*, engine::Vec2> shapes[] = {{"landscape", {480.0f, 270.0f}},
                                                         {"portrait", {270.0f, 480.0f}}};
  for (const char* language : {"en", "es"}) {
    settings().set_language(language);
    for (const auto& [shape, screen] : shapes) {
      gui->set_screen_size(screen);
      gui->update_layout();
      const std::string what = std::string(language) + " " + shape;
      const std::string long_text = engine::tr("UPGRADED") + ": " + engine::tr("ITEM_KNIGHT_HELMET") + " " +
                                    engine::tr("ITEM_KNIGHT_HELMET_DESCRIPTION") + " " +
                                    engine::tr("ITEM_KNIGHT_HELMET_DESCRIPTION");
      global().add_toast("+10");
      global().add_toast(long_text);
      step(31);
      gui->update_layout();
      const size_t count = container->get_child_count();
      // Also protects the indices below: count is unsigned, so count - 2 would wrap round with
      // fewer than two toasts.
      ASSERT_GE(count, 2u) << what;
      const Toast* small = toast(count - 2);
      const Toast* large = toast(count - 1);
      // Short text, a small toast in the middle; long text wraps onto lines within the screen.
      const engine::Rect2 a = small->get_global_rect(), b = large->get_global_rect();
      EXPECT_LT(a.size.x, screen.x / 4.0f) << what;
      EXPECT_NEAR(a.center().x, screen.x / 2.0f, 1.0f) << what;
      EXPECT_GE(b.position.x, 0.0f) << what;
      EXPECT_LE(b.end().x, screen.x) << what;
      EXPECT_GT(b.size.y, 1.5f * a.size.y) << what << ": the long text wraps";
      // At the top, over nothing the player presses.
      EXPECT_LT(a.position.y, screen.y / 4.0f) << what;
      EXPECT_EQ(small->mouse_filter, engine::ui::MouseFilter::IGNORE);
      // Frees the toasts directly, without the leaving animation, so that none is left to count
      // towards the limit of three in the next round.
      for (size_t i = 0; i < count; ++i) toast(i)->queue_free();
      step();
    }
  }
  settings().set_language("en");
}

}  // namespace
}  // namespace game::test
