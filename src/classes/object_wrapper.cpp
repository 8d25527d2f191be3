/*
 * Keeps a balance of disable requests and mirrors "above zero" into the wrapped object's
 * `disabled` property. The by-name get and set answer for the wrapper's own state first and pass
 * other names on, so a boolean written to "disabled" by name is counted like a direct call.
 */
#include "src/classes/object_wrapper.h"

#include "engine/core/scene_tree.h"
#include "engine/core/value_json.h"

namespace game {

ObjectWrapper::ObjectWrapper(engine::Object* object) : object_(object) {}

void ObjectWrapper::set_disabled(bool disabled) {
  // Calls must come in pairs: true, true, false leaves 1, still disabled. The count is not held at
  // zero, so a lone false gives -1 and the next true only returns it to 0.
  disabled_count_ += disabled ? 1 : -1;
  disabled_ = disabled_count_ > 0;
  engine::SceneTree* tree = engine::SceneTree::current();
  if (deferred_ && tree) {
    // The handle and the value are copied instead of capturing the wrapper, which may be gone when
    // the call runs. The handle is checked then because the object may have been freed meanwhile.
    tree->call_deferred([target = object_, value = disabled_] {
      if (engine::Object* o = target.get()) o->set("disabled", value);
    });
  } else if (engine::Object* o = object_.get()) {
    o->set("disabled", disabled_);
  }
}

std::optional<engine::Value> ObjectWrapper::get(std::string_view name) const {
  if (name == "disabled") return engine::Value(disabled_);
  if (name == "disabled_count") return engine::Value(disabled_count_);
  if (name == "deferred") return engine::Value(deferred_);
  engine::Object* o = object_.get();
  return o ? o->get(name) : std::nullopt;
}

bool ObjectWrapper::set(std::string_view name, const engine::Value& value) {
  if (name == "disabled" && value.is_boolean()) {
    set_disabled(value.get<bool>());
    return true;
  }
  if (name == "deferred" && value.is_boolean()) {
    deferred_ = value.get<bool>();
    return true;
  }
  engine::Object* o = object_.get();
  return o && o->set(name, value);
}

}  // namespace game
