// The document view on any bytes, with every query it offers. The input holds documents
// separated by zero bytes: the first is parsed, the others are what references lead to (any
// name finds one of them, the first included). One document alone is parsed without resolver.
// Besides surviving: queries never throw, texts are never null, and the search operations find
// what the child list holds.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "FuzzResolver.h"
#include "foundation/GenException.h"
#include "foundation/SafeString.h"
#include "xml/view/CXmlParser.h"
#include "xml/ParseError.h"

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
    node->getQuaternion(floats), node->getChildQuaternion(name, floats), node->getAttributeQuaternion(index, floats);
    node->getVector3(floats), node->getChildVector3(name, floats), node->getAttributeVector3(index, floats);
    node->getVector2(floats), node->getChildVector2(name, floats), node->getAttributeVector2(index, floats);
    node->getFloat(floats), node->getChildFloat(name, floats), node->getAttributeFloat(index, floats);
    node->getUInt(&unsignedValue), node->getChildUInt(name, &unsignedValue), node->getAttributeUInt(index, &unsignedValue);
    node->getInt(&signedValue), node->getChildInt(name, &signedValue), node->getAttributeInt(index, &signedValue);
    node->getBool(&truth), node->getChildBool(name, &truth), node->getAttributeBool(index, &truth);
    node->getString(&asciiOut), node->getChildString(name, &asciiOut), node->getAttributeString(index, &asciiOut);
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
        require(node->findChildIndex(childName, indexes.front(), true) == (indexes.size() > 1 ? indexes[1] : -1));
        require(node->findChild(childName, false) != nullptr);
        require(node->countChildren(childName) == static_cast<int>(indexes.size()));
        require(node->getChildText(childName) == node->getChild(indexes.front())->getText());
        queryValues(node, childName, -1);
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
    CFuzzResolver resolver(texts);
    try {
        CXmlParser parser(texts.front().c_str(), texts.size() > 1 ? &resolver : nullptr, L"fuzz.xml");
        walk(parser.getRoot());
    } catch (const xml::parse_error&) {
    } catch (const CXmlParser::InitError&) {
    }
    return 0;
}
