#if GAME_DEVELOPER_BUILD

#include <gtest/gtest.h>

#include "src/debug/popup/editor/editor_popup.h"
#include "src/systems/mob/waves_data.h"
#include "tests/game/screens/menu/menu_fixture.h"

namespace game::test {
namespace {

class MenuEditorTest : public MenuFixture {};

TEST_F(MenuEditorTest, TheMenusEditorButtonOpensTheWaveEditorOnThePlanFile) {
  MenuScreen* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  auto* editor = dynamic_cast<EditorPopup*>(menu->get_popup("editor_popup"));
  ASSERT_NE(editor, nullptr);
  menu->get_button("editor_button")->press();
  step();
  EXPECT_TRUE(editor->is_visible_in_tree());
  EXPECT_EQ(editor->waves(), WavesData::load());
  EXPECT_FALSE(editor->row_data.empty());
}

}  // namespace
}  // namespace game::test

#endif
