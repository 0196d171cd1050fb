/*
 * Reads a node tree into a prototype that is destroyed with its asset; InstantiateTemplate relies
 * on LoadAsset to throw when there is no such template.
 */
#include "engine/assets/template.h"

#include "engine/assets/assets.h"
#include "engine/assets/template_reader.h"
#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(Template, Asset) {}

Template::~Template() {
    DestroyNow(_root);
}

void Template::Read(const Json& json, ReadContext& context) {
    ReadPrototype(json, Name(), context, _root);
}

Node* InstantiateTemplate(std::string_view path, Node* parent) {
    return LoadAsset<Template>(path)->Instantiate(parent);
}

}  // namespace engine
