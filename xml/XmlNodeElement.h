#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/ptr_container/ptr_vector.hpp>

#include "XmlAttribute.h"
#include "XmlNode.h"

namespace xml {

// An element: a name, its attributes in document order (repeated names stay) and its children,
// which it owns. Names compare code unit by code unit.
class CXmlNodeElement final : public CXmlNode {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    explicit CXmlNodeElement(std::wstring name);

    bool isElement() const override;
    std::unique_ptr<CXmlNode> clone() const override;
    void writeXml(std::ostream& stream, const CXmlDocument& document, unsigned indent) const override;
    const CXmlNodeElement* asElement() const override;
    CXmlNodeElement* asElement() override;
    const CXmlNodeText* asText() const override;
    CXmlNodeText* asText() override;

    // Index of the first child element named `name` after index `after` (npos: from the
    // start), or npos. Walk all of one name by feeding each index found back in.
    std::size_t findElement(std::size_t after, std::wstring_view name) const;
    const CXmlNodeElement* firstElement(std::wstring_view name) const;
    CXmlNodeElement* firstElement(std::wstring_view name);

    // Value of the first attribute named `name`, or null.
    const std::wstring* attributeValue(std::wstring_view name) const;
    // Sets the first attribute named `name`, or appends one. Without `onNewLine` an existing
    // attribute keeps its flag and a new one gets false.
    void setAttribute(std::wstring_view name, std::wstring value,
                      std::optional<bool> onNewLine = std::nullopt);
    void clearAttributes();

    // Takes the node, appends it to the children and makes this element its parent.
    template <class Node>
    Node& appendChild(std::unique_ptr<Node> node) {
        Node& appended = *node;
        adoptChild(std::move(node));
        return appended;
    }
    void clearChildren();
    // Deletes every child for which `remove(const CXmlNode&)` answers true, in one pass: each
    // child is asked once, in order, and the others keep their order. The number deleted.
    template <class Predicate>
    std::size_t removeChildrenIf(Predicate remove) {
        const std::size_t before = children.size();
        children.erase_if([&remove](const CXmlNode& child) { return remove(child); });
        return before - children.size();
    }
    // Deletes every child element named `name`.
    std::size_t removeElements(std::wstring_view name);

    std::wstring name;
    std::vector<CXmlAttribute> attributes;
    boost::ptr_vector<CXmlNode> children;

private:
    void adoptChild(std::unique_ptr<CXmlNode> node);
};

}  // namespace xml
