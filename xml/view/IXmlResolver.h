#pragma once

// Loads documents by file name, for the references between documents. Only the launcher and
// its document view use it: no game module or renderer library is handed a resolver.

#include "foundation/IGeneric.h"
#include "foundation/SafeString.h"
#include "xml/view/IXmlReader.h"

// Answered by `cast`, as every object of ours answers its interface's.
static const unsigned int TYPEID_IXmlResolver = 0xba5d8952u;
static const unsigned int TYPEID_IXmlData = 0x54e9b781u;

class IXmlResolver : public IBase {
public:
    // A loaded document, owned by whoever called resolve() until its release().
    class IXmlData : public IGeneric {
    public:
        // The document; valid until this object is released.
        virtual IXmlReader* getReader() = 0;  // slot 3

    protected:
        ~IXmlData() {}
    };

    // Finds, reads and parses `fileName`: relative to `baseFolder` when it is given, else to the
    // resolver's own folders. Null on failure, with the reason in `error` when that is given.
    virtual IXmlData* resolve(const wchar_t* fileName, const wchar_t* baseFolder,
                              ISafeStringW* error) = 0;  // slot 2
    // Destroys the resolver.
    virtual void release() = 0;  // slot 3

protected:
    ~IXmlResolver() {}
};
