/*
 * Holds the table of slots through which handles find live objects, and the lookup of properties
 * by name along a chain of class tables. An object takes a slot when built and gives it back when
 * destroyed, under a new generation, so that older handles to the slot read as null.
 */
#include "engine/core/object.h"

#include <cassert>

#include "engine/core/value_json.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slots are reused; each reuse bumps the generation so stale handles miss.
struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a zero handle is null
  std::vector<uint32_t> free_slots;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

PropertyTable::PropertyTable(const PropertyTable* parent, std::vector<Property> properties)
    : parent_(parent), properties_(std::move(properties)) {}

// The class's own table is searched before its parents', so a property declared again in a
// subclass hides the inherited one.
const Property* PropertyTable::find(std::string_view name) const {
  for (const PropertyTable* t = this; t; t = t->parent_) {
    for (const Property& p : t->properties_) {
      if (p.name == name) return &p;
    }
  }
  return nullptr;
}

std::vector<std::string_view> PropertyTable::names() const {
  std::vector<std::string_view> out = parent_ ? parent_->names() : std::vector<std::string_view>{};
  for (const Property& p : properties_) out.push_back(p.name);
  return out;
}

// Takes the slot freed last, or appends one when none is free. The destructor has already moved a
// reused slot's generation on, so it is just copied here.
Object::Object() {
  Registry& r = registry();
  if (r.free_slots.empty()) {
    index_ = uint32_t(r.slots.size());
    r.slots.push_back(Slot{});
  } else {
    index_ = r.free_slots.back();
    r.free_slots.pop_back();
  }
  r.slots[index_].object = this;
  generation_ = r.slots[index_].generation;
}

Object::~Object() {
  Registry& r = registry();
  Slot& s = r.slots[index_];
  assert(s.object == this && "object registry out of step");
  s.object = nullptr;
  // For example, freeing the object in slot 5 at generation 1 leaves the slot at 2, and a handle
  // with 5 and 1 misses from then on, even after a new object moves in.
  if (++s.generation == 0) s.generation = 1;  // generation 0 marks a null handle
  r.free_slots.push_back(index_);
}

Object* object_from_slot(uint32_t index, uint32_t generation) {
  const Registry& r = registry();
  if (index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[index];
  return s.generation == generation ? s.object : nullptr;
}

const PropertyTable& Object::class_properties() {
  static const PropertyTable table{nullptr, {}};
  return table;
}

// A property without a setter fails in the same way as an unknown name or a value that does not
// fit.
bool Object::set(std::string_view name, const Value& value) {
  const Property* p = property_table().find(name);
  return p && p->set && p->set(*this, value);
}

std::optional<Value> Object::get(std::string_view name) const {
  const Property* p = property_table().find(name);
  if (!p || !p->get) return std::nullopt;
  return p->get(*this);
}

bool Object::has_property(std::string_view name) const {
  return property_table().find(name) != nullptr;
}

}  // namespace engine
