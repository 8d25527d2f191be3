#pragma once

#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/value.h"

namespace game {

// Counts requests to disable an object, so that an object enabled by one request
// stays disabled while another still holds it. The count decides the wrapped
// object's own `disabled` property, written at once or, with `deferred`, at the end
// of the frame (shapes may not switch during a physics step).
class ObjectWrapper {
 public:
  explicit ObjectWrapper(engine::Object* object);

  // The wrapped object, or null once it is freed.
  engine::Object* object() const { return object_.get(); }
  int disabled_count() const { return disabled_count_; }
  bool disabled() const { return disabled_; }
  bool deferred() const { return deferred_; }
  void set_deferred(bool deferred) { deferred_ = deferred; }

  // true adds a request, false takes one back.
  void set_disabled(bool disabled);

  // Other properties go to the wrapped object (when it has them).
  std::optional<engine::Value> get(std::string_view name) const;
  bool set(std::string_view name, const engine::Value& value);

 private:
  engine::Handle<engine::Object> object_;
  int disabled_count_ = 0;
  bool deferred_ = false;
  bool disabled_ = false;
};

}  // namespace game
