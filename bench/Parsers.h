#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One way of turning the bytes of an XML file into a document held in memory: ours and the
// peers'. The document lives as long as the returned handle.
struct Parser {
    std::string name;
    std::function<std::shared_ptr<void>(const std::string& bytes)> parse;
};

// Ours first, then the peers, in the order the tables show them.
std::vector<Parser> allParsers();

// The parsers the ratios are taken against: the baseline, and the peer that, like ours, holds
// its strings as wide characters.
extern const char* const kBaselineParser;
extern const char* const kWidePeer;
