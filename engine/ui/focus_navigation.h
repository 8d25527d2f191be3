#pragma once
// Where the keys and the joypad move the focus when no explicit neighbour is set.
//
// Directional search: among the controls inside `scope` that the keys can focus,
// those lying further in the direction (their centre beyond the start's centre) are
// candidates. Candidates lined up with the start (overlapping it across the
// direction) beat all others; then the smallest gap wins, weighted against the
// sideways offset (13 * gap^2 + offset^2), then tree order. So in a grid, right
// goes to the next cell of the row and down to the cell below.

#include "engine/ui/control.h"

namespace engine::ui {

// Visible, focusable by keys (focus mode ALL) and enabled.
bool takes_key_focus(const Control& control);

// The best candidate from `from` (a rect in screen space) towards `side`, inside
// `scope` (itself included), `exclude` left out; null when there is none.
Control* find_nearest_focusable(const Control& scope, const Rect2& from, Side side, const Control* exclude);

// The focusable control after (`forward`) or before `from` in tree order inside
// `scope`, wrapping round; null when `from` is the only one.
Control* find_next_focusable(const Control& scope, const Control& from, bool forward);

// The first focusable control inside `scope` in tree order, null when none.
Control* find_first_focusable(const Control& scope);

}  // namespace engine::ui
