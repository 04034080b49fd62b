// The document view on any bytes, with every query it offers. The input holds documents
// separated by zero bytes: the first is parsed, the others are what references lead to (any
// name finds one of them, the first included). One document alone is parsed without resolver.
// Besides surviving: queries never throw, texts are never null, and the search operations find
// what the child list holds. The first document, read without resolver, must also agree with
// the document tree on every name, attribute and text, and fail with the very same error,
// position included.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CSafeString.h"
#include "foundation/GenException.h"
#include "support/MemoryResolver.h"
#include "xml/ParseError.h"
#include "xml/XmlDocument.h"
#include "xml/XmlNodeText.h"
#include "xml/view/CXmlParser.h"

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Every typed getter, in its own, child and attribute forms, with `name` and `index`.
void queryValues(IXmlReaderNode* node, const wchar_t* name, int index) {
    unsigned long long wide = 0;
    unsigned int unsignedValue = 0;
    int signedValue = 0;
    float floats[4] = {};
    bool truth = false;
    std::string ascii;
    CSafeString asciiOut(ascii);
    std::wstring text;
    CSafeStringW textOut(text);

    node->getUInt64(&wide), node->getChildUInt64(name, &wide), node->getAttributeUInt64(index, &wide);
    node->getColor(floats), node->getChildColor(name, floats), node->getAttributeColor(index, floats);
    node->getQuaternion(floats), node->getChildQuaternion(name, floats),
        node->getAttributeQuaternion(index, floats);
    node->getVector3(floats), node->getChildVector3(name, floats), node->getAttributeVector3(index, floats);
    node->getVector2(floats), node->getChildVector2(name, floats), node->getAttributeVector2(index, floats);
    node->getFloat(floats), node->getChildFloat(name, floats), node->getAttributeFloat(index, floats);
    node->getUInt(&unsignedValue), node->getChildUInt(name, &unsignedValue),
        node->getAttributeUInt(index, &unsignedValue);
    node->getInt(&signedValue), node->getChildInt(name, &signedValue),
        node->getAttributeInt(index, &signedValue);
    node->getBool(&truth), node->getChildBool(name, &truth), node->getAttributeBool(index, &truth);
    node->getString(&asciiOut), node->getChildString(name, &asciiOut),
        node->getAttributeString(index, &asciiOut);
    node->getAttributeValue(index, &textOut);
}

void walk(IXmlReaderNode* node) {
    std::wstring name;
    CSafeStringW nameOut(name);
    node->getName(&nameOut);
    require(node->hasName(name.c_str()) || name.find(L'\0') != std::wstring::npos);
    require(node->getText() != nullptr);

    const int attributes = node->getAttributeCount();
    queryValues(node, name.c_str(), -1);
    for (int index = 0; index < attributes; ++index) {
        std::wstring attribute;
        CSafeStringW attributeOut(attribute);
        node->getAttributeName(index, &attributeOut);
        const int found = node->findAttribute(attribute.c_str(), true);
        require(found >= 0 && found <= index);
        node->findAttribute(attribute.c_str(), false);
        queryValues(node, attribute.c_str(), index);
    }

    // References can copy the same children many times over: each search is asked once per name,
    // so that the walk stays linear in the children.
    std::map<std::wstring, std::vector<int>> places;
    const int children = node->getChildCount();
    require(node->getChild(-1) == nullptr);
    for (int index = 0; index < children; ++index) {
        IXmlReaderNode* child = node->getChild(index);
        require(child != nullptr);
        std::wstring childName;
        CSafeStringW childNameOut(childName);
        child->getName(&childNameOut);
        places[childName].push_back(index);
        walk(child);
    }
    for (const auto& place : places) {
        const wchar_t* childName = place.first.c_str();
        const std::vector<int>& indexes = place.second;
        require(node->findChildIndex(childName, -1, true) == indexes.front());
        require(node->findChildIndex(childName, indexes.front(), true) ==
                (indexes.size() > 1 ? indexes[1] : -1));
        require(node->findChild(childName, false) != nullptr);
        require(node->countChildren(childName) == static_cast<int>(indexes.size()));
        require(node->getChildText(childName) == node->getChild(indexes.front())->getText());
        queryValues(node, childName, -1);
    }
}

std::wstring nameOf(IXmlReaderNode* node) {
    std::wstring name;
    CSafeStringW out(name);
    node->getName(&out);
    return name;
}

// The view of `element` is the element with its first child as its text, when that is a text,
// and its child elements as its children.
void requireSame(IXmlReaderNode* node, const xml::CXmlNodeElement& element) {
    require(nameOf(node) == element.name);
    require(node->getAttributeCount() == static_cast<int>(element.attributes.size()));
    for (std::size_t i = 0; i < element.attributes.size(); ++i) {
        std::wstring name;
        std::wstring value;
        CSafeStringW nameOut(name);
        CSafeStringW valueOut(value);
        node->getAttributeName(static_cast<int>(i), &nameOut);
        require(node->getAttributeValue(static_cast<int>(i), &valueOut));
        require(name == element.attributes[i].name && value == element.attributes[i].value);
    }
    const xml::CXmlNodeText* text = element.children.empty() ? nullptr : element.children.front().asText();
    require(node->getText() == (text != nullptr ? text->text : std::wstring()));
    int index = 0;
    for (const xml::CXmlNode& child : element.children) {
        if (const xml::CXmlNodeElement* childElement = child.asElement())
            requireSame(node->getChild(index++), *childElement);
    }
    require(node->getChildCount() == index);
}

// The first `refer` below the root in document order, not counting those inside another.
const xml::CXmlNodeElement* firstReference(const xml::CXmlNodeElement& element) {
    for (const xml::CXmlNode& child : element.children) {
        const xml::CXmlNodeElement* childElement = child.asElement();
        if (childElement == nullptr)
            continue;
        if (childElement->name == L"refer")
            return childElement;
        if (const xml::CXmlNodeElement* found = firstReference(*childElement))
            return found;
    }
    return nullptr;
}

void requireAgreement(const std::string& text) {
    std::unique_ptr<xml::CXmlDocument> tree;
    try {
        tree = std::make_unique<xml::CXmlDocument>(text.c_str());
    } catch (const xml::parse_error& treeError) {
        try {
            CXmlParser view(text.c_str(), nullptr, L"fuzz.xml");
        } catch (const xml::parse_error& viewError) {
            require(std::string(viewError.what()) == treeError.what());
            require(viewError.row == treeError.row && viewError.column == treeError.column);
            return;
        }
        require(false);
    }
    const xml::CXmlNodeElement* refer = tree->root ? firstReference(*tree->root) : nullptr;
    try {
        CXmlParser view(text.c_str(), nullptr, L"fuzz.xml");
        require(tree->root != nullptr && refer == nullptr);
        requireSame(view.getRoot(), *tree->root);
    } catch (const CXmlParser::InitError& viewError) {
        // Without a root the document is malformed; else the first reference cannot be followed.
        const std::string message = viewError.what();
        if (!tree->root) {
            require(message == "malformed Xml document");
            return;
        }
        require(refer != nullptr);
        const std::wstring place = L"\"fuzz.xml\" at " + xml::positionText(refer->row, refer->column);
        require(message.find(std::string(place.begin(), place.end())) != std::string::npos);
    }
}

std::vector<std::string> splitAtZero(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = splitAtZero(data, size);
    requireAgreement(texts.front());
    CMemoryResolver resolver;
    resolver.pickByFirstCharacter(texts);
    try {
        CXmlParser parser(texts.front().c_str(), texts.size() > 1 ? &resolver : nullptr, L"fuzz.xml");
        walk(parser.getRoot());
    } catch (const xml::parse_error&) {
    } catch (const CXmlParser::InitError&) {
    }
    return 0;
}
