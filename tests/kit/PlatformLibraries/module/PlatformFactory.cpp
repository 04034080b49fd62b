/*
 * Creates the module's objects and turns the launcher's calls into record lines and a running
 * number. The factory first makes the application info from a file, then the game module, which
 * needs that info for the launcher's exports and the config document for its starting points. Each
 * object returned is allocated here and must come back through its own release().
 */
#include "PlatformFactory.h"

#include "LauncherExports.h"
#include "PlatformGame.h"
#include "PlatformInfo.h"
#include "Record.h"

namespace {

// What the module takes from "config.xml", recorded as read; the points add up every number
// read, so that a value from a wrong slot shows in the exit code as well.
bool readConfig(IXmlReaderNode* root, int& points, WideText& seen) {
    // Bonus is required, and its absence leaves points untouched. Video is optional: Bonus 5 and
    // Speed 1.5 give 5 + 15 = 20, and a Video with 3 attributes, Height 600 and windowed true
    // raises that to 624.
    WideText name;
    root->getName(&name);
    int bonus = 0;
    if (!root->hasName(L"Config") || !root->getChildInt(L"Bonus", &bonus))
        return false;
    float speed = 0.0f;
    root->getChildFloat(L"Speed", &speed);
    NarrowText place;
    root->getChildString(L"Place", &place);
    seen << name << L" Bonus=" << bonus << L" Speed*10=" << static_cast<int>(speed * 10.0f) << L" Place="
         << place;
    points = bonus + static_cast<int>(speed * 10.0f);

    IXmlReaderNode* video = root->findChild(L"VIDEO", false);
    if (video == nullptr)
        return true;
    const int attributes = video->getAttributeCount();
    WideText last;
    // Attribute indices start at 0, so the last is the count less one.
    video->getAttributeName(attributes - 1, &last);
    unsigned int height = 0;
    video->getAttributeUInt(video->findAttribute(L"Height", true), &height);
    bool windowed = false;
    video->getAttributeBool(video->findAttribute(L"windowed", false), &windowed);
    seen << L" Video attributes=" << attributes << L" last=" << last << L" Height="
         << static_cast<int>(height) << L" windowed=" << (windowed ? 1 : 0);
    points += attributes + static_cast<int>(height) + (windowed ? 1 : 0);
    return true;
}

}  // namespace

PlatformFactory::~PlatformFactory() { record(WideText(L"destroy factory")); }

IApplicationInfo* PlatformFactory::createApplicationInfo(const wchar_t* infoPath, int) {
    PlatformInfo* info = new PlatformInfo();
    if (info->read(infoPath))
        return info;
    // Goes through release() because the object has to be deleted by this library; its destructor
    // still records "destroy info" for a failed read.
    info->release();
    return nullptr;
}

IGameModule* PlatformFactory::createGameModule(IXmlReader* config, const wchar_t*, int, HWND window,
                                               bool fullScreen, IApplicationInfo* info, ISafeStringW* error) {
    record(WideText(L"createGameModule window=")
           << (window != nullptr ? 1 : 0) << L" fullScreen=" << (fullScreen ? 1 : 0));
    // Comes before the config is read, so the exports' answers are in the record even when the
    // config is refused. It needs a non-null info.
    record(callLauncherExports(*info));
    int points = 0;
    WideText seen(L"config ");
    if (!readConfig(config->getRoot(), points, seen)) {
        static const wchar_t kNoBonus[] = L"config.xml has no Bonus";
        // The array's size counts the terminating null, which assign() must not receive: 24
        // elements, 23 characters.
        error->assign(kNoBonus, static_cast<int>(sizeof kNoBonus / sizeof *kNoBonus) - 1);
        return nullptr;
    }
    record(seen);
    return new PlatformGame(points);
}

// The library's one export; the kit gives it the name "_createFactory@0".
extern "C" IGameModuleFactory* __stdcall createFactory() {
    record(WideText(L"createFactory"));
    return new PlatformFactory();
}
