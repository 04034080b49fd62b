#pragma once

#include "foundation/GenException.h"

// A document without root element, or a reference that cannot be followed: CXmlParser::InitError.
class CViewInitError : public gen_exception {
public:
    using gen_exception::gen_exception;
};
