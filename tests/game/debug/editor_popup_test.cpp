/*
 * Exercises the wave editor on a small plan of two waves written to the test's own folder. Each
 * row keeps the wave's data next to the widgets that show it: typing, dragging, removing or saving
 * an event changes that data, and the plan file changes only when the save button's handler runs.
 * Some tests call the editor's handlers directly, others push pointer events and step. Results are
 * read from the rows, from the file and from the toasts.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/editor/editor_popup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/i18n/translation.h"
#include "engine/io/data_root.h"
#include "engine/io/json.h"
#include "src/core/toast_node.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

class EditorPopupTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    start_run();
    editor = hud()->add_child(std::make_unique<EditorPopup>());
    // Set before open(), which fills the rows from this path.
    editor->plan_path = user_dir.path() / "waves.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the editor reads it. Wave 1 has three plain spawns; wave 2 has one "mob" group
    // without a "spawn_size".
    std::ofstream(editor->plan_path) << R"({"1": {"events": [
        {"type": 0, "data": {"id": "jelly", "size": 20}},
        {"type": 0, "data": {"id": "bat", "size": 5}},
        {"type": 0, "data": {"id": "skeleton", "size": 3}}],
      "min_spawn_size": 5, "max_spawn_size": 10, "max_enemies_alive": 10},
      "2": {"events": [{"type": 0, "data": {"id": "mob", "size": 1, "spawn_id": "bat", "spawn_type": "circle"}}],
      "min_spawn_size": 2, "max_spawn_size": 4, "max_enemies_alive": 6}})";
    editor->open();
    step();
  }

  // The texts of the toasts shown, oldest first.
  std::vector<std::string> toasts() {
    // Gives toasts requested just before the call a frame to appear. Nothing is cleared here, so
    // tests that cause several messages look at the last one.
    step();
    std::vector<std::string> texts;
    for (const auto& child : global().hud_toast_container.get()->get_children()) {
      if (auto* toast = dynamic_cast<ToastNode*>(child.get())) texts.push_back(toast->text);
    }
    return texts;
  }
  std::string id_at(int row, int event) {
    return editor->row_data.at(row).wave["events"][size_t(event)]["data"]["id"].get<std::string>();
  }
  // Replaces the whole text through the selection and caret, as a user would; the row's wave is
  // expected to follow at once, without a step.
  void type(engine::ui::LineEdit* input, const std::string& text) {
    input->select_all();
    input->insert_text_at_caret(text);
  }

  EditorPopup* editor = nullptr;
};

TEST_F(EditorPopupTest, RowsOpenAndCloseAndTheirInputsEditThePlan) {
  ASSERT_EQ(editor->row_data.size(), 2u);
  // The reference is used only while no row is added or reloaded.
  EditorPopup::Row& row = editor->row_data.at(0);
  // The total is 20 + 5 + 3 = 28.
  EXPECT_EQ(row.header_label->get_text(),
            "#1  spawns: 28 (5 - 10 max alive 10)\njelly x20, bat x5, skeleton x3");
  EXPECT_FALSE(row.edit_row->visible);
  EXPECT_EQ(row.container->custom_minimum_size.y, editor->header_height);

  editor->set_row_opened(0, true);
  step();
  EXPECT_TRUE(row.edit_row->is_visible_in_tree());
  EXPECT_GT(row.container->custom_minimum_size.y, editor->header_height + 3 * EditorPopup::EVENT_HEIGHT);
  EXPECT_EQ(row.event_lines[0]->get_size().y, EditorPopup::EVENT_HEIGHT);

  type(row.event_inputs[1], "skeleton 12");
  type(row.value_inputs[2], "15");
  EXPECT_EQ(id_at(0, 1), "skeleton");
  EXPECT_EQ(row.wave["max_enemies_alive"], 15);
  // The bat's 5 became 12 skeletons, so the total is 20 + 12 + 3 = 35. The two skeleton events
  // merge into one entry of 12 + 3 = 15 at the place where the id first appears.
  EXPECT_EQ(row.header_label->get_text(), "#1  spawns: 35 (5 - 10 max alive 15)\njelly x20, skeleton x15");

  editor->set_row_opened(0, false);
  EXPECT_EQ(row.container->custom_minimum_size.y, editor->header_height);
}

TEST_F(EditorPopupTest, TypingIntoAGroupEventShowsTheMobErrorAndKeepsIt) {
  // A copy of the whole wave, so that a change to any of its fields would show, not just to the
  // id.
  const engine::Value before = editor->row_data.at(1).wave;
  type(editor->row_data.at(1).event_inputs[0], "mob eye 3");
  EXPECT_EQ(editor->row_data.at(1).wave, before);
  // Rows and events count from 0 in the code and from 1 in messages: row 1, event 0 is reported as
  // wave #2 event #1.
  EXPECT_EQ(toasts(), std::vector<std::string>{"Mob editing at wave #2 event #1 use json editor"});
}

TEST_F(EditorPopupTest, SaveWritesNothingWhileAnIdIsUnknownAndNamesEachOne) {
  std::ifstream in(editor->plan_path);
  const std::string original((std::istreambuf_iterator<char>(in)), {});
  type(editor->row_data.at(0).event_inputs[0], "dragon 3");
  type(editor->row_data.at(0).event_inputs[2], "bat2 1");
  editor->_on_save_button_pressed();
  // One save reports both bad ids, each with its own toast. The file is then compared in full with
  // the text read before the edits.
  EXPECT_EQ(toasts(), (std::vector<std::string>{"Invalid id \"dragon\" at wave #1 event #1 ",
                                                "Invalid id \"bat2\" at wave #1 event #3 "}));
  std::ifstream again(editor->plan_path);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), original);
}

TEST_F(EditorPopupTest, SavedPlansLoadBackAndAFailedWriteIsReported) {
  // "mob_bat" is an id of its own, not a group, so typing it is accepted and the save goes
  // through.
  type(editor->row_data.at(0).event_inputs[0], "mob_bat 4");
  editor->_on_generate_button_pressed();
  editor->_on_add_button_pressed();
  // Two loaded waves, one generated and one added. The added wave is a copy of the one before it.
  ASSERT_EQ(editor->row_data.size(), 4u);
  EXPECT_EQ(editor->row_data.at(3).wave, editor->row_data.at(2).wave);
  const WavePlans edited = editor->waves();
  editor->_on_save_button_pressed();
  EXPECT_EQ(toasts().back(), "Waves saved");
  EXPECT_EQ(WavesData::load(editor->plan_path), edited);

  // The parent folder does not exist, so the write cannot succeed.
  editor->plan_path = user_dir.path() / "missing_folder" / "waves.json";
  editor->_on_save_button_pressed();
  EXPECT_EQ(toasts().back(), "Error on save");
}

TEST_F(EditorPopupTest, AnInstalledCopysPlanFileIsNeverWritten) {
  // The game runs from an installed copy: its own plan file is the one save would write.
  struct RestoreRoot {
    engine::DataRoot root = engine::data_root();
    // Runs on every way out of the test, including an early return from a failed assert, so that
    // later tests do not inherit the installed root.
    ~RestoreRoot() { engine::set_data_root(root); }
  } restore;
  // Keeps the path and changes only the kind, so the plan can still be read from the same place.
  engine::set_data_root({restore.root.path, engine::DataRootKind::INSTALLED});
  editor->plan_path.clear();
  editor->open();
  auto* save = editor->get_node_as<engine::ui::Button>("layout/toolbar/save_button");
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->is_disabled());
  EXPECT_EQ(save->get_text(), engine::tr("EDITOR_CANNOT_SAVE"));
  // Guards the comparison above: if the lookup merely gave the key back, both sides would match
  // without there being a translation.
  EXPECT_NE(save->get_text(), "EDITOR_CANNOT_SAVE");

  const auto written = std::filesystem::last_write_time(WavesData::plan_file());
  // Calling the handler directly goes past the disabled button, so the handler must refuse by
  // itself. The unchanged write time shows that the file was not touched.
  editor->_on_save_button_pressed();
  EXPECT_EQ(toasts().back(), engine::tr("EDITOR_CANNOT_SAVE"));
  EXPECT_EQ(std::filesystem::last_write_time(WavesData::plan_file()), written);
}

TEST_F(EditorPopupTest, LoadDropsUnsavedEdits) {
  editor->_on_event_remove_pressed(0, 0);
  // The removal affects only the row in memory. The file still holds three events, which is what
  // the load brings back.
  EXPECT_EQ(editor->row_data.at(0).wave["events"].size(), 2u);
  editor->_on_load_button_pressed();
  EXPECT_EQ(editor->row_data.at(0).wave["events"].size(), 3u);
  EXPECT_EQ(toasts().back(), "Waves loaded");
}

TEST_F(EditorPopupTest, ADraggedEventMovesOnePlacePerTimerTickTowardThePointer) {
  editor->set_row_opened(0, true);
  step();
  const float first_line = editor->row_data.at(0).event_lines[0]->get_global_rect().position.y;
  editor->_on_event_line_pressed(0, 2);
  EXPECT_FALSE(editor->get_sort_event_timer()->is_stopped());
  editor->_on_sort_event_timer_timeout();  // no pointer height seen yet
  EXPECT_EQ(id_at(0, 2), "skeleton");
  // The pointer is now just inside the first line. Each tick moves the dragged event one place, so
  // the skeleton goes from 2 to 1 and then to 0, and a further tick leaves it there. The drag
  // colour moves along with the event to its new line.
  editor->_on_drag_motion(first_line + 3.0f);
  editor->_on_sort_event_timer_timeout();
  EXPECT_EQ(id_at(0, 1), "skeleton");
  EXPECT_EQ(editor->row_data.at(0).event_lines[1]->color, editor->event_dragging_bg_color);
  step();
  editor->_on_sort_event_timer_timeout();
  EXPECT_EQ(id_at(0, 0), "skeleton");
  editor->_on_sort_event_timer_timeout();
  EXPECT_EQ(id_at(0, 0), "skeleton");
  EXPECT_EQ(id_at(0, 1), "jelly");
  editor->_on_drag_released();
  EXPECT_TRUE(editor->get_sort_event_timer()->is_stopped());
  EXPECT_EQ(editor->row_data.at(0).event_lines[0]->color, editor->event_bg_color);
}

TEST_F(EditorPopupTest, PointerDragsAnEventUpUntilReleased) {
  editor->set_row_opened(0, true);
  step();
  const EditorPopup::Row& row = editor->row_data.at(0);
  const engine::Vec2 third = row.event_lines[2]->get_global_rect().position + engine::Vec2{5.0f, 7.0f};
  input.push_event(engine::InputEvent::mouse_button(engine::MOUSE_BUTTON_LEFT, true, third));
  step();
  EXPECT_EQ(editor->sort_event_data.event_index, 2);
  const engine::Vec2 first = row.event_lines[0]->get_global_rect().position + engine::Vec2{5.0f, 3.0f};
  input.push_event(engine::InputEvent::mouse_motion(first, first - third));
  // Three timer periods expressed in frames at 60 per second, plus two because the cast cuts off
  // any fraction. Two ticks are enough to bring the event from place 2 to place 0.
  step(int(3 * EditorPopup::SORT_EVENT_PERIOD * 60) + 2);
  EXPECT_EQ(id_at(0, 0), "skeleton");
  EXPECT_EQ(id_at(0, 1), "jelly");
  input.push_event(engine::InputEvent::mouse_button(engine::MOUSE_BUTTON_LEFT, false, first));
  step();
  // An index of -1 means that no event is being dragged.
  EXPECT_EQ(editor->sort_event_data.index, -1);
  EXPECT_TRUE(editor->get_sort_event_timer()->is_stopped());
}

TEST_F(EditorPopupTest, LineUnderThePointerShowsTheHoverAndSurvivesAReload) {
  editor->set_row_opened(0, true);
  step();
  engine::ui::ColorRect* line = editor->row_data.at(0).event_lines[1];
  // The pointer rests on the text input inside the line, and the line must still count as hovered.
  const engine::Vec2 on_input = editor->row_data.at(0).event_inputs[1]->get_global_rect().center();
  input.push_event(engine::InputEvent::mouse_motion(on_input, {}));
  step();
  EXPECT_EQ(line->color, editor->event_hover_bg_color);
  const engine::Vec2 off = line->get_global_rect().position + engine::Vec2{0.0f, 40.0f};
  input.push_event(engine::InputEvent::mouse_motion(off, {}));
  step();
  EXPECT_EQ(line->color, editor->event_bg_color);
  input.push_event(engine::InputEvent::mouse_motion(on_input, {}));
  step();
  // The rows are rebuilt while the pointer is over one of them. The line pointer belongs to the
  // old rows and is not used after this.
  editor->_on_load_button_pressed();
  step(2);
  EXPECT_EQ(editor->row_data.size(), 2u);
}

TEST_F(EditorPopupTest, JsonEditReplacesTheEventDataOnlyWhenItParses) {
  editor->_on_event_edit_pressed(1, 0);
  EventEditPopup* popup = editor->get_event_edit_popup();
  ASSERT_TRUE(popup->is_visible_in_tree());
  engine::ui::TextEdit* input = editor->event_edit_data.input;
  EXPECT_EQ(engine::parse_json(input->get_text()), editor->row_data.at(1).wave["events"][0]["data"]);
  // The text is laid out with one key per line, indented by a tab.
  EXPECT_NE(input->get_text().find("\n\t\"spawn_id\""), std::string::npos);

  // The value of "size" is missing on the third line, which is the line the message must name. The
  // popup stays open and the typed text can still be corrected.
  input->set_text("{\n\t\"id\": \"mob\",\n\t\"size\": }");
  editor->_on_event_save_button_pressed();
  EXPECT_TRUE(popup->is_visible_in_tree());
  const std::vector<std::string> shown = toasts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with("Error parsing JSON at line 3: ")) << shown[0];

  input->set_text(R"({"id": "mob", "size": 2, "spawn_id": "eye", "spawn_size": 6, "spawn_type": "circle"})");
  editor->_on_event_save_button_pressed();
  EXPECT_FALSE(popup->is_visible_in_tree());
  EXPECT_EQ(toasts().back(), "Event saved");
  // The 6 is the "spawn_size"; the group's own "size" of 2 does not appear in the short form.
  EXPECT_EQ(editor->row_data.at(1).event_inputs[0]->get_text(), "mob eye 6 circle");
}

}  // namespace
}  // namespace game::test

#endif
