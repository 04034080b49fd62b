#include "CXmlParserNodeBuilder.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "xml/XmlNodeElement.h"
#include "xml/XmlNodeText.h"

namespace detail {

namespace {

// A view, so that most names are told apart by their length alone.
constexpr std::wstring_view kReferName = L"refer";

}  // namespace

CXmlParserNodeBuilder::CXmlParserNodeBuilder(CXmlParser* owner, IXmlResolver* resolver,
                                             const wchar_t* documentName)
    : owner_(owner), reference_(owner, resolver, documentName) {}

std::unique_ptr<CXmlParserNode> CXmlParserNodeBuilder::build(xml::CXmlNodeElement& element) const {
    // Only a text that comes first is the element's text; later texts are not used.
    const xml::CXmlNodeText* ownText =
        element.children.empty() ? nullptr : element.children.front().asText();
    std::unique_ptr<CXmlParserNode> node(new CXmlParserNode(
        owner_, CSharedText(element.name),
        ownText != nullptr ? CSharedText(ownText->text) : CSharedText()));

    const std::size_t first = ownText != nullptr ? 1 : 0;
    // At most one node per remaining child; only references can add more.
    node->reserveChildren(element.children.size() - first);
    for (std::size_t i = first; i < element.children.size(); ++i) {
        xml::CXmlNodeElement* child = element.children[i].asElement();
        if (child == nullptr)
            continue;
        if (child->name == kReferName)
            reference_.merge(*node, *child, ownText == nullptr);
        else
            node->appendChild(build(*child));
    }

    const std::uint32_t count = static_cast<std::uint32_t>(element.attributes.size());
    if (count == 0)
        return node;
    std::unique_ptr<CXmlParserNode::Attribute[]> attributes(new CXmlParserNode::Attribute[count]);
    for (std::uint32_t i = 0; i < count; ++i) {
        attributes[i].first = std::move(element.attributes[i].name);
        attributes[i].second = std::move(element.attributes[i].value);
    }
    node->setAttributes(std::move(attributes), count);
    return node;
}

}  // namespace detail
