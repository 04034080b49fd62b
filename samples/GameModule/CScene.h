#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "xml/view/IXmlReader.h"

// The animated picture that "game.xml" describes: a background colour and bodies that circle on
// ellipses around their centres. Read once; the document may go as soon as the scene exists.
class CScene {
public:
    // `game` is the root of "game.xml"; missing or malformed values keep their defaults.
    explicit CScene(IXmlReaderNode* game);

    // One frame at `seconds` since the start, into a client area of `size`.
    void draw(HDC dc, SIZE size, double seconds, const std::wstring& caption) const;

private:
    struct Body {
        float color[3] = {1.0f, 1.0f, 1.0f};
        float center[2] = {0.5f, 0.5f};       // fractions of the client area
        float orbit[3] = {0.0f, 0.0f, 0.0f};  // radii as fractions, then turns per second
        float size = 0.05f;                   // radius as a fraction of the height
        float phase = 0.0f;                   // starting angle in turns
    };

    float background_[3] = {0.0f, 0.0f, 0.0f};
    float textColor_[3] = {1.0f, 1.0f, 1.0f};
    std::vector<Body> bodies_;
};
