#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/scene.h"

namespace engine {

/// A tree of nodes and components to make copies of. docs/engine.md describes its file.
class Template : public Asset {
public:
    Template() = default;
    Template(const Template&) = delete;
    ~Template() override;

    /// The prototype: its fields can be read, but none of its hooks ever runs.
    Node& Root() const { return *_root; }
    Node* Instantiate(Node* parent = nullptr) const { return engine::Instantiate(*_root, parent); }
    /// Whether a copy of it, or of one of its nodes, still lives.
    bool HasCopies() const { return _root && _root->Kept().use_count() > 1; }

    template <class T>
    T* GetComponent() const {
        return _root->GetComponent<T>();
    }

    void Read(const Json& json, ReadContext& context) override;

private:
    ENGINE_DESCRIBED(Template);

    Ref<Node> _root;
};

/// Loads the template with this path and makes a copy.
Node* InstantiateTemplate(std::string_view path, Node* parent = nullptr);

}  // namespace engine
