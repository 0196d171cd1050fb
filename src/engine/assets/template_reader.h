#pragma once

#include "engine/assets/asset_loader.h"
#include "engine/scene/component.h"

namespace engine {

/// Builds the prototype that a template's JSON describes. `root` is set before any field is read, so that templates
/// may refer to each other, and is the caller's to destroy, also after a failure.
void ReadPrototype(const Json& json, const std::string& defaultName, ReadContext& context, Ref<Node>& root);

/// The node or component that a reference written on `from` means. Fails through `context`.
Trackable* ResolveFromNode(Node& from, std::string_view text, const ClassFilter& filter, ReadContext& context);

}  // namespace engine
