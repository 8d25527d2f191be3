#pragma once
// Base of everything that can be referred to by handle: a unique id, a slot in the
// object registry, and properties readable and writable by name through a small table
// per class (data files and behaviour data set fields by key).

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

class Object;

// Names a field of a class for reading and writing by key.
struct Property {
  std::string_view name;
  std::function<Value(const Object&)> get;
  std::function<bool(Object&, const Value&)> set;  // false when the value has the wrong type
};

// The properties of one class; lookups continue in the parent class's table.
class PropertyTable {
 public:
  PropertyTable(const PropertyTable* parent, std::vector<Property> properties);
  const Property* find(std::string_view name) const;
  // Every name, the parent's first.
  std::vector<std::string_view> names() const;

 private:
  const PropertyTable* parent_;
  std::vector<Property> properties_;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the life of the program: a freed object's id is never reused.
  uint64_t get_instance_id() const { return uint64_t(generation_) << 32 | index_; }

  // False when the class has no such property or the value does not fit it.
  bool set(std::string_view name, const Value& value);
  std::optional<Value> get(std::string_view name) const;
  bool has_property(std::string_view name) const;

  static const PropertyTable& class_properties();
  virtual const PropertyTable& property_table() const { return class_properties(); }

  uint32_t registry_index() const { return index_; }
  uint32_t registry_generation() const { return generation_; }

 private:
  uint32_t index_;
  uint32_t generation_;
};

// The live object in slot `index`, or null when it was freed (its generation moved on).
Object* object_from_slot(uint32_t index, uint32_t generation);

// A weak reference that reads as null once its object is freed; an O(1) check.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(const T* object)  // NOLINT(google-explicit-constructor): handles stand in for pointers
      : index_(object ? object->registry_index() : 0),
        generation_(object ? object->registry_generation() : 0) {}

  T* get() const { return generation_ ? static_cast<T*>(object_from_slot(index_, generation_)) : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool is_valid() const { return get() != nullptr; }
  void reset() { index_ = generation_ = 0; }
  bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }

  // The same object seen as another class of its hierarchy (no check: the caller knows).
  template <class U>
  Handle<U> as() const {
    Handle<U> h;
    h.index_ = index_;
    h.generation_ = generation_;
    return h;
  }

 private:
  template <class U>
  friend class Handle;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
