#include "engine/core/data/xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

// Bounds the recursion of ReadElement. The root has depth 0, so 201 nested levels pass and the
// 202nd throws.
constexpr int kDeepestXmlElement = 200;

XmlElement ReadElement(pugi::xml_node node, int depth) {
    if (depth > kDeepestXmlElement) {
        throw XmlError("The XML elements are nested too deeply.");
    }
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(ReadElement(child, depth + 1));
        } else {
            // Pieces of text are joined and their place among the children is lost:
            // `<a>x<b/>y</a>` gives the text "xy" and one child.
            element.text += child.value();
        }
    }
    return element;
}

void WriteElement(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    if (!element.text.empty()) {
        node.text().set(element.text.c_str());
    }
    for (const XmlElement& child : element.children) {
        WriteElement(child, node);
    }
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    // Input with no root element, such as an empty text, fails here too, so ReadElement gets a
    // real node.
    if (!result) {
        throw XmlError(fmt::format("Malformed XML at byte {}: {}.", result.offset, result.description()));
    }
    return ReadElement(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    // Nodes are printed in the order they are appended, so the declaration must precede the root.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    WriteElement(*this, document);

    std::ostringstream stream;
    document.save(stream, "  ");
    return stream.str();
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children) {
        if (child.name == childName) {
            return &child;
        }
    }
    return nullptr;
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return value;
        }
    }
    return std::nullopt;
}

XmlElement& XmlElement::Add(std::string childName, std::string childText) {
    // Growing the vector may move its elements, which invalidates earlier pointers from Child as
    // well.
    children.push_back({.name = std::move(childName), .text = std::move(childText)});
    return children.back();
}

}  // namespace engine
