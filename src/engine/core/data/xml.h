#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML element as a plain value: its attributes, its own text and its child elements, in order.
struct XmlElement {
    /// Reads a document and returns its root. Throws XmlError when it is not well formed or absurdly deep.
    static XmlElement Parse(std::string_view document);
    /// An indented UTF-8 document with this element as its root.
    std::string ToDocument() const;

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    std::optional<std::string> Attribute(std::string_view attributeName) const;
    /// The result is valid until the next child is added.
    XmlElement& Add(std::string childName, std::string childText = {});

    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

}  // namespace engine
