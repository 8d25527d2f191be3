/*
 * Fills a canvas layer's name and layer index, and exposes its placement and visibility through
 * one static property table, built on first call and chained to the Node table.
 */
#include "engine/render/canvas_layer.h"

#include "engine/core/property_field.h"

namespace engine {

CanvasLayer::CanvasLayer(std::string name, int layer_) : Node(std::move(name)), layer(layer_) {}

const PropertyTable& CanvasLayer::class_properties() {
  static const PropertyTable table{
      &Node::class_properties(),
      {field("layer", &CanvasLayer::layer), field("offset", &CanvasLayer::offset),
       field("rotation", &CanvasLayer::rotation), field("scale", &CanvasLayer::scale),
       field("visible", &CanvasLayer::visible)}};
  return table;
}

}  // namespace engine
