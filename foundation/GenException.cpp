/*
 * Carries narrow or wide messages as std::runtime_error text, converting wide ones first.
 */
#include "GenException.h"

#include "Utf8.h"

gen_exception::gen_exception(const std::string& message) : std::runtime_error(message) {}

gen_exception::gen_exception(const std::wstring& message) : std::runtime_error(toUtf8(message)) {}
