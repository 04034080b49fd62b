#pragma once

/* Interface type identifiers answered by `cast`. Fixed values: modules built elsewhere use them.
   Plain constants, so that slot tables written in C can use them too. */
static const unsigned int TYPEID_ISafeStringW = 0xd1ec8035u;
static const unsigned int TYPEID_ISafeString = 0x399e898fu;
static const unsigned int TYPEID_IXmlReader = 0x6610957du;
static const unsigned int TYPEID_IXmlReaderNode = 0x6513b1c0u;
static const unsigned int TYPEID_IResolutionEnum = 0x30f0a36fu;
static const unsigned int TYPEID_IRefreshRateEnum = 0xe47c82f5u;
