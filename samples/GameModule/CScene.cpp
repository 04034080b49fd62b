/*
 * Reads colours and bodies from the document's root once, then paints any moment from them.
 * Drawing changes nothing in the scene: positions follow from the elapsed seconds alone, so
 * skipped or repeated frames cause no drift. Bodies are painted in the order they were read, later
 * ones over earlier ones, and the caption goes on top.
 */
#include "CScene.h"

#include <algorithm>
#include <cmath>

namespace {

const double kTurn = 6.283185307179586;

COLORREF toColorRef(const float rgb[3]) {
    // Clamped before scaling, since a BYTE would wrap: 1.5 gives 255, where 383 would be cut to
    // 127.
    auto channel = [](float value) {
        return static_cast<BYTE>(std::lround(std::min(std::max(value, 0.0f), 1.0f) * 255.0f));
    };
    return RGB(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

}  // namespace

CScene::CScene(IXmlReaderNode* game) {
    game->getChildColor(L"Background", background_);
    game->getChildColor(L"Text", textColor_);
    for (int index = game->findChildIndex(L"Body", -1, true); index != -1;
         index = game->findChildIndex(L"Body", index, true)) {
        IXmlReaderNode* node = game->getChild(index);
        Body body;
        node->getChildColor(L"Color", body.color);
        node->getChildVector2(L"Center", body.center);
        node->getChildVector3(L"Orbit", body.orbit);
        node->getChildFloat(L"Size", &body.size);
        node->getChildFloat(L"Phase", &body.phase);
        bodies_.push_back(body);
    }
}

void CScene::draw(HDC dc, SIZE size, double seconds, const std::wstring& caption) const {
    RECT area = {0, 0, size.cx, size.cy};
    HBRUSH background = CreateSolidBrush(toColorRef(background_));
    FillRect(dc, &area, background);
    DeleteObject(background);

    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    for (const Body& body : bodies_) {
        // Phase 0.25 at 0.5 turns per second is 0.75 turns after one second: the top of the
        // ellipse, as y grows downwards.
        const double angle = (body.phase + body.orbit[2] * seconds) * kTurn;
        const double x = (body.center[0] + body.orbit[0] * std::cos(angle)) * size.cx;
        const double y = (body.center[1] + body.orbit[1] * std::sin(angle)) * size.cy;
        // Taken from the height for both axes, so bodies stay round in a window of any shape.
        const double radius = body.size * size.cy;
        HBRUSH brush = CreateSolidBrush(toColorRef(body.color));
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        Ellipse(dc, static_cast<int>(x - radius), static_cast<int>(y - radius), static_cast<int>(x + radius),
                static_cast<int>(y + radius));
        // A brush must leave the device context before it can be deleted.
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    SelectObject(dc, oldPen);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, toColorRef(textColor_));
    RECT text = {16, 12, size.cx - 16, size.cy - 12};
    DrawTextW(dc, caption.c_str(), -1, &text, DT_LEFT | DT_TOP | DT_NOPREFIX);
}
