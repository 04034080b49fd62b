/*
 * Gives a game module read access to an already parsed XML document through two abstract
 * interfaces, with no code of its own. A caller starts at getRoot(), walks down through child
 * nodes by index or by name, and reads values from a node or its attributes, typed or as text.
 * Neither interface has a release(): readers and nodes are borrowed, and a module must not keep
 * them past the call that IGameModuleFactory or IGameModule received them in. Strings come back
 * through the caller's own string wrapper or as pointers that last as long as the reader.
 */
#pragma once

// The read-only view of a parsed document, as game modules see it. The slot order of both
// interfaces is a binary contract with modules built elsewhere: append nothing, move nothing.

#include "../../foundation/IBase.h"
#include "../../foundation/SafeString.h"

// Declared ahead because getRoot() returns a pointer to it before the class is defined.
class IXmlReaderNode;

// Derived from IBase and not IGeneric, so its first own slot is 2: cast has 0 and the deleting
// destructor 1. An IGeneric base would put release() in slot 2 and push getRoot() to 3.
class IXmlReader : public IBase {
public:
    // The root element; owned by the reader.
    virtual IXmlReaderNode* getRoot() = 0;  // slot 2

protected:
    ~IXmlReader() {}
};

// One element. Queries never throw: missing or malformed data gives null, -1 or false, and the
// typed getters leave their out argument untouched then. Texts stay valid while the reader lives.
class IXmlReaderNode : public IBase {
public:
    virtual void getName(ISafeStringW* out) = 0;                                         // 2
    virtual bool hasName(const wchar_t* name) = 0;                                       // 3
    virtual int countChildren(const wchar_t* name) = 0;                                  // 4
    virtual int getChildCount() = 0;                                                     // 5
    virtual IXmlReaderNode* getChild(int index) = 0;                                     // 6
    // The result is a position for getChild(), or -1 when no child matches, so it has to be
    // checked before it serves as an index.
    virtual int findChildIndex(const wchar_t* name, int after, bool caseSensitive) = 0;  // 7
    virtual IXmlReaderNode* findChild(const wchar_t* name, bool caseSensitive) = 0;      // 8
    // Slots 9 to 28 are pairs: the odd slot reads a child found by name, the even slot after it
    // reads this node itself. Since a failed read leaves `out` alone, a caller can store its
    // default there first and ignore the result.
    virtual bool getChildUInt64(const wchar_t* name, unsigned long long* out) = 0;       // 9
    virtual bool getUInt64(unsigned long long* out) = 0;                                 // 10
    // The float pointers carry no length, so the caller's array must have room for the whole
    // value: three floats for a colour or Vector3, four for a quaternion, two for a Vector2.
    virtual bool getChildColor(const wchar_t* name, float* rgb) = 0;                     // 11
    virtual bool getColor(float* rgb) = 0;                                               // 12
    virtual bool getChildQuaternion(const wchar_t* name, float* q) = 0;                  // 13
    virtual bool getQuaternion(float* q) = 0;                                            // 14
    virtual bool getChildVector3(const wchar_t* name, float* v) = 0;                     // 15
    virtual bool getVector3(float* v) = 0;                                               // 16
    virtual bool getChildVector2(const wchar_t* name, float* v) = 0;                     // 17
    virtual bool getVector2(float* v) = 0;                                               // 18
    virtual bool getChildFloat(const wchar_t* name, float* out) = 0;                     // 19
    virtual bool getFloat(float* out) = 0;                                               // 20
    virtual bool getChildUInt(const wchar_t* name, unsigned int* out) = 0;               // 21
    virtual bool getUInt(unsigned int* out) = 0;                                         // 22
    virtual bool getChildInt(const wchar_t* name, int* out) = 0;                         // 23
    virtual bool getInt(int* out) = 0;                                                   // 24
    // The returned bool says whether a value was read, and the value itself goes to `out`: reading
    // a stored false returns true.
    virtual bool getChildBool(const wchar_t* name, bool* out) = 0;                       // 25
    virtual bool getBool(bool* out) = 0;                                                 // 26
    virtual bool getChildString(const wchar_t* name, ISafeString* out) = 0;              // 27
    virtual bool getString(ISafeString* out) = 0;                                        // 28
    // Hands out a pointer instead of filling the caller's string, so the text must be copied if it
    // is to outlive the reader.
    virtual const wchar_t* getChildText(const wchar_t* name) = 0;                        // 29
    virtual const wchar_t* getText() = 0;                                                // 30
    virtual int getAttributeCount() = 0;                                                 // 31
    virtual void getAttributeName(int index, ISafeStringW* out) = 0;                     // 32
    // Attributes are read by index, so reading one by name takes two steps: this call, then,
    // unless it gave -1, a getter from slots 34 to 44.
    virtual int findAttribute(const wchar_t* name, bool caseSensitive) = 0;              // 33
    virtual bool getAttributeUInt64(int index, unsigned long long* out) = 0;             // 34
    virtual bool getAttributeColor(int index, float* rgb) = 0;                           // 35
    virtual bool getAttributeQuaternion(int index, float* q) = 0;                        // 36
    virtual bool getAttributeVector3(int index, float* v) = 0;                           // 37
    virtual bool getAttributeVector2(int index, float* v) = 0;                           // 38
    virtual bool getAttributeFloat(int index, float* out) = 0;                           // 39
    virtual bool getAttributeUInt(int index, unsigned int* out) = 0;                     // 40
    virtual bool getAttributeInt(int index, int* out) = 0;                               // 41
    virtual bool getAttributeBool(int index, bool* out) = 0;                             // 42
    virtual bool getAttributeString(int index, ISafeString* out) = 0;                    // 43
    virtual bool getAttributeValue(int index, ISafeStringW* out) = 0;                    // 44

protected:
    ~IXmlReaderNode() {}
};
