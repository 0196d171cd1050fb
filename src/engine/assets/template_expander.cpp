/*
 * Turns a template's JSON into a tree of plain nodes. ExpandFile lays the arguments over the
 * file's params, substitutes them into its texts and hands the rest to ExpandNode. Where a node
 * has an include, a nested TemplateExpander with its own file, context and depth first expands
 * that file, and Patch then lays what the including node says over the result. A failure inside an
 * included file is caught and reported again through the including file's context, so the message
 * gathers the chain of includes.
 */
#include "engine/assets/template_expander.h"

#include <algorithm>
#include <deque>

#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"

namespace engine {
namespace {

// The first file has depth 0, so sixteen includes may nest and the seventeenth fails. Loops are
// found by this count alone: two files that include each other run until it is reached.
constexpr int kDeepestInclude = 16;
constexpr int kMostRepeats = 1000;

/// Replaces "${name}" in all texts of a tree.
class Substitution {
public:
    /// `isRepeat` tells the counters of a repeat from the parameters of a file.
    Substitution(const Json& values, bool isRepeat) : _values(values), _isRepeat(isRepeat) {}

    // Works in place and on values only; the keys of objects stay as written. A value that has
    // just been put in is not walked again.
    void Apply(Json& json) const {
        if (json.IsString()) {
            ApplyToText(json);
        } else if (json.IsArray()) {
            for (Json& item : json.Items()) {
                // A repeat inside a repeat has counters of its own.
                if (!_isRepeat || !item.Has("repeat")) {
                    // The skipped item keeps its "${i}" and "${n}" until AddChildren expands it,
                    // so inside it they mean the inner counters and the outer ones cannot be
                    // reached.
                    Apply(item);
                }
            }
        } else if (json.IsObject()) {
            for (Json::Member& member : json.Members()) {
                Apply(member.value);
            }
        }
    }

private:
    void ApplyToText(Json& json) const {
        for (size_t start = 0; (start = json.AsString().find("${", start)) != std::string::npos;) {
            std::string text = json.AsString();
            const size_t end = text.find('}', start);
            const std::string name = text.substr(start + 2, end - start - 2);
            const Json* value = _values.Find(name);
            if (value == nullptr || end == std::string::npos) {
                // The file pass runs first and must leave "${i}" and "${n}" for the repeats,
                // unless a param has that name. The repeat pass leaves any name it does not know
                // as it stands.
                if (!_isRepeat && name != "i" && name != "n") {
                    throw JsonError(fmt::format("\"{}\" is not among the params", name));
                }
                start += 2;
            } else if (start == 0 && end + 1 == text.size()) {
                // A text that is nothing but one placeholder takes the value with its type: with
                // size 3, "${size}" becomes the number 3, but "w${size}" becomes the text "w3".
                json = *value;
                return;
            } else {
                const std::string replacement = value->IsString() ? value->AsString() : value->Dump();
                json = text.replace(start, end + 1 - start, replacement);
                // The search goes on behind the inserted text, so a value that itself contains
                // "${" is not expanded again in this pass.
                start += replacement.size();
            }
        }
    }

    // Held by reference, so the values must outlive this object. A temporary will do when Apply is
    // called in the same expression, as AddChildren does.
    const Json& _values;
    bool _isRepeat;
};

Json* FindChildJson(Json& node, std::string_view name) {
    Json* children = node.Find("children");
    for (size_t i = 0; children != nullptr && i < children->Size(); ++i) {
        if (children->Items()[i].Get("name", "") == name) {
            return &children->Items()[i];
        }
    }
    return nullptr;
}

/// The nearest descendant of this name, and its parent.
std::pair<Json*, Json*> FindDescendantJson(Json& root, std::string_view name) {
    // Breadth first: a node's children are compared when it comes to the front, so a shallower
    // match wins, and of two equally deep the earlier one. The root itself is not a candidate.
    for (std::deque<Json*> queue = {&root}; !queue.empty(); queue.pop_front()) {
        if (Json* child = FindChildJson(*queue.front(), name)) {
            return {child, queue.front()};
        }
        if (Json* children = queue.front()->Find("children")) {
            for (Json& child : children->Items()) {
                queue.push_back(&child);
            }
        }
    }
    return {};
}

/// The node at "A/B" or "#A/B", and its parent.
std::pair<Json*, Json*> FindNodeJson(Json& root, std::string_view path) {
    // Each step may have its own "#". "#Arm/Hand" finds the nearest Arm below the root, then its
    // child Hand, and returns Hand with Arm as its parent. Only the first pointer tells whether
    // the search succeeded.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::pair<Json*, Json*> found = first.starts_with('#') ? FindDescendantJson(root, first.substr(1))
                                                                 : std::pair(FindChildJson(root, first), &root);
    return found.first == nullptr || slash == std::string_view::npos
               ? found
               : FindNodeJson(*found.first, path.substr(slash + 1));
}

/// Works out the nodes written in one file. It takes what is written apart as it goes, moving each value into the
/// node that it builds rather than copying it.
class TemplateExpander {
public:
    TemplateExpander(const AssetFile& file, int depth) : _file(file), _context(file), _depth(depth) {}

    Json ExpandFile(Json json, const Json& arguments) {
        try {
            // The copy of the file is ours to take apart: its params are moved out of it, not copied.
            Json params = Json::Object();
            if (Json* written = json.Find("params")) {
                params = std::move(*written);
            }
            for (const Json::Member& argument : arguments.Members()) {
                if (!params.Has(argument.key)) {
                    _context.Fail(fmt::format("has no param \"{}\"", argument.key));
                }
                params[argument.key] = argument.value;
            }
            // Patch would copy these into the root node as if they were its own members.
            json.Remove("params");
            json.Remove("type");
            // Comes before any node is expanded, so include paths and repeat counts may use params
            // too: "repeat": "${count}" is a number by the time AddChildren reads it.
            Substitution(params, false).Apply(json);
            return ExpandNode(json);
        } catch (const JsonError& error) {
            _context.Fail(error.what());
        }
    }

private:
    Json ExpandNode(Json& written) {
        const ReadContext::Scope scope(_context, written.Get("name", "?"));
        Json node = written.Has("include") ? Include(written) : Json::Object();
        Patch(node, written);
        return node;
    }

    Json Include(const Json& written) {
        const std::string& path = written.At("include").AsString();
        const AssetFile file = LocateFile(path, _file.Source());
        if (!file) {
            _context.Fail(fmt::format("include: there is no template \"{}\"", path));
        }
        if (_depth == kDeepestInclude) {
            _context.Fail(fmt::format("include: \"{}\" includes itself", path));
        }
        try {
            static const Json kNoArguments = Json::Object();
            const Json* arguments = written.Find("with");
            return TemplateExpander(file, _depth + 1)
                .ExpandFile(file.Source()->SharedJson(file.Path()), arguments != nullptr ? *arguments : kNoArguments);
        } catch (const ContentError& error) {
            _context.Fail(fmt::format("include: {}", error.what()));
        }
    }

    void Patch(Json& node, Json& patch) {
        detail::ReadMembers(patch, _context);
        const bool includes = patch.Has("include");
        for (auto& [key, value] : patch.Members()) {
            if (key == "components") {
                PatchComponents(node, value);
            } else if (key == "children") {
                AddChildren(node, value);
            } else if (key != "overrides" && !(includes && (key == "include" || key == "with"))) {
                node[key] = std::move(value);
            }
        }
        // Waits until all other members are in place, so overrides reach included nodes and newly
        // added children alike, wherever the key stands in the file. They run in order, each on
        // the tree that the last one left.
        if (Json* overrides = patch.Find("overrides")) {
            detail::ReadMembers(*overrides, _context);
            for (auto& [path, change] : overrides->Members()) {
                Override(node, path, change);
            }
        }
    }

    void Override(Json& node, const std::string& path, Json& change) {
        const ReadContext::Scope scope(_context, path);
        const auto [target, parent] = FindNodeJson(node, path);
        if (target == nullptr) {
            _context.Fail("there is no such node to override");
        }
        if (change.Get("remove", false)) {
            std::vector<Json>& siblings = (*parent)["children"].Items();
            // `target` points into this very vector, so its distance from the start is its index.
            siblings.erase(siblings.begin() + (target - siblings.data()));
        } else {
            Patch(*target, change);
        }
    }

    void PatchComponents(Json& node, Json& patches) {
        if (!node.Has("components")) {
            node["components"] = Json::Array();
        }
        std::vector<Json>& components = node["components"].Items();
        // Only what was there before is patched: two of a type in one list are two components.
        auto earlier = std::ssize(components);
        detail::ReadItems(patches, std::nullopt, _context);
        for (Json& patch : patches.Items()) {
            // Taken anew for each patch, because push_back and erase below may invalidate
            // iterators.
            const auto end = components.begin() + earlier;
            const auto same = std::find_if(
                components.begin(), end, [&patch](const Json& other) { return other.At("type") == patch.At("type"); });
            if (patch.Get("remove", false)) {
                if (same == end) {
                    _context.Fail(fmt::format("there is no {} to remove", patch.At("type").AsString()));
                }
                components.erase(same);
                // Keeps the boundary in place. With A and B from before and a new C, removing A
                // leaves B and C, and only B may still be patched.
                --earlier;
                continue;
            }
            // "add" asks for a second component of a type that is already there, where the patch
            // would otherwise merge into the first.
            const bool isNew = same == end || patch.Get("add", false);
            patch.Remove("add");
            patch.Remove("remove");
            // Must be written before the patch is moved from. `same` has an origin already, since
            // components enter the list only through the push_back below.
            patch[kOriginKey] =
                isNew ? _file.FullName() : fmt::format("{} over {}", _file.FullName(), same->At(kOriginKey).AsString());
            if (isNew) {
                components.push_back(std::move(patch));
                continue;
            }
            // Merges one level deep: fields that the patch leaves out keep their values, while a
            // nested object or list is replaced whole.
            for (Json::Member& member : patch.Members()) {
                (*same)[member.key] = std::move(member.value);
            }
        }
    }

    // Children are appended without comparing names, so one that is called like an included child
    // becomes a second node; changing the included one takes an override.
    void AddChildren(Json& node, Json& children) {
        detail::ReadItems(children, std::nullopt, _context);
        for (Json& child : children.Items()) {
            if (!child.Has("repeat")) {
                node["children"].Add(ExpandNode(child));
                continue;
            }
            const int64_t count = detail::ReadInteger(child.At("repeat"), 0, kMostRepeats, _context);
            for (int i = 0; i < count; ++i) {
                // Substitution and ExpandNode take their input apart, so each round needs a fresh
                // copy. With "repeat": 3, "Lamp${n}" gives Lamp1, Lamp2 and Lamp3, while "${i}"
                // runs from 0 to 2.
                Json copy = child;
                copy.Remove("repeat");
                Substitution(Json::Object({{"i", i}, {"n", i + 1}}), true).Apply(copy);
                node["children"].Add(ExpandNode(copy));
            }
        }
    }

    AssetFile _file;
    AssetReadContext _context;
    int _depth;
};

}  // namespace

// ExpandFile takes its JSON by value, so the caller's stays whole. Without arguments, the params
// keep the defaults written in the file.
Json ExpandTemplate(const Json& json, const AssetFile& file) {
    return TemplateExpander(file, 0).ExpandFile(json, Json::Object());
}

}  // namespace engine
