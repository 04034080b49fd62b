#pragma once

#include <string>

// Reads `bytes` with CXmlTokenizer to the end and writes every token down:
//   <name@R:C attr='value' ^attr='value'>   start tag; ^ marks an attribute on a new line
//   "text"@R:C   </name@R:C>   !--body--@R:C
// ending in "#utf8" or "#legacy". A parse error ends the transcript with "!error: <what()>".
// Reads through both instantiations (pointer range and std::string iterators) and reports a
// test failure when they disagree.
std::wstring tokenizerTranscript(const std::string& bytes);
